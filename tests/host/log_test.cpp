// The log, fatal_stop's text, and the XDG folders.

#include "log/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <functional>
#include <regex>

#include "app/paths.h"
#include "support.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;

TEST(Log, OneLinePerEntryWithUnixSeconds) {
    TempDir dir;
    // None of the nested folders exist yet. append creates them owner-only and the file 0600. Each
    // line is "[seconds] text" with at least ten digits.
    Log log(dir / "state" / "Zibbo" / "zibbo.log");
    log.append("tray icon: no tray");
    log.append("panic: oops");
    std::string text = slurp(log.path());
    EXPECT_TRUE(std::regex_match(
        text, std::regex(R"(\[\d{10,}\] tray icon: no tray\n\[\d{10,}\] panic: oops\n)")))
        << text;
    EXPECT_EQ(modeOf(dir / "state"), 0700u);
    EXPECT_EQ(modeOf(dir / "state" / "Zibbo"), 0700u);
    EXPECT_EQ(modeOf(log.path()), 0600u);
}

TEST(Log, AFileLargerThanTheLimitIsBegunAgain) {
    TempDir dir;
    Log log(dir / "zibbo.log");
    // 262145 bytes is one past the 262144 that the next test keeps. So the file is emptied before
    // the line is written, and only "after" remains.
    spit(log.path(), std::string(262145, 'x'));
    log.append("after");
    std::string text = slurp(log.path());
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\[\d+\] after\n)"))) << text.size();
}

TEST(Log, AFileAtTheLimitIsKept) {
    TempDir dir;
    Log log(dir / "zibbo.log");
    // Exactly 262144 bytes is not over the limit, so the new line is added after the old content.
    spit(log.path(), std::string(262144, 'x'));
    log.append("after");
    std::string text = slurp(log.path());
    EXPECT_GT(text.size(), 262144u);
    EXPECT_TRUE(text.starts_with(std::string(262144, 'x')));
}

TEST(Log, GrowsPastTheLimitThenRestarts) {
    TempDir dir;
    Log log(dir / "zibbo.log");
    const std::string chunk(1000, 'y');
    std::uintmax_t last = 0;
    bool restarted = false;
    // With ten-digit seconds each line is 1 + 10 + 2 + 1000 + 1 = 1014 bytes. After 259 lines the
    // file holds 262626 bytes, so the 260th append finds it over the limit and begins again with
    // one line. That is within the 300 rounds and under 2000 bytes.
    for (int i = 0; i < 300 && !restarted; ++i) {
        log.append(chunk);
        std::uintmax_t now = fs::file_size(log.path());
        if (now < last) restarted = true;
        last = now;
    }
    EXPECT_TRUE(restarted);
    EXPECT_LT(last, 2000u);
}

TEST(Log, ControlCharactersAreMadeVisible) {
    // ASCII controls and DEL become \n, \r, \t or \xNN. Printable non-ASCII text stays as it is.
    EXPECT_EQ(oneLine("a\nb\r\nc\td\x01\x1f\x7f"), R"(a\nb\r\nc\td\x01\x1f\x7f)");
    EXPECT_EQ(oneLine("plain é ✓ 😺"), "plain é ✓ 😺");
    // C1 controls (NEL, CSI), the line and paragraph separators; bytes that are not UTF-8.
    EXPECT_EQ(oneLine("a\u0085b\u009bc\u2028d\u2029e\u0080\u00a0"),
              "a\\u0085b\\u009bc\\u2028d\\u2029e\\u0080\u00a0");
    // Each byte of a malformed sequence is written as \xNN: a lone continuation byte, truncated
    // two- and three-byte leads, an encoded surrogate and an overlong form.
    EXPECT_EQ(oneLine("\x85 \xc2 \xe2\x80 \xed\xa0\x80 \xc0\x8a"),
              R"(\x85 \xc2 \xe2\x80 \xed\xa0\x80 \xc0\x8a)");
}

TEST(Log, FirstCharsCountsScalarValues) {
    // The count is in code points, not bytes: "é" and each emoji count as one although they take
    // several bytes.
    EXPECT_EQ(firstChars("héllo", 2), "hé");
    EXPECT_EQ(firstChars("😺😺😺", 2), "😺😺");
    EXPECT_EQ(firstChars("abc", 5), "abc");
    EXPECT_EQ(firstChars("abc", 0), "");
}

