#include "platform/linux/linux_platform.h"

#include "app/identity.h"
#include "bridge/bridge.h"

namespace purrloft {

void LinuxPlatform::hideWindow(const std::string& label) {
    queue_.post([this, label] { windows_.hide(label); });
}

bool LinuxPlatform::showPanelWindow(const std::string& label, const std::optional<std::string>&) {
    if (label == kIsland || !windows_.exists(label)) return false;
    queue_.post(
        [this, label, monitor = island_.islandMonitor()] { windows_.showPanel(label, monitor); });
    return true;
}

void LinuxPlatform::quit() {
    queue_.post([this] {
        if (quit_) quit_();
    });
}

// The script is made on the sender's thread; the main thread only runs it.
void LinuxPlatform::emitTo(std::string_view label, std::string_view event,
                           const nlohmann::json& payload) {
    if (!windows_.exists(label)) return;
    queue_.post([this, label = std::string(label), event = std::string(event),
                 script = eventScript(event, payload)] { windows_.deliver(label, event, script); });
}

void LinuxPlatform::emitAll(std::string_view event, const nlohmann::json& payload) {
    emitAllExcept({}, event, payload);
}

void LinuxPlatform::emitAllExcept(std::string_view exceptLabel, std::string_view event,
                                  const nlohmann::json& payload) {
    queue_.post([this, except = std::string(exceptLabel), event = std::string(event),
                 script = eventScript(event, payload)] {
        for (std::string_view label : {kIsland, kSettings, kAlbum}) {
            if (label != except) windows_.deliver(label, event, script);
        }
    });
}

}  // namespace purrloft
