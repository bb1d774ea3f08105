#include "tray/tray_icon.h"

#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include "files/files.h"
#include "glib/refs.h"

namespace purrloft {

namespace {

constexpr const char* kIconName = "purrloft-tray";
constexpr const char* kIdKey = "purrloft-tray-id";

}  // namespace

struct TrayIcon::State {
    glib::Ref<AppIndicator> indicator;
    Chosen chosen;

    static void onActivate(GtkMenuItem* item, gpointer data) {
        auto* self = static_cast<State*>(data);
        // A disabled line may still be activated by a tray host; it means nothing.
        if (!gtk_widget_get_sensitive(GTK_WIDGET(item))) return;
        const auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(item), kIdKey));
        if (id && self->chosen) self->chosen(id);
    }

    void apply(const TrayMenu& menu) {
        GtkWidget* gtkMenu = gtk_menu_new();
        GtkWidget* open = nullptr;
        for (const auto& item : menu.items) {
            GtkWidget* w = item.separator ? gtk_separator_menu_item_new()
                                          : gtk_menu_item_new_with_label(item.text.c_str());
            if (!item.separator) {
                g_object_set_data_full(G_OBJECT(w), kIdKey, g_strdup(item.id.c_str()), g_free);
                g_signal_connect(w, "activate", G_CALLBACK(onActivate), this);
                gtk_widget_set_sensitive(w, item.enabled);
                if (item.id == "open") open = w;
            }
            gtk_menu_shell_append(GTK_MENU_SHELL(gtkMenu), w);
        }
        gtk_widget_show_all(gtkMenu);
        // The indicator sinks the new menu and drops the old one.
        app_indicator_set_menu(indicator.get(), GTK_MENU(gtkMenu));
        app_indicator_set_secondary_activate_target(indicator.get(), open);
        app_indicator_set_title(indicator.get(), menu.tooltip.c_str());
    }
};

std::unique_ptr<TrayIcon> TrayIcon::create(std::string_view iconPng,
                                           const std::filesystem::path& folder, Chosen chosen,
                                           std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<TrayIcon> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!files::ensurePrivateDir(folder)) return fail("no private folder " + folder.string());
    const auto icon = folder / (std::string(kIconName) + ".png");
    std::string why;
    if (!files::writeFileAtomically(icon, files::temporarySibling(icon), iconPng, &why)) {
        return fail(why);
    }
    auto state = std::make_shared<State>();
    state->chosen = std::move(chosen);
    state->indicator.reset(app_indicator_new_with_path(
        "zibbo", kIconName, APP_INDICATOR_CATEGORY_APPLICATION_STATUS, folder.c_str()));
    if (!state->indicator) return fail("the indicator could not be made");
    app_indicator_set_status(state->indicator.get(), APP_INDICATOR_STATUS_ACTIVE);
    state->apply(buildTrayMenu(TrayState{}));
    return std::make_unique<TrayIcon>(Key{}, std::move(state));
}

TrayIcon::TrayIcon(Key, std::shared_ptr<State> state) : state_(std::move(state)) {}

TrayIcon::~TrayIcon() = default;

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
            if (auto s = j->state.lock()) s->apply(j->menu);
            return G_SOURCE_REMOVE;
        },
        job.release(), [](gpointer data) { std::unique_ptr<Job>(static_cast<Job*>(data)); });
}

}  // namespace purrloft
