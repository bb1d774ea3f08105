#pragma once

// Whether WebKitGTK's web-process sandbox (bubblewrap, with xdg-dbus-proxy for the bus) can run on
// this machine. Some containers allow no namespaces: there WebKit would fail to start every web
// process, so the Host starts without the sandbox and says why in one log line.

#include <optional>
#include <string>

namespace purrloft {

// Nothing when the sandbox can run; otherwise the reason it cannot. PURRLOFT_WEB_SANDBOX=off in
// the environment turns it off (for a machine whose kernel lets bubblewrap start but not work).
std::optional<std::string> webSandboxUnusable();

}  // namespace purrloft
