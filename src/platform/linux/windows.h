#pragma once

// The three windows: the island (transparent, undecorated, always on top, no taskbar entry,
// not focused when shown), and the settings and album windows (ordinary dark windows, hidden
// until asked for). Main thread only, except where noted.

#include <gtk/gtk.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "placement/monitor.h"
#include "platform/linux/handles.h"
#include "platform/linux/page_view.h"
#include "platform/types.h"

namespace purrloft {

class ShellWindows {
  public:
    // Closing a window only asks; the shell decides (it hides the window and tells the pages).
    using CloseRequest = std::function<void(const std::string& label)>;

    ShellWindows(PageHost& host, CloseRequest onClose);
    ~ShellWindows();
    ShellWindows(const ShellWindows&) = delete;
    ShellWindows& operator=(const ShellWindows&) = delete;

    // The island first: the other views are related to its view and share its web process.
    void createIsland(WebKitWebContext* context);
    void createPanels();

    // Any thread.
    bool exists(std::string_view label) const;
    // The island's X window, 0 before it is realised (any thread).
    unsigned long islandXid() const { return islandXid_.load(); }

    PageView* page(std::string_view label) const;
    GtkWindow* window(std::string_view label) const;

    // Physical pixels; the island's window takes them at its scale.
    void placeIsland(const PixelRect& rect);
    void setIslandTakesFocus(bool takes);
    void setIslandClickThrough(bool through);
    // What the island's page shows (logical pixels): the window is cut to it. Without a
    // compositor its other pixels would show black; with one, WebKit's software drawing keeps old
    // pixels where the page has turned see-through (it draws updates over its backing store), and
    // the cut takes them away.
    void setIslandShape(std::vector<IslandRect> rects);
    // Shows the island without taking the focus.
    void showIsland();
    void hide(std::string_view label);
    // Shows a settings or album window: a hidden one is first placed on `monitor` (none: left
    // where it is); then raised and focused.
    void showPanel(std::string_view label, const std::optional<Monitor>& monitor);
    // Delivers an event's script to the window's page; nothing for a missing window.
    void deliver(std::string_view label, std::string_view event, const std::string& script);
    // Unloads every page; `done` runs once all have left.
    void leaveAll(std::function<void()> done);

    // The width and height the window manager's frame adds (logical pixels).
    struct FrameMargins {
        int width = 0, height = 0;
    };

  private:
    struct Slot {
        std::string label;
        std::unique_ptr<PageView> page;
        ToplevelPtr window;
        std::optional<FrameMargins> frame;  // known once the window has been shown
        std::optional<Monitor> placeOnMap;  // placed before its frame was known
    };

    Slot* slot(std::string_view label);
    const Slot* slot(std::string_view label) const;
    void createPanel(Slot& s, const char* path, const char* title, int width, int height,
                     int minWidth, int minHeight);
    void placePanel(Slot& s, const Monitor& monitor);
    void updateIslandBackground();
    void applyIslandShape();
    void dropDemandsAttention();
    static gboolean onPanelMapped(GtkWidget* window, GdkEvent*, gpointer self);
    static gboolean onDelete(GtkWidget* window, GdkEvent*, gpointer self);
    static gboolean onIslandDraw(GtkWidget*, cairo_t* cr, gpointer);
    static gboolean onIslandMapped(GtkWidget*, GdkEvent*, gpointer self);
    static void onCompositedChanged(GdkScreen*, gpointer self);

    PageHost& host_;
    CloseRequest onClose_;
    GdkScreen* screen_ = nullptr;  // whose compositing the island follows
    std::array<Slot, 3> slots_;
    std::array<std::atomic<bool>, 3> made_{};
    std::atomic<unsigned long> islandXid_{0};
    bool clickThrough_ = false;
    std::vector<IslandRect> shape_;  // main thread
    int leftToLeave_ = 0;
    std::function<void()> allLeft_;
};

}  // namespace purrloft
