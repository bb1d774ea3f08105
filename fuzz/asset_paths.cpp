// The embedded pages' lookup: any path the web view asks for is either exactly one of the
// packed paths, served whole with its type, or nothing; never a file outside the table.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "assets/assets.h"
#include "fuzz_support.h"

using namespace purrloft;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    static const auto known = assetPaths();
    const bool listed = std::find(known.begin(), known.end(), path) != known.end();
    const auto asset = findAsset(path);
    fuzz::check(asset.has_value() == listed, "served exactly the packed paths");
    if (asset) {
        fuzz::check(asset->mimeType == mimeTypeFor(path), "the type follows the path");
        fuzz::check(asset->isPage == path.ends_with(".html"), "pages are the HTML files");
    }
    (void)mimeTypeFor(path);
    return 0;
}
