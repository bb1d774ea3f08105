// The start-at-login entry: its Exec line, and writing, reading back and removing it.

#include "desktop/autostart.h"

#include <gtest/gtest.h>

#include "support.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;

// The executable's path is wrapped in double quotes and followed by --autostart. Inside the
// quotes, a double quote, "$" and "`" each get a backslash, and a backslash becomes four, as the
// escaped expected strings show. "%" is doubled. Valid non-ASCII UTF-8 passes unchanged. Relative
// or empty paths, control characters (newline, DEL) and invalid UTF-8 give nullopt.
TEST(Autostart, ExecLineQuotesThePathAsOneArgument) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"/usr/bin/purrloft", R"("/usr/bin/purrloft" --autostart)"},
        {"/opt/My Apps/purrloft", R"("/opt/My Apps/purrloft" --autostart)"},
        {R"(/a"b/c)", R"("/a\\"b/c" --autostart)"},
        {"/a$HOME`x`/p", R"("/a\\$HOME\\`x\\`/p" --autostart)"},
        {R"(/a\b/p)", R"("/a\\\\b/p" --autostart)"},
        {"/100%/p", R"("/100%%/p" --autostart)"},
        {"/ü/猫", R"("/ü/猫" --autostart)"},
        {"relative/purrloft", std::nullopt},
        {"", std::nullopt},
        {"/a\nb", std::nullopt},
        {"/a\x7f", std::nullopt},
        {"/bad\xff", std::nullopt},
    };
    for (const auto& [path, exec] : cases) EXPECT_EQ(autostartExec(path), exec) << path;
}

// Each test gets a fresh temporary directory. The folder is not created here, so set(true) must
// create config/autostart itself. "old" is a second entry file under another name, which set
// removes in both directions.
struct AutostartFixture : ::testing::Test {
    TempDir dir;
    fs::path folder = dir / "config" / "autostart";
    fs::path entry = folder / "purrloft.desktop";
    fs::path old = folder / "zibbo.desktop";
};

// The written entry holds the header, the quoted Exec line and Type=Application. set(false)
// answers true even when already off. Both set(false) and set(true) delete the old-named file when
// it is present.
TEST_F(AutostartFixture, OnWritesTheEntryOffRemovesItAndTheOldNameGoes) {
    Autostart autostart(folder, [] { return fs::path("/opt/Purr loft/purrloft"); });
    EXPECT_FALSE(autostart.enabled());
    ASSERT_TRUE(autostart.set(true));  // creates the missing folders
    EXPECT_TRUE(autostart.enabled());
    const std::string text = slurp(entry);
    EXPECT_NE(text.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(text.find("\nExec=\"/opt/Purr loft/purrloft\" --autostart\n"), std::string::npos);
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);

    spit(old, "[Desktop Entry]\n");
    EXPECT_TRUE(autostart.set(false));
    EXPECT_TRUE(autostart.set(false));  // already off still agrees
    EXPECT_FALSE(autostart.enabled());
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_FALSE(fs::exists(old));

    spit(old, "[Desktop Entry]\n");
    ASSERT_TRUE(autostart.set(true));
    EXPECT_FALSE(fs::exists(old));
}

TEST_F(AutostartFixture, AnUnknownExecutableWritesNothingAndAnswersFalse) {
    // The executable lookup finds nothing, so no Exec line can be built: set(true) answers false
    // and writes nothing. set(false) still succeeds because there is nothing to remove.
    Autostart autostart(folder, [] { return std::optional<fs::path>(); });
    EXPECT_FALSE(autostart.set(true));
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_FALSE(autostart.enabled());
    EXPECT_TRUE(autostart.set(false));
}

// With a plain file where the folder should be, both set calls fail and enabled() is false. An
// Autostart with no folder path at all also refuses to enable.
TEST_F(AutostartFixture, AnUnusableFolderAnswersFalse) {
    fs::create_directories(dir / "config");
    spit(folder, "not a folder");
    Autostart blocked(folder, [] { return fs::path("/usr/bin/purrloft"); });
    EXPECT_FALSE(blocked.set(true));
    EXPECT_FALSE(blocked.set(false));
    EXPECT_FALSE(blocked.enabled());
    Autostart none(std::nullopt);
    EXPECT_FALSE(none.set(true));
    EXPECT_FALSE(none.enabled());
}

// runningExecutable must give an absolute path that exists, here the test binary itself.
TEST(Autostart, TheRunningExecutableIsThisTestProgram) {
    auto exe = runningExecutable();
    ASSERT_TRUE(exe);
    EXPECT_TRUE(exe->is_absolute());
    EXPECT_TRUE(fs::exists(*exe));
}

// These lines show how liveExecutable treats a path ending in " (deleted)". If a file exists under
// that exact path, the path is kept as it is. Otherwise the suffix is stripped, and the stripped
// path is used only if a file exists there. If neither exists, the answer is nullopt. A path
// without the suffix comes back unchanged without any existence check, since "program" does not
// exist yet at the first call. A relative path gives nullopt.
TEST_F(AutostartFixture, AProgramReplacedWhileRunningStartsFromItsPathAgain) {
    // What /proc/self/exe shows once an upgrade has put a new file in the running one's place.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    const fs::path program = bin / "purrloft";
    const fs::path replaced = bin / "purrloft (deleted)";
    EXPECT_EQ(liveExecutable(program), program);        // not "deleted": taken as it is
    EXPECT_EQ(liveExecutable(replaced), std::nullopt);  // removed, nothing in its place
    spit(program, "new build");
    EXPECT_EQ(liveExecutable(replaced), program);
    spit(replaced, "a program that is really named so");
    EXPECT_EQ(liveExecutable(replaced), replaced);
    EXPECT_EQ(liveExecutable("relative/purrloft"), std::nullopt);

    // The lookup runs inside set(true), after the real "(deleted)" file is removed, so the Exec
    // line names the stripped path of the new build.
    Autostart autostart(folder, [&] { return liveExecutable(bin / "purrloft (deleted)"); });
    fs::remove(replaced);
    ASSERT_TRUE(autostart.set(true));
    EXPECT_NE(slurp(entry).find("\nExec=\"" + program.string() + "\" --autostart\n"),
              std::string::npos);
}

}  // namespace
}  // namespace purrloft
