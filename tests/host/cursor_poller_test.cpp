// The cursor poller's rule, tick by tick over a fake pointer: events only on movement of a
// logical pixel or a change of drag, the click-through switch, the held button, a fresh hit test
// for new rectangles, and the monitor check every 30 ticks. Then its thread over a gated clock, and
// its rests on a desk that watches the pointer.

#include "placement/cursor_poller.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_desk.h"
#include "gated_clock.h"
#include "platform/fake_platform.h"

namespace purrloft {
namespace {

using testing::FakeDesk;
using testing::GatedClock;
using testing::monitor;

struct PollerFixture : ::testing::Test {
    IslandShared shared;
    ScreenChoice choice;
    FakeDesk desk;
    IslandControl control{shared, choice, desk};
    RecordingEventSink events;
    CursorPoller poller{shared, control, desk, events, [](std::chrono::milliseconds) {}};

    void SetUp() override {
        desk.setMonitors({monitor("A", 0, 0, 1920, 1080)});
        desk.setIslandPosition(ScreenPoint{600, 0});
    }
    std::vector<nlohmann::json> cursorsTo(const char* label) {
        std::vector<nlohmann::json> out;
        for (const auto& d : events.deliveriesTo(label)) {
            if (d.event == "cursor") out.push_back(d.payload);
        }
        return out;
    }
    int screenChanges() {
        int n = 0;
        for (const auto& d : events.deliveriesTo("island")) n += d.event == "screen-changed";
        return n;
    }
};

TEST_F(PollerFixture, CursorEventsOnlyOnAWholeLogicalPixelOfMovement) {
    struct Step {
        double x, y;
        bool sends;
    };
    const Step steps[] = {
        {700, 50, true},  // the first tick always sends
        {700.9, 50.5, false}, {701, 50, true}, {701, 50, false},
        {701.5, 49.1, false}, {701, 49, true}, {650, 300, true},
    };
    std::size_t sent = 0;
    for (const auto& s : steps) {
        desk.movePointer(s.x, s.y);
        poller.tick();
        sent += s.sends;
        ASSERT_EQ(cursorsTo("island").size(), sent) << s.x << "," << s.y;
    }
    EXPECT_EQ(cursorsTo("island").back(),
              (nlohmann::json{{"x", 50}, {"y", 300}, {"drag", false}, {"button", false}}));
    EXPECT_EQ(cursorsTo("settings").size(), sent) << "every window gets them";
    EXPECT_EQ(cursorsTo("album").size(), sent);
}

TEST_F(PollerFixture, PositionsAreLogicalAtTheWindowsMonitorScale) {
    desk.setMonitors({monitor("A", 0, 0, 1920, 1080), monitor("B", 1920, 0, 2560, 1440, 2)});
    desk.setIslandPosition(ScreenPoint{1920 + 560, 0});
    desk.movePointer(1920 + 560 + 300, 41);
    poller.tick();
    EXPECT_EQ(cursorsTo("island").back(),
              (nlohmann::json{{"x", 150}, {"y", 20.5}, {"drag", false}, {"button", false}}));
}

TEST_F(PollerFixture, OutsideTheRectanglesTheIslandLetsClicksThrough) {
    shared.setRects({{100, 50, 200, 40}});
    desk.movePointer(600 + 10, 10);  // well outside
    poller.tick();
    EXPECT_EQ(desk.seen().ignoreMouse, (std::vector<bool>{true}));
    EXPECT_TRUE(shared.ignoring());

    desk.movePointer(600 + 86, 36);  // inside the margin
    poller.tick();
    EXPECT_EQ(desk.seen().ignoreMouse, (std::vector<bool>{true, false}));

    desk.movePointer(600 + 150, 60);  // still inside: no new request
    poller.tick();
    EXPECT_EQ(desk.seen().ignoreMouse.size(), 2u);
}

TEST_F(PollerFixture, AHeldButtonKeepsTheIslandInteractiveUntilReleased) {
    shared.setRects({{100, 50, 200, 40}});
    desk.movePointer(600 + 150, 60, true);  // pressed on the island
    poller.tick();
    desk.movePointer(600 + 700, 300, true);  // dragged far outside
    poller.tick();
    EXPECT_FALSE(shared.ignoring());
    EXPECT_TRUE(desk.seen().ignoreMouse.empty());

    desk.movePointer(600 + 701, 300, false);  // released and moved
    poller.tick();
    EXPECT_TRUE(shared.ignoring());

    desk.movePointer(600 + 710, 300, true);  // a press that begins outside does not take it
    poller.tick();
    EXPECT_TRUE(shared.ignoring());
}

TEST_F(PollerFixture, ATickAfterTheChangeToStripLeavesTheStripTakingTheMouse) {
    desk.movePointer(600 + 360, 500);
    poller.tick();
    ASSERT_TRUE(shared.ignoring());

    // The change lands while the poller sleeps; its tick still runs, and the window has moved.
    control.setWindowMode(WindowMode::Strip);
    desk.setIslandPosition(ScreenPoint{868, 0});
    poller.tick();
    EXPECT_FALSE(shared.ignoring()) << "the hidden tab could never be hovered again";
    EXPECT_EQ(desk.seen().ignoreMouse, (std::vector<bool>{true, false}));

    control.setWindowMode(WindowMode::Panel);
    desk.setIslandPosition(ScreenPoint{600, 0});
    poller.tick();
    EXPECT_TRUE(shared.ignoring()) << "out of the strip the poller switches again";
}

TEST_F(PollerFixture, NewRectanglesAreTestedAtOnceWithoutACursorEvent) {
    desk.movePointer(600 + 360, 100);
    poller.tick();
    ASSERT_TRUE(shared.ignoring());
    const auto sent = cursorsTo("island").size();

    shared.setRects({{300, 50, 100, 100}});  // the pointer stands still over the new rectangle
    poller.tick();
    EXPECT_FALSE(shared.ignoring());
    EXPECT_EQ(cursorsTo("island").size(), sent);

    shared.setRects({});
    poller.tick();
    EXPECT_TRUE(shared.ignoring());
    poller.tick();
    EXPECT_EQ(desk.seen().ignoreMouse, (std::vector<bool>{true, false, true}));
}

TEST_F(PollerFixture, DragIsAChangeOfItsOwn) {
    control.setWindowMode(WindowMode::Full);
    desk.setIslandPosition(ScreenPoint{0, 0});
    desk.movePointer(500, 500, true);
    desk.setCursor("left_ptr");
    poller.tick();
    desk.setCursor("dnd-move");
    poller.tick();  // no movement, but drag began
    const auto sent = cursorsTo("island");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["drag"], true);
}

TEST_F(PollerFixture, TheButtonIsAChangeOfItsOwnSoAReleaseIsAlwaysTold) {
    control.setWindowMode(WindowMode::Full);
    desk.setIslandPosition(ScreenPoint{0, 0});
    desk.movePointer(500, 500, true);
    poller.tick();
    desk.movePointer(500, 500, false);  // released without moving
    poller.tick();
    const auto sent = cursorsTo("island");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["button"], true);
    EXPECT_EQ(sent[1]["button"], false);
}

