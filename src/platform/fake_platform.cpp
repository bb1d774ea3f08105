/*
 * Implements the test doubles. Under one mutex, every FakePlatform method first appends its name
 * to seen_.calls, then records its arguments or answers from answers_. RecordingEventSink delivers
 * only to its fixed window list and keeps each delivery in order. Copies of the answers, the seen
 * record and the deliveries are handed out, so tests read a snapshot that later calls do not
 * change.
 */
#include "platform/fake_platform.h"

#include <algorithm>

namespace purrloft {

FakePlatform::Answers FakePlatform::answers() const {
    std::lock_guard lock(mutex_);
    // A copy, so a test may change it and pass it back through setAnswers.
    return answers_;
}

void FakePlatform::setAnswers(Answers a) {
    std::lock_guard lock(mutex_);
    answers_ = std::move(a);
}

FakePlatform::Seen FakePlatform::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

void FakePlatform::setWindowMode(WindowMode mode) {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("setWindowMode");
    // Only the latest mode is kept; earlier ones show only as entries in calls.
    seen_.mode = mode;
}

bool FakePlatform::setWindowShape(std::vector<IslandRect> rects) {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("setWindowShape");
    seen_.shape = std::move(rects);
    // The shape is stored whatever the answer; cutsShape only decides the returned value.
    return answers_.cutsShape;
}

void FakePlatform::setHitRects(std::vector<IslandRect> rects) {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("setHitRects");
    seen_.rects = std::move(rects);
}

void FakePlatform::reposition() {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("reposition");
}

std::vector<ScreenRecord> FakePlatform::listScreens() {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("listScreens");
    return answers_.screens;
}

void FakePlatform::setScreen(const std::string& name) {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("setScreen");
    seen_.screen = name;
}

void FakePlatform::hideWindow(const std::string& label) {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("hideWindow");
    seen_.hidden.push_back(label);
}

bool FakePlatform::showPanelWindow(const std::string& label,
                                   const std::optional<std::string>& tab) {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("showPanelWindow");
    // The call is recorded even for an unknown label, but nothing is added to shown and false is
    // returned.
    if (!answers_.windows.count(label)) return false;
    seen_.shown.emplace_back(label, tab);
    return true;
}

void FakePlatform::quit() {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("quit");
    // Counts calls, so a test can tell one quit from several.
    seen_.quits++;
}

void FakePlatform::setTrayState(const TrayState& state) {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("setTrayState");
    seen_.tray = state;
}

void FakePlatform::openUrl(const std::string& url) {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("openUrl");
    seen_.urls.push_back(url);
}

bool FakePlatform::setAutostart(bool on) {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("setAutostart");
    // When not writable, the stored value is left as it was, so autostartEnabled keeps answering
    // the earlier state.
    if (!answers_.autostartWritable) return false;
    seen_.autostart = on;
    return true;
}

bool FakePlatform::autostartEnabled() {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("autostartEnabled");
    // Answers from seen_ rather than answers_: false until a successful setAutostart, then the
    // last value set.
    return seen_.autostart;
}

void FakePlatform::keyboardNote(const std::string& name, const std::string& text) {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("keyboardNote");
    seen_.notes.emplace_back(name, text);
}

DesktopScan FakePlatform::desktopScan() {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("desktopScan");
    // Every call returns the same preset scan and info, and never builds them from monitors.
    return answers_.scan;
}

std::optional<DesktopInfo> FakePlatform::desktopInfo() {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("desktopInfo");
    return answers_.info;
}

double FakePlatform::idleSeconds() {
    std::lock_guard lock(mutex_);
    seen_.calls.push_back("idleSeconds");
    return answers_.idle;
}

RecordingEventSink::RecordingEventSink(std::vector<std::string> windows)
    : windows_(std::move(windows)) {}

void RecordingEventSink::emitTo(std::string_view label, std::string_view event,
                                const nlohmann::json& payload) {
    std::lock_guard lock(mutex_);
    // Matches the interface rule that an event for a window that does not exist is dropped, so no
    // delivery is recorded for it.
    if (std::find(windows_.begin(), windows_.end(), label) == windows_.end()) return;  // dropped
    deliveries_.push_back({std::string(label), std::string(event), payload});
}

void RecordingEventSink::emitAll(std::string_view event, const nlohmann::json& payload) {
    std::lock_guard lock(mutex_);
    // Expands to windows_ in its stored order; with the defaults that is island, settings, album.
    for (const auto& w : windows_) deliveries_.push_back({w, std::string(event), payload});
}

void RecordingEventSink::emitAllExcept(std::string_view exceptLabel, std::string_view event,
                                       const nlohmann::json& payload) {
    std::lock_guard lock(mutex_);
    for (const auto& w : windows_) {
        // Compares whole labels, so an exceptLabel that names no window leaves all windows
        // receiving the event.
        if (w != exceptLabel) deliveries_.push_back({w, std::string(event), payload});
    }
}

std::vector<RecordingEventSink::Delivery> RecordingEventSink::deliveries() const {
    std::lock_guard lock(mutex_);
    return deliveries_;
}

std::vector<RecordingEventSink::Delivery> RecordingEventSink::deliveriesTo(
    std::string_view label) const {
    std::lock_guard lock(mutex_);
    std::vector<Delivery> out;
    for (const auto& d : deliveries_) {
        // Keeps the order in which the deliveries were recorded.
        if (d.label == label) out.push_back(d);
    }
    return out;
}

void RecordingEventSink::clear() {
    std::lock_guard lock(mutex_);
    // Clears only the deliveries; the window list stays.
    deliveries_.clear();
}

}  // namespace purrloft
