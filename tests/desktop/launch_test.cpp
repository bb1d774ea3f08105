// Handing addresses, the keyboard note and the autostart entry to real programs through GIO's
// default applications, in a made-up XDG setup whose programs record what they were given.

#include "desktop/launch.h"

#include <gio/gdesktopappinfo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/autostart.h"
#include "desktop/keyboard_note.h"
#include "environment.h"
#include "glib/refs.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;
namespace fs = std::filesystem;

void write(const fs::path& p, const std::string& text, bool executable = false) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
    if (executable) fs::permissions(p, fs::perms::owner_all);
}

// Writes one line per argument, $0 first, into out-<name> beside the script, and the startup id
// it was given into startup-<name>.
const char* kRecorder =
    "#!/bin/sh\n"
    "out=\"$(dirname \"$0\")/out-$(basename \"$0\")\"\n"
    "{ printf '%s\\n' \"$0\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.tmp\"\n"
    "printf '%s\\n' \"${DESKTOP_STARTUP_ID-}\" > \"$(dirname \"$0\")/startup-$(basename \"$0\")\"\n"
    "mv \"$out.tmp\" \"$out\"\n";

// The made-up home: a browser for both web schemes and a text editor, nothing from the system.
struct Home {
    fs::path root;
    Home() {
        std::string pattern = (fs::temp_directory_path() / "purrloft-launch-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        write(root / "bin" / "browser", kRecorder, true);
        write(root / "bin" / "editor", kRecorder, true);
        auto app = [&](const char* name, const char* exec, const char* types) {
            write(root / "data" / "applications" / name,
                  std::string("[Desktop Entry]\nType=Application\nName=") + name +
                      "\nExec=" + (root / "bin" / exec).string() +
                      (std::string(exec) == "browser" ? " %u" : " %f") + "\nMimeType=" + types +
                      "\n");
        };
        app("browser.desktop", "browser", "x-scheme-handler/http;x-scheme-handler/https;");
        app("editor.desktop", "editor", "text/plain;");
        write(root / "config" / "mimeapps.list",
              "[Default Applications]\n"
              "x-scheme-handler/http=browser.desktop\n"
              "x-scheme-handler/https=browser.desktop\n"
              "text/plain=editor.desktop\n");
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (root / "none").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (root / "none").c_str(), 1);
    }
    ~Home() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The lines a recording program wrote ($0, then each argument), once it has run.
    std::vector<std::string> recorded(const fs::path& program) {
        const fs::path out = program.parent_path() / ("out-" + program.filename().string());
        EXPECT_TRUE(waitUntil([&] { return fs::exists(out); })) << program;
        std::ifstream in(out);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        fs::remove(out);
        return lines;
    }
};

Home& home() {
    static Home h;
    return h;
}

TEST(Launch, AWebAddressReachesTheDefaultBrowserAsOneArgument) {
    Home& h = home();
    const std::string tricky = "https://example.org/a?q=1;b&c=$(touch pwned)`id`'x'";
    ASSERT_TRUE(openUri(tricky));
    EXPECT_EQ(h.recorded(h.root / "bin" / "browser"),
              (std::vector<std::string>{(h.root / "bin" / "browser").string(), tricky}));
    ASSERT_TRUE(openUri("http://example.org/"));
    EXPECT_EQ(h.recorded(h.root / "bin" / "browser").at(1), "http://example.org/");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST(Launch, TheKeyboardNoteOpensInTheDefaultTextEditor) {
    Home& h = home();
    KeyboardNote note(h.root / "runtime" / "Zibbo",
                      [](const fs::path& p) { EXPECT_TRUE(openTextFile(p)); });
    auto path = note.leave("Mi:lo?", "a\nb");
    ASSERT_TRUE(path);
    EXPECT_EQ(h.recorded(h.root / "bin" / "editor"),
              (std::vector<std::string>{
                  (h.root / "bin" / "editor").string(),
                  (h.root / "runtime" / "Zibbo" / "Milo walked on the keyboard.txt").string()}));
    // Started with a startup time of 0, so that its window does not take the user's focus.
    std::ifstream startup(h.root / "bin" / "startup-editor");
    std::string id;
    std::getline(startup, id);
    EXPECT_TRUE(id.starts_with("purrloft-") && id.ends_with("_TIME0")) << id;
}

TEST(Launch, TheAutostartEntryRunsTheExecutableWithTheFlag) {
    Home& h = home();
    // A folder name a careless Exec line would split or expand. (No "%": GIO checks that the
    // program exists before undoing the "%%" that the format asks for.)
    const fs::path exe = h.root / "odd $HOME \"dir\" 'q' `x` \\ end" / "purrloft";
    write(exe, kRecorder, true);
    Autostart autostart(h.root / "autostart", [&] { return exe; });
    ASSERT_TRUE(autostart.set(true));

    glib::Ref<GDesktopAppInfo> entry(
        g_desktop_app_info_new_from_filename((h.root / "autostart" / "purrloft.desktop").c_str()));
    ASSERT_TRUE(entry);
    glib::ErrorOut error;
    ASSERT_TRUE(g_app_info_launch(G_APP_INFO(entry.get()), nullptr, nullptr, error.ptr()))
        << (error.get() ? error.get()->message : "");
    EXPECT_EQ(h.recorded(exe), (std::vector<std::string>{exe.string(), "--autostart"}));
}

}  // namespace
}  // namespace purrloft
