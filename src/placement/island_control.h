#pragma once

// The island's placement commands (set_window_mode, set_hit_rects, reposition, set_screen,
// list_screens, desktop_info) over the shared state and the desktop.

#include <optional>
#include <string>
#include <vector>

#include "placement/island_desk.h"
#include "placement/island_state.h"
#include "platform/types.h"

namespace purrloft {

class IslandControl {
  public:
    IslandControl(IslandShared& shared, ScreenChoice& choice, IslandDesk& desk)
        : shared_(shared), choice_(choice), desk_(desk) {}

    std::optional<Monitor> islandMonitor();
    // Places the island for the mode on its monitor; nothing without a monitor.
    void placeIsland(WindowMode mode);

    // A changed mode re-places the island and makes it take the mouse again; every call wakes or
    // parks the poller (asleep in strip mode).
    void setWindowMode(WindowMode mode);
    void setHitRects(std::vector<IslandRect> rects);
    void reposition();
    // Stores the choice (an empty name means the main display) and places the island.
    void setScreen(const std::string& name);
    std::vector<ScreenRecord> listScreens();
    std::optional<DesktopInfo> desktopInfo();

    IslandShared& shared() { return shared_; }

  private:
    IslandShared& shared_;
    ScreenChoice& choice_;
    IslandDesk& desk_;
};

}  // namespace purrloft
