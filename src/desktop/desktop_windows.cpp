/*
 * Reads the window list of an X11 desktop through XCB for the desktop scan, and the user's idle
 * time through the screen saver extension. connection opens the display on first use and again
 * after the server closes it, interning the atoms and probing the SHAPE and screen saver
 * extensions. readWindows sends property, geometry and shape requests for every stacked client,
 * then builds one WindowFacts per window, top of the stack first. scan hands those facts and the
 * monitor to filterWindows. Both public calls hold mutex_, so one thread at a time uses the
 * connection.
 */
#include "desktop/desktop_windows.h"

#include <xcb/screensaver.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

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

// The order must match kAtomNames entry for entry, since atom[i] holds the atom interned from
// kAtomNames[i]; the static_assert checks only the count.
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
    // Covers the ten names from _NET_WM_WINDOW_TYPE_UTILITY through _NET_WM_WINDOW_TYPE_DND, hence
    // kLastToolType is kFirstToolType + 9.
    kFirstToolType,  // utility and the transient kinds, up to the last type
    kLastToolType = kFirstToolType + 9,
    kWmPid,
    kWmName,
    kUtf8String,
    kFrameExtents,
    kAtomCount
};
static_assert(kAtomCount == kAtomNames.size());

// XCB replies and errors are malloc'd.
struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

Reply<xcb_get_property_reply_t> propertyReply(xcb_connection_t* c,
                                              xcb_get_property_cookie_t cookie) {
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(c, cookie, nullptr));
}

// The 32-bit items of a property of the given type.
std::vector<std::uint32_t> items32(const xcb_get_property_reply_t* r, xcb_atom_t type) {
    // Empty when the reply is missing or has another type or format. The value length is in bytes,
    // so 12 bytes give three items.
    if (!r || r->type != type || r->format != 32) return {};
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
    return std::vector<std::uint32_t>(
        v, v + xcb_get_property_value_length(r) / static_cast<int>(sizeof(std::uint32_t)));
}

std::optional<std::uint32_t> first32(const xcb_get_property_reply_t* r, xcb_atom_t type) {
    auto v = items32(r, type);
    if (v.empty()) return std::nullopt;
    return v[0];
}

std::string text8(const xcb_get_property_reply_t* r) {
    // Accepts any 8-bit type, such as STRING or UTF8_STRING, and copies the bytes unchanged; a
    // missing property (type None) gives an empty text.
    if (!r || r->format != 8 || r->type == XCB_ATOM_NONE) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(r)),
                       static_cast<size_t>(xcb_get_property_value_length(r)));
}

}  // namespace

struct DesktopWindows::Connection {
    std::unique_ptr<xcb_connection_t, Disconnect> xcb;
    xcb_window_t root = 0;
    std::array<xcb_atom_t, kAtomCount> atom{};
    bool shape = false;        // the SHAPE extension with input shapes
    bool screenSaver = false;  // the MIT-SCREEN-SAVER extension

    xcb_connection_t* c() const { return xcb.get(); }
    xcb_get_property_cookie_t ask(xcb_window_t w, AtomIndex name, xcb_atom_t type,
                                  std::uint32_t longs = 1024) const {
        // longs counts 32-bit units, so the default reads at most 4096 bytes of a property and
        // cuts off longer values.
        return xcb_get_property(c(), 0, w, atom[name], type, 0, longs);
    }
    std::vector<WindowFacts> readWindows(std::int64_t& foreground);
};

DesktopWindows::DesktopWindows(std::string display) : name_(std::move(display)) {}

DesktopWindows::~DesktopWindows() = default;

