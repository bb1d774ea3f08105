/*
 * Tracks the monitors and the desktop on X11 for the rest of the program, and answers where the
 * pointer is. The monitor list is read from GDK, refreshed on GDK's monitor and screen-size
 * signals and on work-area or desktop property changes of the root window, and kept under
 * `monitorsLock_`. Island placement, click-through and focus requests are posted to the main queue
 * because `ShellWindows` is main-thread only. Pointer and desktop watching use a second, lazily
 * opened X connection guarded by `pollerLock_`. `waitForPointer` can block in `poll` while holding
 * that lock, so `watchDesktop` first writes the eventfd to wake it.
 */
#include "platform/linux/x11_desk.h"

#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>
#include <gdk/gdkx.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <array>
#include <cstdint>
#include <utility>

namespace purrloft {

namespace {

// The output's connector name ("HDMI-1"), as the monitor's device name.
std::string connectorName(GdkMonitor* monitor) {
    // Off X11 there is no RandR output to ask, so the model string stands in, or "" when GDK has
    // none.
    GdkDisplay* display = gdk_monitor_get_display(monitor);
    if (!GDK_IS_X11_DISPLAY(display) || !GDK_IS_X11_MONITOR(monitor)) {
        const char* model = gdk_monitor_get_model(monitor);
        return model ? model : "";
    }
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    const RROutput output = gdk_x11_monitor_get_output(monitor);
    std::string name;
    // The trap keeps an X error from these RandR requests, such as an output that has gone since
    // GDK listed it, away from GDK's default error handling; `name` then stays empty.
    gdk_x11_display_error_trap_push(display);
    if (XRRScreenResources* resources = XRRGetScreenResourcesCurrent(x, DefaultRootWindow(x))) {
        if (XRROutputInfo* info = XRRGetOutputInfo(x, resources, output)) {
            // The name is copied by its stated length rather than read up to a terminator.
            name.assign(info->name, static_cast<std::size_t>(info->nameLen));
            XRRFreeOutputInfo(info);
        }
        XRRFreeScreenResources(resources);
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    if (name.empty()) {
        const char* model = gdk_monitor_get_model(monitor);
        if (model) name = model;
    }
    return name;
}

// Selects the pointer's raw motion and button events of every device on the root window; false
// without XInput 2.
bool selectRawPointerEvents(Display* x) {
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(x, "XInputExtension", &opcode, &event, &error)) return false;
    int major = 2, minor = 0;
    if (XIQueryVersion(x, &major, &minor) != Success) return false;
    // The mask array has room for every XI2 event type; only the three raw types are set.
    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
    XISetMask(bits.data(), XI_RawMotion);
    XISetMask(bits.data(), XI_RawButtonPress);
    XISetMask(bits.data(), XI_RawButtonRelease);
    // Raw events come for every master device whatever window the pointer is over, so the poller
    // sees motion anywhere on the screen.
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(bits.size()), bits.data()};
    return XISelectEvents(x, DefaultRootWindow(x), &mask, 1) == Success;
}

// Widened to 64 bits before multiplying: a logical {100, 50, 800, 600} at scale 2 becomes {200,
// 100, 1600, 1200}.
PixelRect physical(const GdkRectangle& r, int scale) {
    return {std::int64_t{r.x} * scale, std::int64_t{r.y} * scale, std::int64_t{r.width} * scale,
            std::int64_t{r.height} * scale};
}

}  // namespace

// The eventfd may be -1 if creation failed; `pollerDisplay` then leaves pointer watching off.
X11Desk::X11Desk(MainQueue& queue, ShellWindows& windows)
    : queue_(queue), windows_(windows), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

X11Desk::~X11Desk() {
    if (screen_) g_signal_handlers_disconnect_by_data(screen_, this);
    if (root_) gdk_window_remove_filter(root_, onRootEvent, this);
}

