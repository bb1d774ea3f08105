#include "platform/linux/shell.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/host_core.h"
#include "app/identity.h"
#include "assets/assets.h"
#include "log/panic.h"
#include "media/mpris_watcher.h"
#include "placement/cursor_poller.h"
#include "placement/island_control.h"
#include "platform/linux/handles.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/main_queue.h"
#include "platform/linux/sandbox.h"
#include "platform/linux/scheme.h"
#include "platform/linux/windows.h"
#include "platform/linux/x11_desk.h"

namespace purrloft {

namespace {

// How long the pages get to save and send what is pending before the Host quits without them.
constexpr guint kQuitHandOverMs = 1000;
// Registering again after a first instance went silently, and how long to let it go.
constexpr int kRegisterAttempts = 3;
constexpr gulong kRegisterRetryMicroseconds = 300'000;

// WebKit releases caches and collects garbage only past a third of the machine's memory (at most
// 3 GB), so a day of opening and closing the island piled up hundreds of megabytes in the pages'
// process. Their process needs about 150 MB hidden and 330 MB open on a room.
constexpr guint kPagesMemoryMb = 1000;
constexpr double kReleaseCachesAt = 0.3;  // of kPagesMemoryMb
constexpr double kReleaseAllAt = 0.5;
constexpr double kMemoryCheckSeconds = 10;

// The pages' context: nothing kept on disk, and the memory limits above (never a kill).
glib::Ref<WebKitWebContext> newPagesContext() {
    std::unique_ptr<WebKitMemoryPressureSettings, decltype(&webkit_memory_pressure_settings_free)>
        memory(webkit_memory_pressure_settings_new(), webkit_memory_pressure_settings_free);
    webkit_memory_pressure_settings_set_memory_limit(memory.get(), kPagesMemoryMb);
    webkit_memory_pressure_settings_set_conservative_threshold(memory.get(), kReleaseCachesAt);
    webkit_memory_pressure_settings_set_strict_threshold(memory.get(), kReleaseAllAt);
    webkit_memory_pressure_settings_set_poll_interval(memory.get(), kMemoryCheckSeconds);
    glib::Ref<WebKitWebsiteDataManager> data(webkit_website_data_manager_new_ephemeral());
    return glib::Ref<WebKitWebContext>(
        WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data.get(),
                                        "memory-pressure-settings", memory.get(), nullptr)));
}

class Shell : public PageHost {
  public:
    Shell(Paths paths, bool autostarted, std::string item, ShellHooks hooks)
        : hooks_(std::move(hooks)),
          item_(std::move(item)),
          windows_(*this, [this](const std::string& label) { core_.closeRequested(label); }),
          desk_(queue_, windows_),
          island_(shared_, choice_, desk_),
          platform_(island_, windows_, queue_),
          core_(std::move(paths), platform_, platform_, autostarted),
          poller_(shared_, island_, desk_, platform_) {}

    int run(const char* program);

    void call(const std::string& label, BridgeCall call,
              std::shared_ptr<PendingReply> reply) override;
    void listening(const std::string& label, std::string_view event) override;
    void pageCrashed(const std::string& label) override;
    bool mayNavigate(std::string_view uri) override {
        return hooks_.mayNavigate && hooks_.mayNavigate(uri);
    }

  private:
    static void onStartup(GApplication*, gpointer self);
    static void onActivate(GApplication*, gpointer self);
    static void onTrayAction(GSimpleAction*, GVariant* item, gpointer self);
    static gboolean onQuitSignal(gpointer self);

    void setup();
    void setWindowIcon();
    void createTray();
    void beginQuit();
    void finishQuit();
    [[noreturn]] void fatal(const std::string& message);

    ShellHooks hooks_;
    std::string item_;  // the tray item this start chose: sent on, or kept for the island
    MainQueue queue_;
    IslandShared shared_;
    ScreenChoice choice_;
    ShellWindows windows_;
    X11Desk desk_;
    IslandControl island_;
    LinuxPlatform platform_;
    HostCore core_;
    CursorPoller poller_;
    std::unique_ptr<MprisWatcher> media_;  // sends through platform_, so it goes first
    glib::Ref<GApplication> app_;
    glib::Ref<WebKitWebContext> context_;
    bool primary_ = false;
    bool gtkReady_ = false;
    bool activated_ = false;
    bool quitting_ = false;
    bool finished_ = false;
    guint quitTimer_ = 0;
};

