#pragma once

// The embedded pages: one Brotli stream per file, all in one blob, indexed by path. The
// definitions are generated at build time from the web build's output (see pack.cpp).

#include <cstdint>
#include <span>

namespace purrloft {

struct AssetEntry {
    const char* path;      // "/index.html", "/assets/...", "/sounds/...", "/icon.png"
    std::uint32_t offset;  // of its compressed bytes in the blob
    std::uint32_t size;    // compressed
    std::uint32_t rawSize;
};

// Sorted by path (byte order).
std::span<const AssetEntry> assetEntries();
const unsigned char* assetBlob();

}  // namespace purrloft