DesktopWindows::Connection* DesktopWindows::connection() {
    // A connection the server closed (it went away) is opened again on the next call.
    if (connection_ && !xcb_connection_has_error(connection_->c())) return connection_.get();
    connection_.reset();
    auto conn = std::make_unique<Connection>();
    int screen = 0;
    // An empty name connects to the display named by the environment. screen receives the default
    // screen number, which picks the root window below.
    conn->xcb.reset(xcb_connect(name_.empty() ? nullptr : name_.c_str(), &screen));
    // On any failure from here on, conn is destroyed, its deleter disconnects, and connection_
    // stays empty, so the next call tries again.
    if (xcb_connection_has_error(conn->c())) return nullptr;
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(conn->c()));
    for (int i = 0; i < screen && roots.rem; ++i) xcb_screen_next(&roots);
    if (!roots.rem) return nullptr;
    conn->root = roots.data->root;

    std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
    // All intern requests and both extension version queries are sent before any reply is read, so
    // setup waits on the server once.
    for (size_t i = 0; i < kAtomCount; ++i) {
        cookies[i] = xcb_intern_atom(
            conn->c(), 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
    }
    // A request of an extension the server lacks closes the connection: XWayland has no screen
    // saver extension. Only those present are asked.
    const auto present = [&](xcb_extension_t* ext) {
        const xcb_query_extension_reply_t* r = xcb_get_extension_data(conn->c(), ext);
        return r && r->present;
    };
    const bool hasShape = present(&xcb_shape_id), hasSaver = present(&xcb_screensaver_id);
    xcb_shape_query_version_cookie_t shapeVersion{};
    if (hasShape) shapeVersion = xcb_shape_query_version(conn->c());
    xcb_screensaver_query_version_cookie_t saverVersion{};
    if (hasSaver) saverVersion = xcb_screensaver_query_version(conn->c(), 1, 1);
    for (size_t i = 0; i < kAtomCount; ++i) {
        Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(conn->c(), cookies[i], nullptr));
        if (!r) return nullptr;
        conn->atom[i] = r->atom;
    }
    Reply<xcb_shape_query_version_reply_t> shape(
        hasShape ? xcb_shape_query_version_reply(conn->c(), shapeVersion, nullptr) : nullptr);
    // Input shapes need SHAPE 1.1 or later, so version 1.0 leaves shape false and no input
    // rectangles are queried.
    conn->shape = shape && (shape->major_version > 1 ||
                            (shape->major_version == 1 && shape->minor_version >= 1));
    Reply<xcb_screensaver_query_version_reply_t> saver(
        hasSaver ? xcb_screensaver_query_version_reply(conn->c(), saverVersion, nullptr) : nullptr);
    conn->screenSaver = saver != nullptr;
    connection_ = std::move(conn);
    return connection_.get();
}

