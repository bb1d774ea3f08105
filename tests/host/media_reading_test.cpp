// The media classifier over session lists, and the rule that sends only changes.

#include "media/media_reading.h"

#include <gtest/gtest.h>

namespace purrloft {
namespace {

// Builds a playing session. The title, artist and album default to empty and the type to Unknown.
MediaSession playing(std::string source, std::string title = "", std::string artist = "",
                     std::string album = "", PlaybackType type = PlaybackType::Unknown) {
    return MediaSession{std::move(source), true, type, std::move(title), std::move(artist),
                        std::move(album)};
}

MediaSession paused(std::string source) {
    // Only the playing flag differs from a playing session with a title and artist.
    MediaSession s = playing(std::move(source), "Song", "Band");
    s.playing = false;
    return s;
}

// The default reading is the "nothing" state with a null track, as WireForm checks. kVideo never
// carries a track.
const MediaReading kNothing{};
const MediaReading kVideo{"video", std::nullopt};
MediaReading music(std::optional<std::string> track) { return MediaReading{"music", track}; }

struct ClassifyCase {
    const char* name;
    std::vector<MediaSession> sessions;
    MediaReading expected;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const ClassifyCase& c) { return os << c.name; }

class Classify : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(Classify, GivesTheReading) {
    EXPECT_EQ(classifyMedia(GetParam().sessions), GetParam().expected);
}

// The track is "title · artist", or the title alone, and there is no track without a title. Paused
// sessions are ignored. Firefox and Chromium sources read as video unless an album is given. A
// reported Music type wins for a browser, while a Video type wins even for rhythmbox. VLC stays
// video even with an album. Any playing video beats music in either order. Among music players the
// later session decides, even when it has no title.
INSTANTIATE_TEST_SUITE_P(
    Sessions, Classify,
    ::testing::Values(
        ClassifyCase{"none", {}, kNothing},
        ClassifyCase{"musicWithArtist",
                     {playing("rhythmbox rhythmbox", "Song", "Band")},
                     music("Song · Band")},
        ClassifyCase{"musicWithoutArtist", {playing("rhythmbox", "Song")}, music("Song")},
        ClassifyCase{"musicWithoutTitle", {playing("rhythmbox", "", "Band")}, music(std::nullopt)},
        ClassifyCase{"paused", {paused("rhythmbox")}, kNothing},
        ClassifyCase{
            "browserWithoutAlbum", {playing("firefox.instance_1_2 firefox", "Clip")}, kVideo},
        ClassifyCase{"browserWithAlbum",
                     {playing("firefox.instance_1_2 firefox", "Song", "Band", "LP")},
                     music("Song · Band")},
        ClassifyCase{
            "chromiumWithoutAlbum", {playing("chromium.instance9 chromium", "Clip")}, kVideo},
        ClassifyCase{"browserReportingMusic",
                     {playing("brave", "Song", "", "", PlaybackType::Music)},
                     music("Song")},
        ClassifyCase{
            "videoTypeWins", {playing("rhythmbox", "Film", "", "", PlaybackType::Video)}, kVideo},
        ClassifyCase{"videoAppPlayingAudio", {playing("VLC vlc", "Song", "Band", "LP")}, kVideo},
        ClassifyCase{"musicThenVideo", {playing("rhythmbox", "Song"), playing("mpv")}, kVideo},
        ClassifyCase{"videoThenMusic", {playing("mpv"), playing("rhythmbox", "Song")}, kVideo},
        ClassifyCase{"twoMusicPlayersLaterWins",
                     {playing("rhythmbox", "First"), playing("spotify", "Second", "Band")},
                     music("Second · Band")},
        ClassifyCase{"laterWithoutTitleClearsTrack",
                     {playing("rhythmbox", "First"), playing("spotify")},
                     music(std::nullopt)},
        ClassifyCase{
            "pausedVideoIgnored", {paused("vlc"), playing("rhythmbox", "Song")}, music("Song")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MediaReading, WireForm) {
    // The wire form has a playing state and a track that is a string or null.
    EXPECT_EQ(music("Song · Band").toJson(),
              nlohmann::json::parse(R"({"playing":"music","track":"Song · Band"})"));
    EXPECT_EQ(kNothing.toJson(), nlohmann::json::parse(R"({"playing":"nothing","track":null})"));
}

TEST(MediaChanges, SendsTheFirstReadingThenOnlyChanges) {
    MediaChanges changes;
    // The first reading always counts as a change, even the empty one.
    EXPECT_TRUE(changes.changed(kNothing));
    EXPECT_FALSE(changes.changed(kNothing));
    // The kind changing from nothing to music is a change even with no track. Gaining, changing or
    // losing a track is also a change.
    EXPECT_TRUE(changes.changed(music(std::nullopt)));
    EXPECT_TRUE(changes.changed(music("A")));  // a track where there was none
    EXPECT_FALSE(changes.changed(music("A")));
    EXPECT_TRUE(changes.changed(music("B")));
    EXPECT_TRUE(changes.changed(music(std::nullopt)));
    EXPECT_TRUE(changes.changed(kVideo));
}

}  // namespace
}  // namespace purrloft
