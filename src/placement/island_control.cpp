/*
 * Turns page requests into desk actions. Mode, hit rectangles and screen choice are stored in the
 * shared state or the choice, the island is placed on the chosen monitor, and the pointer wait is
 * woken so that a resting poller reads at once.
 */
#include "placement/island_control.h"

#include "placement/placement.h"

namespace purrloft {

std::optional<Monitor> IslandControl::islandMonitor() {
    const auto monitors = desk_.monitors();
    const Monitor* m = purrloft::islandMonitor(monitors, choice_.get());
    if (!m) return std::nullopt;
    // Copied out because m points into the local monitors vector.
    return *m;
}

void IslandControl::placeIsland(WindowMode mode) {
    if (auto m = islandMonitor()) desk_.placeIsland(islandRect(mode, *m));
}

void IslandControl::setWindowMode(WindowMode mode) {
    // Placement, focus and desktop watching are redone only when the mode really changes;
    // click-through and activity are updated on every call.
    const bool changed = shared_.exchangeMode(mode) != mode;
    if (changed) {
        placeIsland(mode);
        desk_.setTakesFocus(mode != WindowMode::Full);
        desk_.watchDesktop(mode == WindowMode::Full);
    }
    shared_.modeChanged(mode, changed, [this](bool through) { desk_.setIgnoreMouse(through); });
    shared_.setActive(mode != WindowMode::Strip);
    desk_.wakePointerWait();
}

void IslandControl::setHitRects(std::vector<IslandRect> rects) {
    shared_.setRects(std::move(rects));
    desk_.wakePointerWait();
}

void IslandControl::reposition() { placeIsland(shared_.mode()); }

void IslandControl::setScreen(const std::string& name) {
    choice_.set(name);
    placeIsland(shared_.mode());
}

std::vector<ScreenRecord> IslandControl::listScreens() { return screenRecords(desk_.monitors()); }

std::optional<DesktopInfo> IslandControl::desktopInfo() {
    if (auto m = islandMonitor()) return desktopInfoOf(*m);
    return std::nullopt;
}

}  // namespace purrloft
