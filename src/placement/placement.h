#pragma once

// The island's placement arithmetic: which monitor it lives on, its size per window mode, where it
// goes, and what the screen commands answer. Pure functions over a monitor list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "placement/monitor.h"
#include "platform/types.h"

namespace purrloft {

// Island sizes in logical pixels.
inline constexpr double kStripWidth = 184, kStripHeight = 24;
inline constexpr double kPanelWidth = 720, kPanelHeight = 320;

// round(logical × scale), at least 1 and at most 4294967295.
std::int64_t physicalLength(double logical, double scale);

// The primary monitor: the one the system calls primary, else the one containing the screen
// point (0, 0); none when neither exists.
const Monitor* primaryMonitor(const std::vector<Monitor>& monitors);

// The chosen monitor by exact name (the first of that name), else the primary, else the first.
const Monitor* islandMonitor(const std::vector<Monitor>& monitors,
                             const std::optional<std::string>& choice);

// The top of the island's column: the work area's top, below a panel along the monitor's top edge
// (one the island would hide under, or cover), else the monitor's.
std::int64_t islandTop(const Monitor& monitor);

// Where the island's window goes in this mode: centred at the top of its column. Full mode
// reaches from there to one pixel above the monitor's bottom.
PixelRect islandRect(WindowMode mode, const Monitor& monitor);

// The monitor's part below the island's top: what the page's coordinates cover.
PixelRect islandColumn(const Monitor& monitor);

// list_screens: every monitor in the system's order, in logical pixels.
std::vector<ScreenRecord> screenRecords(const std::vector<Monitor>& monitors);

// desktop_info: the island's column and the work area in logical pixels, the work area relative
// to the column's top-left (the island window's origin in full mode).
DesktopInfo desktopInfoOf(const Monitor& monitor);

// Where a hidden settings or album window goes when shown: centred on the island's monitor,
// 330 logical pixels below its top; shortened to the free height when that is at least 301
// physical pixels and the window is taller.
struct PanelPlacement {
    std::int64_t x = 0, y = 0;
    std::optional<std::int64_t> height;  // the new outer height, when the window must shrink
    bool operator==(const PanelPlacement&) const = default;
};
PanelPlacement panelWindowPlacement(const Monitor& monitor, std::int64_t outerWidth,
                                    std::int64_t outerHeight);

}  // namespace purrloft
