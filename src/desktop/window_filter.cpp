#include "desktop/window_filter.h"

namespace purrloft {

namespace {

// The smallest frame a cat can walk on, in physical pixels.
constexpr std::int64_t kMinWidth = 120;
constexpr std::int64_t kMinHeight = 60;

// The program's own settings and album windows count as any other: the user sees them, and they
// cover what lies behind them. The island itself is a tool window.
bool kept(const WindowFacts& w) {
    if (!w.viewable || w.hidden || w.onOtherDesktop) return false;
    if (w.toolWindow || w.clickThrough || w.shell) return false;
    if (w.title.empty() || !w.frame) return false;
    return w.frame->width >= kMinWidth && w.frame->height >= kMinHeight;
}

// Touching edges do not overlap.
bool overlaps(const FrameRect& f, const MonitorArea& m) {
    return m.x < f.left + f.width && f.left < m.x + m.w && m.y < f.top + f.height &&
           f.top < m.y + m.h;
}

}  // namespace

std::vector<DesktopWindow> filterWindows(const std::vector<WindowFacts>& topFirst,
                                         const MonitorArea& monitor) {
    std::vector<DesktopWindow> out;
    const double s = monitor.scale > 0 ? monitor.scale : 1.0;
    for (const auto& w : topFirst) {
        if (!kept(w) || !overlaps(*w.frame, monitor)) continue;
        const FrameRect& f = *w.frame;
        out.push_back(DesktopWindow{
            static_cast<std::int64_t>(w.id), w.pid.value_or(0),
            static_cast<double>(f.left - monitor.x) / s, static_cast<double>(f.top - monitor.y) / s,
            static_cast<double>(f.width) / s, static_cast<double>(f.height) / s});
    }
    return out;
}

}  // namespace purrloft
