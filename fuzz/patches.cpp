// The patch path: a stream of patches (one JSON object a line), deletes ("-" and a key) and raw
// texts set as values ("=" and bytes, which need not be UTF-8). After every step the store must
// answer valid compact JSON of one object, and a save either writes exactly that text or leaves
// the previous file.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "store/store_file.h"

using namespace purrloft;
using json = nlohmann::json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = fuzz::freshFolder("patches");
    StoreFile store(dir / "zibbo.json");

    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.starts_with('-')) {
            store.patch(json{{std::string(line.substr(1)), nullptr}});
        } else if (line.starts_with('=')) {
            store.patch(json{{"raw", std::string(line.substr(1))}});
        } else {
            const json patch = json::parse(line, nullptr, /*allow_exceptions=*/false);
            if (patch.is_discarded() || !patch.is_object()) continue;
            store.patch(patch);
        }
        const std::string text = store.text();
        const json back = json::parse(text, nullptr, /*allow_exceptions=*/false);
        fuzz::check(!back.is_discarded() && back.is_object(), "the store answers one object");
        fuzz::check(back.dump() == text, "the answer is compact with keys in byte order");

        const std::string before = fuzz::slurp(dir / "zibbo.json");
        if (store.save()) {
            fuzz::check(fuzz::slurp(dir / "zibbo.json") == text, "a save writes the store's text");
        } else {
            fuzz::check(fuzz::slurp(dir / "zibbo.json") == before,
                        "a failed save keeps the old file");
        }
    }
    return 0;
}
