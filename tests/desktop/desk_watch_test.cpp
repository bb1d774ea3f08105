// The island's desk against a real X server with a real window manager: while the cat is out, it
// notices the user's windows moving and going.

#include <gtest/gtest.h>  // before Xlib, whose None macro it would trip over

#include <chrono>
#include <thread>

#include "environment.h"
#include "platform/linux/main_queue.h"
#include "platform/linux/windows.h"
#include "platform/linux/x11_desk.h"
#include "x_windows.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;
using namespace std::chrono_literals;

struct NoPages : PageHost {
    void call(const std::string&, BridgeCall, std::shared_ptr<PendingReply>) override {}
    void listening(const std::string&, std::string_view) override {}
    void pageCrashed(const std::string&) override {}
    bool mayNavigate(std::string_view) override { return false; }
};

struct DeskWatchTest : ::testing::Test {
    void SetUp() override { useVirtualDesktop(); }

    NoPages pages;
    MainQueue queue;
    ShellWindows windows{pages, [](const std::string&) {}};
    X11Desk desk{queue, windows};

    // Whether the desk tells of a change within a second.
    bool told() {
        for (int i = 0; i < 100; ++i) {
            if (desk.takeDesktopChange()) return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
};

TEST_F(DeskWatchTest, WhileWatchingAWindowsMoveAndItsMinimizingAreTold) {
    TestWindows x;
    const Window w = x.make({.title = "Moved", .x = 200, .y = 300, .w = 500, .h = 300});
    desk.watchDesktop(true);
    EXPECT_FALSE(told()) << "nothing moved yet";

    XMoveWindow(x.display(), w, 320, 260);
    XSync(x.display(), False);
    EXPECT_TRUE(told());
    EXPECT_FALSE(desk.takeDesktopChange()) << "told once";

    x.minimize(w);
    EXPECT_TRUE(told());
}

TEST_F(DeskWatchTest, NotWatchingNothingIsTold) {
    TestWindows x;
    const Window w = x.make({.title = "Unwatched", .x = 200, .y = 300, .w = 500, .h = 300});
    desk.watchDesktop(true);
    desk.watchDesktop(false);
    XMoveWindow(x.display(), w, 320, 260);
    XSync(x.display(), False);
    EXPECT_FALSE(told());
}

}  // namespace
}  // namespace purrloft
