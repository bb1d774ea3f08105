#pragma once

// Test doubles for the platform and the event transport: they record every call and answer what
// the test sets. Thread-safe.

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/event_sink.h"
#include "platform/platform.h"

namespace purrloft {

class FakePlatform : public Platform {
  public:
    // What the fake answers (set by tests before the calls).
    struct Answers {
        std::vector<ScreenRecord> screens;
        std::set<std::string> windows{"island", "settings", "album"};  // existing windows
        bool autostartWritable = true;
        DesktopScan scan;
        std::optional<DesktopInfo> info;
        double idle = 0;
        bool cutsShape = false;
    };
    // What the fake saw.
    struct Seen {
        std::vector<std::string> calls;  // method names in call order
        std::optional<WindowMode> mode;
        std::vector<IslandRect> rects;
        std::optional<std::vector<IslandRect>> shape;
        std::optional<std::string> screen;
        std::vector<std::string> hidden;
        std::vector<std::pair<std::string, std::optional<std::string>>> shown;
        int quits = 0;
        std::optional<TrayState> tray;
        std::vector<std::string> urls;
        bool autostart = false;
        std::vector<std::pair<std::string, std::string>> notes;
    };

    Answers answers() const;
    void setAnswers(Answers a);
    Seen seen() const;

    void setWindowMode(WindowMode mode) override;
    void setHitRects(std::vector<IslandRect> rects) override;
    bool setWindowShape(std::vector<IslandRect> rects) override;
    void reposition() override;
    std::vector<ScreenRecord> listScreens() override;
    void setScreen(const std::string& name) override;
    void hideWindow(const std::string& label) override;
    bool showPanelWindow(const std::string& label, const std::optional<std::string>& tab) override;
    void quit() override;
    void setTrayState(const TrayState& state) override;
    void openUrl(const std::string& url) override;
    bool setAutostart(bool on) override;
    bool autostartEnabled() override;
    void keyboardNote(const std::string& name, const std::string& text) override;
    DesktopScan desktopScan() override;
    std::optional<DesktopInfo> desktopInfo() override;
    double idleSeconds() override;

  private:
    mutable std::mutex mutex_;
    Answers answers_;
    Seen seen_;
};

// Records each delivery as (window label, event, payload), expanding "every window" to the
// existing windows in the order island, settings, album.
class RecordingEventSink : public EventSink {
  public:
    struct Delivery {
        std::string label;
        std::string event;
        nlohmann::json payload;
    };

    explicit RecordingEventSink(std::vector<std::string> windows = {"island", "settings", "album"});

    void emitTo(std::string_view label, std::string_view event,
                const nlohmann::json& payload) override;
    void emitAll(std::string_view event, const nlohmann::json& payload) override;
    void emitAllExcept(std::string_view exceptLabel, std::string_view event,
                       const nlohmann::json& payload) override;

    std::vector<Delivery> deliveries() const;
    std::vector<Delivery> deliveriesTo(std::string_view label) const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> windows_;
    std::vector<Delivery> deliveries_;
};

}  // namespace purrloft
