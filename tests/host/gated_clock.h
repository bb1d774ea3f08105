#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace purrloft::testing {

// A clock the test advances one sleep at a time: the thread under test calls sleep(), and each
// tick() lets one sleep end and waits until the thread sleeps again (its pass is done).
class GatedClock {
  public:
    void sleep(std::chrono::milliseconds d) {
        std::unique_lock lock(mutex_);
        slept_.push_back(d);
        wake_.notify_all();
        wake_.wait(lock, [this] { return allowed_ > 0 || released_; });
        if (allowed_ > 0) --allowed_;
    }
    // Lets one sleep end and waits until the thread sleeps again.
    void tick() {
        std::unique_lock lock(mutex_);
        const auto before = slept_.size();
        ++allowed_;
        wake_.notify_all();
        wake_.wait(lock, [&] { return slept_.size() > before; });
    }
    // Lets one sleep end without waiting for the next (the thread may block elsewhere next).
    void pass() {
        std::lock_guard lock(mutex_);
        ++allowed_;
        wake_.notify_all();
    }
    std::size_t sleeps() {
        std::lock_guard lock(mutex_);
        return slept_.size();
    }
    bool allSleepsWere(std::chrono::milliseconds expected) {
        std::lock_guard lock(mutex_);
        for (auto d : slept_) {
            if (d != expected) return false;
        }
        return true;
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::chrono::milliseconds> slept_;
    int allowed_ = 0;
    bool released_ = false;
};

}  // namespace purrloft::testing
