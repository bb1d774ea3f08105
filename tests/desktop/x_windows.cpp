/*
 * Makes and drives real X windows on the test display through its own Xlib connection, then waits
 * until the window manager has answered. make() sets the title, pid, window type and size hints,
 * and then maps the window and polls until it is framed. activate() and sendToDesktop() send EWMH
 * client messages to the root window and poll the matching properties; minimize() polls the map
 * state, and frameOf() reads the geometry of the window's parent. Each request is flushed with
 * XSync before polling, so the server has it before the first check.
 */
#include "x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <stdexcept>

#include "environment.h"

namespace purrloft::testing {

// XOpenDisplay(nullptr) uses $DISPLAY; a failed connection throws instead of leaving a null
// display for later calls.
TestWindows::TestWindows() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no display");
}

std::optional<long> TestWindows::cardinal(Window on, const char* name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads only the first item: offset 0 and length 1 count in 32-bit units. When the property is
    // missing or of another type, n comes back 0 and the result is nullopt.
    XGetWindowProperty(display(), on, atom(name), 0, 1, False, type, &actual, &format, &n, &after,
                       &data);
    x11::XPtr<unsigned char> hold(data);
    if (n < 1 || format != 32) return std::nullopt;
    // Xlib hands format-32 data back as an array of long, even where long is 64 bits, hence the
    // cast to long*.
    return reinterpret_cast<long*>(data)[0];
}

bool TestWindows::hasProperty(Window w, const char* name) {
    int n = 0;
    x11::XPtr<Atom> props(XListProperties(display(), w, &n));
    for (int i = 0; i < n; ++i) {
        if (props.get()[i] == atom(name)) return true;
    }
    return false;
}

Window TestWindows::make(const Plan& s) {
    Display* d = display();
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), s.x, s.y, s.w, s.h, 0, 0, 0xffffff);
    if (!s.title.empty()) {
        XStoreName(d, w, s.title.c_str());
        // The title goes into WM_NAME and also into the UTF-8 _NET_WM_NAME, so readers of either
        // property find it.
        XChangeProperty(d, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(s.title.data()),
                        static_cast<int>(s.title.size()));
    }
    if (s.pid) {
        // Format-32 property data is passed as an array of long, so the pid is copied into a long
        // first.
        long pid = *s.pid;
        XChangeProperty(d, w, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&pid), 1);
    }
    if (!s.type.empty()) {
        Atom type = atom(s.type.c_str());
        XChangeProperty(d, w, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&type), 1);
    }
    XSizeHints hints{};
    // USPosition and USSize mark the geometry as user-given, which asks the window manager to keep
    // the window at x, y instead of placing it itself.
    hints.flags = USPosition | USSize;
    hints.x = s.x;
    hints.y = s.y;
    hints.width = static_cast<int>(s.w);
    hints.height = static_cast<int>(s.h);
    XSetWMNormalHints(d, w, &hints);
    // A map request can go unanswered while the window manager is busy starting: ask again.
    bool managed = false;
    // At most 10 attempts of up to 1 second each, so about 10 seconds before make() throws.
    for (int attempt = 0; attempt < 10 && !managed; ++attempt) {
        XMapWindow(d, w);
        XSync(d, False);
        managed = waitUntil(
            [&] {
                XWindowAttributes a{};
                return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable &&
                       hasProperty(w, "_NET_FRAME_EXTENTS") && hasProperty(w, "_NET_WM_STATE");
            },
            std::chrono::seconds(1));
    }
    if (!managed) throw std::runtime_error("the window manager did not take " + s.title);
    return w;
}

void TestWindows::clientMessage(Window w, const char* type, long a0, long a1, long a2) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = atom(type);
    e.xclient.format = 32;
    e.xclient.data.l[0] = a0;
    e.xclient.data.l[1] = a1;
    e.xclient.data.l[2] = a2;
    // EWMH requests go to the root window with these two masks, which is where the window manager
    // listens for them.
    XSendEvent(display(), DefaultRootWindow(display()), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(display(), False);
}

void TestWindows::activate(Window w) {
    // Source indication 2 marks the request as coming from a pager, as EWMH defines it; the
    // timestamp is CurrentTime.
    clientMessage(w, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
    if (!waitUntil([&] {
            return cardinal(DefaultRootWindow(display()), "_NET_ACTIVE_WINDOW", XA_WINDOW) ==
                   static_cast<long>(w);
        })) {
        throw std::runtime_error("the window was not activated");
    }
}

void TestWindows::minimize(Window w) {
    // XIconifyWindow asks the window manager through the root window. If the window never becomes
    // unviewable, the wait times out and the call returns without throwing.
    XIconifyWindow(display(), w, DefaultScreen(display()));
    XSync(display(), False);
    waitUntil([&] {
        XWindowAttributes a{};
        return XGetWindowAttributes(display(), w, &a) && a.map_state != IsViewable;
    });
}

void TestWindows::sendToDesktop(Window w, long desktop) {
    clientMessage(w, "_NET_WM_DESKTOP", desktop, 2);
    waitUntil([&] { return cardinal(w, "_NET_WM_DESKTOP", XA_CARDINAL) == desktop; });
}

TestWindows::Rect TestWindows::frameOf(Window w) {
    Display* d = display();
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned n = 0;
    // The window's parent is taken as the window manager's frame. Its outer corner comes from
    // translating (-border, -border) into root coordinates, and each border is added twice to the
    // size: a 400x300 parent with a border of 1 gives 402x302.
    XQueryTree(d, w, &root, &parent, &children, &n);
    x11::XPtr<Window> hold(children);
    XWindowAttributes a{};
    XGetWindowAttributes(d, parent, &a);
    Window child = None;
    int x = 0, y = 0;
    XTranslateCoordinates(d, parent, root, -a.border_width, -a.border_width, &x, &y, &child);
    return Rect{x, y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
}

}  // namespace purrloft::testing
