/*
 * Manages a login autostart entry. It builds an escaped Exec line for the running executable,
 * finds the XDG autostart folder from the environment, and writes or deletes the entry file there.
 * The executable path comes from /proc/self/exe; a file replaced while running resolves to the
 * file now at its place. set reports success by reading the result back through enabled.
 */
#include "desktop/autostart.h"

#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

#include "files/files.h"

namespace purrloft {

namespace fs = std::filesystem;

namespace {

constexpr const char* kEntry = "purrloft.desktop";
constexpr const char* kOldEntry = "zibbo.desktop";

// Checks only the byte structure. The lead byte gives the length: for é, 0xC3 0xA9, 0xC3 >> 5 is
// 6, so two bytes. Each following byte must match 10xxxxxx, so a stray continuation byte or a
// cut-off sequence fails.
bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
        if (len == 0 || i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += len;
    }
    return true;
}

}  // namespace

std::optional<std::string> autostartExec(const fs::path& exe) {
    const std::string path = exe.string();
    if (path.empty() || path[0] != '/' || !validUtf8(path)) return std::nullopt;
    // Quoted as one argument: inside the quotes ", `, $ and \ take a backslash; the desktop
    // entry's own escaping then doubles every backslash, and % is doubled for the field codes.
    std::string quoted = "\"";
    // For example, /opt/a$b/50% becomes "/opt/a\$b/50%" here, then "/opt/a\\$b/50%%" --autostart
    // below. A control character anywhere aborts inside this loop.
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\";
        quoted += c;
    }
    quoted += "\"";
    std::string value;
    for (char c : quoted) {
        if (c == '\\') {
            value += "\\\\";
        } else if (c == '%') {
            value += "%%";
        } else {
            value += c;
        }
    }
    return value + " --autostart";
}

std::optional<fs::path> autostartFolder(
    const std::function<std::optional<std::string>(const char*)>& getenv) {
    // An empty function falls back to the process environment.
    auto get = getenv ? getenv : [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (!v) return std::nullopt;
        return std::string(v);
    };
    auto config = get("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is ignored and HOME is tried instead, under the same
    // absolute-path rule.
    if (config && !config->empty() && (*config)[0] == '/') return fs::path(*config) / "autostart";
    auto home = get("HOME");
    if (home && !home->empty() && (*home)[0] == '/') {
        return fs::path(*home) / ".config" / "autostart";
    }
    return std::nullopt;
}

std::optional<fs::path> liveExecutable(const fs::path& linked) {
    if (!linked.is_absolute()) return std::nullopt;
    std::error_code ec;
    constexpr std::string_view kDeleted = " (deleted)";
    const std::string text = linked.string();
    // A link without the suffix is taken as is, and so is a path whose full text, " (deleted)"
    // included, exists. "/usr/bin/purrloft (deleted)" becomes "/usr/bin/purrloft" only if that
    // path is now a regular file.
    if (!text.ends_with(kDeleted) || fs::exists(linked, ec)) return linked;
    // The file was replaced since the start, as a package upgrade does: the program now at
    // that path is the one to start at login. Removed without a successor: none.
    fs::path replaced = text.substr(0, text.size() - kDeleted.size());
    if (fs::is_regular_file(replaced, ec)) return replaced;
    return std::nullopt;
}

std::optional<fs::path> runningExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return liveExecutable(exe);
}

Autostart::Autostart(std::optional<fs::path> folder, ExecutablePath exe)
    : folder_(std::move(folder)), exe_(std::move(exe)) {}

bool Autostart::set(bool on) {
    if (!folder_) return false;
    std::error_code ec;
    fs::create_directories(*folder_, ec);
    if (!fs::is_directory(*folder_, ec)) return false;
    // A failure here is ignored, and an absent file is not an error, so the new entry is still
    // written.
    fs::remove(*folder_ / kOldEntry, ec);

    const fs::path entry = *folder_ / kEntry;
    if (on) {
        auto exe = exe_ ? exe_() : std::nullopt;
        auto exec = exe ? autostartExec(*exe) : std::nullopt;
        if (!exec) return false;
        const std::string text =
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Purrloft\n"
            "Comment=Zibbo the cat, at the top of the screen\n"
            "Exec=" +
            *exec +
            "\n"
            "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n";
        if (!files::writeFileAtomically(entry, files::temporarySibling(entry), text)) return false;
    } else {
        fs::remove(entry, ec);
        // Removing an entry that does not exist sets no error, so turning off a setting that is
        // already off succeeds.
        if (ec) return false;
    }
    return enabled() == on;
}

bool Autostart::enabled() const {
    if (!folder_) return false;
    struct stat st {};
    // Uses lstat, so a symbolic link at the entry's path counts as present even when its target is
    // gone.
    return ::lstat((*folder_ / kEntry).c_str(), &st) == 0;
}

}  // namespace purrloft
