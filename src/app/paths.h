#pragma once

// Where the Host keeps its files on Linux: the store and the album in
// $XDG_DATA_HOME/Zibbo (default ~/.local/share/Zibbo), the log in $XDG_STATE_HOME/Zibbo (default
// ~/.local/state/Zibbo). Without a home folder the store falls back to the current directory,
// the album has no folder (its commands answer their failure values), and the log
// goes to a private per-user folder in the temporary folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace purrloft {

struct Paths {
    std::optional<std::filesystem::path> appDir;    // .../Zibbo, when a data folder is known
    std::filesystem::path storeFile;                // appDir/zibbo.json, or ./zibbo.json
    std::optional<std::filesystem::path> albumDir;  // appDir/Album
    std::filesystem::path logFile;                  // .../Zibbo/zibbo.log

    // The paths for this process's environment. `getenv` is injectable for tests; the default
    // reads the real environment (and the password database for a missing HOME).
    static Paths fromEnvironment(
        const std::function<std::optional<std::string>(const char*)>& getenv = {});

    // All paths inside one folder (tests and benchmarks).
    static Paths inFolder(const std::filesystem::path& appDir, const std::filesystem::path& logDir);
};

// A private per-user folder for short-lived files (the keyboard note, the tray's icon):
// $XDG_RUNTIME_DIR/Zibbo, else $XDG_CACHE_HOME/Zibbo, else ~/.cache/Zibbo; nullopt without any.
// Not created here: each user makes it private before writing.
std::optional<std::filesystem::path> runtimeFolder(
    const std::function<std::optional<std::string>(const char*)>& getenv = {});

// Creates the folders the paths need (private, 0700); errors are ignored (each user of a path
// copes with a missing folder on its own).
void createFolders(const Paths& paths);

}  // namespace purrloft
