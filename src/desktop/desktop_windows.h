#pragma once

// The desktop facts read from the X server on a connection of our own: the other applications'
// windows through the window manager's EWMH properties, and the user's idle time from the
// screen saver extension. Callable from any thread; calls take turns on the connection.

#include <sys/types.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "desktop/window_filter.h"
#include "platform/types.h"

namespace purrloft {

class DesktopWindows {
  public:
    // `display` is an X display name ("" for $DISPLAY); the connection opens on first use and
    // again after a failed attempt.
    explicit DesktopWindows(std::string display = {});
    ~DesktopWindows();

    // The windows overlapping `monitor` (the island's, physical pixels), top of the stacking
    // order first, in logical pixels relative to it; without a monitor or a window manager, none.
    DesktopScan scan(const std::optional<MonitorArea>& monitor);

    // Seconds since the last keyboard or mouse input on this display; 0 when unknown.
    double idleSeconds();

    struct Connection;  // the X connection and what was learnt about the server

  private:
    Connection* connection();  // with mutex_ held

    std::string name_;
    std::mutex mutex_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace purrloft
