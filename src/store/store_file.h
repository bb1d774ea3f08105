#pragma once

// StoreFile: the Host's authoritative copy of the key-value store and its file
// "zibbo.json". Entries are kept in byte order of their keys and written as compact JSON.
//
// Locks: the order lock (patches and wipes, held while their relay is announced, so that relays
// leave in the order the changes were applied), then the entries lock, then the dirty lock; the
// save lock serialises whole saves (flusher, wipe, quit) so two saves never share the temporary
// file and an older text can never be renamed over a newer one. `save` takes dirty and entries
// one after the other, never together, and writes the file holding neither.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

namespace purrloft {

class StoreFile {
  public:
    using json = nlohmann::json;
    static constexpr std::chrono::milliseconds kFlushPeriod{600};
    // A store file larger than this is not read: it is treated as damaged.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    enum class LoadOutcome {
        Loaded,           // the file held a JSON object
        Missing,          // no file: an empty store
        Quarantined,      // unreadable or not an object: renamed aside, the store starts empty
        QuarantineFailed  // unreadable and could not be renamed aside; the store starts empty
    };

    explicit StoreFile(std::filesystem::path path);
    ~StoreFile();  // stops the flusher (without a last save: call save() first when quitting)

    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Load at start-up: fills the entries from the file; dirty starts false. A file that exists
    // but cannot be read as a JSON object (a link, a FIFO, larger than kMaxFileBytes) is renamed
    // aside to "<name>.damaged-<unix seconds>"
    // (a "-<n>" suffix added when that name is taken) before any save could overwrite it.
    LoadOutcome load();
    // Where the last load put a damaged file (empty unless load() answered Quarantined).
    const std::filesystem::path& quarantinedTo() const { return quarantinedTo_; }

    // save: writes the file when dirty. A failed write or rename,
    // or a failed serialisation, sets dirty again so that the next save retries; the file is
    // written through "<name>.tmp", flushed, renamed over the store and the folder flushed.
    // True when a file was written. After a load that answered QuarantineFailed the store runs
    // in memory only: save() writes nothing (and clears dirty), so the unreadable file that
    // could not be kept aside is never overwritten.
    bool save();

    // Told (under the save lock, from whichever thread saves) when saving starts to fail (one
    // line with the reason) and when it succeeds again: one line each, not one per retry. Set it
    // before the flusher starts.
    using SaveNotice = std::function<void(const std::string& line)>;
    void onSaveNotice(SaveNotice notice) { notice_ = std::move(notice); }
    // True when the store runs in memory only (see save()).
    bool inMemoryOnly() const { return inMemoryOnly_.load(); }

    // store_patch's effect: for each member in key order, null removes the key and any other value
    // sets it; then dirty is set. `announce` (when given) runs after the change under the order
    // lock, so announcements of successive changes leave in the order the changes were applied.
    // `entries` must be an object (anything else is ignored: the command decodes it first).
    void patch(const json& entries, const std::function<void()>& announce = {});

    // store_wipe's effect: empties the entries, sets dirty, saves at once; then `afterSave` runs
    // under the order lock (the command removes the album folder and relays the wipe there).
    void wipe(const std::function<void()>& afterSave = {});

    // load_store: the compact JSON text of all entries, keys in byte order. (Should the strict
    // serialisation ever fail, invalid UTF-8 is written as U+FFFD rather than losing the store.)
    std::string text() const;

    // One entry, for the Host's own reads (the "islandScreen" entry at start-up).
    std::optional<json> get(const std::string& key) const;
    bool dirty() const;

    // The background flusher: every `period` it calls save(). Idempotent; stopped by
    // stopFlusher() or the destructor. `sleep` (for tests) replaces the timed wait between
    // passes; the flusher checks for a stop after it returns, so it must return by itself.
    using Sleep = std::function<void(std::chrono::milliseconds)>;
    void startFlusher(std::chrono::milliseconds period = kFlushPeriod, Sleep sleep = {});
    void stopFlusher();

    // Counters for tests and the benchmark.
    std::uint64_t writes() const { return writes_.load(); }
    std::uint64_t failedWrites() const { return failedWrites_.load(); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path tmpPath() const;
    // Why the last failed save failed (empty when none has).
    std::string lastError() const;

    // The compact, byte-ordered JSON text of an object; throws nlohmann::json::exception when a
    // text value holds invalid UTF-8.
    static std::string compact(const json& object);

  private:
    void setDirty();
    bool failed(std::string error);  // records a failed save; always false
    void flusherLoop(std::chrono::milliseconds period, const Sleep& sleep);

    std::filesystem::path path_;
    std::filesystem::path quarantinedTo_;

    mutable std::mutex order_;    // patches and wipes, with their announcements
    mutable std::mutex entries_;  // entriesValue_
    json entriesValue_ = json::object();
    mutable std::mutex dirtyLock_;
    bool dirty_ = false;
    std::mutex saveLock_;   // one save at a time
    bool failing_ = false;  // the last save failed (under saveLock_)
    SaveNotice notice_;
    std::atomic<bool> inMemoryOnly_{false};

    mutable std::mutex errorLock_;
    std::string lastError_;
    std::atomic<std::uint64_t> writes_{0};
    std::atomic<std::uint64_t> failedWrites_{0};

    std::mutex flusherLock_;
    std::condition_variable flusherWake_;
    bool flusherStop_ = false;
    std::thread flusher_;
};

}  // namespace purrloft