TEST(Log, FatalStopLogsAndNamesTheLog) {
    TempDir dir;
    Log log(dir / "zibbo.log");
    // The report's text ends with the log's path, and the log gets a "fatal:" line.
    FatalReport r = fatalStop(log, "The island's window wasn't made.");
    EXPECT_EQ(r.caption, "Purrloft couldn't start");
    EXPECT_EQ(r.text,
              "The island's window wasn't made.\n\nThe details are in " + log.path().string());
    EXPECT_NE(slurp(log.path()).find("] fatal: The island's window wasn't made.\n"),
              std::string::npos);
}

TEST(Log, AnUnwritableLogIsSilent) {
    TempDir dir;
    spit(dir / "file", "x");
    // Making the folder fails, and append swallows the failure instead of throwing.
    Log log(dir / "file" / "zibbo.log");  // its folder is a file
    log.append("lost");                   // no throw, nothing written
    EXPECT_EQ(slurp(dir / "file"), "x");
}

// Things another user could leave in a shared log folder: the line goes to standard error.
struct Planted {
    const char* what;
    // Gets the folder and the log's path, and plants something at one of them before the Log is
    // made.
    std::function<void(const fs::path& folder, const fs::path& file)> plant;
};

class RefusedLog : public ::testing::TestWithParam<Planted> {};

TEST_P(RefusedLog, TheLineGoesToStandardErrorAndTheFileIsLeftAlone) {
    TempDir dir;
    const fs::path folder = dir / "Zibbo-1000";
    const fs::path file = folder / "zibbo.log";
    ASSERT_TRUE(fs::create_directory(folder));
    // The folder is owner-only, so whatever refuses the log is the planted item.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    GetParam().plant(folder, file);
    Log log(file);
    ::testing::internal::CaptureStderr();
    log.append("tray icon: x\u2028y");  // returns at once, even with a FIFO there
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::regex_match(err, std::regex(R"(\[\d+\] tray icon: x\\u2028y\n)"))) << err;
    // lstat does not follow links, so only the planted regular files are checked for untouched
    // content. The FIFO and link cases skip the check.
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        EXPECT_EQ(slurp(file), "planted") << GetParam().what;
    }
}

