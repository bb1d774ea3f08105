#pragma once

// A desktop for the island's placement and the cursor poller: monitors, pointer and cursor set by
// the test; window operations recorded. Thread-safe.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "placement/island_desk.h"

namespace purrloft::testing {

class FakeDesk : public IslandDesk {
  public:
    struct Seen {
        std::vector<PixelRect> placed;
        std::vector<bool> ignoreMouse;
        int cursorReads = 0;
    };

    void setMonitors(std::vector<Monitor> m) {
        std::lock_guard lock(mutex_);
        monitors_ = std::move(m);
    }
    void setIslandPosition(std::optional<ScreenPoint> p) {
        std::lock_guard lock(mutex_);
        position_ = p;
    }
    void setPointer(std::optional<PointerState> p) {
        std::lock_guard lock(mutex_);
        pointer_ = p;
    }
    void movePointer(double x, double y, bool leftDown = false) {
        setPointer(PointerState{{x, y}, leftDown});
    }
    void setCursor(std::optional<std::string> c) {
        std::lock_guard lock(mutex_);
        cursor_ = std::move(c);
    }
    Seen seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    std::vector<Monitor> monitors() override {
        std::lock_guard lock(mutex_);
        return monitors_;
    }
    void placeIsland(const PixelRect& rect) override {
        std::lock_guard lock(mutex_);
        seen_.placed.push_back(rect);
    }
    void setIgnoreMouse(bool ignore) override {
        std::lock_guard lock(mutex_);
        seen_.ignoreMouse.push_back(ignore);
    }
    std::optional<PointerOverIsland> pointerOverIsland() override {
        std::lock_guard lock(mutex_);
        if (!position_ || !pointer_) return std::nullopt;
        return PointerOverIsland{*position_, *pointer_};
    }
    std::optional<std::string> cursorName() override {
        std::lock_guard lock(mutex_);
        ++seen_.cursorReads;
        return cursor_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Monitor> monitors_;
    std::optional<ScreenPoint> position_ = ScreenPoint{0, 0};
    std::optional<PointerState> pointer_;
    std::optional<std::string> cursor_ = "left_ptr";
    Seen seen_;
};

inline Monitor monitor(std::string name, std::int64_t x, std::int64_t y, std::int64_t w,
                       std::int64_t h, double scale = 1, bool primary = false) {
    return Monitor{std::move(name), {x, y, w, h}, scale, {x, y, w, h}, primary};
}

}  // namespace purrloft::testing
