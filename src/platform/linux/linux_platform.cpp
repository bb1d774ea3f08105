/*
 * Adapts the Platform and EventSink calls to the Linux shell. Placement commands go straight to
 * IslandControl. Window work, quitting and event delivery are posted to the main queue, with their
 * inputs captured on the calling thread. Tray, autostart, note and desktop queries go to owned
 * helpers. The tray pointer is guarded by trayLock_ because the shell sets it while commands may
 * run on other threads.
 */
#include "platform/linux/linux_platform.h"

#include "app/identity.h"
#include "app/paths.h"
#include "bridge/bridge.h"
#include "desktop/launch.h"
#include "placement/placement.h"

namespace purrloft {

LinuxPlatform::LinuxPlatform(IslandControl& island, ShellWindows& windows, MainQueue& queue)
    : island_(island),
      windows_(windows),
      queue_(queue),
      note_(runtimeFolder(), [](const std::filesystem::path& file) { openTextFile(file); }),
      autostart_(autostartFolder()) {}

void LinuxPlatform::setTray(std::unique_ptr<TrayIcon> tray) {
    std::lock_guard lock(trayLock_);
    tray_ = std::move(tray);
}

void LinuxPlatform::setTrayState(const TrayState& state) {
    // Built on the command's thread; the icon swaps the menu in on the main thread.
    TrayMenu menu = buildTrayMenu(state);
    std::lock_guard lock(trayLock_);
    // Without a tray the menu is built and then discarded.
    if (tray_) tray_->show(std::move(menu));
}

bool LinuxPlatform::setWindowShape(std::vector<IslandRect> rects) {
    queue_.post(
        [this, rects = std::move(rects)]() mutable { windows_.setIslandShape(std::move(rects)); });
    // Always true: the shape is only posted, so failures on the main thread are not reported here.
    return true;
}

void LinuxPlatform::openUrl(const std::string& url) { openUri(url); }

bool LinuxPlatform::setAutostart(bool on) { return autostart_.set(on); }

bool LinuxPlatform::autostartEnabled() { return autostart_.enabled(); }

void LinuxPlatform::keyboardNote(const std::string& name, const std::string& text) {
    note_.leave(name, text);
}

DesktopScan LinuxPlatform::desktopScan() {
    std::optional<MonitorArea> area;
    if (auto m = island_.islandMonitor()) {
        const PixelRect column = islandColumn(*m);
        // With no island monitor the scan gets no area.
        area = MonitorArea{column.x, column.y, column.w, column.h, m->scale};
    }
    return desktop_.scan(area);
}

double LinuxPlatform::idleSeconds() { return desktop_.idleSeconds(); }

void LinuxPlatform::hideWindow(const std::string& label) {
    queue_.post([this, label] { windows_.hide(label); });
}

bool LinuxPlatform::showPanelWindow(const std::string& label, const std::optional<std::string>&) {
    // The island is refused, as is any unknown label; the tab argument is not passed on.
    if (label == kIsland || !windows_.exists(label)) return false;
    queue_.post(
        [this, label, monitor = island_.islandMonitor()] { windows_.showPanel(label, monitor); });
    return true;
}

void LinuxPlatform::quit() {
    queue_.post([this] {
        // quit_ is read on the main thread when the task runs, so it may be set after quit() was
        // called but before the task runs.
        if (quit_) quit_();
    });
}

// The script is made on the sender's thread; the main thread only runs it.
void LinuxPlatform::emitTo(std::string_view label, std::string_view event,
                           const nlohmann::json& payload) {
    // Unknown windows are dropped before anything is posted.
    if (!windows_.exists(label)) return;
    queue_.post([this, label = std::string(label), event = std::string(event),
                 script = eventScript(event, payload)] { windows_.deliver(label, event, script); });
}

void LinuxPlatform::emitAll(std::string_view event, const nlohmann::json& payload) {
    // Uses an empty label to skip.
    emitAllExcept({}, event, payload);
}

void LinuxPlatform::emitAllExcept(std::string_view exceptLabel, std::string_view event,
                                  const nlohmann::json& payload) {
    queue_.post([this, except = std::string(exceptLabel), event = std::string(event),
                 script = eventScript(event, payload)] {
        // Walks only these three labels, in this order, and leaves unknown windows to
        // windows_.deliver.
        for (std::string_view label : {kIsland, kSettings, kAlbum}) {
            if (label != except) windows_.deliver(label, event, script);
        }
    });
}

}  // namespace purrloft
