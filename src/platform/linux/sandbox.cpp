/*
 * Checks in turn an environment override, the presence of both helper executables, and then a real
 * bubblewrap run of `true` with the namespaces WebKit needs. The first failing step returns its
 * reason, and nullopt comes only when that trial run exits successfully.
 */
#include "platform/linux/sandbox.h"

#include <glib.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "glib/refs.h"

namespace purrloft {

namespace {

// Where WebKitGTK looks for its helpers (fixed when it was built).
constexpr const char* kBubblewrap = "/usr/bin/bwrap";
constexpr const char* kBusProxy = "/usr/bin/xdg-dbus-proxy";

}  // namespace

std::optional<std::string> webSandboxUnusable() {
    if (const char* wanted = std::getenv("PURRLOFT_WEB_SANDBOX");
        wanted && std::string_view(wanted) == "off") {
        return "PURRLOFT_WEB_SANDBOX=off";
    }
    if (::access(kBubblewrap, X_OK) != 0) return std::string("no ") + kBubblewrap;
    if (::access(kBusProxy, X_OK) != 0) return std::string("no ") + kBusProxy;
    // The namespaces WebKit asks bubblewrap for, tried once with a program that does nothing.
    const char* argv[] = {kBubblewrap,
                          "--unshare-pid",
                          "--unshare-ipc",
                          "--unshare-uts",
                          "--unshare-net",
                          "--die-with-parent",
                          "--ro-bind",
                          "/",
                          "/",
                          "--proc",
                          "/proc",
                          "--dev",
                          "/dev",
                          "true",
                          nullptr};
    gint status = 0;
    glib::ErrorOut error;
    gchar* out = nullptr;
    gchar* err = nullptr;
    // Output is captured rather than shown, and stderr supplies the reason when the run fails.
    const gboolean ran =
        g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH_FROM_ENVP,
                     nullptr, nullptr, &out, &err, &status, error.ptr());
    glib::String keptOut(out);
    glib::String keptErr(err);
    if (!ran) return std::string("bubblewrap could not be run");
    // A nonzero exit or a death by signal counts as failure. Stderr is stripped and used as the
    // reason, and an empty stderr gives "it failed".
    if (!g_spawn_check_wait_status(status, nullptr)) {
        std::string why = err && *err ? g_strstrip(err) : "it failed";
        return "bubblewrap cannot make namespaces here (" + why + ")";
    }
    return std::nullopt;
}

}  // namespace purrloft
