#pragma once

// The cursor poller: while the island is in panel or full mode it reads the pointer every 16 ms,
// makes the island click-through outside the page's rectangles, and sends "cursor" events on
// movement. A web view cannot let clicks through its transparent parts by itself; this is how the
// island does it. Asleep in strip mode. Where the desk can watch the pointer, half a second after
// the last change the poller rests: it reads the pointer at once when the pointer's device moves,
// a button changes, the island's window moves or the page changes the mode or the rectangles, and
// otherwise every 96 ms (a pointer warped by a program moves no device). A still pointer costs a
// sixth of the reads, a moving one is read every 16 ms as before.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

#include "placement/island_control.h"
#include "placement/island_desk.h"
#include "placement/island_state.h"
#include "platform/event_sink.h"

namespace purrloft {

class CursorPoller {
  public:
    using Sleep = std::function<void(std::chrono::milliseconds)>;
    static constexpr std::chrono::milliseconds kTick{16};
    static constexpr std::uint64_t kMonitorCheckTicks = 30;
    // Ticks without a change before resting, and the longest rest in ticks.
    static constexpr int kRestAfterTicks = 30;
    static constexpr std::uint64_t kRestTicks = 6;

    CursorPoller(
        IslandShared& shared, IslandControl& control, IslandDesk& desk, EventSink& events,
        Sleep sleep = [](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); });
    ~CursorPoller();

    CursorPoller(const CursorPoller&) = delete;
    CursorPoller& operator=(const CursorPoller&) = delete;

    void start();
    void stop();  // returns once the thread has ended

    // One tick's work after its sleep: the monitor check every 30th tick, then the pointer.
    void tick();
    // Whether the next wait may be a rest: no change for kRestAfterTicks ticks and no button held.
    bool resting() const { return stillTicks_ >= kRestAfterTicks; }

  private:
    struct Last {
        double x, y;
        bool drag;
        bool button;
    };
    struct MonitorKey {
        PixelRect bounds;
        double scale;
        bool operator==(const MonitorKey&) const = default;
    };

    void run(std::stop_token stop);
    // Rests on the desk when it can; false when the poller must sleep a tick instead.
    bool rest();
    void checkMonitor();
    void updateClickThrough(double px, double py, bool leftDown);

    IslandShared& shared_;
    IslandControl& control_;
    IslandDesk& desk_;
    EventSink& events_;
    Sleep sleep_;
    // Touched only by the poller's thread (or a test calling tick()).
    std::uint64_t sinceMonitorCheck_ = 0;  // in ticks' time
    std::optional<MonitorKey> lastMonitor_;
    std::optional<Last> last_;
    int stillTicks_ = 0;
    std::jthread thread_;
};

}  // namespace purrloft
