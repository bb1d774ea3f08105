// Placeholders for what the tray and desktop modules will provide: each answers its empty value,
// as the commands do when the system cannot answer. Replace this file's definitions, not their
// callers, when the modules arrive.

#include "platform/linux/linux_platform.h"

namespace purrloft {

void LinuxPlatform::setTrayState(const TrayState&) {}

void LinuxPlatform::openUrl(const std::string&) {}

bool LinuxPlatform::setAutostart(bool) { return false; }

bool LinuxPlatform::autostartEnabled() { return false; }

void LinuxPlatform::keyboardNote(const std::string&, const std::string&) {}

DesktopScan LinuxPlatform::desktopScan() { return {}; }

double LinuxPlatform::idleSeconds() { return 0; }

}  // namespace purrloft
