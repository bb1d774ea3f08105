#pragma once

// The program's command line: "--autostart" (started at login), what to show ("--open",
// "--settings", "--album", "--focus": the desktop entry's actions), "--help" and "--version".
// Help, version and mistakes are answered before any display is opened.

#include <string>

namespace purrloft {

struct CommandLine {
    enum class Action { Run, Help, Version, Mistake };
    Action action = Action::Run;
    bool autostarted = false;
    // The tray item the start chooses ("open", "settings", "album", "focus"); empty: none.
    std::string item;
    std::string mistake;  // the error line for Action::Mistake
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The texts printed for --help and --version, and for a mistake (with the hint to --help).
std::string helpText();
std::string versionText();
std::string mistakeText(const CommandLine& line);

// Exit statuses of the early answers, as command-line tools use them.
inline constexpr int kExitUsage = 2;

}  // namespace purrloft
