/*
 * Keeps a shared list of the Display connections opened here so that one process-wide error
 * handler can tell them apart: errors on listed connections are dropped, and any other goes to the
 * handler that was installed before. That handler is installed once, on the first open.
 */
#include "desktop/x_display.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace purrloft::x11 {

namespace {

// Recursive: the handler may run inside XCloseDisplay while the closer holds it.
std::recursive_mutex ownedMutex;
std::vector<Display*> owned;  // connections opened here
XErrorHandler previous = nullptr;

int onError(Display* d, XErrorEvent* e) {
    {
        std::lock_guard lock(ownedMutex);
        if (std::find(owned.begin(), owned.end(), d) != owned.end()) return 0;
    }
    return previous ? previous(d, e) : 0;
}

}  // namespace

void DisplayCloser::operator()(Display* d) const {
    if (!d) return;
    std::lock_guard lock(ownedMutex);
    XCloseDisplay(d);
    // The entry leaves the list only after the close, so errors raised while closing are still
    // swallowed.
    if (auto it = std::find(owned.begin(), owned.end(), d); it != owned.end()) owned.erase(it);
}

DisplayPtr openDisplay(const std::string& name) {
    static std::once_flag installed;
    std::call_once(installed, [] { previous = XSetErrorHandler(onError); });
    Display* d = XOpenDisplay(name.empty() ? nullptr : name.c_str());
    if (!d) return nullptr;
    std::lock_guard lock(ownedMutex);
    owned.push_back(d);
    return DisplayPtr(d);
}

}  // namespace purrloft::x11