int Shell::run(const char* program) {
    const std::string id(kAppId);
    app_.reset(g_application_new(id.c_str(), G_APPLICATION_DEFAULT_FLAGS));
    g_signal_connect(app_.get(), "startup", G_CALLBACK(onStartup), this);
    g_signal_connect(app_.get(), "activate", G_CALLBACK(onActivate), this);
    // A later start that chose a tray item (the desktop entry's actions) sends it here.
    glib::Ref<GSimpleAction> tray(g_simple_action_new("tray", G_VARIANT_TYPE_STRING));
    g_signal_connect(tray.get(), "activate", G_CALLBACK(onTrayAction), this);
    g_action_map_add_action(G_ACTION_MAP(app_.get()), G_ACTION(tray.get()));

    // Registering settles which instance runs: the first one sets up here (startup); a second
    // one only activates the first and ends. A first instance that is ending may still hold the
    // name and go without answering: then ask again, and the name is free.
    for (int attempt = 1;; ++attempt) {
        GError* raw = nullptr;
        if (g_application_register(app_.get(), nullptr, &raw)) break;
        glib::Error error(raw);
        if (attempt == kRegisterAttempts) {
            fatal(error ? error->message : "the application could not be registered");
        }
        g_usleep(kRegisterRetryMicroseconds);
    }
    if (g_application_get_is_remote(app_.get()) && !item_.empty()) {
        g_action_group_activate_action(G_ACTION_GROUP(app_.get()), "tray",
                                       g_variant_new_string(item_.c_str()));
        if (GDBusConnection* bus = g_application_get_dbus_connection(app_.get()))
            g_dbus_connection_flush_sync(bus, nullptr, nullptr);
        return 0;
    }
    // Only the program's name: "--autostart" is the Host's, not GApplication's.
    char* args[] = {const_cast<char*>(program), nullptr};
    const int status = g_application_run(app_.get(), 1, args);
    if (!primary_) return status;

    poller_.stop();
    media_.reset();
    platform_.setTray(nullptr);
    core_.runner().drain();  // the pages' last calls, sent while they left
    const bool saved = core_.prepareExit();
    return saved ? status : 1;
}

void Shell::onStartup(GApplication*, gpointer self) {
    auto* shell = static_cast<Shell*>(self);
    shell->primary_ = true;
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(nullptr, nullptr)) {
        shell->fatal("No X display could be opened (is DISPLAY set?).");
    }
    shell->gtkReady_ = true;
    shell->setup();
    g_application_hold(shell->app_.get());
}

void Shell::setup() {
    const std::string product(kProductName);
    g_set_application_name(product.c_str());
    setWindowIcon();

    // The island first, so that its page loads while the rest is made. Pages cannot call the
    // Host before the main loop runs, so they never see the store before it is loaded.
    context_ = newPagesContext();
    // The pages' web process runs in WebKit's sandbox wherever the machine can run it.
    if (auto unusable = webSandboxUnusable()) {
        core_.log().append("web process sandbox: off (" + *unusable + ")");
    } else {
        webkit_web_context_set_sandbox_enabled(context_.get(), TRUE);
    }
    webkit_web_context_set_cache_model(context_.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    registerAppScheme(context_.get());
    windows_.createIsland(context_.get());

    core_.start();
    choice_.set(core_.initialScreenChoice());
    createTray();
    windows_.createPanels();
    if (hooks_.viewCreated) {
        for (std::string_view label : {kIsland, kSettings, kAlbum}) {
            if (PageView* page = windows_.page(label))
                hooks_.viewCreated(page->label(), page->view());
        }
    }

    if (!windows_.window(kIsland)) fatal("The island's window wasn't made.");
    // A panel that comes or goes moves the island's top: placed again, and the page told.
    desk_.watchMonitors([this] {
        island_.reposition();
        platform_.emitTo(kIsland, "screen-changed", nullptr);
    });
    shared_.exchangeMode(WindowMode::Panel);
    island_.placeIsland(WindowMode::Panel);
    queue_.post([this] { windows_.showIsland(); });  // after its placement, also queued
    shared_.setActive(true);
    poller_.start();

    platform_.onQuit([this] { beginQuit(); });
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) g_unix_signal_add(sig, onQuitSignal, this);
    media_ = std::make_unique<MprisWatcher>(platform_);
}

// Without a tray host the icon simply does not show; only an icon that cannot be made at all is
// logged, and the Host runs on without it.
void Shell::createTray() {
    std::string error;
    const auto folder = runtimeFolder();
    const auto icon = findAsset("/icon.png");
    if (!folder) {
        error = "no private folder for the icon";
    } else if (!icon) {
        error = "no icon picture";
    } else if (auto tray = TrayIcon::create(
                   icon->body, *folder, [this](const std::string& id) { core_.trayChosen(id); },
                   &error)) {
        platform_.setTray(std::move(tray));
        return;
    }
    core_.log().append("tray icon: " + error);
}

