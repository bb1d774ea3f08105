#include "store/store_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "files/files.h"

namespace purrloft {

namespace fs = std::filesystem;

StoreFile::StoreFile(fs::path path) : path_(std::move(path)) {}

StoreFile::~StoreFile() { stopFlusher(); }

fs::path StoreFile::tmpPath() const {
    // "zibbo.json" -> "zibbo.json.tmp": the extension "json" replaced by "json.tmp".
    fs::path tmp = path_;
    tmp += ".tmp";
    return tmp;
}

std::string StoreFile::compact(const json& object) {
    // nlohmann's default object is a std::map<std::string, json>: keys in byte order (std::string
    // compares as unsigned char). dump() without an indent is compact; strict UTF-8 handling.
    return object.dump(-1, ' ', false, json::error_handler_t::strict);
}

StoreFile::LoadOutcome StoreFile::load() {
    bool missing = false;
    std::optional<std::string> bytes = files::readFile(path_, kMaxFileBytes, &missing);
    json parsed;
    bool ok = false;
    if (bytes) {
        // The parser rejects invalid UTF-8 inside texts and anything but one JSON value.
        parsed = json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
        ok = !parsed.is_discarded() && parsed.is_object();
    }
    {
        std::lock_guard lock(entries_);
        entriesValue_ = ok ? std::move(parsed) : json::object();
    }
    {
        std::lock_guard lock(dirtyLock_);
        dirty_ = false;
    }
    quarantinedTo_.clear();
    inMemoryOnly_ = false;
    if (ok) return LoadOutcome::Loaded;
    if (!bytes && missing) {
        // Nothing there, unless a dangling link or the like sits under the name.
        struct stat st {};
        if (::lstat(path_.c_str(), &st) != 0) return LoadOutcome::Missing;
    }
    // Something is there that is not a store: keep it aside so that a person can recover the cat.
    const std::string base = path_.string() + ".damaged-" + std::to_string(files::unixSeconds());
    for (int n = 0; n < 1000; ++n) {
        fs::path aside = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (::rename(path_.c_str(), aside.c_str()) == 0) {
            files::syncDir(path_.parent_path());
            quarantinedTo_ = aside;
            return LoadOutcome::Quarantined;
        }
        break;
    }
    // The only copy of the cat may be in that file: never write over it.
    inMemoryOnly_ = true;
    return LoadOutcome::QuarantineFailed;
}

void StoreFile::setDirty() {
    std::lock_guard lock(dirtyLock_);
    dirty_ = true;
}

bool StoreFile::dirty() const {
    std::lock_guard lock(dirtyLock_);
    return dirty_;
}

bool StoreFile::failed(std::string error) {
    {
        std::lock_guard lock(errorLock_);
        lastError_ = error;
    }
    failedWrites_++;
    setDirty();  // the next save tries again
    if (!failing_ && notice_) {
        notice_("store: " + path_.filename().string() + " could not be saved (" + error +
                "); trying again");
    }
    failing_ = true;
    return false;
}

bool StoreFile::save() {
    std::lock_guard saving(saveLock_);
    {
        std::lock_guard lock(dirtyLock_);
        if (!dirty_) return false;
        dirty_ = false;
    }
    if (inMemoryOnly_) return false;
    std::string textOut;
    try {
        std::lock_guard lock(entries_);
        textOut = compact(entriesValue_);
    } catch (const std::exception& e) {
        // Never "{}" in place of a store that could not be written out: skip, and retry later.
        return failed(std::string("serialise: ") + e.what());
    }
    std::string error;
    if (!files::writeFileAtomically(path_, tmpPath(), textOut, &error)) return failed(error);
    writes_++;
    if (failing_ && notice_) notice_("store: " + path_.filename().string() + " saved again");
    failing_ = false;
    return true;
}

void StoreFile::patch(const json& entries, const std::function<void()>& announce) {
    std::lock_guard ordered(order_);
    if (entries.is_object()) {
        std::lock_guard lock(entries_);
        for (const auto& [key, value] : entries.items()) {
            if (value.is_null()) {
                entriesValue_.erase(key);
            } else {
                entriesValue_[key] = value;
            }
        }
        // Entries before dirty: a save that has already taken its text will see dirty again.
        setDirty();
    }
    if (announce) announce();
}

void StoreFile::wipe(const std::function<void()>& afterSave) {
    std::lock_guard ordered(order_);
    {
        std::lock_guard lock(entries_);
        entriesValue_ = json::object();
    }
    setDirty();
    save();
    if (afterSave) afterSave();
}

std::string StoreFile::text() const {
    std::lock_guard lock(entries_);
    try {
        return compact(entriesValue_);
    } catch (const std::exception&) {
        return entriesValue_.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

std::optional<nlohmann::json> StoreFile::get(const std::string& key) const {
    std::lock_guard lock(entries_);
    auto it = entriesValue_.find(key);
    if (it == entriesValue_.end()) return std::nullopt;
    return *it;
}

std::string StoreFile::lastError() const {
    std::lock_guard lock(errorLock_);
    return lastError_;
}

void StoreFile::startFlusher(std::chrono::milliseconds period, Sleep sleep) {
    std::lock_guard lock(flusherLock_);
    if (flusher_.joinable()) return;
    flusherStop_ = false;
    flusher_ =
        std::thread([this, period, sleep = std::move(sleep)] { flusherLoop(period, sleep); });
}

void StoreFile::stopFlusher() {
    std::thread t;
    {
        std::lock_guard lock(flusherLock_);
        flusherStop_ = true;
        t = std::move(flusher_);
    }
    flusherWake_.notify_all();
    if (t.joinable()) t.join();
}

void StoreFile::flusherLoop(std::chrono::milliseconds period, const Sleep& sleep) {
    std::unique_lock lock(flusherLock_);
    for (;;) {
        // Sleep one period, then write the file if it is dirty.
        if (sleep) {
            lock.unlock();
            sleep(period);
            lock.lock();
            if (flusherStop_) return;
        } else if (flusherWake_.wait_for(lock, period, [this] { return flusherStop_; })) {
            return;
        }
        lock.unlock();
        save();
        lock.lock();
        if (flusherStop_) return;
    }
}

}  // namespace purrloft
