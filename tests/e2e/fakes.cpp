// What the end-to-end tests put on the desktop around the Host: other applications' windows, a
// dock that takes a strip of the screen, MPRIS media players, and a tray host; and a look at a
// window's input shape. A line protocol on stdin, answered on stdout like the probe's:
//
//   {"id": 1, "window": {"title": "Notes", "x": 100, "y": 100, "w": 400, "h": 300,
//                        "activate": true}}                 framed, and focused when asked
//   {"id": 2, "dock": {"height": 40, "edge": "top"}}      a dock along the bottom (or top) edge
//   {"id": 6, "undock": 12345}                             that dock gone
//   {"id": 3, "player": {"suffix": "tunes", "entry": "tunes", "status": "Playing",
//                        "title": "Song", "artists": ["Someone"], "album": "Songs"}}
//   {"id": 4, "tray": "watch" | "read" | "click" | "activate", "item": "Quit"}
//   {"id": 5, "inputShape": 12345}                         the window's input rectangles
//
// Each request is answered by one line {"id", "ok", "value"} or {"id", "ok": false, "error"}.

#include <X11/Xatom.h>
#include <X11/extensions/shape.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "fake_player.h"
#include "fake_tray_host.h"
#include "glib/refs.h"
#include "x_windows.h"

namespace {

using json = nlohmann::json;
using purrloft::testing::FakePlayer;
using purrloft::testing::FakeTrayHost;
using purrloft::testing::TestWindows;

std::optional<TestWindows> windows;
std::map<std::string, std::unique_ptr<FakePlayer>> players;
std::unique_ptr<FakeTrayHost> tray;

TestWindows& desk() {
    if (!windows) windows.emplace();
    return *windows;
}

json frameOf(Window w) {
    const auto f = desk().frameOf(w);
    return {{"x", f.x}, {"y", f.y}, {"w", f.w}, {"h", f.h}};
}

json makeWindow(const json& plan) {
    TestWindows::Plan s;
    s.title = plan.value("title", std::string("Window"));
    s.x = plan.value("x", 100);
    s.y = plan.value("y", 100);
    s.w = plan.value("w", 400u);
    s.h = plan.value("h", 300u);
    s.pid = static_cast<long>(::getpid());
    const Window w = desk().make(s);
    if (plan.value("activate", false)) desk().activate(w);
    return {{"id", w}, {"pid", ::getpid()}, {"frame", frameOf(w)}};
}

// A dock along the bottom (or top) of the screen that reserves its height, as a desktop panel does.
json makeDock(const json& plan) {
    const long height = plan.value("height", 40L);
    const bool top = plan.value("edge", std::string("bottom")) == "top";
    Display* d = desk().display();
    const long width = DisplayWidth(d, DefaultScreen(d));
    const long screenHeight = DisplayHeight(d, DefaultScreen(d));
    TestWindows::Plan s;
    s.title = "Dock";
    s.x = 0;
    s.y = top ? 0 : static_cast<int>(screenHeight - height);
    s.w = static_cast<unsigned>(width);
    s.h = static_cast<unsigned>(height);
    s.pid = static_cast<long>(::getpid());
    s.type = "_NET_WM_WINDOW_TYPE_DOCK";
    const Window w = desk().make(s);
    // left, right, top, bottom, then the start and end of each side's stretch
    long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    if (top) {
        strut[2] = height;
        strut[3] = 0;
        strut[8] = 0;
        strut[9] = width - 1;
        strut[11] = 0;
    }
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(strut), 12);
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(strut), 4);
    XSync(d, False);
    return {{"id", w}};
}

json player(const json& plan) {
    FakePlayer::Track track;
    track.status = plan.value("status", std::string("Playing"));
    track.title = plan.value("title", std::string());
    track.artists = plan.value("artists", std::vector<std::string>{});
    track.album = plan.value("album", std::string());
    const std::string suffix = plan.value("suffix", std::string("player"));
    auto& slot = players[suffix];
    if (slot) {
        slot->set(track);
    } else {
        slot = std::make_unique<FakePlayer>(suffix, plan.value("entry", suffix), track);
    }
    return nullptr;
}

json trayRequest(const json& request) {
    const std::string what = request.value("tray", std::string());
    if (what == "watch") {
        if (!tray) tray = std::make_unique<FakeTrayHost>();
        return nullptr;
    }
    if (!tray) throw std::runtime_error("no tray host yet");
    if (what == "read") {
        if (tray->itemName().empty()) return {{"registered", false}};
        return {{"registered", true},
                {"name", tray->itemName()},
                {"title", tray->itemText("Title")},
                {"tooltip", tray->tooltip()},
                {"menu", tray->menuLines()}};
    }
    if (what == "activate") {
        tray->activate();
        return nullptr;
    }
    if (what == "click") {
        const int id = tray->idOf(request.value("item", std::string()));
        if (id < 0) throw std::runtime_error("no such menu item");
        tray->click(id);
        return nullptr;
    }
    throw std::runtime_error("unknown tray request");
}

json inputShape(Window w) {
    Display* d = desk().display();
    int count = 0, ordering = 0;
    XRectangle* rects = XShapeGetRectangles(d, w, ShapeInput, &count, &ordering);
    json out = json::array();
    for (int i = 0; i < count; ++i) {
        out.push_back({rects[i].x, rects[i].y, rects[i].width, rects[i].height});
    }
    if (rects) XFree(rects);
    return out;
}

json handle(const json& request) {
    if (request.contains("window")) return makeWindow(request["window"]);
    if (request.contains("dock")) return makeDock(request["dock"]);
    if (request.contains("undock")) {
        XDestroyWindow(desk().display(), request["undock"].get<Window>());
        XSync(desk().display(), False);
        return nullptr;
    }
    if (request.contains("player")) return player(request["player"]);
    if (request.contains("tray")) return trayRequest(request);
    if (request.contains("inputShape")) return inputShape(request["inputShape"].get<Window>());
    throw std::runtime_error("unknown request");
}

void answer(const json& line) {
    std::printf("%s\n", line.dump(-1, ' ', false, json::error_handler_t::replace).c_str());
    std::fflush(stdout);
}

gboolean onInput(GIOChannel* channel, GIOCondition condition, gpointer loop) {
    gchar* raw = nullptr;
    gsize length = 0;
    if ((condition & (G_IO_HUP | G_IO_ERR)) ||
        g_io_channel_read_line(channel, &raw, &length, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
        g_free(raw);
        g_main_loop_quit(static_cast<GMainLoop*>(loop));
        return G_SOURCE_REMOVE;
    }
    purrloft::glib::String text(raw);
    const json request = json::parse(std::string(text.get(), length), nullptr, false);
    if (request.is_discarded() || !request.is_object()) return G_SOURCE_CONTINUE;
    const json id = request.value("id", json());
    try {
        answer({{"id", id}, {"ok", true}, {"value", handle(request)}});
    } catch (const std::exception& e) {
        answer({{"id", id}, {"ok", false}, {"error", e.what()}});
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

// Runs until its input closes; the players, the tray host and the windows go with it.
int main() {
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onInput, loop);
    g_io_channel_unref(input);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    players.clear();
    tray.reset();
    windows.reset();
    return 0;
}
