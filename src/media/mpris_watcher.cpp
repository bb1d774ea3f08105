/*
 * MprisReader sends every D-Bus call asynchronously on a private main context made thread-default
 * for the read. It counts the outstanding calls and iterates that context until the count is back
 * to zero, so one thread can fan out many calls and wait for all of them. sessions() lists the bus
 * names, keeps the MPRIS players, asks each player for three properties at once, then builds
 * MediaSession records; read() classifies them. MprisWatcher's thread repeats read, change check,
 * store in latest and emit "media", then waits one period on a condition variable that the
 * destructor signals after cancelling the reader.
 */
#include "media/mpris_watcher.h"

#include <memory>
#include <string_view>

namespace purrloft {

namespace {

// Bus names with this prefix are players; the rest of the name becomes the session's source, so
// "org.mpris.MediaPlayer2.foo" gives "foo".
constexpr std::string_view kPrefix = "org.mpris.MediaPlayer2.";
constexpr const char* kObject = "/org/mpris/MediaPlayer2";
constexpr const char* kRoot = "org.mpris.MediaPlayer2";
constexpr const char* kPlayer = "org.mpris.MediaPlayer2.Player";

// One asynchronous call; its reply arrives on the reader's context.
struct Call {
    // Stays null when the call failed, timed out or was cancelled.
    glib::Variant reply;
    int* outstanding = nullptr;
};

// Runs inside g_main_context_iteration on the reader's context. A failed call leaves reply null
// and its error is dropped, but the counter is still lowered, so the wait always ends.
void onReply(GObject* source, GAsyncResult* result, gpointer data) {
    auto* call = static_cast<Call*>(data);
    glib::ErrorOut error;
    call->reply.reset(
        g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, error.ptr()));
    --*call->outstanding;
}

// The counter is raised before the call goes out. The Call's address is the callback's data, so
// the Call must stay in place until the wait is over.
void start(GDBusConnection* bus, const char* name, const char* object, const char* iface,
           const char* method, GVariant* args, const GVariantType* replyType, int timeoutMs,
           GCancellable* cancel, Call& call, int& outstanding) {
    call.outstanding = &outstanding;
    ++outstanding;
    g_dbus_connection_call(bus, name, object, iface, method, args, replyType,
                           G_DBUS_CALL_FLAGS_NO_AUTO_START, timeoutMs, cancel, onReply, &call);
}

// Sends Properties.Get(iface, property) to the player's MPRIS object; the reply is typed "(v)".
void getProperty(GDBusConnection* bus, const std::string& name, const char* iface,
                 const char* property, int timeoutMs, GCancellable* cancel, Call& call,
                 int& outstanding) {
    start(bus, name.c_str(), kObject, "org.freedesktop.DBus.Properties", "Get",
          g_variant_new("(ss)", iface, property), G_VARIANT_TYPE("(v)"), timeoutMs, cancel, call,
          outstanding);
}

// The value inside a Properties.Get reply, or null.
glib::Variant unboxed(const Call& call) {
    if (!call.reply) return nullptr;
    // Unwraps the "(v)" tuple to its variant, then the variant to the value inside it.
    glib::Variant boxed(g_variant_get_child_value(call.reply.get(), 0));
    return glib::Variant(g_variant_get_variant(boxed.get()));
}

std::string text(GVariant* v) {
    // A missing or non-string value reads as empty, so a status that cannot be read never equals
    // "Playing".
    if (!v || !g_variant_is_of_type(v, G_VARIANT_TYPE_STRING)) return {};
    return g_variant_get_string(v, nullptr);
}

std::string metadataText(GVariant* metadata, const char* key) {
    glib::Variant v(g_variant_lookup_value(metadata, key, nullptr));
    if (!v) return {};
    if (g_variant_is_of_type(v.get(), G_VARIANT_TYPE_STRING_ARRAY)) {
        // The artists of a track, joined.
        std::string joined;
        gsize n = 0;
        // Only the array itself is freed through hold; the strings it points to stay owned by the
        // variant.
        const gchar** items = g_variant_get_strv(v.get(), &n);
        std::unique_ptr<void, glib::Free> hold(static_cast<void*>(items));
        for (gsize i = 0; i < n; ++i) {
            // The separator goes in only before a non-empty item that follows earlier text: ["A",
            // "", "B"] gives "A, B" and ["", "B"] gives "B".
            if (!joined.empty() && items[i][0] != '\0') joined += ", ";
            joined += items[i];
        }
        return joined;
    }
    return text(v.get());
}

}  // namespace

MprisReader::MprisReader(std::chrono::milliseconds timeout)
    : timeout_(timeout), context_(g_main_context_new()), cancel_(g_cancellable_new()) {}

MprisReader::~MprisReader() = default;

// The cancellable is never reset, so after a cancel every later sessions() call returns nullopt
// and read() gives "nothing".
void MprisReader::cancel() { g_cancellable_cancel(cancel_.get()); }

// Keeps the connection while it is open; when it has closed, it looks up the session bus address
// and connects again, and either step can be interrupted through cancel_.
GDBusConnection* MprisReader::bus() {
    if (bus_ && !g_dbus_connection_is_closed(bus_.get())) return bus_.get();
    bus_.reset();
    glib::ErrorOut error;
    glib::String address(
        g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, cancel_.get(), error.ptr()));
    if (!address) return nullptr;
    // A private connection: losing the bus must not end the process, as the shared one would.
    bus_.reset(g_dbus_connection_new_for_address_sync(
        address.get(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, cancel_.get(), error.ptr()));
    // Without this, a connection that closes would end the process.
    if (bus_) g_dbus_connection_set_exit_on_close(bus_.get(), FALSE);
    return bus_.get();
}

