/*
 * Maps each command name a page sends to a member function and runs it against the shared
 * services. dispatch finds the row in the static table, wraps the arguments, and turns the
 * handler's JSON into a success. A decode error or any other exception becomes a failure, and only
 * the non-decode ones are logged. Handlers mostly forward to the platform, store or album and
 * answer null. Several of them broadcast events so that other windows follow the change.
 */
#include "commands/commands.h"

#include <array>

#include "album/album.h"
#include "app/identity.h"
#include "app/version.h"
#include "commands/decode.h"
#include "log/log.h"
#include "store/store_file.h"

namespace purrloft {

using json = nlohmann::json;

// One table row: the name a page sends and a pointer to the member that runs it. Every handler
// takes the caller's context and its arguments and returns the JSON reply.
struct Commands::Entry {
    std::string_view name;
    json (Commands::*run)(const CommandContext&, const Arguments&);
};

// The one table, in its order.
namespace {
using C = Commands;
}

std::span<const Commands::Entry> Commands::table() {
    // The array size must match the number of rows when a command is added or removed; it is 27
    // for 27 rows now.
    static const std::array<Entry, 27> table{{
        {"boot", &C::boot},
        {"set_window_mode", &C::setWindowMode},
        {"set_hit_rects", &C::setHitRects},
        {"reposition", &C::reposition},
        {"quit_app", &C::quitApp},
        {"open_url", &C::openUrl},
        {"set_autostart", &C::setAutostart},
        {"autostart_enabled", &C::autostartEnabled},
        {"list_screens", &C::listScreens},
        {"set_screen", &C::setScreen},
        {"island_call", &C::islandCall},
        {"publish_status", &C::publishStatus},
        {"log_error", &C::logError},
        {"keyboard_note", &C::keyboardNote},
        {"desktop_scan", &C::desktopScan},
        {"desktop_info", &C::desktopInfo},
        {"hide_window", &C::hideWindow},
        {"show_album", &C::showAlbum},
        {"show_settings", &C::showSettings},
        {"set_tray_state", &C::setTrayState},
        {"store_wipe", &C::storeWipe},
        {"store_patch", &C::storePatch},
        {"load_store", &C::loadStore},
        {"album_photo", &C::albumPhoto},
        {"album_save_photo", &C::albumSavePhoto},
        {"idle_seconds", &C::idleSeconds},
        {"set_window_shape", &C::setWindowShape},
    }};
    return table;
}

std::vector<std::string_view> Commands::names() {
    std::vector<std::string_view> out;
    for (const auto& e : table()) out.push_back(e.name);
    return out;
}

Commands::Commands(CommandServices services) : s_(services) {}

CommandOutcome Commands::dispatch(const CommandContext& ctx, std::string_view name,
                                  const json& args) {
    const Entry* e = nullptr;
    // The scan does not stop at a match, so if a name appeared twice the last row would win. Each
    // name appears once in the table.
    for (const auto& entry : table()) {
        if (entry.name == name) e = &entry;
    }
    // An unknown name fails without a log line. For example, "boo" is answered with "command boo
    // not found".
    if (!e) return CommandOutcome::failure("command " + std::string(name) + " not found");
    try {
        // Built inside the try, so anything the wrapper throws is turned into a failure as well.
        Arguments a(name, args);
        return CommandOutcome::success((this->*(e->run))(ctx, a));
    } catch (const DecodeError& err) {
        return CommandOutcome::failure(err.what());
    } catch (const std::exception& err) {
        s_.log.append("panic: command " + std::string(name) + ": " + err.what());
        return CommandOutcome::failure("command " + std::string(name) + " failed: " + err.what());
    }
}

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The fields the pages read at start. autostarted is the flag the services were constructed with.
json Commands::boot(const CommandContext&, const Arguments&) {
    return json{{"version", std::string(appVersion())},
                {"cursorPoll", true},
                {"autostarted", s_.autostarted}};
}

json Commands::setWindowMode(const CommandContext&, const Arguments& a) {
    s_.platform.setWindowMode(a.windowMode("mode"));
    return nullptr;
}

json Commands::setHitRects(const CommandContext&, const Arguments& a) {
    s_.platform.setHitRects(a.rects("rects"));
    return nullptr;
}

json Commands::setWindowShape(const CommandContext&, const Arguments& a) {
    // Unlike set_hit_rects, this returns the platform's answer to the page.
    return s_.platform.setWindowShape(a.rects("rects"));
}

json Commands::reposition(const CommandContext&, const Arguments&) {
    s_.platform.reposition();
    return nullptr;
}

json Commands::quitApp(const CommandContext&, const Arguments&) {
    // Written now, and again by the shell after its hand-over to the island page.
    s_.store.save();
    s_.platform.quit();
    return nullptr;
}

json Commands::openUrl(const CommandContext&, const Arguments& a) {
    std::string url = a.text("url");
    // Any other address is dropped silently, and the page still gets null rather than a failure.
    if (isWebAddress(url)) s_.platform.openUrl(url);
    return nullptr;
}

json Commands::setAutostart(const CommandContext&, const Arguments& a) {
    return s_.platform.setAutostart(a.boolean("on"));
}

json Commands::autostartEnabled(const CommandContext&, const Arguments&) {
    return s_.platform.autostartEnabled();
}

json Commands::listScreens(const CommandContext&, const Arguments&) {
    json out = json::array();
    for (const auto& s : s_.platform.listScreens()) {
        out.push_back(json{
            {"name", s.name}, {"width", s.width}, {"height", s.height}, {"primary", s.primary}});
    }
    return out;
}

json Commands::setScreen(const CommandContext&, const Arguments& a) {
    s_.platform.setScreen(a.text("name"));
    // Only the island is told, after the platform has moved to the named screen.
    s_.events.emitTo(kIsland, "screen-changed", nullptr);
    return nullptr;
}

json Commands::islandCall(const CommandContext&, const Arguments& a) {
    std::string method = a.text("method");
    json args = a.anyOrNull("args");
    // The Host only relays here: the island receives the method as an event, and the caller gets
    // null without waiting for the island.
    s_.events.emitTo(kIsland, "island-call", json{{"method", method}, {"args", args}});
    return nullptr;
}

json Commands::publishStatus(const CommandContext&, const Arguments& a) {
    json status = a.any("status");
    // Relayed to the settings and album windows only, never to the island.
    s_.events.emitTo(kSettings, "island-status", status);
    s_.events.emitTo(kAlbum, "island-status", status);
    return nullptr;
}

json Commands::logError(const CommandContext& ctx, const Arguments& a) {
    std::string message = a.text("message");
    // Thrown as a DecodeError, so the refusal reaches the caller without a panic line in the log.
    // The message is read first, so a missing message is reported before a foreign caller is.
    if (!isWindowLabel(ctx.label)) {
        throw DecodeError(
            "command log_error: the calling web view is not one of the Host's windows");
    }
    // The first 2000 scalar values; Log::append keeps control characters off the line.
    s_.log.append(ctx.label + ": " + firstChars(message, 2000));
    return nullptr;
}

json Commands::keyboardNote(const CommandContext&, const Arguments& a) {
    std::string name = a.text("name");
    std::string text = a.text("text");
    s_.platform.keyboardNote(name, text);
    return nullptr;
}

json Commands::desktopScan(const CommandContext&, const Arguments&) {
    DesktopScan scan = s_.platform.desktopScan();
    json windows = json::array();
    for (const auto& w : scan.windows) {
        windows.push_back(
            json{{"id", w.id}, {"pid", w.pid}, {"x", w.x}, {"y", w.y}, {"w", w.w}, {"h", w.h}});
    }
    return json{{"windows", windows}, {"foreground", scan.foreground}};
}

json Commands::desktopInfo(const CommandContext&, const Arguments&) {
    auto info = s_.platform.desktopInfo();
    if (!info) return nullptr;
    return json{
        {"width", info->width},
        {"height", info->height},
        {"scale", info->scale},
        {"work",
         {{"x", info->work.x}, {"y", info->work.y}, {"w", info->work.w}, {"h", info->work.h}}}};
}

json Commands::hideWindow(const CommandContext& ctx, const Arguments&) {
    // The window hidden is always the caller's own; the arguments name no target.
    s_.platform.hideWindow(ctx.label);
    return nullptr;
}

json Commands::showPanel(const std::string& label, const std::optional<std::string>& tab) {
    // The event goes out only when the platform reports that it showed the window. tab is null
    // when none was asked for.
    if (s_.platform.showPanelWindow(label, tab)) {
        // Every window hears it; the window shown is named, so that each page can tell its own
        // showing from another's.
        s_.events.emitAll("window-shown",
                          json{{"window", label}, {"tab", tab ? json(*tab) : json(nullptr)}});
    }
    return nullptr;
}

json Commands::showAlbum(const CommandContext&, const Arguments&) {
    // The album is shown with no tab; only settings reads one from the arguments.
    return showPanel(std::string(kAlbum), std::nullopt);
}

json Commands::showSettings(const CommandContext&, const Arguments& a) {
    return showPanel(std::string(kSettings), a.optionalText("tab"));
}

json Commands::setTrayState(const CommandContext&, const Arguments& a) {
    s_.platform.setTrayState(a.trayState("state"));
    return nullptr;
}

json Commands::storeWipe(const CommandContext& ctx, const Arguments&) {
    // The lambda handed to wipe removes the album folder. It also sends every window but the
    // caller an empty patch marked wiped, so other pages learn their data is gone.
    s_.store.wipe([&] {
        s_.album.removeFolder();
        s_.events.emitAllExcept(ctx.label, "store-patch",
                                json{{"entries", json::object()}, {"wiped", true}});
    });
    return nullptr;
}

json Commands::storePatch(const CommandContext& ctx, const Arguments& a) {
    const json& entries = a.object("entries");
    s_.store.patch(entries, [&] {
        // The entries the caller sent are forwarded unchanged, so other windows apply the same
        // patch. The caller is skipped.
        s_.events.emitAllExcept(ctx.label, "store-patch",
                                json{{"entries", entries}, {"wiped", false}});
    });
    return nullptr;
}

json Commands::loadStore(const CommandContext&, const Arguments&) { return s_.store.text(); }

json Commands::albumPhoto(const CommandContext&, const Arguments& a) {
    auto b64 = s_.album.photo(a.text("name"));
    // A photo the album cannot give back is answered with null rather than a failure.
    return b64 ? json(std::move(*b64)) : json(nullptr);
}

json Commands::albumSavePhoto(const CommandContext&, const Arguments& a) {
    std::string name = a.text("name");
    std::string data = a.text("data");
    // The album's answer to the save goes back to the page unchanged.
    return s_.album.savePhoto(name, data);
}

json Commands::idleSeconds(const CommandContext&, const Arguments&) {
    return s_.platform.idleSeconds();
}

}  // namespace purrloft
