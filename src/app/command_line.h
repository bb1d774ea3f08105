#pragma once

// The program's command line: "--autostart" (started at login), "--help" and "--version".
// Help, version and mistakes are answered before any display is opened.

#include <string>

namespace purrloft {

struct CommandLine {
    enum class Action { Run, Help, Version, Mistake };
    Action action = Action::Run;
    bool autostarted = false;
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
