#pragma once

// The island's state shared by the commands and the cursor poller, each piece behind its own
// lock (never two at once), and the chosen monitor.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/types.h"

namespace purrloft {

class IslandShared {
  public:
    std::vector<IslandRect> rects() const {
        std::lock_guard lock(rectsLock_);
        return rects_;
    }
    // Replaces the rectangles and asks the poller for a fresh hit test.
    void setRects(std::vector<IslandRect> rects) {
        {
            std::lock_guard lock(rectsLock_);
            rects_ = std::move(rects);
        }
        rectsChanged.store(true);
    }

    WindowMode mode() const {
        std::lock_guard lock(modeLock_);
        return mode_;
    }
    // Stores the new mode and answers the old one.
    WindowMode exchangeMode(WindowMode mode) {
        std::lock_guard lock(modeLock_);
        WindowMode old = mode_;
        mode_ = mode;
        return old;
    }

    bool active() const {
        std::lock_guard lock(activeLock_);
        return active_;
    }
    void setActive(bool on) {
        {
            std::lock_guard lock(activeLock_);
            active_ = on;
        }
        activeWake_.notify_all();
    }
    // Sleeps until active; false once `stop` has been requested (active or not).
    bool waitUntilActive(std::stop_token stop) {
        std::unique_lock lock(activeLock_);
        activeWake_.wait(lock, stop, [this] { return active_; });
        return !stop.stop_requested();
    }

    // Whether the island window lets mouse input through.
    bool ignoring() const {
        std::lock_guard lock(clickLock_);
        return ignoring_;
    }
    // A mode change: from now on the poller may switch click-through only outside strip mode
    // (there the window takes the mouse everywhere and the page handles hover); a changed mode
    // also makes the window take the mouse, through `apply(false)`.
    template <class Apply>
    void modeChanged(WindowMode mode, bool changed, Apply&& apply) {
        std::lock_guard lock(clickLock_);
        pollerMaySwitch_ = mode != WindowMode::Strip;
        if (!changed) return;
        ignoring_ = false;
        apply(false);
    }
    // The poller's switch, through `apply(through)` when it changes anything. A tick that
    // overlaps a change to strip mode comes after it or before it, never between its state and
    // its window request, so it cannot leave the strip letting the mouse through.
    template <class Apply>
    void switchClickThrough(bool through, Apply&& apply) {
        std::lock_guard lock(clickLock_);
        if (!pollerMaySwitch_ || ignoring_ == through) return;
        ignoring_ = through;
        apply(through);
    }

    // New rectangles arrived since the poller's last hit test.
    std::atomic<bool> rectsChanged{false};

  private:
    mutable std::mutex rectsLock_;
    std::vector<IslandRect> rects_;
    mutable std::mutex modeLock_;
    WindowMode mode_ = WindowMode::Panel;
    mutable std::mutex activeLock_;
    std::condition_variable_any activeWake_;
    bool active_ = false;
    mutable std::mutex clickLock_;  // the window requests are made under it, in its order
    bool ignoring_ = false;
    bool pollerMaySwitch_ = true;
};

// The monitor the user chose for the island by name; empty for the main display.
class ScreenChoice {
  public:
    std::optional<std::string> get() const {
        std::lock_guard lock(lock_);
        return name_;
    }
    void set(std::optional<std::string> name) {
        std::lock_guard lock(lock_);
        name_ = std::move(name);
    }

  private:
    mutable std::mutex lock_;
    std::optional<std::string> name_;
};

}  // namespace purrloft
