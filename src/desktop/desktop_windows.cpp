#include "desktop/desktop_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/scrnsaver.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "desktop/x_display.h"

namespace purrloft {

namespace {

constexpr std::array kAtomNames = {
    "_NET_CLIENT_LIST_STACKING",
    "_NET_ACTIVE_WINDOW",
    "_NET_CURRENT_DESKTOP",
    "_NET_WM_DESKTOP",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_MENU",
    "_NET_WM_WINDOW_TYPE_SPLASH",
    "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU",
    "_NET_WM_WINDOW_TYPE_TOOLTIP",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",
    "_NET_WM_WINDOW_TYPE_COMBO",
    "_NET_WM_WINDOW_TYPE_DND",
    "_NET_WM_PID",
    "_NET_WM_NAME",
    "UTF8_STRING",
    "_NET_FRAME_EXTENTS",
};

enum AtomIndex {
    kClientListStacking,
    kActiveWindow,
    kCurrentDesktop,
    kWmDesktop,
    kWmState,
    kStateHidden,
    kStateSkipTaskbar,
    kWindowType,
    kTypeDesktop,
    kTypeDock,
    kFirstToolType,  // utility and the transient kinds up to the end of the types
    kLastToolType = kFirstToolType + 9,
    kWmPid,
    kWmName,
    kUtf8String,
    kFrameExtents,
    kAtomCount
};
static_assert(kAtomCount == kAtomNames.size());

// A property's items (format 32 items come as longs whatever their declared size).
struct Property {
    x11::XPtr<unsigned char> data;
    unsigned long count = 0;
    int format = 0;

    template <class T>
    const T* as() const {
        return reinterpret_cast<const T*>(data.get());
    }
};

std::optional<Property> readProperty(Display* d, Window w, Atom name, Atom type,
                                     long maxItems = 1024) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* raw = nullptr;
    const int status = XGetWindowProperty(d, w, name, 0, maxItems, False, type, &actualType,
                                          &format, &count, &after, &raw);
    Property p{x11::XPtr<unsigned char>(raw), count, format};
    if (status != Success || actualType == None || (type != AnyPropertyType && actualType != type))
        return std::nullopt;
    return p;
}

std::optional<unsigned long> readCardinal(Display* d, Window w, Atom name, Atom type) {
    auto p = readProperty(d, w, name, type, 1);
    if (!p || p->format != 32 || p->count < 1) return std::nullopt;
    return p->as<unsigned long>()[0];
}

std::vector<Atom> readAtoms(Display* d, Window w, Atom name) {
    auto p = readProperty(d, w, name, XA_ATOM);
    if (!p || p->format != 32) return {};
    const Atom* items = p->as<Atom>();
    return std::vector<Atom>(items, items + p->count);
}

std::string readTitle(Display* d, Window w, Atom netName, Atom utf8) {
    if (auto p = readProperty(d, w, netName, utf8); p && p->format == 8 && p->count > 0) {
        return std::string(p->as<char>(), p->count);
    }
    XTextProperty text{};
    if (XGetWMName(d, w, &text) != 0) {
        x11::XPtr<unsigned char> hold(text.value);
        if (text.value && text.nitems > 0) {
            return std::string(reinterpret_cast<const char*>(text.value), text.nitems);
        }
    }
    return {};
}

}  // namespace

struct DesktopWindows::Connection {
    x11::DisplayPtr display;
    std::array<Atom, kAtomCount> atom{};
    bool shape = false;        // the SHAPE extension with input shapes
    bool screenSaver = false;  // the MIT-SCREEN-SAVER extension

    std::vector<WindowFacts> readWindows(pid_t ownPid, std::int64_t& foreground);
};

DesktopWindows::DesktopWindows(std::string display, pid_t ownPid)
    : name_(std::move(display)), ownPid_(ownPid) {}

DesktopWindows::~DesktopWindows() = default;

DesktopWindows::Connection* DesktopWindows::connection() {
    if (connection_) return connection_.get();
    auto c = std::make_unique<Connection>();
    c->display = x11::openDisplay(name_);
    Display* d = c->display.get();
    if (!d) return nullptr;
    std::array<char*, kAtomCount> names{};
    for (size_t i = 0; i < kAtomCount; ++i) names[i] = const_cast<char*>(kAtomNames[i]);
    XInternAtoms(d, names.data(), kAtomCount, False, c->atom.data());
    int event = 0, error = 0, major = 0, minor = 0;
    c->shape = XShapeQueryExtension(d, &event, &error) && XShapeQueryVersion(d, &major, &minor) &&
               (major > 1 || (major == 1 && minor >= 1));
    c->screenSaver = XScreenSaverQueryExtension(d, &event, &error);
    connection_ = std::move(c);
    return connection_.get();
}

