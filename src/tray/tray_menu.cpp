/*
 * Turns a TrayState into a TrayMenu: a fixed top-to-bottom list of entries with the pomodoro
 * entries inserted after "roam" only while s.pomodoro is set, a separator before "Quit", and a
 * tooltip naming the phase and minutes left during focus or rest. The ids set here are the strings
 * the tray reports back when an entry is chosen.
 */
#include "tray/tray_menu.h"

namespace purrloft {

namespace {

// Every entry made through this helper is a non-separator item; the one separator is built
// directly in buildTrayMenu.
TrayItem item(std::string id, std::string text, bool enabled = true) {
    return TrayItem{std::move(id), std::move(text), enabled, false};
}

std::string tooltipFor(const TrayState& s) {
    if (s.pomodoro && s.phase == "focus") {
        return "Purrloft · focus, " + std::to_string(s.minutesLeft) + " min left";
    }
    if (s.pomodoro && s.phase == "rest") {
        return "Purrloft · break, " + std::to_string(s.minutesLeft) + " min left";
    }
    return "Purrloft";
}

void addTimerItems(const TrayState& s, std::vector<TrayItem>& out) {
    const std::string n = std::to_string(s.minutesLeft);
    const std::string& p = s.phase;
    if (p == "focus") {
        out.push_back(item("info", "Pomodoro: " + n + " min of focus left", false));
        out.push_back(item("break", "Take the break now"));
    } else if (p == "rest") {
        out.push_back(item("info", "Pomodoro: " + n + " min of break left", false));
    } else if (p == "focusDone") {
        out.push_back(item("break", "Start the break"));
    } else if (p == "restDone") {
        out.push_back(item("focus", "Start the next round"));
    } else {
        // Any other phase counts as idle.
        const std::uint32_t m = s.focusMinutes == 0 ? 1 : s.focusMinutes;
        // A focusMinutes of 0 is shown as 1, so the label never offers a 0-minute round.
        out.push_back(item("focus", "Start pomodoro (" + std::to_string(m) + " min)"));
        // The idle case returns early, so "Stop pomodoro" only follows the focus, rest, focusDone
        // and restDone phases.
        return;
    }
    out.push_back(item("stop", "Stop pomodoro"));
}

}  // namespace

TrayMenu buildTrayMenu(const TrayState& s) {
    TrayMenu menu;
    auto& items = menu.items;
    items.push_back(item("open", "Open Purrloft"));
    items.push_back(item("roam", s.out ? "Call him home" : "Let him out on the desktop"));
    if (s.pomodoro) addTimerItems(s, items);
    items.push_back(item("album", "Album…"));
    items.push_back(item("music", s.musicOn ? "Pause music" : "Play music"));
    items.push_back(item("settings", "Settings…"));
    items.push_back(TrayItem{"", "", true, true});
    items.push_back(item("quit", "Quit"));
    menu.tooltip = tooltipFor(s);
    return menu;
}

}  // namespace purrloft
