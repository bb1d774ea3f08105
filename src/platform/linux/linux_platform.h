#pragma once

// The Platform and EventSink of the Linux shell: placement through IslandControl, window work
// and event delivery forwarded in order to the main thread. The desktop queries, the tray and the
// system actions are placeholders for now (desktop_placeholders.cpp).

#include <functional>
#include <string>

#include "placement/island_control.h"
#include "platform/event_sink.h"
#include "platform/linux/main_queue.h"
#include "platform/linux/windows.h"
#include "platform/platform.h"

namespace purrloft {

class LinuxPlatform : public Platform, public EventSink {
  public:
    LinuxPlatform(IslandControl& island, ShellWindows& windows, MainQueue& queue)
        : island_(island), windows_(windows), queue_(queue) {}

    // Set once by the shell before any command can run; called on the main thread.
    void onQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    void setWindowMode(WindowMode mode) override { island_.setWindowMode(mode); }
    void setHitRects(std::vector<IslandRect> rects) override {
        island_.setHitRects(std::move(rects));
    }
    void reposition() override { island_.reposition(); }
    std::vector<ScreenRecord> listScreens() override { return island_.listScreens(); }
    void setScreen(const std::string& name) override { island_.setScreen(name); }
    std::optional<DesktopInfo> desktopInfo() override { return island_.desktopInfo(); }

    void hideWindow(const std::string& label) override;
    bool showPanelWindow(const std::string& label, const std::optional<std::string>& tab) override;
    void quit() override;

    // Placeholders until the tray and desktop modules arrive.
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
};

}  // namespace purrloft
