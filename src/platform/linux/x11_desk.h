#pragma once

// The island's desktop on X11: the monitor list (read from GDK and XRandR on the main thread, kept
// as a snapshot for every thread and taken again when the monitors or the work area change),
// window operations forwarded to the main thread, and the pointer and cursor read on the
// poller's own X connection, which also waits for the pointer's raw motion and buttons (XInput 2)
// and for the island window's moves.

#include <X11/Xlib.h>
#include <gtk/gtk.h>

#include <functional>
#include <mutex>
#include <vector>

#include "placement/island_desk.h"
#include "platform/linux/handles.h"
#include "platform/linux/main_queue.h"
#include "platform/linux/windows.h"

namespace purrloft {

class X11Desk : public IslandDesk {
  public:
    X11Desk(MainQueue& queue, ShellWindows& windows);
    ~X11Desk() override;
    X11Desk(const X11Desk&) = delete;
    X11Desk& operator=(const X11Desk&) = delete;

    // Main thread: takes the first snapshot and follows monitor changes; `changed` runs (main
    // thread) when a later snapshot differs, a panel that came or went included.
    void watchMonitors(std::function<void()> changed = nullptr);

    std::vector<Monitor> monitors() override;
    void placeIsland(const PixelRect& rect) override;
    void setIgnoreMouse(bool ignore) override;
    void setTakesFocus(bool takes) override;
    void watchDesktop(bool on) override;
    bool takeDesktopChange() override;
    std::optional<PointerOverIsland> pointerOverIsland() override;
    std::optional<std::string> cursorName() override;
    PointerWait waitForPointer(std::chrono::milliseconds timeout) override;
    void wakePointerWait() override;

  private:
    void refreshMonitors();                       // main thread
    Display* pollerDisplay();                     // under pollerLock_
    void watchIsland(Display* x, Window island);  // under pollerLock_
    void drainEvents(Display* x);                 // under pollerLock_: notes desktop changes
    static void onMonitorsChanged(GdkScreen*, gpointer self);
    static GdkFilterReturn onRootEvent(GdkXEvent* event, GdkEvent*, gpointer self);

    MainQueue& queue_;
    ShellWindows& windows_;
    std::function<void()> monitorsChanged_;
    GdkScreen* screen_ = nullptr;  // followed for monitor changes
    GdkWindow* root_ = nullptr;    // followed for work area changes
    Atom workAreaAtom_ = None, desktopAtom_ = None;

    mutable std::mutex monitorsLock_;
    std::vector<Monitor> monitors_;

    std::mutex pollerLock_;
    DisplayPtr pollerDisplay_;
    bool pollerDisplayFailed_ = false;
    bool watchesPointer_ = false;  // XInput 2's raw events are selected on the root window
    Window watchedIsland_ = 0;
    bool watchingDesktop_ = false;  // under pollerLock_
    bool desktopChanged_ = false;   // under pollerLock_
    // Written by wakePointerWait() from any thread; read by the waiting poller.
    OwnedFd wake_;
};

}  // namespace purrloft
