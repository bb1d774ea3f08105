#pragma once

// Which of the desktop's windows a desktop scan lists, and where, from facts the X backend reads.
// Kept apart from X so the rules are tested on plain lists.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace purrloft {

// A monitor in physical pixels, with its scale factor.
struct MonitorArea {
    std::int64_t x = 0, y = 0, w = 0, h = 0;
    double scale = 1;
};

// A window's visible frame (decorations included) in physical root coordinates.
struct FrameRect {
    std::int64_t left = 0, top = 0, width = 0, height = 0;
};

// What the backend knows about one managed top-level window.
struct WindowFacts {
    std::uint64_t id = 0;
    std::optional<std::int64_t> pid;  // absent when the window does not say
    bool viewable = true;             // mapped (not withdrawn)
    bool hidden = false;              // minimized
    bool onOtherDesktop = false;      // counts as cloaked
    bool toolWindow = false;          // utility-like type, or no taskbar entry
    bool shell = false;               // the desktop or a dock/panel
    bool clickThrough = false;        // an empty input shape
    std::string title;
    std::optional<FrameRect> frame;  // visible frame in root coordinates, when readable
};

// The windows kept, in the given order (top of the stacking order first), converted to logical
// pixels relative to the monitor's top-left.
std::vector<DesktopWindow> filterWindows(const std::vector<WindowFacts>& topFirst,
                                         const MonitorArea& monitor);

}  // namespace purrloft
