// The store file at start-up: whatever bytes stand in "zibbo.json", the load either takes a JSON
// object (and answers it back byte for byte in compact form) or keeps the file aside untouched
// and starts empty. Nothing is lost and nothing but an object is ever loaded.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz_support.h"
#include "store/store_file.h"

using namespace purrloft;
using json = nlohmann::json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = fuzz::freshFolder("store");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(dir / "zibbo.json", std::ios::binary) << bytes;

    StoreFile store(dir / "zibbo.json");
    const auto outcome = store.load();
    const json parsed = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    const bool isObject = !parsed.is_discarded() && parsed.is_object();
    fuzz::check(store.dirty() == false, "a load leaves the store clean");
    if (outcome == StoreFile::LoadOutcome::Loaded) {
        fuzz::check(isObject, "only an object is loaded");
        fuzz::check(store.text() == StoreFile::compact(parsed), "the loaded store answers itself");
        fuzz::check(fuzz::slurp(dir / "zibbo.json") == bytes, "a loaded file stays as it was");
    } else {
        fuzz::check(outcome == StoreFile::LoadOutcome::Quarantined,
                    "the damaged file is kept aside");
        fuzz::check(!isObject, "an object was set aside");
        fuzz::check(store.text() == "{}", "a damaged store starts empty");
        fuzz::check(!std::filesystem::exists(dir / "zibbo.json"), "the damaged file was moved");
        fuzz::check(fuzz::slurp(store.quarantinedTo()) == bytes,
                    "the kept file is the damaged one");
    }
    return 0;
}
