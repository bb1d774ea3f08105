/*
 * Puts a tray icon on the session bus through the StatusNotifierItem protocol. create() writes the
 * icon PNG into a private folder, serves the item's properties and methods at kItemPath and a
 * libdbusmenu menu at kMenuPath, then registers the item with the watcher each time that name
 * gains an owner. One State holds the bus, the registrations and the current tooltip. Bus
 * callbacks reach it through a raw pointer, and show() reaches it through a weak pointer. show()
 * rebuilds the menu on the default main context, so a menu queued after the icon is gone is
 * dropped.
 */
#include "tray/tray_icon.h"

#include <gio/gio.h>
#include <libdbusmenu-glib/client.h>
#include <libdbusmenu-glib/menuitem.h>
#include <libdbusmenu-glib/server.h>

#include "files/files.h"
#include "glib/refs.h"

namespace purrloft {

namespace {

constexpr const char* kIconName = "purrloft-tray";
// Key under which each clickable menu item carries its command id; the copy is freed with g_free
// when the item goes.
constexpr const char* kIdKey = "purrloft-tray-id";
constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kMenuPath = "/StatusNotifierItem/Menu";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";

// Introspection for the single interface registered below; every property is read-only, so the
// vtable has no setter.
constexpr const char* kItemXml = R"xml(<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconThemePath" type="s" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="Activate"><arg type="i" direction="in"/><arg type="i" direction="in"/></method>
    <method name="SecondaryActivate">
      <arg type="i" direction="in"/><arg type="i" direction="in"/>
    </method>
    <method name="ContextMenu"><arg type="i" direction="in"/><arg type="i" direction="in"/></method>
    <method name="Scroll"><arg type="i" direction="in"/><arg type="s" direction="in"/></method>
    <signal name="NewTitle"/>
    <signal name="NewIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg type="s"/></signal>
  </interface>
</node>)xml";

// The title a tray host may show beside the icon; the changing text goes into the tooltip.
constexpr const char* kTitle = "Purrloft";

}  // namespace

// The item served on the session bus: StatusNotifierItem properties and methods on kItemPath,
// its menu through libdbusmenu on kMenuPath. It registers with the tray host's watcher whenever
// one appears, so a tray host that starts later still shows it.
struct TrayIcon::State {
    // Called with a clicked line's id, or with "open" when the item itself is activated.
    Chosen chosen;
    std::string themePath;
    // Starts as kTitle; apply() compares against it so that NewToolTip is emitted only when the
    // text really changes.
    std::string tooltip = kTitle;
    glib::Ref<GDBusConnection> bus;
    // Registration id of the item object, 0 until registered; the destructor withdraws it.
    guint object = 0;
    guint watch = 0;
    glib::Ref<DbusmenuServer> menu;

    // Dropping the watch and the object registration ends the bus callbacks that hold this State's
    // raw pointer.
    ~State() {
        if (watch) g_bus_unwatch_name(watch);
        if (object) g_dbus_connection_unregister_object(bus.get(), object);
    }

