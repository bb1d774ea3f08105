#pragma once

// What the desktop tests start for themselves: a virtual X display with a window manager, and a
// private session bus. Each is started once per test process, on first use, and stopped at exit.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace purrloft::testing {

// A child process, ended (SIGTERM, then reaped) when the holder goes.
class Child {
  public:
    Child() = default;
    // Starts `argv` (searched in PATH) with the current environment.
    explicit Child(const std::vector<std::string>& argv);
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    ~Child();

    pid_t pid() const { return pid_; }
    bool running() const { return pid_ > 0; }
    // Waits for the child to exit by itself; its exit status, or -1.
    int wait();

  private:
    pid_t pid_ = -1;
};

// Reads one line from `fd` (closing it), or "" when nothing comes.
std::string readLine(int fd);

// Polls `done` every 10 ms until it holds or `limit` passes (a guard against hanging, not a
// measure of speed).
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

// Xvfb at 1920 x 1080 with openbox managing it; DISPLAY is set for the whole process.
void useVirtualDesktop();

// A dbus-daemon of our own; DBUS_SESSION_BUS_ADDRESS is set for the whole process.
void usePrivateSessionBus();

}  // namespace purrloft::testing
