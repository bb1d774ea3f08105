#pragma once

// The narrow interface between the platform-neutral command table and the desktop. The Linux
// backend (GTK windows, X11, GIO, the tray) implements it in later work; FakePlatform
// (platform/fake_platform.h) serves the tests.
//
// Contract for implementations:
// - Every method may be called from any command thread, concurrently with the others; an
//   implementation forwards window work to its event-loop thread as it needs.
// - No method may wait for a page (a page's commands may be queued behind the caller, see
//   CommandRunner): quit() in particular only starts the quit hand-over and returns.
// - System failures are never thrown: each method answers its empty value (false, nullopt, an
//   empty list, 0).

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace purrloft {

class Platform {
  public:
    virtual ~Platform() = default;

    // The island's placement and click-through (the shared state and the screen choice live behind
    // it).
    virtual void setWindowMode(WindowMode mode) = 0;  // set_window_mode steps 1 to 3
    virtual void setHitRects(std::vector<IslandRect> rects) = 0;
    // What the island shows (logical pixels, window coordinates); answers whether the window is
    // cut to it.
    virtual bool setWindowShape(std::vector<IslandRect> rects) = 0;
    virtual void reposition() = 0;                        // place_island for the current mode
    virtual std::vector<ScreenRecord> listScreens() = 0;  // system order
    // Stores the choice (empty: the main display) and places the island; the command sends
    // "screen-changed" to the island afterwards.
    virtual void setScreen(const std::string& name) = 0;

    // Windows. hideWindow hides the window with this label (no event). showPanelWindow
    // runs show_panel_window steps 1 to 5 for "settings" or "album" and answers whether the window
    // exists (the command then sends "window-shown" to every window).
    virtual void hideWindow(const std::string& label) = 0;
    virtual bool showPanelWindow(const std::string& label,
                                 const std::optional<std::string>& tab) = 0;
    // Starts quitting: the shell's hand-over to the island page, then StoreFile::save() (through
    // HostCore::prepareExit()) and exit status 0 (1 when the store could not be written). Returns
    // at once.
    virtual void quit() = 0;

    // Rebuilds the tray menu and tooltip (does nothing without a tray).
    virtual void setTrayState(const TrayState& state) = 0;

    // Desktop queries and system actions.
    // Called only for addresses that begin with "http://" or "https://" (checked by the command).
    virtual void openUrl(const std::string& url) = 0;
    virtual bool setAutostart(bool on) = 0;
    virtual bool autostartEnabled() = 0;
    virtual void keyboardNote(const std::string& name, const std::string& text) = 0;
    virtual DesktopScan desktopScan() = 0;
    virtual std::optional<DesktopInfo> desktopInfo() = 0;
    virtual double idleSeconds() = 0;
};

}  // namespace purrloft
