#pragma once

// The Platform and EventSink of the Linux shell: placement through IslandControl, window work
// and event delivery forwarded in order to the main thread, the desktop queries and system
// actions through the desktop backends, and the tray icon once the shell has made it.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "desktop/autostart.h"
#include "desktop/desktop_windows.h"
#include "desktop/keyboard_note.h"
#include "placement/island_control.h"
#include "platform/event_sink.h"
#include "platform/linux/main_queue.h"
#include "platform/linux/windows.h"
#include "platform/platform.h"
#include "tray/tray_icon.h"

namespace purrloft {

class LinuxPlatform : public Platform, public EventSink {
  public:
    LinuxPlatform(IslandControl& island, ShellWindows& windows, MainQueue& queue);

    // Set once by the shell before any command can run; called on the main thread.
    void onQuit(std::function<void()> quit) { quit_ = std::move(quit); }
    // The tray icon, made and dropped by the shell on the main thread; none: no tray.
    void setTray(std::unique_ptr<TrayIcon> tray);

    void setWindowMode(WindowMode mode) override { island_.setWindowMode(mode); }
    void setHitRects(std::vector<IslandRect> rects) override {
        island_.setHitRects(std::move(rects));
    }
    bool setWindowShape(std::vector<IslandRect> rects) override;
    void reposition() override { island_.reposition(); }
    std::vector<ScreenRecord> listScreens() override { return island_.listScreens(); }
    void setScreen(const std::string& name) override { island_.setScreen(name); }
    std::optional<DesktopInfo> desktopInfo() override { return island_.desktopInfo(); }

    void hideWindow(const std::string& label) override;
    bool showPanelWindow(const std::string& label, const std::optional<std::string>& tab) override;
    void quit() override;

    void setTrayState(const TrayState& state) override;
    void openUrl(const std::string& url) override;
    bool setAutostart(bool on) override;
    bool autostartEnabled() override;
    void keyboardNote(const std::string& name, const std::string& text) override;
    DesktopScan desktopScan() override;
    double idleSeconds() override;

    void emitTo(std::string_view label, std::string_view event,
                const nlohmann::json& payload) override;
    void emitAll(std::string_view event, const nlohmann::json& payload) override;
    void emitAllExcept(std::string_view exceptLabel, std::string_view event,
                       const nlohmann::json& payload) override;

  private:
    IslandControl& island_;
    ShellWindows& windows_;
    MainQueue& queue_;
    std::function<void()> quit_;
    DesktopWindows desktop_;
    KeyboardNote note_;
    Autostart autostart_;
    std::mutex trayLock_;
    std::unique_ptr<TrayIcon> tray_;
};

}  // namespace purrloft
