/*
 * Serves the embedded pages. entryFor binary-searches the path-sorted table. findAsset
 * decompresses that entry's Brotli stream into a new string and tags it with a MIME type and
 * whether it is HTML. Lookups are exact, so any path not in the table yields nothing.
 */
#include "assets/assets.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "assets/asset_table.h"
#include "assets/csp.h"

namespace purrloft {

namespace {

const AssetEntry* entryFor(std::string_view path) {
    auto entries = assetEntries();
    // lower_bound depends on the table's byte-order sort. The equality check after it rejects a
    // near neighbour, so "/index" does not match "/index.html".
    auto it = std::lower_bound(
        entries.begin(), entries.end(), path,
        [](const AssetEntry& e, std::string_view p) { return std::string_view(e.path) < p; });
    if (it == entries.end() || std::string_view(it->path) != path) return nullptr;
    return &*it;
}

}  // namespace

std::optional<ServedAsset> findAsset(std::string_view path) {
    const AssetEntry* e = entryFor(path);
    if (!e) return std::nullopt;
    ServedAsset out;
    // The buffer is sized from the recorded raw size. A stream that fails to decode, or decodes to
    // any other length, is treated as not found rather than served cut short.
    out.body.resize(e->rawSize);
    size_t decoded = out.body.size();
    const auto result = BrotliDecoderDecompress(e->size, assetBlob() + e->offset, &decoded,
                                                reinterpret_cast<std::uint8_t*>(out.body.data()));
    if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != e->rawSize) return std::nullopt;
    out.mimeType = mimeTypeFor(path);
    out.isPage = path.ends_with(".html");
    return out;
}

std::vector<std::string_view> assetPaths() {
    std::vector<std::string_view> out;
    for (const auto& e : assetEntries()) out.emplace_back(e.path);
    return out;
}

std::string_view mimeTypeFor(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kTypes{{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".svg", "image/svg+xml"},
        {".webp", "image/webp"},
        {".wav", "audio/wav"},
        {".mp3", "audio/mpeg"},
        {".ogg", "audio/ogg"},
        {".woff2", "font/woff2"},
        {".woff", "font/woff"},
        {".md", "text/markdown; charset=utf-8"},
    }};
    // The first suffix in table order that ends the path wins. A path ending in none of them, or
    // one with no extension at all, gets octet-stream.
    for (const auto& [ext, type] : kTypes) {
        if (path.ends_with(ext)) return type;
    }
    return "application/octet-stream";
}

std::string_view contentSecurityPolicy() { return kContentSecurityPolicy; }

}  // namespace purrloft
