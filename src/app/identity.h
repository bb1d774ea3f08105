/*
 * Fixed names the rest of the program compares against: application identifiers, the
 * start-at-login flag and the three window labels.
 */
#pragma once

// The application's fixed identity.

#include <string_view>

namespace purrloft {

inline constexpr std::string_view kAppId = "dev.quillfern.zibbo";
inline constexpr std::string_view kProductName = "Purrloft";
inline constexpr std::string_view kAutostartFlag = "--autostart";

// The three window labels.
inline constexpr std::string_view kIsland = "island";
inline constexpr std::string_view kSettings = "settings";
inline constexpr std::string_view kAlbum = "album";

// True only for the three labels above; log_error uses it to refuse callers that are not one of
// the Host's windows.
inline bool isWindowLabel(std::string_view label) {
    return label == kIsland || label == kSettings || label == kAlbum;
}

}  // namespace purrloft
