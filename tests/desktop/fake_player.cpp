/*
 * Runs a fake MPRIS player on a thread of its own with its own GLib main context. The constructor
 * starts run() and blocks on changed_ until run() sets ready_ (objects registered, name requested)
 * or error_, which it rethrows after joining. Property reads are answered from track_ under
 * mutex_, so a set() from the test thread shows in the next read. The destructor sets closing_ and
 * quits the loop, after which run() clears bus_ and closes the connection. freeze() parks the loop
 * in a callback that waits for closing_, so nothing is answered until destruction.
 */
#include "fake_player.h"

#include <gio/gio.h>

#include <stdexcept>

#include "glib/refs.h"

namespace purrloft::testing {

namespace {

// run() registers both interfaces by index, 0 then 1, at /org/mpris/MediaPlayer2.
constexpr const char* kIntrospection = R"(<node>
  <interface name="org.mpris.MediaPlayer2">
    <property name="Identity" type="s" access="read"/>
    <property name="DesktopEntry" type="s" access="read"/>
  </interface>
  <interface name="org.mpris.MediaPlayer2.Player">
    <property name="PlaybackStatus" type="s" access="read"/>
    <property name="Metadata" type="a{sv}" access="read"/>
  </interface>
</node>)";

struct NodeInfoUnref {
    void operator()(GDBusNodeInfo* n) const {
        if (n) g_dbus_node_info_unref(n);
    }
};
struct MainLoopUnref {
    void operator()(GMainLoop* l) const {
        if (l) g_main_loop_unref(l);
    }
};

}  // namespace

// Lives on run()'s stack; bus_ points to it only from readiness until the loop has returned.
struct FakePlayer::Bus {
    glib::MainContext context{g_main_context_new()};
    std::unique_ptr<GMainLoop, MainLoopUnref> loop{g_main_loop_new(context.get(), FALSE)};
    glib::Ref<GDBusConnection> connection;
};

FakePlayer::FakePlayer(std::string suffix, std::string desktopEntry, Track track)
    : name_("org.mpris.MediaPlayer2." + std::move(suffix)),
      desktopEntry_(std::move(desktopEntry)),
      track_(std::move(track)),
      thread_([this] { run(); }) {
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wakeups and a run() that reports before this wait begins.
    changed_.wait(lock, [this] { return ready_ || !error_.empty(); });
    if (!error_.empty()) {
        lock.unlock();
        // The thread is joined before throwing because destroying a joinable std::thread
        // terminates the program.
        thread_.join();
        throw std::runtime_error(error_);
    }
}

FakePlayer::~FakePlayer() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        // bus_ is null before readiness and after the loop has ended, so only a running loop is
        // told to quit here.
        if (bus_) g_main_loop_quit(bus_->loop.get());
    }
    // Wakes the callback a freeze() left waiting on closing_, so the loop can return to the quit
    // request.
    changed_.notify_all();
    thread_.join();
}

void FakePlayer::set(Track track) {
    std::lock_guard lock(mutex_);
    track_ = std::move(track);
}

void FakePlayer::freeze() {
    std::lock_guard lock(mutex_);
    frozen_ = true;
    // Blocks the player's loop until it closes.
    g_main_context_invoke(
        bus_->context.get(),
        [](gpointer data) -> gboolean {
            auto* self = static_cast<FakePlayer*>(data);
            std::unique_lock lock(self->mutex_);
            // wait() releases mutex_ while blocked, so property reads and set() are not held up,
            // but the loop itself cannot dispatch anything.
            self->changed_.wait(lock, [self] { return self->closing_; });
            return G_SOURCE_REMOVE;
        },
        this);
}

void FakePlayer::run() {
    Bus bus;
    // With the context thread-default, the connection made below dispatches its incoming calls on
    // this thread's loop.
    g_main_context_push_thread_default(bus.context.get());
    auto fail = [&](const std::string& why) {
        std::lock_guard lock(mutex_);
        error_ = why;
        changed_.notify_all();
    };
    glib::ErrorOut error;
    // Resolves the session bus address, which usePrivateSessionBus points at the tests' own
    // daemon.
    glib::String address(g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, error.ptr()));
    if (address) {
        // A connection of its own, so closing it at the end releases the name without touching any
        // other connection.
        bus.connection.reset(g_dbus_connection_new_for_address_sync(
            address.get(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, error.ptr()));
    }
    if (!bus.connection) {
        // Every early return pops the context so the push above stays balanced.
        g_main_context_pop_thread_default(bus.context.get());
        return fail("no session bus");
    }

    std::unique_ptr<GDBusNodeInfo, NodeInfoUnref> node(
        g_dbus_node_info_new_for_xml(kIntrospection, nullptr));
    static const GDBusInterfaceVTable vtable = {
        nullptr,
        [](GDBusConnection*, const gchar*, const gchar*, const gchar* iface, const gchar* property,
           GError**, gpointer data) -> GVariant* {
            auto* self = static_cast<FakePlayer*>(data);
            std::lock_guard lock(self->mutex_);
            const std::string p = property;
            if (p == "Identity") return g_variant_new_string("Fake player");
            if (p == "DesktopEntry") return g_variant_new_string(self->desktopEntry_.c_str());
            if (p == "PlaybackStatus") return g_variant_new_string(self->track_.status.c_str());
            // Any other property name, in practice Metadata, gets an a{sv}; empty fields are left
            // out, so a Track with no title carries no xesam:title key.
            GVariantBuilder b;
            g_variant_builder_init(&b, G_VARIANT_TYPE_VARDICT);
            const Track& t = self->track_;
            if (!t.title.empty()) {
                g_variant_builder_add(&b, "{sv}", "xesam:title",
                                      g_variant_new_string(t.title.c_str()));
            }
            if (!t.album.empty()) {
                g_variant_builder_add(&b, "{sv}", "xesam:album",
                                      g_variant_new_string(t.album.c_str()));
            }
            if (!t.artists.empty()) {
                std::vector<const gchar*> list;
                for (const auto& a : t.artists) list.push_back(a.c_str());
                g_variant_builder_add(
                    &b, "{sv}", "xesam:artist",
                    g_variant_new_strv(list.data(), static_cast<gssize>(list.size())));
            }
            (void)iface;
            return g_variant_builder_end(&b);
        },
        nullptr,
        {}};
    // Each interface gets the same vtable, with this as the user data its getter casts back.
    for (int i = 0; i < 2; ++i) {
        g_dbus_connection_register_object(bus.connection.get(), "/org/mpris/MediaPlayer2",
                                          node->interfaces[i], &vtable, this, nullptr, nullptr);
    }
    glib::Variant owned(g_dbus_connection_call_sync(
        bus.connection.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus", "RequestName", g_variant_new("(su)", name_.c_str(), 4u),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, error.ptr()));
    // Only a call that fails outright counts as failure; the reply code is not inspected.
    if (!owned) {
        g_main_context_pop_thread_default(bus.context.get());
        return fail("cannot own " + name_);
    }
    {
        std::lock_guard lock(mutex_);
        bus_ = &bus;
        ready_ = true;
        if (closing_) g_main_loop_quit(bus.loop.get());
    }
    changed_.notify_all();
    g_main_loop_run(bus.loop.get());
    {
        std::lock_guard lock(mutex_);
        // Cleared under the lock before the Bus leaves scope, so the destructor and freeze() never
        // reach a dead Bus.
        bus_ = nullptr;
    }
    g_dbus_connection_close_sync(bus.connection.get(), nullptr, nullptr);
    g_main_context_pop_thread_default(bus.context.get());
}

}  // namespace purrloft::testing
