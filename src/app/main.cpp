/*
 * Parses the command line and answers help and version on stdout and mistakes on stderr, each
 * before any display is opened. Every other start is handed to the Linux shell with the raw
 * arguments.
 */
#include <cstdio>

#include "app/command_line.h"
#include "platform/linux/shell.h"

int main(int argc, char** argv) {
    using purrloft::CommandLine;
    const CommandLine line = purrloft::parseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::Help:
            std::fputs(purrloft::helpText().c_str(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::fputs(purrloft::versionText().c_str(), stdout);
            return 0;
        case CommandLine::Action::Mistake:
            std::fputs(purrloft::mistakeText(line).c_str(), stderr);
            return purrloft::kExitUsage;
        case CommandLine::Action::Run:
            break;
    }
    return purrloft::runShell(argc, argv);
}
