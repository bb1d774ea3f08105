/*
 * Works out where the island and its panel windows go, from a monitor list and the user's choice,
 * using only integer and floating-point arithmetic with no desktop calls. islandMonitor picks the
 * monitor. islandTop and islandColumn cut off the top panel strip. islandRect, desktopInfoOf and
 * screenRecords size and describe the island in physical or logical pixels. The helpers round,
 * clamp and cap each length.
 */
#include "placement/placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace purrloft {

namespace {

// The largest 32-bit unsigned value, used as the cap for lengths from physicalLength and
// logicalRounded.
constexpr std::int64_t kMaxLength = 4294967295;

// truncate(v), saturating to a 32-bit signed integer.
std::int64_t truncated32(double v) {
    // NaN compares false with both bounds, so it is caught before the clamp.
    if (std::isnan(v)) return 0;
    const double lo = std::numeric_limits<std::int32_t>::min();
    const double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(std::trunc(std::clamp(v, lo, hi)));
}

std::uint32_t logicalRounded(std::int64_t physical, double scale) {
    const double v = std::round(static_cast<double>(physical) / scale);
    // The negated test also sends NaN to 0; for example, 2560 physical pixels at scale 1.25 give
    // 2048.
    if (!(v > 0)) return 0;
    return static_cast<std::uint32_t>(std::min(v, static_cast<double>(kMaxLength)));
}

}  // namespace

std::int64_t physicalLength(double logical, double scale) {
    const double v = std::round(logical * scale);
    // At least 1 pixel, and NaN also lands here; for example, 184 logical pixels at scale 1.5 give
    // 276.
    if (!(v >= 1)) return 1;
    return static_cast<std::int64_t>(std::min(v, static_cast<double>(kMaxLength)));
}

// The pointer returned points into `monitors`, so it is valid only while that vector is unchanged.
const Monitor* primaryMonitor(const std::vector<Monitor>& monitors) {
    for (const auto& m : monitors) {
        if (m.primary) return &m;
    }
    for (const auto& m : monitors) {
        if (m.bounds.contains(0, 0)) return &m;
    }
    return nullptr;
}

const Monitor* islandMonitor(const std::vector<Monitor>& monitors,
                             const std::optional<std::string>& choice) {
    // An empty name skips the name search and falls through to the primary.
    if (choice && !choice->empty()) {
        for (const auto& m : monitors) {
            if (m.name == *choice) return &m;
        }
    }
    if (const Monitor* p = primaryMonitor(monitors)) return p;
    return monitors.empty() ? nullptr : &monitors.front();
}

std::int64_t islandTop(const Monitor& m) {
    const PixelRect& b = m.bounds;
    // The work area counts only when it has size and its top lies inside the monitor; for example,
    // bounds y 0 h 1080 with work y 32 gives a top of 32.
    const bool usable = m.work.w > 0 && m.work.h > 0 && m.work.y >= b.y && m.work.y < b.y + b.h;
    return usable ? m.work.y : b.y;
}

PixelRect islandColumn(const Monitor& m) {
    const std::int64_t top = islandTop(m);
    return {m.bounds.x, top, m.bounds.w, m.bounds.y + m.bounds.h - top};
}

PixelRect islandRect(WindowMode mode, const Monitor& monitor) {
    const PixelRect column = islandColumn(monitor);
    std::int64_t w = 0, h = 0;
    switch (mode) {
        case WindowMode::Strip:
            w = physicalLength(kStripWidth, monitor.scale);
            h = physicalLength(kStripHeight, monitor.scale);
            break;
        case WindowMode::Panel:
            w = physicalLength(kPanelWidth, monitor.scale);
            h = physicalLength(kPanelHeight, monitor.scale);
            break;
        case WindowMode::Full:
            w = column.w;
            h = std::max<std::int64_t>(1, column.h - 1);
            break;
    }
    // Integer division centres the window; a 720-wide panel on a 1920-wide column at x 0 goes to x
    // 600.
    return {column.x + (column.w - w) / 2, column.y, w, h};
}

std::vector<ScreenRecord> screenRecords(const std::vector<Monitor>& monitors) {
    const Monitor* primary = primaryMonitor(monitors);
    std::vector<ScreenRecord> out;
    for (const auto& m : monitors) {
        out.push_back({m.name, logicalRounded(m.bounds.w, m.scale),
                       logicalRounded(m.bounds.h, m.scale),
                       primary != nullptr && primary->name == m.name});
    }
    return out;
}

DesktopInfo desktopInfoOf(const Monitor& m) {
    const double s = m.scale;
    const PixelRect column = islandColumn(m);
    DesktopInfo info;
    info.width = static_cast<double>(column.w) / s;
    info.height = static_cast<double>(column.h) / s;
    info.scale = s;
    info.work.x = static_cast<double>(m.work.x - column.x) / s;
    info.work.y = static_cast<double>(m.work.y - column.y) / s;
    info.work.w = static_cast<double>(m.work.w) / s;
    info.work.h = static_cast<double>(m.work.h) / s;
    return info;
}

PanelPlacement panelWindowPlacement(const Monitor& monitor, std::int64_t outerWidth,
                                    std::int64_t outerHeight) {
    // For example, scale 2 gives top 660 and bottom 96; a 2160-high monitor then leaves 1404 free,
    // so a 1500-high window shrinks to 1404.
    const std::int64_t top = truncated32(330 * monitor.scale);
    const std::int64_t bottom = truncated32(48 * monitor.scale);
    const std::int64_t free = monitor.bounds.h - (top + bottom);
    PanelPlacement p;
    if (free >= 301 && free < outerHeight) p.height = free;
    p.x = monitor.bounds.x + (monitor.bounds.w - outerWidth) / 2;
    p.y = monitor.bounds.y + top;
    return p;
}

}  // namespace purrloft