// gtest's parameter names allow only letters, digits and underscores, so every other character of
// the label becomes '_'.
INSTANTIATE_TEST_SUITE_P(
    Log, RefusedLog,
    ::testing::Values(Planted{"a file open to all",
                              [](const fs::path&, const fs::path& file) {
                                  spit(file, "planted");
                                  ::chmod(file.c_str(), 0666);
                              }},
                      Planted{"a FIFO",
                              [](const fs::path&, const fs::path& file) {
                                  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
                              }},
                      Planted{"a link to another file",
                              [](const fs::path& folder, const fs::path& file) {
                                  spit(folder / "other", "planted");
                                  fs::create_symlink(folder / "other", file);
                              }},
                      Planted{"a folder of another user",
                              [](const fs::path& folder, const fs::path&) {
                                  // Handing the folder to uid 65534 needs root; other users skip
                                  // the case.
                                  if (::geteuid() != 0)
                                      GTEST_SKIP() << "only root can give a folder away";
                                  ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
                              }},
                      Planted{"a file of another user",
                              [](const fs::path&, const fs::path& file) {
                                  // The same root requirement applies to giving the file to uid
                                  // 65534.
                                  if (::geteuid() != 0)
                                      GTEST_SKIP() << "only root can give a file away";
                                  spit(file, "planted");
                                  ::chmod(file.c_str(), 0600);
                                  ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
                              }}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Log, ALargeFileOfAnotherUserIsNotDeleted) {
    // The file is one byte over the restart limit and belongs to another uid. The refused line
    // goes to standard error, captured here, and the file keeps its full size instead of being
    // begun again.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    TempDir dir;
    Log log(dir / "zibbo.log");
    spit(log.path(), std::string(Log::kRestartBytes + 1, 'x'));
    ASSERT_EQ(::chown(log.path().c_str(), 65534, 65534), 0);
    ::testing::internal::CaptureStderr();
    log.append("line");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(fs::file_size(log.path()), Log::kRestartBytes + 1);
}

// --- Paths ---

std::function<std::optional<std::string>(const char*)> env(
    std::map<std::string, std::string> vars) {
    // The map is copied into the lookup, and a name not in it reads as unset.
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(Paths, XdgFolders) {
    // Absolute XDG_DATA_HOME and XDG_STATE_HOME are used as given, each with the app folder added.
    Paths p = Paths::fromEnvironment(
        env({{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}}));
    EXPECT_EQ(p.storeFile, fs::path("/d/Zibbo/zibbo.json"));
    EXPECT_EQ(p.albumDir, fs::path("/d/Zibbo/Album"));
    EXPECT_EQ(p.logFile, fs::path("/s/Zibbo/zibbo.log"));
}

TEST(Paths, DefaultsUnderHome) {
    // A relative XDG_DATA_HOME is ignored like an unset one, so both folders fall back to
    // HOME/.local.
    Paths p = Paths::fromEnvironment(env({{"HOME", "/home/u"}, {"XDG_DATA_HOME", "relative"}}));
    EXPECT_EQ(p.storeFile, fs::path("/home/u/.local/share/Zibbo/zibbo.json"));
    EXPECT_EQ(p.albumDir, fs::path("/home/u/.local/share/Zibbo/Album"));
    EXPECT_EQ(p.logFile, fs::path("/home/u/.local/state/Zibbo/zibbo.log"));
}

TEST(Paths, WithoutAHome) {
    // With no HOME the log goes under TMPDIR, in a folder named with the real user id.
    Paths p = Paths::fromEnvironment(env({{"TMPDIR", "/t"}}));
    EXPECT_EQ(p.storeFile, fs::path("zibbo.json"));  // the current directory
    EXPECT_FALSE(p.albumDir.has_value());            // the album commands fail
    EXPECT_EQ(p.logFile, fs::path("/t/Zibbo-" + std::to_string(::getuid()) + "/zibbo.log"));
}

TEST(Paths, RuntimeFolderFollowsTheEnvironment) {
    // Tried in order: an absolute XDG_RUNTIME_DIR, then XDG_CACHE_HOME, then HOME/.cache. With
    // none of them there is no folder.
    EXPECT_EQ(runtimeFolder(env({{"XDG_RUNTIME_DIR", "/run/user/7"}, {"HOME", "/home/u"}})),
              fs::path("/run/user/7/Zibbo"));
    EXPECT_EQ(runtimeFolder(env({{"XDG_RUNTIME_DIR", "relative"}, {"XDG_CACHE_HOME", "/c"}})),
              fs::path("/c/Zibbo"));
    EXPECT_EQ(runtimeFolder(env({{"HOME", "/home/u"}})), fs::path("/home/u/.cache/Zibbo"));
    EXPECT_EQ(runtimeFolder(env({})), std::nullopt);
}

TEST(Paths, TheLogMayHaveAHomeWhileTheStoreHasADataFolder) {
    // Neither HOME nor TMPDIR is set, so the log falls back to /tmp while the store still uses
    // XDG_DATA_HOME.
    Paths p = Paths::fromEnvironment(env({{"XDG_DATA_HOME", "/d"}}));
    EXPECT_EQ(p.storeFile, fs::path("/d/Zibbo/zibbo.json"));
    EXPECT_TRUE(p.logFile.string().starts_with("/tmp/Zibbo-"));
}

TEST(Paths, FoldersAreCreatedPrivate) {
    TempDir dir;
    Paths p = Paths::fromEnvironment(env({{"HOME", (dir / "home").string()}}));
    createFolders(p);
    EXPECT_EQ(modeOf(dir / "home" / ".local" / "share" / "Zibbo"), 0700u);
    EXPECT_EQ(modeOf(dir / "home" / ".local" / "state" / "Zibbo"), 0700u);
    // Intermediate folders made on the way, such as .local, are owner-only too.
    EXPECT_EQ(modeOf(dir / "home" / ".local"), 0700u);
}

TEST(Paths, AnOpenAppFolderIsNarrowed) {
    TempDir dir;
    fs::create_directories(dir / "Zibbo");
    // The folder already exists and is open to all, and createFolders narrows it to 0700.
    fs::permissions(dir / "Zibbo", fs::perms::all);
    createFolders(Paths::inFolder(dir / "Zibbo", dir / "Zibbo"));
    EXPECT_EQ(modeOf(dir / "Zibbo"), 0700u);
}

}  // namespace
}  // namespace purrloft
