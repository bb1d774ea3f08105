// The tray icon as a tray host sees it: a fake StatusNotifierWatcher on a private session bus
// takes the icon's registration, then reads its properties and menu and clicks like a host.

#include "tray/tray_icon.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "environment.h"
#include "glib/refs.h"
#include "support.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;

constexpr const char* kWatcherXml = R"(<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
  </interface>
</node>)";

// Everything runs on the default main context, which the test turns while it waits.
struct Host {
    glib::Ref<GDBusConnection> bus;
    std::string itemName, itemPath;

    Host() {
        glib::ErrorOut error;
        bus.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.ptr()));
        if (!bus) throw std::runtime_error("no session bus");
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kWatcherXml, nullptr);
        static const GDBusInterfaceVTable vtable = {
            [](GDBusConnection*, const gchar* sender, const gchar*, const gchar*,
               const gchar* method, GVariant* args, GDBusMethodInvocation* call, gpointer data) {
                auto* self = static_cast<Host*>(data);
                if (std::string(method) == "RegisterStatusNotifierItem") {
                    const gchar* path = nullptr;
                    g_variant_get(args, "(&s)", &path);
                    self->itemName = sender;
                    self->itemPath = path;
                }
                g_dbus_method_invocation_return_value(call, nullptr);
            },
            [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* property,
               GError**, gpointer) -> GVariant* {
                const std::string p = property;
                if (p == "IsStatusNotifierHostRegistered") return g_variant_new_boolean(TRUE);
                if (p == "ProtocolVersion") return g_variant_new_int32(0);
                return g_variant_new_strv(nullptr, 0);
            },
            nullptr,
            {}};
        g_dbus_connection_register_object(bus.get(), "/StatusNotifierWatcher", node->interfaces[0],
                                          &vtable, this, nullptr, nullptr);
        g_dbus_node_info_unref(node);
        glib::Variant owned(call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus", "RequestName",
                                 g_variant_new("(su)", "org.kde.StatusNotifierWatcher", 4u)));
        if (!owned) throw std::runtime_error("cannot be the watcher");
    }

    // A call that keeps the main context turning until its answer comes.
    glib::Variant call(const char* dest, const char* path, const char* iface, const char* method,
                       GVariant* args) {
        struct Wait {
            glib::Variant reply;
            bool done = false;
        } wait;
        g_dbus_connection_call(
            bus.get(), dest, path, iface, method, args, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000,
            nullptr,
            [](GObject* src, GAsyncResult* res, gpointer data) {
                auto* w = static_cast<Wait*>(data);
                glib::ErrorOut error;
                w->reply.reset(
                    g_dbus_connection_call_finish(G_DBUS_CONNECTION(src), res, error.ptr()));
                w->done = true;
            },
            &wait);
        while (!wait.done) g_main_context_iteration(nullptr, TRUE);
        return std::move(wait.reply);
    }

    std::string itemText(const char* property) {
        glib::Variant v =
            call(itemName.c_str(), itemPath.c_str(), "org.freedesktop.DBus.Properties", "Get",
                 g_variant_new("(ss)", "org.kde.StatusNotifierItem", property));
        if (!v) return "<none>";
        glib::Variant inner(g_variant_get_child_value(v.get(), 0));
        glib::Variant value(g_variant_get_variant(inner.get()));
        return g_variant_is_of_type(value.get(), G_VARIANT_TYPE_STRING) ||
                       g_variant_is_of_type(value.get(), G_VARIANT_TYPE_OBJECT_PATH)
                   ? g_variant_get_string(value.get(), nullptr)
                   : "<other>";
    }

    // The menu's items as "text" lines ("(off)" when disabled, "---" for a separator) with
    // their menu ids.
    std::vector<std::pair<std::string, int>> menu() {
        const std::string path = itemText("Menu");
        glib::Variant layout = call(itemName.c_str(), path.c_str(), "com.canonical.dbusmenu",
                                    "GetLayout", g_variant_new("(iias)", 0, -1, nullptr));
        std::vector<std::pair<std::string, int>> out;
        if (!layout) return out;
        glib::Variant root(g_variant_get_child_value(layout.get(), 1));
        glib::Variant children(g_variant_get_child_value(root.get(), 2));
        for (gsize i = 0; i < g_variant_n_children(children.get()); ++i) {
            glib::Variant boxed(g_variant_get_child_value(children.get(), i));
            glib::Variant child(g_variant_get_variant(boxed.get()));
            gint32 id = 0;
            g_variant_get_child(child.get(), 0, "i", &id);
            glib::Variant props(g_variant_get_child_value(child.get(), 1));
            const gchar* type = nullptr;
            const gchar* label = "";
            gboolean enabled = TRUE, visible = TRUE;
            g_variant_lookup(props.get(), "type", "&s", &type);
            g_variant_lookup(props.get(), "label", "&s", &label);
            g_variant_lookup(props.get(), "enabled", "b", &enabled);
            g_variant_lookup(props.get(), "visible", "b", &visible);
            if (!visible) continue;
            std::string line = type && std::string(type) == "separator" ? "---" : label;
            if (!enabled) line += " (off)";
            out.emplace_back(line, id);
        }
        return out;
    }

    std::vector<std::string> menuLines() {
        std::vector<std::string> lines;
        for (const auto& [line, id] : menu()) lines.push_back(line);
        return lines;
    }

    void click(int menuId) {
        const std::string path = itemText("Menu");
        call(itemName.c_str(), path.c_str(), "com.canonical.dbusmenu", "Event",
             g_variant_new("(isvu)", menuId, "clicked", g_variant_new_string(""), 0u));
    }

    int idOf(const std::string& line) {
        for (const auto& [l, id] : menu()) {
            if (l == line) return id;
        }
        return -1;
    }
};

