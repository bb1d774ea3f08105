// The command table's argument decoding, every one of the 27 commands: the first byte picks the
// command, the rest is the call's JSON. A call answers or fails with a text naming the command;
// it never throws, and a refused call has no effect.

#include "commands/commands.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "album/album.h"
#include "fuzz_support.h"
#include "log/log.h"
#include "platform/fake_platform.h"
#include "store/store_file.h"

using namespace purrloft;
using json = nlohmann::json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const auto names = Commands::names();
    fuzz::check(names.size() == 27, "27 commands");
    const std::string_view name = names[data[0] % names.size()];
    const json args = json::parse(data + 1, data + size, nullptr, /*allow_exceptions=*/false);
    if (args.is_discarded()) return -1;  // not worth keeping in the corpus

    const auto& dir = fuzz::scratch();
    StoreFile store(dir / "zibbo.json");
    store.patch(json{{"kept", 1}});
    Album album(dir / "Album");
    Log log(dir / "zibbo.log");
    FakePlatform platform;
    RecordingEventSink events;
    Commands commands(CommandServices{store, album, log, platform, events, false});
    const std::string before = store.text();

    const CommandOutcome outcome = commands.dispatch(CommandContext{"island"}, name, args);
    if (!outcome.ok) {
        fuzz::check(outcome.error.find(std::string(name)) != std::string::npos,
                    "a refusal names its command");
        fuzz::check(store.text() == before, "a refused call changed the store");
        fuzz::check(events.deliveries().empty(), "a refused call sent an event");
        fuzz::check(platform.seen().calls.empty(), "a refused call reached the platform");
    } else {
        // Every answer goes back to the page as JSON text.
        (void)outcome.value.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir / "Album", ec);
    return 0;
}
