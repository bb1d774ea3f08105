#pragma once

// The Linux shell: a single-instance GApplication that sets the Host up, runs the GTK main loop
// and quits with the hand-over to the pages.

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>

namespace purrloft {

// What a test build adds to the shell; the program itself passes none.
struct ShellHooks {
    // Each page view as it is made.
    std::function<void(const std::string& label, WebKitWebView* view)> viewCreated;
    // Addresses beyond the application's own pages that a view may load.
    std::function<bool(std::string_view uri)> mayNavigate;
};

// Runs the program; answers the process's exit status.
int runShell(int argc, char** argv, ShellHooks hooks = {});

}  // namespace purrloft
