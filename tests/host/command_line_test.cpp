// The program's command line: what each form of it asks for.

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace purrloft {
namespace {

using Action = CommandLine::Action;

// Puts the program name in argv[0] as a real process would, so each case lists only the options.
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "purrloft");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

// Any unknown option or non-option argument makes the line a Mistake, even after --help. --version
// wins over a later --help. "--autostart=yes" is unknown because only the bare flag exists, and
// "-v" is not a short form of --version. The mistake text quotes the argument, an empty one
// included.
TEST(CommandLine, EachFormAsksForItsAction) {
    struct Case {
        std::vector<const char*> args;
        Action action;
        bool autostarted;
        std::string mistake;
    };
    const std::vector<Case> cases = {
        {{}, Action::Run, false, ""},
        {{"--autostart"}, Action::Run, true, ""},
        {{"--help"}, Action::Help, false, ""},
        {{"-h"}, Action::Help, false, ""},
        {{"--version"}, Action::Version, false, ""},
        {{"--autostart", "--version"}, Action::Version, true, ""},
        {{"--version", "--help"}, Action::Version, false, ""},
        {{"--bogus"}, Action::Mistake, false, "unknown option '--bogus'"},
        {{"--help", "--bogus"}, Action::Mistake, false, "unknown option '--bogus'"},
        {{"--autostart=yes"}, Action::Mistake, false, "unknown option '--autostart=yes'"},
        {{"-v"}, Action::Mistake, false, "unknown option '-v'"},
        {{"photo.jpg"}, Action::Mistake, false, "unexpected argument 'photo.jpg'"},
        {{""}, Action::Mistake, false, "unexpected argument ''"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.args);
        // Failure messages name the first argument only, or "(none)" for an empty line.
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.autostarted, c.autostarted) << shown;
        EXPECT_EQ(line.mistake, c.mistake) << shown;
    }
}

// These options pick a tray item while the action stays Run. When several are given, the last one
// wins, and --autostart combines with them. "--quit" is not among them and is refused.
TEST(CommandLine, TheDesktopEntrysActionsChooseATrayItem) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{}, ""},
        {{"--open"}, "open"},
        {{"--settings"}, "settings"},
        {{"--autostart", "--album"}, "album"},
        {{"--focus"}, "focus"},
        {{"--album", "--settings"}, "settings"},  // the last one wins
    };
    for (const auto& [args, item] : cases) {
        const CommandLine line = parse(args);
        EXPECT_EQ(line.action, Action::Run);
        EXPECT_EQ(line.item, item) << (args.empty() ? "(none)" : args.back());
    }
    EXPECT_EQ(parse({"--quit"}).action, Action::Mistake);
}

// mistakeText puts "purrloft: " before the mistake and adds a second line pointing at --help.
TEST(CommandLine, TheTextsNameTheProgramItsVersionAndTheWayToHelp) {
    EXPECT_EQ(versionText(), "purrloft 0.1.1\n");
    EXPECT_NE(helpText().find("--autostart"), std::string::npos);
    EXPECT_EQ(mistakeText(parse({"--bogus"})),
              "purrloft: unknown option '--bogus'\nTry 'purrloft --help' for more information.\n");
}

}  // namespace
}  // namespace purrloft