std::vector<WindowFacts> DesktopWindows::Connection::readWindows(std::int64_t& foreground) {
    auto activeCookie = ask(root, kActiveWindow, XCB_ATOM_WINDOW, 1);
    auto stackingCookie = ask(root, kClientListStacking, XCB_ATOM_WINDOW, 65536);
    auto desktopCookie = ask(root, kCurrentDesktop, XCB_ATOM_CARDINAL, 1);
    // foreground is 0 when no window is active. The stacking list is read up to 65536 windows. A
    // missing current desktop makes every window's other-desktop test false.
    foreground = first32(propertyReply(c(), activeCookie).get(), XCB_ATOM_WINDOW).value_or(0);
    const auto clients = items32(propertyReply(c(), stackingCookie).get(), XCB_ATOM_WINDOW);
    const auto currentDesktop = first32(propertyReply(c(), desktopCookie).get(), XCB_ATOM_CARDINAL);

    // Every question about every window goes out before the first answer is read: one wait for
    // the server instead of one per question.
    struct Asked {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t state, type, desktop, pid, netName, name, extents;
        xcb_shape_get_rectangles_cookie_t input;
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t origin;
    };
    std::vector<Asked> asked;
    asked.reserve(clients.size());
    for (xcb_window_t w : clients) {
        Asked a{};
        a.attributes = xcb_get_window_attributes(c(), w);
        a.state = ask(w, kWmState, XCB_ATOM_ATOM);
        a.type = ask(w, kWindowType, XCB_ATOM_ATOM);
        a.desktop = ask(w, kWmDesktop, XCB_ATOM_CARDINAL, 1);
        a.pid = ask(w, kWmPid, XCB_ATOM_CARDINAL, 1);
        a.netName = ask(w, kWmName, atom[kUtf8String], 256);
        a.name = xcb_get_property(c(), 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        a.extents = ask(w, kFrameExtents, XCB_ATOM_CARDINAL, 4);
        // This request is sent only with the SHAPE extension, and its reply is read under the same
        // condition, so every sent request has its reply consumed.
        if (shape) a.input = xcb_shape_get_rectangles(c(), w, XCB_SHAPE_SK_INPUT);
        a.geometry = xcb_get_geometry(c(), w);
        a.origin = xcb_translate_coordinates(c(), w, root, 0, 0);
        asked.push_back(a);
    }

    std::vector<WindowFacts> out;
    out.reserve(clients.size());
    // The property lists the stack bottom first.
    for (size_t i = clients.size(); i-- > 0;) {
        const Asked& a = asked[i];
        WindowFacts f;
        f.id = clients[i];
        Reply<xcb_get_window_attributes_reply_t> attrs(
            xcb_get_window_attributes_reply(c(), a.attributes, nullptr));
        f.viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
        auto state = propertyReply(c(), a.state);
        for (auto s : items32(state.get(), XCB_ATOM_ATOM)) {
            if (s == atom[kStateHidden]) f.hidden = true;
            // A window skipped by the taskbar counts as a tool window, as do the tool types below;
            // dock and desktop types mark it as shell.
            if (s == atom[kStateSkipTaskbar]) f.toolWindow = true;
        }
        auto type = propertyReply(c(), a.type);
        for (auto t : items32(type.get(), XCB_ATOM_ATOM)) {
            if (t == atom[kTypeDesktop] || t == atom[kTypeDock]) f.shell = true;
            const auto tools = atom.begin() + kFirstToolType;
            const auto toolsEnd = atom.begin() + kLastToolType + 1;
            if (std::find(tools, toolsEnd, t) != toolsEnd) f.toolWindow = true;
        }
        auto desk = first32(propertyReply(c(), a.desktop).get(), XCB_ATOM_CARDINAL);
        // 0xFFFFFFFF: on every desktop.
        f.onOtherDesktop =
            desk && currentDesktop && *desk != 0xFFFFFFFFu && *desk != *currentDesktop;
        // pid keeps its default when _NET_WM_PID is absent.
        if (auto pid = first32(propertyReply(c(), a.pid).get(), XCB_ATOM_CARDINAL)) f.pid = *pid;
        f.title = text8(propertyReply(c(), a.netName).get());
        // _NET_WM_NAME in UTF-8 is preferred. WM_NAME is read only when that title is empty or
        // missing; otherwise its pending reply is discarded so XCB does not keep it.
        if (f.title.empty())
            f.title = text8(propertyReply(c(), a.name).get());
        else
            xcb_discard_reply(c(), a.name.sequence);
        if (shape) {
            Reply<xcb_shape_get_rectangles_reply_t> input(
                xcb_shape_get_rectangles_reply(c(), a.input, nullptr));
            // A window with no input rectangles takes no clicks; a failed reply leaves
            // clickThrough at its default.
            f.clickThrough = input && input->rectangles_len == 0;
        }
        auto extents = items32(propertyReply(c(), a.extents).get(), XCB_ATOM_CARDINAL);
        Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c(), a.geometry, nullptr));
        Reply<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(c(), a.origin, nullptr));
        // Without both replies the window gets no frame.
        if (geometry && origin) {
            // The frame starts as the client area at its root coordinates and grows by the frame
            // extents. Origin (100, 50), size 800x600 and extents 2, 2, 30, 2 give left 98, top
            // 20, width 804, height 632.
            FrameRect frame{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
            if (extents.size() == 4) {  // left, right, top, bottom
                frame.left -= extents[0];
                frame.top -= extents[2];
                // Widening to 64 bits before adding keeps two large extents from wrapping around
                // in 32-bit arithmetic.
                frame.width += std::int64_t(extents[0]) + extents[1];
                frame.height += std::int64_t(extents[2]) + extents[3];
            }
            f.frame = frame;
        }
        out.push_back(std::move(f));
    }
    return out;
}

DesktopScan DesktopWindows::scan(const std::optional<MonitorArea>& monitor) {
    DesktopScan result;
    // With no monitor the scan comes back empty without contacting the server.
    if (!monitor) return result;
    std::lock_guard lock(mutex_);
    Connection* c = connection();
    if (!c) return result;
    std::int64_t foreground = 0;
    auto facts = c->readWindows(foreground);
    result.windows = filterWindows(facts, *monitor);
    result.foreground = foreground;
    return result;
}

double DesktopWindows::idleSeconds() {
    std::lock_guard lock(mutex_);
    Connection* c = connection();
    // Without a connection or the screen saver extension the idle time is 0, as it is when the
    // query below fails.
    if (!c || !c->screenSaver) return 0;
    Reply<xcb_screensaver_query_info_reply_t> info(xcb_screensaver_query_info_reply(
        c->c(), xcb_screensaver_query_info(c->c(), c->root), nullptr));
    if (!info) return 0;
    // Converts milliseconds to seconds: 90500 becomes 90.5.
    return static_cast<double>(info->ms_since_user_input) / 1000.0;
}

}  // namespace purrloft
