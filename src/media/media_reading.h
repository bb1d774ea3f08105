#pragma once

// What the user is playing, reduced to the three readings the pages know, and the rule that sends
// a reading only when it changed.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace purrloft {

enum class PlaybackType { Unknown, Music, Video, Image };

// One media session as the watcher read it.
struct MediaSession {
    std::string source;  // the player's identifier (lower-cased by the classifier)
    bool playing = false;
    PlaybackType type = PlaybackType::Unknown;
    std::string title, artist, album;  // empty when not reported
};

struct MediaReading {
    std::string playing = "nothing";   // "nothing", "music" or "video"
    std::optional<std::string> track;  // only for "music"
    bool operator==(const MediaReading&) const = default;

    nlohmann::json toJson() const;
};

// The reading for the sessions in the system's order.
MediaReading classifyMedia(const std::vector<MediaSession>& sessions);

// Remembers the last reading sent; the first reading always counts as a change.
class MediaChanges {
  public:
    bool changed(const MediaReading& reading);

  private:
    std::optional<MediaReading> last_;
};

}  // namespace purrloft
