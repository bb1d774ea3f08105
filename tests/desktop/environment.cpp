/*
 * Starts and owns the outside processes the desktop tests need. Child spawns a program with
 * posix_spawnp and, when destroyed, ends it with SIGTERM and reaps it. startReporting runs a
 * program that writes a display number or bus address into a pipe and blocks until that line
 * arrives. Desktop and Bus hold their children as function-local statics, so each starts on the
 * first call to useVirtualDesktop or usePrivateSessionBus and is stopped by static destruction at
 * exit. DISPLAY is set before openbox starts and before the window manager probe opens the
 * display.
 */
#include "environment.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace purrloft::testing {

Child::Child(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // posix_spawnp takes non-const char* arrays; the strings belong to the caller's vector, which
    // outlives the spawn.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    pid_ = pid;
}

Child::Child(Child&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }

Child& Child::operator=(Child&& other) noexcept {
    if (this != &other) {
        // Ends any child already held before taking over the other one's pid.
        this->~Child();
        pid_ = other.pid_;
        other.pid_ = -1;
    }
    return *this;
}

Child::~Child() {
    // Default-constructed, moved-from and already reaped Childs hold -1, so they do nothing here.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

int Child::wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return -1;
    // Once the child is reaped, the pid is cleared so the destructor never signals a pid that may
    // have been reused.
    pid_ = -1;
    // A child killed by a signal, rather than exiting, also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readLine(int fd) {
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
    ::close(fd);
    return line;
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

namespace {

// Starts a program that writes one line (its address) to the descriptor named by its last
// argument, `fdFlagPrefix` followed by the number. The pipe is inherited: no close-on-exec.
Child startReporting(std::vector<std::string> argv, const std::string& fdFlagPrefix,
                     std::string& line) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    // The descriptor number is appended to the prefix: "--print-address=" with write end 5 gives
    // "--print-address=5", and Xvfb's empty prefix puts "5" right after "-displayfd".
    argv.push_back(fdFlagPrefix + std::to_string(fds[1]));
    Child child(argv);
    ::close(fds[1]);
    line = readLine(fds[0]);
    if (line.empty()) throw std::runtime_error(argv[0] + " reported nothing");
    return child;
}

// The window manager is up once it frames a probe window. A map request sent while it is still
// starting can be lost, so the probe is mapped again until one is taken.
bool windowManagerRunning() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 200, 100, 0, 0, 0);
    Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    bool framed = false;
    for (int attempt = 0; attempt < 20 && !framed; ++attempt) {
        XMapWindow(d, probe);
        XSync(d, False);
        framed = waitUntil(
            [&] {
                int n = 0;
                Atom* props = XListProperties(d, probe, &n);
                bool found = false;
                for (int i = 0; i < n; ++i) found = found || props[i] == extents;
                if (props) XFree(props);
                return found;
            },
            std::chrono::milliseconds(500));
        // Unmapped after each attempt so that the next XMapWindow sends a fresh map request.
        XUnmapWindow(d, probe);
    }
    XDestroyWindow(d, probe);
    XCloseDisplay(d);
    return framed;
}

struct Desktop {
    Child xvfb, wm;
    Desktop() {
        std::string number;
        xvfb = startReporting(
            {"Xvfb", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset", "-displayfd"},
            "", number);
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        // openbox inherits the DISPLAY just set, so it manages the new Xvfb.
        wm = Child({"openbox", "--sm-disable"});
        if (!windowManagerRunning()) throw std::runtime_error("openbox did not start");
    }
};

struct Bus {
    Child daemon;
    Bus() {
        std::string address;
        daemon =
            startReporting({"dbus-daemon", "--session", "--nofork"}, "--print-address=", address);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }
};

}  // namespace

void useVirtualDesktop() { static Desktop desktop; }

void usePrivateSessionBus() { static Bus bus; }

}  // namespace purrloft::testing
