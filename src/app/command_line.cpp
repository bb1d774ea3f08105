/*
 * Turns argv into a CommandLine: the autostart flag, one of four window options, help or version,
 * or a mistake. Parsing stops at the first argument it does not recognise. Three text builders
 * then give the help, version and mistake messages printed for those outcomes.
 */
#include "app/command_line.h"

#include <string_view>

#include "app/identity.h"
#include "app/version.h"

namespace purrloft {

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        // A null argv entry is read as an empty string, which falls through to an
        // unexpected-argument mistake.
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == kAutostartFlag) {
            line.autostarted = true;
        } else if (arg == "--open" || arg == "--settings" || arg == "--album" || arg == "--focus") {
            // Keeps the option without its leading dashes, so "--album" becomes "album". A later
            // window option replaces an earlier one.
            line.item = arg.substr(2);
        } else if (arg == "--help" || arg == "-h") {
            // The first of help and version wins; a later mistake still counts.
            if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Help;
        } else if (arg == "--version") {
            if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Version;
        } else {
            // A mistake replaces any help or version already chosen. The early return leaves later
            // arguments unread. "-x" gives "unknown option '-x'" and "foo" gives "unexpected
            // argument 'foo'".
            line.action = CommandLine::Action::Mistake;
            line.mistake = arg.starts_with("-") ? "unknown option '" + std::string(arg) + "'"
                                                : "unexpected argument '" + std::string(arg) + "'";
            return line;
        }
    }
    return line;
}

std::string helpText() {
    return "Usage: purrloft [--autostart] [--open | --settings | --album | --focus]\n"
           "Zibbo the cat lives at the top of your screen.\n"
           "\n"
           "  --autostart  started at login (set by \"Start at login\" in the settings)\n"
           "  --open       open the island\n"
           "  --settings   show the settings\n"
           "  --album      show the album\n"
           "  --focus      start a focus round\n"
           "  -h, --help   print this help and exit\n"
           "  --version    print the version and exit\n"
           "\n"
           "Only one Purrloft runs at a time: starting it again opens the island\n"
           "of the running one, or shows what the option asks for.\n";
}

std::string versionText() { return "purrloft " + std::string(appVersion()) + "\n"; }

// Expects `line.mistake` filled in by parseCommandLine; it is empty for any other action.
std::string mistakeText(const CommandLine& line) {
    return "purrloft: " + line.mistake + "\nTry 'purrloft --help' for more information.\n";
}

}  // namespace purrloft
