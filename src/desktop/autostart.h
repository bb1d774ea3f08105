#pragma once

// Start at login: an XDG autostart entry "purrloft.desktop" whose Exec line runs this executable
// with "--autostart". The older entry "zibbo.desktop" is removed whenever the setting is written.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace purrloft {

// The Exec value that runs `exe` with "--autostart", escaped for a desktop entry; nullopt when
// the path cannot be written into one (not absolute, not UTF-8, or holding control characters).
std::optional<std::string> autostartExec(const std::filesystem::path& exe);

// $XDG_CONFIG_HOME/autostart, else ~/.config/autostart; nullopt without either.
std::optional<std::filesystem::path> autostartFolder(
    const std::function<std::optional<std::string>(const char*)>& getenv = {});

// The running executable's path; nullopt when it cannot be determined (or was deleted).
std::optional<std::filesystem::path> runningExecutable();

// The path that starts this program, from what /proc/self/exe links to: the link itself, or,
// when the file was replaced while running (" (deleted)"), the file now at its place.
std::optional<std::filesystem::path> liveExecutable(const std::filesystem::path& linked);

class Autostart {
  public:
    using ExecutablePath = std::function<std::optional<std::filesystem::path>()>;
    Autostart(std::optional<std::filesystem::path> folder, ExecutablePath exe = runningExecutable);

    // Writes or removes the entry; true when `enabled()` now agrees with `on`. Turning it on
    // answers false, writing nothing, when the executable's path cannot be determined.
    bool set(bool on);
    bool enabled() const;

  private:
    std::optional<std::filesystem::path> folder_;
    ExecutablePath exe_;
};

}  // namespace purrloft