TEST_F(PollerFixture, WhileTheCatIsOutHisRectangleKeepsASmallMargin) {
    // A cat standing on a title bar at y 400: the bar just under his feet stays the user's.
    shared.setRects({{500, 354, 78, 49}});
    desk.movePointer(600 + 539, 410);  // 7 px under his rectangle
    poller.tick();
    EXPECT_FALSE(shared.ignoring()) << "in the panel the wide margin holds";

    control.setWindowMode(WindowMode::Full);
    desk.setIslandPosition(ScreenPoint{0, 0});
    desk.movePointer(539, 411);  // 8 px under it
    poller.tick();
    EXPECT_TRUE(shared.ignoring());
    desk.movePointer(539, 405);  // 2 px under it
    poller.tick();
    EXPECT_FALSE(shared.ignoring());
}

TEST_F(PollerFixture, AWindowMovedWhileTheCatIsOutIsToldToTheIsland) {
    const auto changes = [this] {
        int n = 0;
        for (const auto& d : events.deliveries()) n += d.event == "desktop-changed";
        return n;
    };
    desk.movePointer(700, 50);
    desk.moveAWindow();
    poller.tick();
    EXPECT_EQ(changes(), 0) << "only while he is out";

    control.setWindowMode(WindowMode::Full);
    desk.moveAWindow();
    poller.tick();
    poller.tick();
    EXPECT_EQ(changes(), 1);
    EXPECT_EQ(events.deliveriesTo("island").back().event, "desktop-changed");
}

TEST_F(PollerFixture, UnreadablePositionsSkipTheTickAndChangeNothing) {
    desk.movePointer(700, 50);
    desk.setIslandPosition(std::nullopt);
    poller.tick();
    desk.setIslandPosition(ScreenPoint{600, 0});
    desk.setPointer(std::nullopt);
    poller.tick();
    EXPECT_TRUE(events.deliveries().empty());
    EXPECT_TRUE(desk.seen().ignoreMouse.empty());
}

TEST_F(PollerFixture, MonitorChangesAreNoticedEveryThirtiethTick) {
    desk.movePointer(700, 50);
    for (int i = 0; i < 30; ++i) poller.tick();  // the first comparison only remembers
    EXPECT_EQ(screenChanges(), 0);

    desk.setMonitors({monitor("A", 0, 0, 1280, 1024)});
    for (int i = 0; i < 29; ++i) poller.tick();
    EXPECT_EQ(screenChanges(), 0);
    poller.tick();
    EXPECT_EQ(screenChanges(), 1);
    EXPECT_TRUE(events.deliveriesTo("settings").size() == cursorsTo("settings").size())
        << "only the island hears of it";

    desk.setMonitors({monitor("A", 0, 0, 1280, 1024, 2)});  // a new scale counts too
    for (int i = 0; i < 30; ++i) poller.tick();
    EXPECT_EQ(screenChanges(), 2);
    for (int i = 0; i < 30; ++i) poller.tick();
    EXPECT_EQ(screenChanges(), 2);
}

