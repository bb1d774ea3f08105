// How long the desktop queries take: desktop_scan over a virtual display with 40 framed windows,
// idle_seconds, and one media reading with six players on a private session bus. Prints figures;
// never fails.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/desktop_windows.h"
#include "environment.h"
#include "fake_player.h"
#include "media/mpris_watcher.h"
#include "x_windows.h"

using namespace purrloft;
using namespace purrloft::testing;
using Clock = std::chrono::steady_clock;

namespace {

// Calls `once` `runs` times and times each call on the steady clock in milliseconds. It then
// prints the mean and two percentiles taken by position in the sorted times. With 200 runs, p50 is
// ms[100] and p95 is ms[190]. `runs` must be at least one.
void report(const char* what, int runs, const std::function<void()>& once) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        once();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    // Sorting is what turns plain indexes into percentiles.
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    std::printf("%-44s mean %7.3f ms  p50 %7.3f ms  p95 %7.3f ms  (%d runs)\n", what, sum / runs,
                ms[ms.size() / 2], ms[ms.size() * 95 / 100], runs);
}

}  // namespace

int main() {
    // Both fakes are set up before anything below touches the display or the bus.
    useVirtualDesktop();
    usePrivateSessionBus();

    TestWindows x;
    for (int i = 0; i < 40; ++i) {
        // Window i sits at (20i, 10i), so the 40 windows cascade. The last one ends at (1180,
        // 690), still inside the 1920x1080 screen. Each window has a pid of its own.
        x.make({.title = "Window " + std::to_string(i),
                .x = 20 * i,
                .y = 10 * i,
                .w = 400,
                .h = 300,
                .pid = 8000 + i});
    }
    DesktopWindows desktop;
    const MonitorArea screen{0, 0, 1920, 1080, 1.0};
    std::size_t listed = 0;
    // The lambda captures the count from the last scan, so it can be printed afterwards and
    // checked against 40.
    report("desktop_scan, 40 windows", 200, [&] { listed = desktop.scan(screen).windows.size(); });
    std::printf("  (%zu listed)\n", listed);
    report("idle_seconds", 1000, [&] { desktop.idleSeconds(); });

    MprisReader reader;
    // A reading with no players first gives a baseline for the six-player reading below.
    report("media reading, no players", 100, [&] { reader.read(); });
    std::vector<std::unique_ptr<FakePlayer>> players;
    for (int i = 0; i < 6; ++i) {
        players.push_back(std::make_unique<FakePlayer>(
            "player" + std::to_string(i), "player",
            FakePlayer::Track{i == 5 ? "Playing" : "Paused", "Song", {"Band"}, "LP"}));
    }
    report("media reading, 6 players", 100, [&] { reader.read(); });
    return 0;
}
