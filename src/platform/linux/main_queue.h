#pragma once

// Work for the GTK main thread, posted from any thread and run there in the order it was posted.
// Window operations, command replies and events all go through the one queue, so a window sees
// its replies and events in the order the Host produced them.

#include <glib.h>

#include <deque>
#include <functional>
#include <mutex>

namespace purrloft {

class MainQueue {
  public:
    MainQueue() = default;
    ~MainQueue();
    MainQueue(const MainQueue&) = delete;
    MainQueue& operator=(const MainQueue&) = delete;

    void post(std::function<void()> job);
    // Drops what is queued and refuses new work (the main loop has ended).
    void close();

  private:
    static gboolean drain(gpointer self);

    std::mutex lock_;
    std::deque<std::function<void()>> jobs_;
    guint source_ = 0;  // the pending idle callback, 0 when none
    bool closed_ = false;
};

}  // namespace purrloft