std::optional<std::vector<MediaSession>> MprisReader::sessions() {
    // Replies to the asynchronous calls are dispatched on the thread-default context, which here
    // is context_; Pop restores the previous default on every return path.
    g_main_context_push_thread_default(context_.get());
    struct Pop {
        GMainContext* c;
        ~Pop() { g_main_context_pop_thread_default(c); }
    } pop{context_.get()};

    if (g_cancellable_is_cancelled(cancel_.get())) return std::nullopt;
    GDBusConnection* conn = bus();
    if (!conn) return std::nullopt;
    const int timeoutMs = static_cast<int>(timeout_.count());
    GCancellable* cancel = cancel_.get();
    // Blocks in context iterations until every reply has arrived; a cancel makes the pending calls
    // finish with errors, so the loop still ends.
    auto wait = [&](int& outstanding) {
        while (outstanding > 0) g_main_context_iteration(context_.get(), TRUE);
    };

    int outstanding = 0;
    Call list;
    start(conn, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "ListNames", nullptr, G_VARIANT_TYPE("(as)"), timeoutMs, cancel, list, outstanding);
    wait(outstanding);
    // A failed name listing makes the whole reading fail.
    if (!list.reply) return std::nullopt;

    std::vector<std::string> players;
    {
        GVariantIter* iter = nullptr;
        g_variant_get(list.reply.get(), "(as)", &iter);
        const gchar* name = nullptr;
        // "&s" borrows each string from the reply without copying it, so only the iterator needs
        // freeing.
        while (g_variant_iter_next(iter, "&s", &name)) {
            if (std::string_view(name).starts_with(kPrefix)) players.emplace_back(name);
        }
        g_variant_iter_free(iter);
    }

    // Every player's status, metadata and desktop entry are asked at once.
    struct Asked {
        Call status, metadata, entry;
    };
    // Sized before any call starts and never resized afterwards, so the Call addresses handed to
    // the callbacks stay valid.
    std::vector<Asked> asked(players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        getProperty(conn, players[i], kPlayer, "PlaybackStatus", timeoutMs, cancel, asked[i].status,
                    outstanding);
        getProperty(conn, players[i], kPlayer, "Metadata", timeoutMs, cancel, asked[i].metadata,
                    outstanding);
        getProperty(conn, players[i], kRoot, "DesktopEntry", timeoutMs, cancel, asked[i].entry,
                    outstanding);
    }
    // A single wait covers all three calls for every player.
    wait(outstanding);

    std::vector<MediaSession> out;
    for (size_t i = 0; i < players.size(); ++i) {
        glib::Variant status = unboxed(asked[i].status);
        // One player whose status cannot be read fails the whole reading.
        if (!status) return std::nullopt;
        MediaSession s;
        s.playing = text(status.get()) == "Playing";
        s.source = players[i].substr(kPrefix.size());
        // The desktop entry is appended after a space: a "foo" player with entry "bar" gets the
        // source "foo bar", which is what the classifier matches against.
        if (glib::Variant entry = unboxed(asked[i].entry)) s.source += " " + text(entry.get());
        glib::Variant metadata = unboxed(asked[i].metadata);
        // Title, artist and album are filled only from an a{sv} metadata dictionary; otherwise
        // they stay empty.
        if (metadata && g_variant_is_of_type(metadata.get(), G_VARIANT_TYPE_VARDICT)) {
            s.title = metadataText(metadata.get(), "xesam:title");
            s.artist = metadataText(metadata.get(), "xesam:artist");
            s.album = metadataText(metadata.get(), "xesam:album");
        }
        out.push_back(std::move(s));
    }
    return out;
}

MediaReading MprisReader::read() {
    auto found = sessions();
    return found ? classifyMedia(*found) : MediaReading{};
}

// thread_ is the last member declared, so it starts only after every member run() uses has been
// built.
MprisWatcher::MprisWatcher(EventSink& events, std::chrono::milliseconds period,
                           std::chrono::milliseconds timeout)
    : events_(events), period_(period), reader_(timeout), thread_([this] { run(); }) {}

// stopping_ is set under the mutex so the waiting thread cannot miss it. The reader is cancelled
// so that a read in progress returns at once, and then the thread is woken and joined.
MprisWatcher::~MprisWatcher() {
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    reader_.cancel();
    stopSignal_.notify_all();
    thread_.join();
}

std::optional<MediaReading> MprisWatcher::latest() const {
    std::lock_guard lock(latestLock_);
    return latest_;
}

void MprisWatcher::run() {
    MediaChanges changes;
    std::unique_lock lock(stopMutex_);
    while (!stopping_) {
        // The lock is released during the read so that the destructor can set stopping_ in the
        // meantime; a reading that finishes after a stop is dropped rather than sent.
        lock.unlock();
        MediaReading reading = reader_.read();
        lock.lock();
        if (stopping_) break;
        // changes lives only on this thread, so the first reading is always stored and sent.
        if (changes.changed(reading)) {
            // Kept before it is sent: a page that listens in between gets it from latest().
            {
                std::lock_guard kept(latestLock_);
                latest_ = reading;
            }
            events_.emitAll("media", reading.toJson());
        }
        // Waiting with a predicate ends the wait early on a stop and ignores spurious wake-ups.
        stopSignal_.wait_for(lock, period_, [this] { return stopping_; });
    }
}

}  // namespace purrloft
