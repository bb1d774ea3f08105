#pragma once

// Real top-level windows made on the test display, as other applications would make them.

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <string>

#include "x_display.h"

namespace purrloft::testing {

class TestWindows {
  public:
    TestWindows();  // its own connection to $DISPLAY

    struct Plan {
        std::string title = "Window";
        int x = 100, y = 100;
        unsigned w = 400, h = 300;
        std::optional<long> pid = 7001;
        std::string type;  // "_NET_WM_WINDOW_TYPE_DOCK" and the like; empty for normal
    };
    // Maps the window and waits until the window manager has framed and listed it.
    Window make(const Plan& plan);

    // Asks the window manager to activate (raise and focus) the window and waits for it.
    void activate(Window w);
    // Asks the window manager to minimize the window, or move it to another desktop.
    void minimize(Window w);
    void sendToDesktop(Window w, long desktop);

    // The frame rectangle as the window manager's frame window has it (root coordinates).
    struct Rect {
        long x, y, w, h;
    };
    Rect frameOf(Window w);

    Display* display() const { return display_.get(); }

  private:
    Atom atom(const char* name) { return XInternAtom(display_.get(), name, False); }
    void clientMessage(Window w, const char* type, long a0, long a1 = 0, long a2 = 0);
    bool hasProperty(Window w, const char* name);
    std::optional<long> cardinal(Window on, const char* name, Atom type);

    x11::DisplayPtr display_;
};

}  // namespace purrloft::testing
