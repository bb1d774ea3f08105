// The keyboard note: its file name, its line endings, and where and how it is written.

#include "desktop/keyboard_note.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;

TEST(KeyboardNote, FileNameLosesTheNineForbiddenCharactersOnly) {
    // The cases cover all nine characters, plus an embedded NUL. The six-byte constructor keeps
    // that NUL inside the string. An empty name still gets the suffix, ".." is kept as it is, and
    // accents, CJK and apostrophes pass through unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Mi:lo?", "Milo"},
        {"a\\b/c:d*e?f\"g<h>i|j", "abcdefghij"},
        {std::string("Zi\0bbo", 6), "Zibbo"},
        {"", ""},
        {"..", ".."},
        {"Zíbbo 猫 'x'", "Zíbbo 猫 'x'"},
    };
    for (const auto& [name, cleaned] : cases) {
        EXPECT_EQ(noteFileName(name), cleaned + " walked on the keyboard.txt") << name;
    }
}

TEST(KeyboardNote, LineFeedsBecomeCarriageReturnLineFeed) {
    // Every \n gets a \r in front, even one that already follows a \r. So "\r\n" becomes "\r\r\n".
    EXPECT_EQ(noteContent("a\nb"), "a\r\nb");
    EXPECT_EQ(noteContent("a\r\nb\n\n"), "a\r\r\nb\r\n\r\n");
    EXPECT_EQ(noteContent("plain"), "plain");
}

TEST(KeyboardNote, WritesAPrivateFileReplacingAnOldOneAndOpensIt) {
    TempDir dir;
    std::vector<fs::path> opened;
    KeyboardNote note(dir / "Zibbo", [&](const fs::path& p) { opened.push_back(p); });
    // A first note under the same name, so the second leave has an old file to replace.
    ASSERT_TRUE(note.leave("Mi:lo?", "old"));
    auto path = note.leave("Mi:lo?", "a\nb");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, dir / "Zibbo" / "Milo walked on the keyboard.txt");
    EXPECT_EQ(slurp(*path), "a\r\nb");  // no byte-order mark
    EXPECT_EQ(modeOf(dir / "Zibbo"), 0700u);
    EXPECT_EQ(modeOf(*path), 0600u);
    // The opener runs once per successful leave, with the same path both times.
    EXPECT_EQ(opened, (std::vector<fs::path>{*path, *path}));
    // Only one file remains in the folder after the second write.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Zibbo"), fs::directory_iterator()), 1);
}

TEST(KeyboardNote, DoesNotWriteThroughAPlantedLink) {
    TempDir dir;
    fs::create_directory(dir / "Zibbo");
    // Sets up the folder owner-only, as leave makes its own, then plants a link at the note's path
    // that points at victim.
    fs::permissions(dir / "Zibbo", fs::perms::owner_all, fs::perm_options::replace);
    spit(dir / "victim", "precious");
    fs::create_symlink(dir / "victim", dir / "Zibbo" / "Milo walked on the keyboard.txt");

    // A null opener is accepted; nothing is opened after the write.
    KeyboardNote note(dir / "Zibbo", nullptr);
    auto path = note.leave("Milo", "walked");
    ASSERT_TRUE(path);
    EXPECT_EQ(slurp(dir / "victim"), "precious");
    // The link at the note's path has been replaced by a regular file holding the note.
    EXPECT_FALSE(fs::is_symlink(*path));
    EXPECT_EQ(slurp(*path), "walked");
}

TEST(KeyboardNote, NothingIsOpenedWhenTheFileCannotBeWritten) {
    TempDir dir;
    spit(dir / "file", "");
    int opened = 0;
    // The folder path runs through a regular file, so the folder cannot be made.
    KeyboardNote underAFile(dir / "file" / "Zibbo", [&](const fs::path&) { ++opened; });
    EXPECT_FALSE(underAFile.leave("Milo", "x"));
    KeyboardNote noFolder(std::nullopt, [&](const fs::path&) { ++opened; });
    EXPECT_FALSE(noFolder.leave("Milo", "x"));
    // A folder sitting where the note goes.
    fs::create_directories(dir / "Zibbo" / "Milo walked on the keyboard.txt");
    KeyboardNote blocked(dir / "Zibbo", [&](const fs::path&) { ++opened; });
    EXPECT_FALSE(blocked.leave("Milo", "x"));
    // None of the three failed leaves called its opener.
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace purrloft
