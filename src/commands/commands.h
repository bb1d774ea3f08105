#pragma once

// The command table: the 27 commands the pages call, each decoding its arguments, doing
// its work through the store, the album, the log, the platform and the event sink, and answering
// one JSON value. Dispatch is thread-safe: commands from the three windows may run concurrently.
// (To apply each window's calls in the order it made them, run them through CommandRunner.)

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event_sink.h"
#include "platform/platform.h"

namespace purrloft {

class StoreFile;
class Album;
class Log;
class Arguments;

// Who is calling: the label of the window whose web view sent the command ("island", "settings",
// "album"; empty or anything else when the shell cannot name one).
struct CommandContext {
    std::string label;
};

// A command's answer: a JSON value, or the shell's error text when the arguments were malformed
// (the page then sees a rejected call).
struct CommandOutcome {
    bool ok = true;
    nlohmann::json value;
    std::string error;

    static CommandOutcome success(nlohmann::json v) { return {true, std::move(v), {}}; }
    static CommandOutcome failure(std::string e) { return {false, nullptr, std::move(e)}; }
};

// Everything the commands work on. All references must outlive the Commands object.
struct CommandServices {
    StoreFile& store;
    Album& album;
    Log& log;
    Platform& platform;
    EventSink& events;
    bool autostarted = false;  // one of the process's arguments was "--autostart"
};

class Commands {
  public:
    using json = nlohmann::json;

    explicit Commands(CommandServices services);

    // Runs one command. Unknown names and malformed arguments fail; the command then has had no
    // effect. An exception escaping a command (a bug) is logged as "panic: ..." and fails the call.
    CommandOutcome dispatch(const CommandContext& ctx, std::string_view name, const json& args);

    // The 26 command names, in the order's table.
    static std::vector<std::string_view> names();

  private:
    struct Entry;
    static std::span<const Entry> table();

    json boot(const CommandContext&, const Arguments&);
    json setWindowMode(const CommandContext&, const Arguments&);
    json setHitRects(const CommandContext&, const Arguments&);
    json setWindowShape(const CommandContext&, const Arguments&);
    json reposition(const CommandContext&, const Arguments&);
    json quitApp(const CommandContext&, const Arguments&);
    json openUrl(const CommandContext&, const Arguments&);
    json setAutostart(const CommandContext&, const Arguments&);
    json autostartEnabled(const CommandContext&, const Arguments&);
    json listScreens(const CommandContext&, const Arguments&);
    json setScreen(const CommandContext&, const Arguments&);
    json islandCall(const CommandContext&, const Arguments&);
    json publishStatus(const CommandContext&, const Arguments&);
    json logError(const CommandContext&, const Arguments&);
    json keyboardNote(const CommandContext&, const Arguments&);
    json desktopScan(const CommandContext&, const Arguments&);
    json desktopInfo(const CommandContext&, const Arguments&);
    json hideWindow(const CommandContext&, const Arguments&);
    json showAlbum(const CommandContext&, const Arguments&);
    json showSettings(const CommandContext&, const Arguments&);
    json setTrayState(const CommandContext&, const Arguments&);
    json storeWipe(const CommandContext&, const Arguments&);
    json storePatch(const CommandContext&, const Arguments&);
    json loadStore(const CommandContext&, const Arguments&);
    json albumPhoto(const CommandContext&, const Arguments&);
    json albumSavePhoto(const CommandContext&, const Arguments&);
    json idleSeconds(const CommandContext&, const Arguments&);

    json showPanel(const std::string& label, const std::optional<std::string>& tab);

    CommandServices s_;
};

// The web-address rule of open_url: the address begins exactly with "http://" or
// "https://" (lower case).
bool isWebAddress(std::string_view url);

}  // namespace purrloft
