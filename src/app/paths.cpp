/*
 * Works out where the Host's files live from XDG variables and HOME, each accepted only when it
 * holds an absolute path. fromEnvironment fills the store, album and log paths. runtimeFolder
 * picks a folder for short-lived files by its own fallback chain. inFolder lays everything under
 * given folders. createFolders makes the folders private before anything is written there. With an
 * injected getenv the password database is never consulted.
 */
#include "app/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "files/files.h"

namespace purrloft {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> realGetenv(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

// An XDG variable counts only when it holds an absolute path (the XDG base directory rules).
std::optional<fs::path> absoluteVar(
    const std::function<std::optional<std::string>(const char*)>& get, const char* name) {
    auto v = get(name);
    if (!v || v->empty() || (*v)[0] != '/') return std::nullopt;
    return fs::path(*v);
}

}  // namespace

Paths Paths::fromEnvironment(const std::function<std::optional<std::string>(const char*)>& getenv) {
    // An empty function means the real environment, and only then may the password database stand
    // in for HOME; this keeps an injected environment fully under a test's control.
    const bool real = !getenv;
    auto get = real ? std::function<std::optional<std::string>(const char*)>(realGetenv) : getenv;

    std::optional<fs::path> home = absoluteVar(get, "HOME");
    if (!home && real) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
            home = fs::path(pw->pw_dir);
        }
    }

    Paths p;
    std::optional<fs::path> data = absoluteVar(get, "XDG_DATA_HOME");
    if (!data && home) data = *home / ".local" / "share";
    // Without a data folder, appDir and albumDir stay empty and the store becomes the relative
    // path zibbo.json in the current directory.
    if (data) {
        p.appDir = *data / "Zibbo";
        p.storeFile = *p.appDir / "zibbo.json";
        p.albumDir = *p.appDir / "Album";
    } else {
        p.storeFile = fs::path("zibbo.json");
    }

    std::optional<fs::path> state = absoluteVar(get, "XDG_STATE_HOME");
    if (!state && home) state = *home / ".local" / "state";
    if (state) {
        p.logFile = *state / "Zibbo" / "zibbo.log";
    } else {
        // With no state folder the log goes under TMPDIR, or /tmp, in a folder named with the user
        // id. For example, uid 1000 gives /tmp/Zibbo-1000/zibbo.log.
        fs::path tmp = absoluteVar(get, "TMPDIR").value_or(fs::path("/tmp"));
        p.logFile = tmp / ("Zibbo-" + std::to_string(::getuid())) / "zibbo.log";
    }
    return p;
}

std::optional<fs::path> runtimeFolder(
    const std::function<std::optional<std::string>(const char*)>& getenv) {
    // Unlike fromEnvironment, this never falls back to the password database, even for the real
    // environment.
    auto get = getenv ? getenv : std::function<std::optional<std::string>(const char*)>(realGetenv);
    if (auto runtime = absoluteVar(get, "XDG_RUNTIME_DIR")) return *runtime / "Zibbo";
    if (auto cache = absoluteVar(get, "XDG_CACHE_HOME")) return *cache / "Zibbo";
    if (auto home = absoluteVar(get, "HOME")) return *home / ".cache" / "Zibbo";
    return std::nullopt;
}

Paths Paths::inFolder(const fs::path& appDir, const fs::path& logDir) {
    Paths p;
    p.appDir = appDir;
    p.storeFile = appDir / "zibbo.json";
    p.albumDir = appDir / "Album";
    p.logFile = logDir / "zibbo.log";
    return p;
}

void createFolders(const Paths& paths) {
    if (paths.appDir) files::ensurePrivateDir(*paths.appDir);
    // The log folder is made even when appDir is unknown, because fromEnvironment sets logFile on
    // every branch.
    files::ensurePrivateDir(paths.logFile.parent_path());
}

}  // namespace purrloft
