#include "placement/cursor_poller.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/identity.h"
#include "placement/hit_test.h"

namespace purrloft {

namespace {

// The scale of the monitor holding the window's corner; 1 when none does.
double scaleAt(const std::vector<Monitor>& monitors, ScreenPoint p) {
    const auto x = static_cast<std::int64_t>(std::floor(p.x));
    const auto y = static_cast<std::int64_t>(std::floor(p.y));
    for (const auto& m : monitors) {
        if (m.bounds.contains(x, y) && m.scale > 0) return m.scale;
    }
    return 1.0;
}

}  // namespace

CursorPoller::CursorPoller(IslandShared& shared, IslandControl& control, IslandDesk& desk,
                           EventSink& events, Sleep sleep)
    : shared_(shared), control_(control), desk_(desk), events_(events), sleep_(std::move(sleep)) {}

CursorPoller::~CursorPoller() { stop(); }

void CursorPoller::start() {
    if (thread_.joinable()) return;
    thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

void CursorPoller::stop() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
}

void CursorPoller::run(std::stop_token stop) {
    std::stop_callback wake(stop, [this] { desk_.wakePointerWait(); });
    while (shared_.waitUntilActive(stop)) {
        while (!stop.stop_requested() && shared_.active()) {
            if (!rest()) sleep_(kTick);
            if (stop.stop_requested()) return;
            tick();
        }
    }
}

bool CursorPoller::rest() {
    if (!resting()) return false;
    switch (desk_.waitForPointer(kTick * kRestTicks)) {
        case PointerWait::Unsupported:
            return false;
        case PointerWait::Activity:
            // A mode change moves the window a moment later: stay awake a while.
            stillTicks_ = 0;
            return true;
        case PointerWait::Timeout:
            // The monitor check stays on time; the tick that follows counts one.
            sinceMonitorCheck_ += kRestTicks - 1;
            return true;
    }
    return false;
}

void CursorPoller::tick() {
    if (++sinceMonitorCheck_ >= kMonitorCheckTicks) {
        sinceMonitorCheck_ = 0;
        checkMonitor();
    }

    const auto read = desk_.pointerOverIsland();
    // The cat out on the desktop rides the windows: a moved window is told at once, so that
    // the page scans now rather than at its next quiet scan.
    if (desk_.takeDesktopChange() && shared_.mode() == WindowMode::Full) {
        events_.emitTo(kIsland, "desktop-changed", nullptr);
    }
    if (!read) return;
    const auto& [position, pointer] = *read;
    const double s = scaleAt(desk_.monitors(), position);
    const bool drag =
        isDragging(shared_.mode(), pointer.leftDown, [this] { return desk_.cursorName(); });
    const double px = (pointer.at.x - position.x) / s;
    const double py = (pointer.at.y - position.y) / s;

    const bool moved = !last_ || std::abs(px - last_->x) >= 1 || std::abs(py - last_->y) >= 1 ||
                       drag != last_->drag || pointer.leftDown != last_->button;
    // New rectangles are tested at once, so that a still pointer is not left over a stale one.
    const bool rectsChanged = shared_.rectsChanged.exchange(false);
    // A held button may turn into a drag without the pointer moving: no rest while it is down.
    stillTicks_ = moved || rectsChanged || pointer.leftDown ? 0 : stillTicks_ + 1;
    if (!moved && !rectsChanged) return;
    updateClickThrough(px, py, pointer.leftDown);
    if (!moved) return;
    // `button` lets the page end a press whose release it never heard of.
    events_.emitAll(
        "cursor",
        nlohmann::json{{"x", px}, {"y", py}, {"drag", drag}, {"button", pointer.leftDown}});
    last_ = Last{px, py, drag, pointer.leftDown};
}

void CursorPoller::updateClickThrough(double px, double py, bool leftDown) {
    bool hit = hitsAny(shared_.rects(), px, py, hitMargin(shared_.mode()));
    // A press that began on the island keeps it interactive while the pointer leaves the
    // rectangles.
    if (leftDown && !shared_.ignoring()) hit = true;
    shared_.switchClickThrough(!hit, [this](bool through) { desk_.setIgnoreMouse(through); });
}

void CursorPoller::checkMonitor() {
    const auto m = control_.islandMonitor();
    if (!m) return;
    const MonitorKey key{m->bounds, m->scale};
    if (lastMonitor_ && *lastMonitor_ != key) {
        events_.emitTo(kIsland, "screen-changed", nullptr);
    }
    lastMonitor_ = key;
}

}  // namespace purrloft