TEST(IslandShared, AStopEndsTheWaitEvenWhileActive) {
    IslandShared shared;
    std::stop_source stop;
    shared.setActive(true);
    EXPECT_TRUE(shared.waitUntilActive(stop.get_token()));
    stop.request_stop();
    EXPECT_FALSE(shared.waitUntilActive(stop.get_token()));
    shared.setActive(false);
    EXPECT_FALSE(shared.waitUntilActive(stop.get_token()));
}

TEST_F(PollerFixture, TheThreadTicksEverySixteenMillisecondsOnlyWhileActive) {
    GatedClock clock;
    CursorPoller threaded{shared, control, desk, events,
                          [&clock](std::chrono::milliseconds d) { clock.sleep(d); }};
    desk.movePointer(700, 50);
    threaded.start();
    EXPECT_EQ(clock.sleeps(), 0u) << "asleep until active";

    control.setWindowMode(WindowMode::Full);  // wakes it
    while (clock.sleeps() == 0) std::this_thread::yield();
    clock.tick();
    desk.movePointer(720, 50);
    clock.tick();
    EXPECT_EQ(cursorsTo("island").size(), 2u);
    EXPECT_TRUE(clock.allSleepsWere(std::chrono::milliseconds(16)));

    clock.release();
    threaded.stop();
}

TEST_F(PollerFixture, HalfASecondWithoutAChangeBeforeItMayRest) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool restsAfter;
    };
    const Case cases[] = {
        {"a still pointer", [] {}, true},
        {"a moving pointer", [this, x = 700.0]() mutable { desk.movePointer(x += 1, 50); }, false},
        {"a held button", [this] { desk.movePointer(650, 50, true); }, false},
        {"new rectangles",
         [this] {
             shared.setRects({{0, 0, 10, 10}});
         },
         false},
    };
    for (const auto& c : cases) {
        desk.movePointer(650, 50);
        for (int i = 0; i < 40; ++i) poller.tick();
        ASSERT_TRUE(poller.resting()) << c.what;
        for (int i = 0; i < CursorPoller::kRestAfterTicks; ++i) {
            c.change();
            poller.tick();
        }
        EXPECT_EQ(poller.resting(), c.restsAfter) << c.what;
    }
}

TEST_F(PollerFixture, ARestingPollerWakesForTheDeskAndTicksFastAgain) {
    constexpr std::size_t still = CursorPoller::kRestAfterTicks;
    GatedClock clock;
    CursorPoller threaded{shared, control, desk, events,
                          [&clock](std::chrono::milliseconds d) { clock.sleep(d); }};
    desk.watchPointer();
    desk.movePointer(700, 50);
    threaded.start();
    shared.setActive(true);
    while (clock.sleeps() == 0) std::this_thread::yield();
    // The first tick sends; thirty more without a change, and it rests on the desk.
    for (std::size_t i = 0; i < still; ++i) clock.tick();
    clock.pass();
    desk.awaitRests(1);
    EXPECT_EQ(clock.sleeps(), still + 1);
    EXPECT_EQ(cursorsTo("island").size(), 1u);

    // Nothing is read until the desk says something happened; then a tick at once, and the
    // 16 ms ticks again.
    desk.movePointer(760, 50);
    desk.endRest(PointerWait::Activity);
    while (clock.sleeps() == still + 1) std::this_thread::yield();
    EXPECT_EQ(cursorsTo("island").size(), 2u);
    EXPECT_EQ(cursorsTo("island").back(),
              (nlohmann::json{{"x", 160}, {"y", 50}, {"drag", false}, {"button", false}}));

    // Rests that end by their timeout count toward the monitor check as the ticks they stand for:
    // two ticks since the last check, then four rests of six make 26, the fifth passes 30.
    for (std::size_t i = 0; i + 1 < still; ++i) clock.tick();
    clock.pass();
    desk.awaitRests(2);
    desk.setMonitors({monitor("A", 0, 0, 1280, 1024)});
    for (int rest = 3; rest <= 6; ++rest) {
        desk.endRest(PointerWait::Timeout);
        desk.awaitRests(rest);
    }
    EXPECT_EQ(screenChanges(), 0);
    desk.endRest(PointerWait::Timeout);
    desk.awaitRests(7);
    EXPECT_EQ(screenChanges(), 1);
    EXPECT_EQ(clock.sleeps(), 2 * still + 1) << "still resting after the timeouts";

    clock.release();
    threaded.stop();  // ends the rest under way
    EXPECT_TRUE(clock.allSleepsWere(std::chrono::milliseconds(16)));
}

}  // namespace
}  // namespace purrloft
