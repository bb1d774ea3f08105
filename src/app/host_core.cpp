#include "app/host_core.h"

#include <optional>
#include <set>
#include <string>

#include "app/identity.h"

namespace purrloft {

namespace {

// The store key of the album's pages (the island writes it).
constexpr std::string_view kAlbumEntriesKey = "album.v1";

// The photo names the stored album pages hold, or nullopt when the stored album is not a list
// (then it cannot be told which photos are in use). No album at all names none.
std::optional<std::set<std::string>> namedPhotos(const std::optional<StoreFile::json>& album) {
    std::set<std::string> names;
    if (!album) return names;
    if (!album->is_array()) return std::nullopt;
    for (const auto& entry : *album) {
        if (!entry.is_object()) continue;
        auto photos = entry.find("photos");
        if (photos == entry.end() || !photos->is_array()) continue;
        for (const auto& name : *photos) {
            if (name.is_string()) names.insert(name.get<std::string>());
        }
    }
    return names;
}

}  // namespace

bool hasAutostartFlag(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::string_view(argv[i]) == kAutostartFlag) return true;
    }
    return false;
}

HostCore::HostCore(Paths paths, Platform& platform, EventSink& events, bool autostarted,
                   std::chrono::milliseconds flushPeriod)
    : paths_(std::move(paths)),
      platform_(platform),
      events_(events),
      flushPeriod_(flushPeriod),
      log_(paths_.logFile),
      store_(paths_.storeFile),
      album_(paths_.albumDir),
      commands_(CommandServices{store_, album_, log_, platform_, events_, autostarted}),
      runner_(std::make_unique<CommandRunner>(commands_)) {
    store_.onSaveNotice([this](const std::string& line) { log_.append(line); });
}

HostCore::~HostCore() {
    runner_.reset();
    store_.stopFlusher();
}

void HostCore::start() {
    createFolders(paths_);
    const auto outcome = store_.load();
    const std::string name = paths_.storeFile.filename().string();
    if (outcome == StoreFile::LoadOutcome::Quarantined) {
        log_.append("store: " + name + " could not be read; kept as " +
                    store_.quarantinedTo().string() + " and started empty");
    } else if (outcome == StoreFile::LoadOutcome::QuarantineFailed) {
        log_.append("store: " + name +
                    " could not be read nor kept aside; running on in memory, nothing will be "
                    "saved over it");
    }
    // Photos of pages dropped by the album's cap, or saved by a write that a wipe abandoned, are
    // named by no page: they go now, before any page can save one. Not after a damaged store
    // was set aside, whose album may still name them.
    bool clean =
        outcome == StoreFile::LoadOutcome::Loaded || outcome == StoreFile::LoadOutcome::Missing;
    if (clean) {
        if (auto named = namedPhotos(store_.get(std::string(kAlbumEntriesKey)))) {
            album_.sweep(*named);
        }
    }
    store_.startFlusher(flushPeriod_);
}

std::optional<std::string> HostCore::initialScreenChoice() const {
    auto v = store_.get("islandScreen");
    if (v && v->is_string()) return v->get<std::string>();
    return std::nullopt;
}

bool HostCore::prepareExit() {
    store_.stopFlusher();
    for (int attempt = 0; attempt < 2; ++attempt) {
        store_.save();
        if (!store_.dirty()) return true;
    }
    log_.append("store: the last changes could not be saved to " +
                paths_.storeFile.filename().string() + " (" + store_.lastError() + ")");
    return false;
}

void HostCore::trayChosen(std::string_view id) {
    if (id == "quit") {
        store_.save();
        platform_.quit();
    } else if (id != "info") {
        events_.emitTo(kIsland, "tray", std::string(id));
    }
}

void HostCore::trayClicked() { events_.emitTo(kIsland, "tray", "open"); }

void HostCore::secondInstance() { trayClicked(); }

bool HostCore::startChose(std::string_view item) {
    if (item != "open" && item != "settings" && item != "album" && item != "focus") return false;
    events_.emitTo(kIsland, "tray", std::string(item));
    return true;
}

void HostCore::closeRequested(const std::string& label) {
    platform_.hideWindow(label);
    events_.emitAll("window-hidden", nullptr);
}

}  // namespace purrloft
