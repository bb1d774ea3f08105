#pragma once

// A desktop for the island's placement and the cursor poller: monitors, pointer and cursor set by
// the test; window operations recorded. Thread-safe. It can watch the pointer: the poller's rests
// then end when the test says, or at a wake.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "placement/island_desk.h"

namespace purrloft::testing {

class FakeDesk : public IslandDesk {
  public:
    struct Seen {
        std::vector<PixelRect> placed;
        std::vector<bool> ignoreMouse;
        std::vector<bool> takesFocus;
        std::vector<bool> watchesDesktop;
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
    // The poller's rests block until `endRest` or a wake; without this the desk cannot rest.
    void watchPointer() {
        std::lock_guard lock(mutex_);
        watching_ = true;
    }
    // Ends the rest under way, or the next one, with `how`.
    void endRest(PointerWait how) {
        std::lock_guard lock(mutex_);
        endings_.push_back(how);
        changed_.notify_all();
    }
    // Waits until the poller has begun `n` rests in all.
    void awaitRests(int n) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return rests_ >= n; });
    }
    int rests() const {
        std::lock_guard lock(mutex_);
        return rests_;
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
    void setTakesFocus(bool takes) override {
        std::lock_guard lock(mutex_);
        seen_.takesFocus.push_back(takes);
    }
    void watchDesktop(bool on) override {
        std::lock_guard lock(mutex_);
        seen_.watchesDesktop.push_back(on);
    }
    // A window moved on the desktop since the poller last asked.
    void moveAWindow() {
        std::lock_guard lock(mutex_);
        desktopChanged_ = true;
    }
    bool takeDesktopChange() override {
        std::lock_guard lock(mutex_);
        return std::exchange(desktopChanged_, false);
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

    PointerWait waitForPointer(std::chrono::milliseconds) override {
        std::unique_lock lock(mutex_);
        if (!watching_) return PointerWait::Unsupported;
        ++rests_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return woken_ || !endings_.empty(); });
        if (woken_) {
            woken_ = false;
            return PointerWait::Activity;
        }
        const PointerWait how = endings_.front();
        endings_.pop_front();
        return how;
    }
    void wakePointerWait() override {
        std::lock_guard lock(mutex_);
        woken_ = true;
        changed_.notify_all();
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool watching_ = false;
    bool woken_ = false;
    int rests_ = 0;
    std::deque<PointerWait> endings_;
    std::vector<Monitor> monitors_;
    std::optional<ScreenPoint> position_ = ScreenPoint{0, 0};
    std::optional<PointerState> pointer_;
    std::optional<std::string> cursor_ = "left_ptr";
    Seen seen_;
    bool desktopChanged_ = false;
};

inline Monitor monitor(std::string name, std::int64_t x, std::int64_t y, std::int64_t w,
                       std::int64_t h, double scale = 1, bool primary = false) {
    return Monitor{std::move(name), {x, y, w, h}, scale, {x, y, w, h}, primary};
}

}  // namespace purrloft::testing
