/*
 * Gives each Host test a private temporary folder that is deleted with it, byte-exact file helpers
 * and a fixture holding the command table. CommandFixture's members are built in declaration
 * order. The folder comes first, then the log, store and album whose paths lie inside it, then
 * Commands, which takes references to them. Destruction runs the other way, so the folder is
 * removed last. Tests call ok when a command must succeed, and call when they inspect a failure.
 */
#pragma once

// Helpers shared by the Host tests: a private temporary folder per test, file reading, and a
// fixture with the whole command table over a fake platform.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "album/album.h"
#include "commands/commands.h"
#include "log/log.h"
#include "platform/fake_platform.h"
#include "store/store_file.h"

namespace purrloft::testing {

namespace fs = std::filesystem;
using json = nlohmann::json;

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "purrloft-test-XXXXXX").string();
        // mkdtemp fills in the XXXXXX inside the string's own buffer and creates the folder with
        // owner-only access; no test can run without it, so failure aborts.
        char* made = ::mkdtemp(pattern.data());
        if (!made) std::abort();
        path_ = made;
    }
    ~TempDir() {
        std::error_code ec;
        // Owner permissions are added back first so folders a test made read-only can still be
        // emptied; errors are only collected, never thrown, from the destructor.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

  private:
    fs::path path_;
};

inline std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    // If the file cannot be opened nothing is copied, so a missing file reads as an empty string.
    out << in.rdbuf();
    return out.str();
}

inline void spit(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline unsigned modeOf(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 0;
    // Keeps the permission bits including setuid, setgid and sticky; a path that cannot be stat'ed
    // reports 0.
    return st.st_mode & 07777;
}

// The command table over a fresh store, album and log in a temporary folder.
struct CommandFixture {
    TempDir dir;
    FakePlatform platform;
    RecordingEventSink events;
    Log log{dir / "state" / "zibbo.log"};
    StoreFile store{dir / "zibbo.json"};
    Album album{dir / "Album"};
    Commands commands{CommandServices{store, album, log, platform, events, false}};

    CommandOutcome call(const std::string& label, const std::string& name,
                        const json& args = json::object()) {
        return commands.dispatch(CommandContext{label}, name, args);
    }
    json ok(const std::string& label, const std::string& name, const json& args = json::object()) {
        CommandOutcome o = call(label, name, args);
        // Throwing with the command's own error text lets a test use the returned value directly
        // and still see why it failed.
        if (!o.ok) throw std::runtime_error("unexpected failure: " + o.error);
        return o.value;
    }
};

}  // namespace purrloft::testing
