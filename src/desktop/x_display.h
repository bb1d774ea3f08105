#pragma once

// RAII holders for Xlib resources, and a display connection whose protocol errors (a window
// that vanished between two requests) are ignored rather than ending the process.

#include <X11/Xlib.h>

#include <memory>
#include <string>

namespace purrloft::x11 {

struct DisplayCloser {
    void operator()(Display* d) const;
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

struct Freer {
    void operator()(void* p) const {
        if (p) XFree(p);
    }
};
template <class T>
using XPtr = std::unique_ptr<T, Freer>;

// Opens a connection ("" for $DISPLAY); null when it cannot. Errors on it are swallowed (each
// request's own status tells the caller); errors on other connections (the toolkit's) go to the
// handler that was installed before.
DisplayPtr openDisplay(const std::string& name);

}  // namespace purrloft::x11
