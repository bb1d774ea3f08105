#pragma once

// The pages as the Host serves them: exact paths of the embedded table only, with their MIME types
// and, for HTML, the content security policy.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purrloft {

struct ServedAsset {
    std::string body;
    std::string_view mimeType;
    bool isPage = false;  // HTML: served with the content security policy
};

// The file at exactly this path, decompressed; nothing for any other path (a 404).
std::optional<ServedAsset> findAsset(std::string_view path);

std::vector<std::string_view> assetPaths();

// By extension; "application/octet-stream" for unknown ones.
std::string_view mimeTypeFor(std::string_view path);

// The policy sent with every page: its own files only, inline styles, data and blob images and
// media, and fetches to itself and the weather services.
std::string_view contentSecurityPolicy();

}  // namespace purrloft