void X11Desk::watchMonitors(std::function<void()> changed) {
    // The list is filled before the callback is stored, so this first fill does not call
    // `changed`.
    refreshMonitors();
    monitorsChanged_ = std::move(changed);
    screen_ = gdk_screen_get_default();
    if (!screen_) return;
    g_signal_connect(screen_, "monitors-changed", G_CALLBACK(onMonitorsChanged), this);
    g_signal_connect(screen_, "size-changed", G_CALLBACK(onMonitorsChanged), this);
    // A panel that starts, moves or goes changes the work area and no monitor: the window
    // manager says so on the root window.
    root_ = gdk_screen_get_root_window(screen_);
    // Without an X11 root window only GDK's signals keep the list current.
    if (!root_ || !GDK_IS_X11_WINDOW(root_)) {
        root_ = nullptr;
        return;
    }
    GdkDisplay* display = gdk_window_get_display(root_);
    workAreaAtom_ = gdk_x11_get_xatom_by_name_for_display(display, "_NET_WORKAREA");
    desktopAtom_ = gdk_x11_get_xatom_by_name_for_display(display, "_NET_CURRENT_DESKTOP");
    // The root must select property changes or no PropertyNotify reaches the filter; OR-ing keeps
    // the bits GDK already asked for.
    gdk_window_set_events(
        root_, static_cast<GdkEventMask>(gdk_window_get_events(root_) | GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(root_, onRootEvent, this);
}

void X11Desk::onMonitorsChanged(GdkScreen*, gpointer self) {
    static_cast<X11Desk*>(self)->refreshMonitors();
}

GdkFilterReturn X11Desk::onRootEvent(GdkXEvent* raw, GdkEvent*, gpointer self) {
    auto* desk = static_cast<X11Desk*>(self);
    const auto* event = static_cast<const XEvent*>(raw);
    if (event->type == PropertyNotify && (event->xproperty.atom == desk->workAreaAtom_ ||
                                          event->xproperty.atom == desk->desktopAtom_)) {
        desk->refreshMonitors();
    }
    // GDK still processes the event after this filter has looked at it.
    return GDK_FILTER_CONTINUE;
}

void X11Desk::refreshMonitors() {
    std::vector<Monitor> list;
    GdkDisplay* display = gdk_display_get_default();
    const int count = display ? gdk_display_get_n_monitors(display) : 0;
    for (int i = 0; i < count; ++i) {
        GdkMonitor* m = gdk_display_get_monitor(display, i);
        if (!m) continue;
        const int scale = std::max(1, gdk_monitor_get_scale_factor(m));
        GdkRectangle geometry{}, work{};
        gdk_monitor_get_geometry(m, &geometry);
        gdk_monitor_get_workarea(m, &work);
        list.push_back({connectorName(m), physical(geometry, scale), static_cast<double>(scale),
                        physical(work, scale), static_cast<bool>(gdk_monitor_is_primary(m))});
    }
    {
        std::lock_guard lock(monitorsLock_);
        // A notification that changes nothing, such as a desktop switch with identical work areas,
        // ends here without calling back.
        if (monitors_ == list) return;
        monitors_ = std::move(list);
    }
    // Called after the lock is released, so the callback can call `monitors()`.
    if (monitorsChanged_) monitorsChanged_();
}

std::vector<Monitor> X11Desk::monitors() {
    std::lock_guard lock(monitorsLock_);
    // A copy, so callers need not hold the lock.
    return monitors_;
}

void X11Desk::placeIsland(const PixelRect& rect) {
    // Posted rather than called, since `ShellWindows` runs on the main thread only; the same holds
    // for the next two setters.
    queue_.post([this, rect] { windows_.placeIsland(rect); });
}

void X11Desk::setIgnoreMouse(bool ignore) {
    queue_.post([this, ignore] { windows_.setIslandClickThrough(ignore); });
}

void X11Desk::setTakesFocus(bool takes) {
    queue_.post([this, takes] { windows_.setIslandTakesFocus(takes); });
}

Display* X11Desk::pollerDisplay() {
    // Opened once; a failed open is remembered so it is not retried on every call. Every caller
    // holds `pollerLock_`.
    if (!pollerDisplay_ && !pollerDisplayFailed_) {
        pollerDisplay_.reset(XOpenDisplay(nullptr));
        pollerDisplayFailed_ = !pollerDisplay_;
        // Pointer waiting needs the connection, the eventfd and XInput 2 all at once.
        watchesPointer_ =
            pollerDisplay_ && wake_.get() >= 0 && selectRawPointerEvents(pollerDisplay_.get());
    }
    return pollerDisplay_.get();
}

void X11Desk::watchDesktop(bool on) {
    // A waiting poller holds the connection: woken, it lets go at once.
    wakePointerWait();
    std::lock_guard lock(pollerLock_);
    Display* x = pollerDisplay();
    // Asking for the state already in force changes nothing, including the pending flag.
    if (!x || on == watchingDesktop_) return;
    // The root's children are the windows' frames: their moves, resizes, maps and unmaps.
    XSelectInput(x, DefaultRootWindow(x), on ? SubstructureNotifyMask : NoEventMask);
    XFlush(x);
    watchingDesktop_ = on;
    // A change seen before this call does not count for the new watch.
    desktopChanged_ = false;
}

bool X11Desk::takeDesktopChange() {
    std::lock_guard lock(pollerLock_);
    Display* x = pollerDisplay();
    if (!x || !watchingDesktop_) return false;
    // `XPending` flushes the connection and reads what has arrived, so `drainEvents` sees it.
    if (XPending(x) > 0) drainEvents(x);
    return std::exchange(desktopChanged_, false);
}

// Reads only events already queued, so it never blocks. Root children's events carry the root as
// their window; the island's own events and raw XI2 events are consumed without setting the flag.
void X11Desk::drainEvents(Display* x) {
    const Window root = DefaultRootWindow(x);
    XEvent event;
    while (XQLength(x) > 0) {
        XNextEvent(x, &event);
        switch (event.type) {
            case ConfigureNotify:
            case MapNotify:
            case UnmapNotify:
            case DestroyNotify:
                if (event.xany.window == root) desktopChanged_ = true;
                break;
            default:
                break;
        }
    }
}

void X11Desk::watchIsland(Display* x, Window island) {
    // The island's window is selected again only when its XID changes.
    if (!watchesPointer_ || island == watchedIsland_) return;
    // Its moves (a mode change, another monitor) move the pointer relative to it.
    XSelectInput(x, island, StructureNotifyMask);
    watchedIsland_ = island;
}

PointerWait X11Desk::waitForPointer(std::chrono::milliseconds timeout) {
    std::lock_guard lock(pollerLock_);
    Display* x = pollerDisplay();
    if (!x || !watchesPointer_) return PointerWait::Unsupported;
    // Whatever came before this wait is what the tick before it has read already.
    drainEvents(x);
    if (XPending(x) > 0) {
        drainEvents(x);
        return PointerWait::Activity;
    }
    std::array<pollfd, 2> fds{pollfd{ConnectionNumber(x), POLLIN, 0},
                              pollfd{wake_.get(), POLLIN, 0}};
    const int ready = poll(fds.data(), fds.size(), static_cast<int>(timeout.count()));
    // A poll error such as an interrupted call counts as activity, so the caller checks again
    // rather than treating it as a quiet timeout.
    if (ready <= 0) return ready == 0 ? PointerWait::Timeout : PointerWait::Activity;
    if (fds[1].revents != 0) {
        std::uint64_t count = 0;
        // Reading resets the eventfd counter; left set, every later poll would return immediately.
        [[maybe_unused]] const auto n = read(wake_.get(), &count, sizeof count);
    }
    if (XPending(x) > 0) drainEvents(x);
    return PointerWait::Activity;
}

void X11Desk::wakePointerWait() {
    if (wake_.get() < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = write(wake_.get(), &one, sizeof one);
}

std::optional<PointerOverIsland> X11Desk::pointerOverIsland() {
    const Window island = windows_.islandXid();
    // Before the island is realised its XID is 0 and there is nothing to ask about.
    if (island == 0) return std::nullopt;
    std::lock_guard lock(pollerLock_);
    Display* x = pollerDisplay();
    if (!x) return std::nullopt;
    watchIsland(x, island);
    // Asked of the island's window, one round trip gives the pointer both on the screen and
    // relative to the window, and so the window's corner.
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    const bool same = XQueryPointer(x, island, &root, &child, &rx, &ry, &wx, &wy, &mask);
    // The round trip has queued what the desk was waiting for while the poller ticks: this read
    // has seen it.
    drainEvents(x);
    // `XQueryPointer` answers false when the pointer is on another X screen.
    if (!same) return std::nullopt;  // on another X screen
    // The corner is the screen position minus the window-relative one: a pointer at (500, 300)
    // that is (20, 10) into the window puts the corner at (480, 290). Button1Mask tells whether
    // the first button is held.
    return PointerOverIsland{
        {static_cast<double>(rx - wx), static_cast<double>(ry - wy)},
        {{static_cast<double>(rx), static_cast<double>(ry)}, (mask & Button1Mask) != 0}};
}

std::optional<std::string> X11Desk::cursorName() {
    std::lock_guard lock(pollerLock_);
    Display* x = pollerDisplay();
    if (!x) return std::nullopt;
    int event = 0, error = 0;
    if (!XFixesQueryExtension(x, &event, &error)) return std::nullopt;
    XPtr<XFixesCursorImage> image(XFixesGetCursorImage(x));
    // A missing or zero-sized cursor image yields no name; an unnamed cursor yields an empty
    // string.
    if (!image || image->width == 0 || image->height == 0) return std::nullopt;
    return std::string(image->name ? image->name : "");
}

}  // namespace purrloft
