/*
 * Reduces a list of media sessions to one reading, "nothing", "music" or "video", by scanning the
 * playing sessions in order, and tracks whether a reading differs from the last one. A video
 * session ends the scan at once; otherwise any playing session makes the reading music, titled
 * after the last such session.
 */
#include "media/media_reading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace purrloft {

namespace {

constexpr std::array<std::string_view, 10> kVideoApps = {
    "vlc",  "mpv",       "netflix", "zunevideo", "mediaplayer",
    "plex", "potplayer", "mpc-hc",  "disney",    "primevideo"};
constexpr std::array<std::string_view, 8> kBrowsers = {"chrome", "msedge",  "firefox", "brave",
                                                       "opera",  "vivaldi", "arc",     "chromium"};

template <std::size_t N>
bool containsAny(const std::string& id, const std::array<std::string_view, N>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view n) { return id.find(n) != std::string::npos; });
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Gives the title alone, or "title · artist"; with no title there is no track, even when an artist
// is known.
std::optional<std::string> trackOf(const MediaSession& s) {
    if (s.title.empty()) return std::nullopt;
    if (s.artist.empty()) return s.title;
    return s.title + " · " + s.artist;
}

}  // namespace

nlohmann::json MediaReading::toJson() const {
    return {{"playing", playing}, {"track", track ? nlohmann::json(*track) : nullptr}};
}

MediaReading classifyMedia(const std::vector<MediaSession>& sessions) {
    const MediaReading video{"video", std::nullopt};
    bool music = false;
    std::optional<std::string> track;
    for (const auto& s : sessions) {
        if (!s.playing) continue;
        const std::string id = lower(s.source);
        // Matching is by substring of the lower-cased source, so any identifier that contains a
        // listed name counts.
        if (s.type == PlaybackType::Video || containsAny(id, kVideoApps)) return video;
        // A playing browser counts as video unless its session names an album or reports itself as
        // music.
        if (containsAny(id, kBrowsers) && s.album.empty() && s.type != PlaybackType::Music) {
            return video;
        }
        music = true;
        track = trackOf(s);
    }
    if (music) return MediaReading{"music", track};
    return MediaReading{};
}

bool MediaChanges::changed(const MediaReading& reading) {
    if (last_ && *last_ == reading) return false;
    last_ = reading;
    return true;
}

}  // namespace purrloft
