#pragma once

// What the island's placement and the cursor poller need from the desktop. The Linux backend
// implements it over GDK and X11; tests use a fake. Callable from any thread; window operations
// are forwarded to the event loop and never wait for it.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "placement/monitor.h"

namespace purrloft {

struct ScreenPoint {
    double x = 0, y = 0;  // physical pixels, screen coordinates
};

struct PointerState {
    ScreenPoint at;
    bool leftDown = false;
};

// What ended a wait for the pointer.
enum class PointerWait {
    Unsupported,  // the desk cannot watch the pointer: poll it
    Activity,     // it moved, a button changed, the island's window moved, or wakePointerWait()
    Timeout,
};

// The pointer and the island window's top-left corner, read together.
struct PointerOverIsland {
    ScreenPoint island;
    PointerState pointer;
};

class IslandDesk {
  public:
    virtual ~IslandDesk() = default;

    // Every monitor, in the system's order (empty when none can be read).
    virtual std::vector<Monitor> monitors() = 0;

    // Sizes and moves the island's window (physical pixels) and puts it on top again.
    virtual void placeIsland(const PixelRect& rect) = 0;
    // true: mouse input passes through the island's window; false: it takes the mouse everywhere.
    virtual void setIgnoreMouse(bool ignore) = 0;
    // Whether a click on the island may take the keyboard focus: not while the cat is out, so
    // that petting or carrying him leaves the focus with the user's program.
    virtual void setTakesFocus(bool) {}
    // While on, the desk notes when any top-level window is moved, resized, shown or hidden;
    // `takeDesktopChange` answers whether one was since the last call.
    virtual void watchDesktop(bool) {}
    virtual bool takeDesktopChange() { return false; }

    // The pointer and where the island window's corner is on the screen, in one read, as the
    // poller takes them 60 times a second; nothing when either cannot be read.
    virtual std::optional<PointerOverIsland> pointerOverIsland() = 0;
    // The shown cursor's name; nothing when it cannot be read or is hidden.
    virtual std::optional<std::string> cursorName() = 0;

    // Sleeps until the pointer moves, a button is pressed or released, the island's window
    // moves, or another thread calls wakePointerWait(); at most the time given. The poller's
    // thread only.
    virtual PointerWait waitForPointer(std::chrono::milliseconds) {
        return PointerWait::Unsupported;
    }
    virtual void wakePointerWait() {}
};

}  // namespace purrloft