std::vector<WindowFacts> DesktopWindows::Connection::readWindows(pid_t ownPid,
                                                                 std::int64_t& foreground) {
    Display* d = display.get();
    const auto& a = atom;
    const Window root = DefaultRootWindow(d);
    foreground = 0;
    if (auto active = readCardinal(d, root, a[kActiveWindow], XA_WINDOW)) {
        foreground = static_cast<std::int64_t>(*active);
    }
    auto stacking = readProperty(d, root, a[kClientListStacking], XA_WINDOW, 65536);
    if (!stacking || stacking->format != 32) return {};
    const auto currentDesktop = readCardinal(d, root, a[kCurrentDesktop], XA_CARDINAL);

    std::vector<WindowFacts> out;
    const Window* clients = stacking->as<Window>();
    // The property lists the stack bottom first.
    for (unsigned long i = stacking->count; i-- > 0;) {
        const Window w = clients[i];
        WindowFacts f;
        f.id = w;
        XWindowAttributes attrs{};
        // Each check stops reading once the window is out: a scan costs round trips per window.
        f.viewable = XGetWindowAttributes(d, w, &attrs) != 0 && attrs.map_state == IsViewable;
        if (!f.viewable) {
            out.push_back(std::move(f));
            continue;
        }
        for (Atom s : readAtoms(d, w, a[kWmState])) {
            if (s == a[kStateHidden]) f.hidden = true;
            if (s == a[kStateSkipTaskbar]) f.toolWindow = true;
        }
        for (Atom t : readAtoms(d, w, a[kWindowType])) {
            if (t == a[kTypeDesktop] || t == a[kTypeDock]) f.shell = true;
            if (std::find(a.begin() + kFirstToolType, a.begin() + kLastToolType + 1, t) !=
                a.begin() + kLastToolType + 1) {
                f.toolWindow = true;
            }
        }
        if (auto desk = readCardinal(d, w, a[kWmDesktop], XA_CARDINAL); desk && currentDesktop) {
            // 0xFFFFFFFF: on every desktop.
            f.onOtherDesktop = *desk != 0xFFFFFFFFul && *desk != *currentDesktop;
        }
        if (auto pid = readCardinal(d, w, a[kWmPid], XA_CARDINAL)) {
            f.pid = static_cast<std::int64_t>(*pid);
        }
        if (f.hidden || f.onOtherDesktop || f.toolWindow || f.shell || f.pid == ownPid) {
            out.push_back(std::move(f));
            continue;
        }
        f.title = readTitle(d, w, a[kWmName], a[kUtf8String]);
        if (shape) {
            int count = 0, ordering = 0;
            x11::XPtr<XRectangle> rects(XShapeGetRectangles(d, w, ShapeInput, &count, &ordering));
            f.clickThrough = count == 0 && rects == nullptr;
        }
        Window child = None, rootOut = None;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (XGetGeometry(d, w, &rootOut, &x, &y, &width, &height, &border, &depth) != 0 &&
            XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &child) != 0) {
            FrameRect frame{x, y, width, height};
            if (auto ext = readProperty(d, w, a[kFrameExtents], XA_CARDINAL, 4);
                ext && ext->format == 32 && ext->count == 4) {
                const unsigned long* e = ext->as<unsigned long>();  // left, right, top, bottom
                frame.left -= static_cast<std::int64_t>(e[0]);
                frame.top -= static_cast<std::int64_t>(e[2]);
                frame.width += static_cast<std::int64_t>(e[0] + e[1]);
                frame.height += static_cast<std::int64_t>(e[2] + e[3]);
            }
            f.frame = frame;
        }
        out.push_back(std::move(f));
    }
    return out;
}

DesktopScan DesktopWindows::scan(const std::optional<MonitorArea>& monitor) {
    DesktopScan result;
    if (!monitor) return result;
    std::lock_guard lock(mutex_);
    Connection* c = connection();
    if (!c) return result;
    std::int64_t foreground = 0;
    auto facts = c->readWindows(ownPid_, foreground);
    result.windows = filterWindows(facts, ownPid_, *monitor);
    result.foreground = foreground;
    return result;
}

double DesktopWindows::idleSeconds() {
    std::lock_guard lock(mutex_);
    Connection* c = connection();
    if (!c || !c->screenSaver) return 0;
    Display* d = c->display.get();
    x11::XPtr<XScreenSaverInfo> info(XScreenSaverAllocInfo());
    if (!info || XScreenSaverQueryInfo(d, DefaultRootWindow(d), info.get()) == 0) return 0;
    return static_cast<double>(info->idle) / 1000.0;
}

}  // namespace purrloft
