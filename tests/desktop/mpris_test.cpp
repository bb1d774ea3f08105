// The media reader and watcher against fake MPRIS players on a private session bus.

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "environment.h"
#include "fake_player.h"
#include "media/mpris_watcher.h"
#include "platform/fake_platform.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;
using namespace std::chrono_literals;
using Track = FakePlayer::Track;

// A default reading, what the reader gives when no player counts; kVideo is the "video" kind with
// no track text.
const MediaReading kNothing{};
const MediaReading kVideo{"video", std::nullopt};

// SetUp runs before each test, so every test has its own private session bus and sees only the
// fake players it starts itself.
struct MprisTest : ::testing::Test {
    void SetUp() override { usePrivateSessionBus(); }
};

// The reader needs no fresh construction to see players that appear, change or stop: each read()
// sees the bus as it is then.
TEST_F(MprisTest, ReadsWhatThePlayersPlay) {
    MprisReader reader(1000ms);
    EXPECT_EQ(reader.read(), kNothing);

    FakePlayer music("rhythmbox", "rhythmbox", Track{"Playing", "Song", {"Ann", "Bob"}, "LP"});
    // The text is the title, then " · ", then the artists joined with ", "; the album "LP" does
    // not appear in it.
    EXPECT_EQ(reader.read(), (MediaReading{"music", "Song · Ann, Bob"}));

    music.set(Track{"Paused", "Song", {"Ann"}, ""});
    // A paused player counts as nothing, even though it still holds a track.
    EXPECT_EQ(reader.read(), kNothing);

    // A browser without an album is watching a video; with one, it plays music.
    FakePlayer browser("firefox.instance_1_23", "firefox", Track{"Playing", "Clip", {}, ""});
    EXPECT_EQ(reader.read(), kVideo);
    browser.set(Track{"Playing", "Tune", {}, "Album"});
    EXPECT_EQ(reader.read(), (MediaReading{"music", "Tune"}));
}

TEST_F(MprisTest, AVideoPlayerCountsAsVideoWhateverItPlays) {
    MprisReader reader(1000ms);
    FakePlayer music("rhythmbox", "rhythmbox", Track{"Playing", "Song", {"Ann"}, "LP"});
    FakePlayer vlc("vlc", "vlc", Track{"Playing", "Song", {"Ann"}, "LP"});
    // Both players are playing, and the reading is video rather than music: the vlc player wins
    // over rhythmbox.
    EXPECT_EQ(reader.read(), kVideo);
}

// The 200ms passed to the reader is its time-out; the frozen player never answers, so read() gives
// up and reports nothing instead of waiting on it.
TEST_F(MprisTest, AHungPlayerGivesNothingAfterTheTimeOut) {
    MprisReader reader(200ms);
    FakePlayer music("rhythmbox", "rhythmbox", Track{"Playing", "Song", {}, ""});
    EXPECT_EQ(reader.read(), (MediaReading{"music", "Song"}));
    music.freeze();
    EXPECT_EQ(reader.read(), kNothing);
}

TEST(Mpris, WithoutASessionBusReadsNothing) {
    // The address is saved and put back afterwards, so later tests in the same process still find
    // the bus they had.
    const char* was = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    MprisReader reader(200ms);
    EXPECT_EQ(reader.read(), kNothing);
    if (saved) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1);
    } else {
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}

TEST_F(MprisTest, TheWatcherSendsTheFirstReadingAndThenOnlyChanges) {
    RecordingEventSink events({"island"});
    // Collects the payloads delivered so far, and checks on the way that each delivery was a
    // "media" event.
    auto media = [&] {
        std::vector<nlohmann::json> out;
        for (const auto& d : events.deliveries()) {
            EXPECT_EQ(d.event, "media");
            out.push_back(d.payload);
        }
        return out;
    };
    const auto nothing = nlohmann::json::parse(R"({"playing":"nothing","track":null})");
    const auto song = nlohmann::json::parse(R"({"playing":"music","track":"Song · Ann"})");

    std::optional<FakePlayer> player;
    {
        MprisWatcher watcher(events, 20ms);
        // The first reading is sent even though it is nothing, since nothing has been sent before
        // it.
        ASSERT_TRUE(waitUntil([&] { return media().size() == 1; }));
        EXPECT_EQ(media()[0], nothing);

        player.emplace("rhythmbox", "rhythmbox", Track{"Playing", "Song", {"Ann"}, ""});
        ASSERT_TRUE(waitUntil([&] { return media().size() == 2; }));
        EXPECT_EQ(media()[1], song);

        // Many periods with nothing new send nothing.
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(media().size(), 2u);

        // Dropping the player takes it off the bus, so the next reading goes back to nothing and
        // counts as a change.
        player.reset();
        ASSERT_TRUE(waitUntil([&] { return media().size() == 3; }));
        EXPECT_EQ(media()[2], nothing);
    }
    // Stopped with the watcher: nothing more arrives.
    const auto sent = media().size();
    // 60ms is three 20ms periods: enough for a reading to arrive if the watcher had kept running.
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(media().size(), sent);
}

}  // namespace
}  // namespace purrloft
