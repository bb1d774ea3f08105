#pragma once

// The records that cross between the command table and the platform.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purrloft {

// The island window's size class: strip = 0, panel = 1, full = 2.
enum class WindowMode { Strip = 0, Panel = 1, Full = 2 };

std::string_view toText(WindowMode mode);
std::optional<WindowMode> windowModeFromText(std::string_view text);  // exact, lower case

// An interactive rectangle in the island window's logical pixels.
struct IslandRect {
    double x = 0, y = 0, w = 0, h = 0;
    bool operator==(const IslandRect&) const = default;
};

// Sent by the island page for the tray's menu and tooltip.
struct TrayState {
    bool pomodoro = false;
    std::string phase;
    std::uint32_t minutesLeft = 0;
    std::uint32_t focusMinutes = 25;
    bool out = false;
    bool musicOn = true;
    bool operator==(const TrayState&) const = default;
};

// One monitor as list_screens answers it (logical pixels, rounded).
struct ScreenRecord {
    std::string name;  // device name, "" when it has none
    std::uint32_t width = 0, height = 0;
    bool primary = false;
    bool operator==(const ScreenRecord&) const = default;
};

// desktop_info's answer (logical pixels of the island's monitor).
struct DesktopInfo {
    double width = 0, height = 0, scale = 1;
    struct {
        double x = 0, y = 0, w = 0, h = 0;
    } work;  // relative to the monitor's top-left
};

// One window of a desktop scan (logical pixels relative to the island monitor's top-left).
struct DesktopWindow {
    std::int64_t id = 0;
    std::int64_t pid = 0;
    double x = 0, y = 0, w = 0, h = 0;
};

struct DesktopScan {
    std::vector<DesktopWindow> windows;  // top of the stacking order first
    std::int64_t foreground = 0;         // 0 when there is no foreground window
};

}  // namespace purrloft
