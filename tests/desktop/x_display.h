#pragma once

// RAII holders for the tests' Xlib resources.

#include <X11/Xlib.h>

#include <memory>

namespace purrloft::x11 {

struct DisplayCloser {
    void operator()(Display* d) const {
        if (d) XCloseDisplay(d);
    }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

struct Freer {
    void operator()(void* p) const {
        if (p) XFree(p);
    }
};
template <class T>
using XPtr = std::unique_ptr<T, Freer>;

}  // namespace purrloft::x11