    // Bound to each clickable item in apply(); `data` is the State.
    static void onItemActivated(DbusmenuMenuitem* item, guint, gpointer data) {
        auto* self = static_cast<State*>(data);
        // A disabled line may still be activated by a tray host; it means nothing.
        if (!dbusmenu_menuitem_property_get_bool(item, DBUSMENU_MENUITEM_PROP_ENABLED)) return;
        // Separators get no id and no handler, so a null id is skipped.
        const auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(item), kIdKey));
        if (id && self->chosen) self->chosen(id);
    }

    // Builds a whole new item tree and swaps it in as the server root instead of editing lines in
    // place; the old tree is released with its references.
    void apply(const TrayMenu& tray) {
        glib::Ref<DbusmenuMenuitem> root(dbusmenu_menuitem_new());
        for (const auto& entry : tray.items) {
            glib::Ref<DbusmenuMenuitem> item(dbusmenu_menuitem_new());
            if (entry.separator) {
                dbusmenu_menuitem_property_set(item.get(), DBUSMENU_MENUITEM_PROP_TYPE,
                                               DBUSMENU_CLIENT_TYPES_SEPARATOR);
            } else {
                dbusmenu_menuitem_property_set(item.get(), DBUSMENU_MENUITEM_PROP_LABEL,
                                               entry.text.c_str());
                dbusmenu_menuitem_property_set_bool(item.get(), DBUSMENU_MENUITEM_PROP_ENABLED,
                                                    entry.enabled);
                g_object_set_data_full(G_OBJECT(item.get()), kIdKey, g_strdup(entry.id.c_str()),
                                       g_free);
                g_signal_connect(item.get(), DBUSMENU_MENUITEM_SIGNAL_ITEM_ACTIVATED,
                                 G_CALLBACK(onItemActivated), this);
            }
            // Appending keeps the order of tray.items, separators included.
            dbusmenu_menuitem_child_append(root.get(), item.get());
        }
        dbusmenu_server_set_root(menu.get(), root.get());
        // An unchanged tooltip sends nothing; a new one emits NewToolTip so that hosts read the
        // ToolTip property again.
        if (tooltip != tray.tooltip) {
            tooltip = tray.tooltip;
            g_dbus_connection_emit_signal(bus.get(), nullptr, kItemPath, kItemInterface,
                                          "NewToolTip", nullptr, nullptr);
        }
    }

    // Gives a fresh floating variant for each read, or nullptr for an unknown name, which onGet
    // turns into a bus error.
    GVariant* property(std::string_view name) const {
        if (name == "Category") return g_variant_new_string("ApplicationStatus");
        if (name == "Id") return g_variant_new_string("zibbo");
        if (name == "Title") return g_variant_new_string(kTitle);
        if (name == "Status") return g_variant_new_string("Active");
        if (name == "IconName") return g_variant_new_string(kIconName);
        if (name == "IconThemePath") return g_variant_new_string(themePath.c_str());
        if (name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
        if (name == "Menu") return g_variant_new_object_path(kMenuPath);
        // The fields are icon name, icon pixmaps, title and description; only the title is filled,
        // with the current tooltip text.
        if (name == "ToolTip") {
            return g_variant_new("(s@a(iiay)ss)", "",
                                 g_variant_new_array(G_VARIANT_TYPE("(iiay)"), nullptr, 0),
                                 tooltip.c_str(), "");
        }
        return nullptr;
    }

    // Every method gets an empty reply. Only Activate and SecondaryActivate act, and ContextMenu
    // and Scroll are accepted and ignored.
    static void onCall(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                       const gchar* method, GVariant*, GDBusMethodInvocation* call, gpointer data) {
        auto* self = static_cast<State*>(data);
        const std::string_view m = method;
        // A left click (Activate) opens the island; so does a middle click, for tray hosts that
        // keep the left click for the menu. The right click shows the menu in the host.
        if ((m == "Activate" || m == "SecondaryActivate") && self->chosen) self->chosen("open");
        g_dbus_method_invocation_return_value(call, nullptr);
    }

    static GVariant* onGet(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                           const gchar* name, GError** error, gpointer data) {
        GVariant* v = static_cast<State*>(data)->property(name);
        if (!v) {
            g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", name);
        }
        return v;
    }

    // Runs whenever the watcher name gets an owner, including one already present when the watch
    // starts, so a restarted host registers the item again. The reply is not awaited.
    static void onWatcher(GDBusConnection* connection, const gchar*, const gchar* owner, gpointer) {
        // Registered by object path: the watcher takes this connection's name as the service.
        g_dbus_connection_call(connection, owner, "/StatusNotifierWatcher", kWatcher,
                               "RegisterStatusNotifierItem", g_variant_new("(s)", kItemPath),
                               nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    }
};

// Each failure returns nullptr and puts the reason in `error` when that is given. The steps run in
// order: icon file, bus, object, menu, watch.
std::unique_ptr<TrayIcon> TrayIcon::create(std::string_view iconPng,
                                           const std::filesystem::path& folder, Chosen chosen,
                                           std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<TrayIcon> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!files::ensurePrivateDir(folder)) return fail("no private folder " + folder.string());
    // The file name matches IconName and the folder becomes IconThemePath, so a host can find the
    // icon by name there.
    const auto icon = folder / (std::string(kIconName) + ".png");
    std::string why;
    if (!files::writeFileAtomically(icon, files::temporarySibling(icon), iconPng, &why)) {
        return fail(why);
    }
    // Shared so that show()'s queued jobs can hold weak references, while the TrayIcon holds the
    // only strong one.
    auto state = std::make_shared<State>();
    state->chosen = std::move(chosen);
    state->themePath = folder.string();
    glib::ErrorOut busError;
    state->bus.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, busError.ptr()));
    if (!state->bus) return fail("no session bus");

    // interfaces[0] is the StatusNotifierItem interface; registration keeps its own reference, so
    // the node can be freed right after.
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kItemXml, nullptr);
    static const GDBusInterfaceVTable vtable = {State::onCall, State::onGet, nullptr, {}};
    glib::ErrorOut registerError;
    state->object =
        g_dbus_connection_register_object(state->bus.get(), kItemPath, node->interfaces[0], &vtable,
                                          state.get(), nullptr, registerError.ptr());
    g_dbus_node_info_unref(node);
    if (!state->object) return fail("the tray item could not be served on the session bus");

    state->menu.reset(dbusmenu_server_new(kMenuPath));
    // Serves the menu for an empty TrayState, so a host sees lines before the first show().
    state->apply(buildTrayMenu(TrayState{}));
    // Watching starts last, so a registration never points a host at an item or menu that is not
    // yet served.
    state->watch =
        g_bus_watch_name_on_connection(state->bus.get(), kWatcher, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                       State::onWatcher, nullptr, nullptr, nullptr);
    return std::make_unique<TrayIcon>(Key{}, std::move(state));
}

TrayIcon::TrayIcon(Key, std::shared_ptr<State> state) : state_(std::move(state)) {}

TrayIcon::~TrayIcon() = default;

// Can be called from any thread. The job runs on the default main context, at once if the caller
// already owns it, and otherwise later from that loop.
void TrayIcon::show(TrayMenu menu) {
    struct Job {
        std::weak_ptr<State> state;
        TrayMenu menu;
    };
    auto job = std::make_unique<Job>(Job{state_, std::move(menu)});
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            auto* j = static_cast<Job*>(data);
            // When the TrayIcon was destroyed first, the lock fails and the menu is dropped.
            if (auto s = j->state.lock()) s->apply(j->menu);
            return G_SOURCE_REMOVE;
        },
        job.release(), [](gpointer data) { std::unique_ptr<Job>(static_cast<Job*>(data)); });
}

}  // namespace purrloft