void Shell::setWindowIcon() {
    auto icon = findAsset("/icon.png");
    if (!icon) return;
    glib::Ref<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
    const auto* bytes = reinterpret_cast<const guchar*>(icon->body.data());
    if (gdk_pixbuf_loader_write(loader.get(), bytes, icon->body.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader.get(), nullptr)) {
        if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get())) {
            gtk_window_set_default_icon(pixbuf);
        }
    } else {
        gdk_pixbuf_loader_close(loader.get(), nullptr);
    }
}

void Shell::onActivate(GApplication*, gpointer self) {
    auto* shell = static_cast<Shell*>(self);
    if (!shell->activated_) {
        shell->activated_ = true;  // the first start: setup has shown the island
        return;
    }
    // Started again: bring the island back (a close request may have hidden it) and open it.
    shell->windows_.showIsland();
    shell->core_.secondInstance();
}

void Shell::onTrayAction(GSimpleAction*, GVariant* item, gpointer self) {
    auto* shell = static_cast<Shell*>(self);
    if (!shell->primary_ || !item) return;
    shell->windows_.showIsland();
    shell->core_.startChose(g_variant_get_string(item, nullptr));
}

gboolean Shell::onQuitSignal(gpointer self) {
    static_cast<Shell*>(self)->beginQuit();
    return G_SOURCE_CONTINUE;
}

void Shell::call(const std::string& label, BridgeCall call, std::shared_ptr<PendingReply> reply) {
    core_.runner().submit({label}, std::move(call.command), std::move(call.args),
                          [this, reply = std::move(reply)](CommandOutcome outcome) mutable {
                              // The reply is answered, and let go, on the main thread.
                              queue_.post([reply = std::move(reply), outcome = std::move(outcome)] {
                                  reply->answer(outcome);
                              });
                          });
}

// "media" goes out only when the reading changes, and the first one can leave before a page
// listens: a page that starts listening gets the reading as it stands.
void Shell::listening(const std::string& label, std::string_view event) {
    // The item this start chose waits for the island to hear the tray.
    if (label == kIsland && event == "tray" && !item_.empty()) {
        core_.startChose(std::exchange(item_, std::string()));
    }
    if (event != "media" || !media_) return;
    if (auto reading = media_->latest())
        windows_.deliver(label, event, eventScript(event, reading->toJson()));
}

void Shell::pageCrashed(const std::string& label) {
    PageView* page = windows_.page(label);
    const bool reloaded = page && page->reloadAfterCrash();
    core_.log().append(label + ": the page's process ended" +
                       (reloaded ? "; reloading it" : " again; left as it is"));
}

// Quitting: the pages unload first (the island saves the cat and sends its pending patch), for
// at most a second; then the main loop ends and the store is written (run()).
void Shell::beginQuit() {
    if (quitting_) return;
    quitting_ = true;
    quitTimer_ = g_timeout_add(
        kQuitHandOverMs,
        [](gpointer self) {
            auto* shell = static_cast<Shell*>(self);
            shell->quitTimer_ = 0;
            shell->finishQuit();
            return G_SOURCE_REMOVE;
        },
        this);
    windows_.leaveAll([this] { finishQuit(); });
}

void Shell::finishQuit() {
    if (finished_) return;
    finished_ = true;
    if (quitTimer_ != 0) g_source_remove(quitTimer_);
    quitTimer_ = 0;
    g_application_quit(app_.get());
}

void Shell::fatal(const std::string& message) {
    const FatalReport report = fatalStop(core_.log(), message);
    if (gtkReady_) {
        GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                                   GTK_BUTTONS_CLOSE, "%s", report.text.c_str());
        gtk_window_set_title(GTK_WINDOW(dialog), report.caption.c_str());
        gtk_dialog_run(GTK_DIALOG(dialog));
        gtk_widget_destroy(dialog);
    } else {
        std::fprintf(stderr, "%s\n%s\n", report.caption.c_str(), report.text.c_str());
    }
    std::exit(1);
}

}  // namespace

int runShell(int argc, char** argv, ShellHooks hooks) {
    Paths paths = Paths::fromEnvironment();
    installPanicReport(paths.logFile);
    const CommandLine line = parseCommandLine(argc, argv);
    Shell shell(std::move(paths), line.autostarted, line.item, std::move(hooks));
    return shell.run(argc > 0 ? argv[0] : "purrloft");
}

}  // namespace purrloft
