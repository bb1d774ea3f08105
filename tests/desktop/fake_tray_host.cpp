#include "fake_tray_host.h"

#include <stdexcept>

namespace purrloft::testing {

namespace {

constexpr const char* kWatcherXml = R"(<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
  </interface>
</node>)";

}  // namespace

FakeTrayHost::FakeTrayHost() {
    glib::ErrorOut error;
    bus_.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error.ptr()));
    if (!bus_) throw std::runtime_error("no session bus");
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kWatcherXml, nullptr);
    static const GDBusInterfaceVTable vtable = {
        [](GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar* method,
           GVariant* args, GDBusMethodInvocation* call, gpointer data) {
            auto* self = static_cast<FakeTrayHost*>(data);
            if (std::string(method) == "RegisterStatusNotifierItem") {
                const gchar* path = nullptr;
                g_variant_get(args, "(&s)", &path);
                // The item's unique bus name is the caller's sender, and its argument is kept as
                // the object path used for every later query.
                self->itemName_ = sender;
                self->itemPath_ = path;
            }
            g_dbus_method_invocation_return_value(call, nullptr);
        },
        [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* property,
           GError**, gpointer) -> GVariant* {
            const std::string p = property;
            if (p == "IsStatusNotifierHostRegistered") return g_variant_new_boolean(TRUE);
            if (p == "ProtocolVersion") return g_variant_new_int32(0);
            // RegisteredStatusNotifierItems, and any other property, is always an empty list, even
            // after an item has registered.
            return g_variant_new_strv(nullptr, 0);
        },
        nullptr,
        {}};
    g_dbus_connection_register_object(bus_.get(), "/StatusNotifierWatcher", node->interfaces[0],
                                      &vtable, this, nullptr, nullptr);
    g_dbus_node_info_unref(node);
    // Do not queue: a second watcher must fail rather than wait.
    glib::Variant owned(call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "RequestName",
                             g_variant_new("(su)", "org.kde.StatusNotifierWatcher", 4u)));
    guint32 result = 0;
    // result stays 0 when the call fails, so both a failed call and any reply code other than 1
    // throw.
    if (owned) g_variant_get(owned.get(), "(u)", &result);
    if (result != 1) throw std::runtime_error("cannot be the watcher");
}

glib::Variant FakeTrayHost::call(const char* dest, const char* path, const char* iface,
                                 const char* method, GVariant* args) {
    struct Wait {
        glib::Variant reply;
        bool done = false;
    } wait;
    g_dbus_connection_call(
        bus_.get(), dest, path, iface, method, args, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
        [](GObject* src, GAsyncResult* res, gpointer data) {
            auto* w = static_cast<Wait*>(data);
            glib::ErrorOut error;
            // On error the reply stays null, and every caller reads that as no answer.
            w->reply.reset(g_dbus_connection_call_finish(G_DBUS_CONNECTION(src), res, error.ptr()));
            w->done = true;
        },
        &wait);
    while (!wait.done) g_main_context_iteration(nullptr, TRUE);
    return std::move(wait.reply);
}

std::string FakeTrayHost::itemText(const char* property) {
    if (itemName_.empty()) return "<none>";
    glib::Variant v = call(itemName_.c_str(), itemPath_.c_str(), "org.freedesktop.DBus.Properties",
                           "Get", g_variant_new("(ss)", "org.kde.StatusNotifierItem", property));
    if (!v) return "<none>";
    // Properties.Get replies with a one-element tuple holding a variant, so two unwrappings reach
    // the value itself.
    glib::Variant inner(g_variant_get_child_value(v.get(), 0));
    glib::Variant value(g_variant_get_variant(inner.get()));
    // Object paths are returned as text too, which is how menu() and click() read the Menu
    // property.
    return g_variant_is_of_type(value.get(), G_VARIANT_TYPE_STRING) ||
                   g_variant_is_of_type(value.get(), G_VARIANT_TYPE_OBJECT_PATH)
               ? g_variant_get_string(value.get(), nullptr)
               : "<other>";
}

std::string FakeTrayHost::tooltip() {
    if (itemName_.empty()) return "<none>";
    glib::Variant v = call(itemName_.c_str(), itemPath_.c_str(), "org.freedesktop.DBus.Properties",
                           "Get", g_variant_new("(ss)", "org.kde.StatusNotifierItem", "ToolTip"));
    if (!v) return "<none>";
    glib::Variant inner(g_variant_get_child_value(v.get(), 0));
    glib::Variant value(g_variant_get_variant(inner.get()));
    // A StatusNotifierItem ToolTip is (icon name, icon pixmaps, title, description); child 2 is
    // the title.
    if (!g_variant_is_of_type(value.get(), G_VARIANT_TYPE("(sa(iiay)ss)"))) return "<other>";
    const gchar* text = nullptr;
    g_variant_get_child(value.get(), 2, "&s", &text);
    // The pointer borrows from value; the returned std::string copies it before value is released.
    return text;
}

void FakeTrayHost::activate() {
    // Activation at coordinates 0, 0, as a left click on the icon would send it.
    call(itemName_.c_str(), itemPath_.c_str(), "org.kde.StatusNotifierItem", "Activate",
         g_variant_new("(ii)", 0, 0));
}

std::vector<std::pair<std::string, int>> FakeTrayHost::menu() {
    std::vector<std::pair<std::string, int>> out;
    const std::string path = itemText("Menu");
    if (path.empty() || path.front() != '/') return out;
    glib::Variant layout = call(itemName_.c_str(), path.c_str(), "com.canonical.dbusmenu",
                                "GetLayout", g_variant_new("(iias)", 0, -1, nullptr));
    if (!layout) return out;
    // The reply is (revision, layout); the root layout is (id, properties, children), so child 2
    // holds the top-level entries, each boxed in a variant.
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
        // dbusmenu leaves out properties at their default values, so missing ones fall back here:
        // enabled, visible and, with no type, a standard item.
        gboolean enabled = TRUE, visible = TRUE;
        g_variant_lookup(props.get(), "type", "&s", &type);
        g_variant_lookup(props.get(), "label", "&s", &label);
        g_variant_lookup(props.get(), "enabled", "b", &enabled);
        g_variant_lookup(props.get(), "visible", "b", &visible);
        if (!visible) continue;
        // A separator becomes "---", and a disabled entry gets " (off)", e.g. "Pomodoro: 20 min of
        // focus left (off)".
        std::string line = type && std::string(type) == "separator" ? "---" : label;
        if (!enabled) line += " (off)";
        out.emplace_back(line, id);
    }
    return out;
}

std::vector<std::string> FakeTrayHost::menuLines() {
    std::vector<std::string> lines;
    for (const auto& [line, id] : menu()) lines.push_back(line);
    return lines;
}

int FakeTrayHost::idOf(const std::string& line) {
    for (const auto& [l, id] : menu()) {
        // The first matching line wins; -1 when no line matches.
        if (l == line) return id;
    }
    return -1;
}

void FakeTrayHost::click(int menuId) {
    const std::string path = itemText("Menu");
    // A "clicked" event carries empty string data and timestamp 0; the id comes from idOf() or
    // menu().
    call(itemName_.c_str(), path.c_str(), "com.canonical.dbusmenu", "Event",
         g_variant_new("(isvu)", menuId, "clicked", g_variant_new_string(""), 0u));
}

}  // namespace purrloft::testing
