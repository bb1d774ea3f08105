// The embedded pages: exactly the web build's served files, each decompressing to its bytes on
// disk, with its MIME type; every other path is a 404; the policy lets the pages reach the
// weather services and nothing else.

#include "assets/assets.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;

// A macro holding the source tree's path; its "dist" folder is the web build compared against the
// embedded table.
const fs::path kRoot = PURRLOFT_SOURCE_DIR;

// Collects the regular files under dist that count as served, as "/"-rooted paths, and sorts them.
// assetPaths() must list exactly these in the same sorted order. Each embedded body must equal the
// file's bytes on disk.
TEST(Assets, EveryServedFileOfTheWebBuildIsEmbeddedWhole) {
    std::vector<std::string> onDisk;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / "dist")) {
        if (!e.is_regular_file()) continue;
        // generic_string uses "/" separators on every platform, so the paths take the same form as
        // request paths.
        const std::string path = "/" + fs::relative(e.path(), kRoot / "dist").generic_string();
        if (path.starts_with("/assets/") || path.starts_with("/sounds/") || path == "/icon.png" ||
            path == "/index.html" || path == "/settings.html" || path == "/album.html") {
            onDisk.push_back(path);
        }
    }
    std::sort(onDisk.begin(), onDisk.end());
    const auto paths = assetPaths();
    const std::vector<std::string> embedded(paths.begin(), paths.end());
    ASSERT_EQ(embedded, onDisk);
    for (const auto& path : onDisk) {
        auto asset = findAsset(path);
        ASSERT_TRUE(asset) << path;
        // substr(1) drops the leading "/". Joining an absolute path would replace dist instead of
        // extending it.
        EXPECT_EQ(asset->body, slurp(kRoot / "dist" / path.substr(1))) << path;
    }
    EXPECT_TRUE(findAsset("/index.html")->isPage);
    EXPECT_FALSE(findAsset("/icon.png")->isPage);
}

// Lookup is by exact path. There is no case folding, no handling of "." or "..", doubled or
// trailing slashes, or queries, no default page for "/", and a leading "/" is required.
TEST(Assets, AnyOtherPathIsNotFound) {
    for (const char* path : {"/", "", "index.html", "/index.htm", "/INDEX.HTML", "/index.html/",
                             "/sounds/", "/assets", "/assets/../index.html", "/./index.html",
                             "//index.html", "/index.html?x=1", "/vite.svg"}) {
        EXPECT_FALSE(findAsset(path).has_value()) << path;
    }
}

TEST(Assets, MimeTypesByExtension) {
    struct Case {
        const char* path;
        const char* type;
    };
    const Case cases[] = {
        {"/index.html", "text/html; charset=utf-8"},
        {"/assets/index-1.js", "text/javascript; charset=utf-8"},
        {"/assets/page-2.css", "text/css; charset=utf-8"},
        {"/sounds/cat-mew-1.wav", "audio/wav"},
        {"/icon.png", "image/png"},
        {"/assets/hand.woff2", "font/woff2"},
        {"/assets/thing.bin", "application/octet-stream"},
    };
    // The type is chosen by extension; an unknown one such as ".bin" falls back to
    // application/octet-stream. The text types carry charset=utf-8.
    for (const auto& c : cases) EXPECT_EQ(mimeTypeFor(c.path), c.type) << c.path;
}

// Besides the fixed start and end, the connect-src directive is rebuilt from endpoints.json:
// "connect-src 'self'" then each origin in the object's iteration order. nlohmann::json iterates
// keys in sorted order by default, so the policy must list the origins in key order, followed by
// ";".
TEST(Assets, ThePolicyConnectsToItselfAndTheWeatherServicesOnly) {
    const std::string policy(contentSecurityPolicy());
    EXPECT_TRUE(policy.starts_with(
        "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
        "img-src 'self' data: blob:; media-src 'self' blob:; connect-src 'self' "))
        << policy;
    EXPECT_TRUE(policy.ends_with("; font-src 'self'")) << policy;
    const auto endpoints =
        nlohmann::json::parse(slurp(kRoot / "web" / "shared" / "sky" / "endpoints.json"));
    std::string connect = "connect-src 'self'";
    for (const auto& [key, origin] : endpoints.items()) connect += " " + origin.get<std::string>();
    EXPECT_NE(policy.find(connect + ";"), std::string::npos) << policy;
}

}  // namespace
}  // namespace purrloft