std::vector<std::string> expectedLines(const TrayState& state) {
    std::vector<std::string> out;
    for (const auto& i : buildTrayMenu(state).items) {
        out.push_back(i.separator ? "---" : i.text + (i.enabled ? "" : " (off)"));
    }
    return out;
}

bool turnUntil(const std::function<bool()>& done) {
    return waitUntil([&] {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        return done();
    });
}

TEST(TrayIcon, ShowsTheMenuToTheTrayHostAndReportsChoices) {
    useVirtualDesktop();
    usePrivateSessionBus();
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    Host host;
    TempDir dir;

    std::vector<std::string> chosen;
    std::string error;
    auto icon = TrayIcon::create(
        "png bytes", dir / "Zibbo", [&](const std::string& id) { chosen.push_back(id); }, &error);
    ASSERT_TRUE(icon) << error;
    ASSERT_TRUE(turnUntil([&] { return !host.itemPath.empty(); }));

    EXPECT_EQ(host.itemText("Id"), "zibbo");
    EXPECT_EQ(host.itemText("Status"), "Active");
    EXPECT_EQ(host.itemText("Title"), "Purrloft");
    EXPECT_EQ(host.itemText("IconName"), "purrloft-tray");
    EXPECT_EQ(host.itemText("IconThemePath"), (dir / "Zibbo").string());
    EXPECT_EQ(slurp(dir / "Zibbo" / "purrloft-tray.png"), "png bytes");
    EXPECT_EQ(host.menuLines(), expectedLines(TrayState{}));

    // A new state from another thread replaces the menu and the tooltip.
    TrayState focus;
    focus.pomodoro = true;
    focus.phase = "focus";
    focus.minutesLeft = 12;
    std::thread([&] { icon->show(buildTrayMenu(focus)); }).join();
    ASSERT_TRUE(
        turnUntil([&] { return host.itemText("Title") == "Purrloft · focus, 12 min left"; }));
    EXPECT_EQ(host.menuLines(), expectedLines(focus));

    host.click(host.idOf("Take the break now"));
    host.click(host.idOf("Pomodoro: 12 min of focus left (off)"));
    host.click(host.idOf("Quit"));
    host.call(host.itemName.c_str(), host.itemPath.c_str(), "org.kde.StatusNotifierItem",
              "SecondaryActivate", g_variant_new("(ii)", 0, 0));
    ASSERT_TRUE(turnUntil([&] { return chosen.size() >= 3; }));
    EXPECT_EQ(chosen, (std::vector<std::string>{"break", "quit", "open"}));
}

}  // namespace
}  // namespace purrloft
