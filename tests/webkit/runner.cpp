// Loads one page in a hidden WebKitGTK web view and prints the result the page leaves in
// `window.__purrloftResult` (a value or a promise of one) as JSON. Exits 0 when the page answered
// and its answer reports no failure, 1 when it reports one ("failed" > 0 or "ok": false),
// 2 on bad usage, 3 when the page did not load or its script threw, 4 on time-out. With
// --snapshot, a picture of the whole page is written as PNG once the result is in.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace {

// parse rejects a missing URL and any non-positive timeout, width or height.
struct Options {
    std::string url;
    int timeoutSeconds = 60;
    int width = 800;
    int height = 600;
    bool console = false;
    std::string snapshot;
};

// Shared by the GLib callbacks through their data pointer; it lives on main's stack for the whole
// loop. status stays 4 (time-out) until a callback sets it. asked records whether the current load
// was already asked for its result. timer holds the time-out source id, or 0 once it has fired.
struct Run {
    GMainLoop* loop = nullptr;
    int timeoutSeconds = 60;
    std::string snapshot;
    int status = 4;
    bool asked = false;
    guint timer = 0;

    // Ends the run; main returns status after g_main_loop_run comes back.
    void finish(int code) {
        status = code;
        g_main_loop_quit(loop);
    }
};

// Deleters for unique_ptr, so each GLib, GTK or cairo object is released on every return path.
struct LoopDeleter {
    void operator()(GMainLoop* loop) const { g_main_loop_unref(loop); }
};
struct WidgetDeleter {
    void operator()(GtkWidget* widget) const { gtk_widget_destroy(widget); }
};
struct ErrorDeleter {
    void operator()(GError* error) const { g_error_free(error); }
};
struct ValueDeleter {
    void operator()(JSCValue* value) const { g_object_unref(value); }
};
struct StringDeleter {
    void operator()(char* text) const { g_free(text); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

void usage() {
    std::cerr << "usage: purrloft-webkit-runner [--timeout SECONDS] [--size WxH] [--console] "
                 "[--snapshot PNG] URL\n";
}

// Each valued flag takes the next argument through next, which advances i. The first argument not
// starting with '-' is the URL, and a second one is a usage error. A --timeout that atoi cannot
// read becomes 0 and is rejected below. --size needs the form 1024x768.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--timeout") {
            const char* value = next();
            if (!value) return std::nullopt;
            options.timeoutSeconds = std::atoi(value);
        } else if (arg == "--size") {
            const char* value = next();
            if (!value || std::sscanf(value, "%dx%d", &options.width, &options.height) != 2)
                return std::nullopt;
        } else if (arg == "--snapshot") {
            const char* value = next();
            if (!value) return std::nullopt;
            options.snapshot = value;
        } else if (arg == "--console") {
            options.console = true;
        } else if (!arg.empty() && arg[0] != '-' && options.url.empty()) {
            options.url = arg;
        } else {
            return std::nullopt;
        }
    }
    if (options.url.empty() || options.timeoutSeconds <= 0 || options.width <= 0 ||
        options.height <= 0) {
        return std::nullopt;
    }
    return options;
}

// Whether the page's answer reports a failure of its own.
bool reportsFailure(const std::string& text) {
    // Parses without exceptions, so text that is not JSON or not an object, such as null, counts
    // as no failure. For example, {"ok": true, "failed": 2} fails through failed > 0, while
    // {"failed": 0} does not.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    if (json.contains("ok") && json["ok"].is_boolean() && !json["ok"].get<bool>()) return true;
    return json.contains("failed") && json["failed"].is_number() &&
           json["failed"].get<double>() > 0;
}

// Runs only after onResult has set status to 0 or 1, and keeps it on success; a failed snapshot or
// PNG write turns the run into 3. The error is tested first, so a null surface is never written.
void onSnapshot(GObject* source, GAsyncResult* result, gpointer data) {
    auto* run = static_cast<Run*>(data);
    GError* raw = nullptr;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &raw));
    std::unique_ptr<GError, ErrorDeleter> error(raw);
    if (error ||
        cairo_surface_write_to_png(surface.get(), run->snapshot.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "could not write the snapshot " << run->snapshot << "\n";
        run->finish(3);
        return;
    }
    run->finish(run->status);
}

void onResult(GObject* source, GAsyncResult* result, gpointer data) {
    auto* run = static_cast<Run*>(data);
    GError* raw = nullptr;
    std::unique_ptr<JSCValue, ValueDeleter> value(
        webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), result,
                                                              &raw));
    std::unique_ptr<GError, ErrorDeleter> error(raw);
    // The page reloaded under the call (a dev server may do that once); the new page is asked anew.
    if (!run->asked) return;
    if (error) {
        std::cerr << "page script failed: " << error->message << "\n";
        run->finish(3);
        return;
    }
    // The function's JSON.stringify output becomes a C string; a null value is printed as null.
    std::unique_ptr<char, StringDeleter> text(jsc_value_to_string(value.get()));
    const std::string json = text ? text.get() : "null";
    // The answer is printed and flushed before any snapshot, so it appears even if the snapshot
    // later fails.
    std::cout << json << std::endl;
    run->status = reportsFailure(json) ? 1 : 0;
    if (run->snapshot.empty()) {
        run->finish(run->status);
        return;
    }
    // Finishing is left to onSnapshot, so the loop keeps running until the picture is written.
    webkit_web_view_get_snapshot(WEBKIT_WEB_VIEW(source), WEBKIT_SNAPSHOT_REGION_FULL_DOCUMENT,
                                 WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr, onSnapshot, run);
}

// Waits inside the page for the result to appear, then for its promise to settle.
constexpr const char* waitForResult = R"JS(
  const deadline = Date.now() + timeoutMs;
  while (window.__purrloftResult === undefined) {
    if (Date.now() > deadline) throw new Error("the page set no result");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return JSON.stringify((await window.__purrloftResult) ?? null);
)JS";

// A reload raises LOAD_STARTED, which clears asked so the new page gets its own call; asked also
// keeps a second FINISHED from asking twice.
void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    auto* run = static_cast<Run*>(data);
    if (event == WEBKIT_LOAD_STARTED) run->asked = false;
    if (event != WEBKIT_LOAD_FINISHED || run->asked) return;
    run->asked = true;
    GVariantDict args;
    g_variant_dict_init(&args, nullptr);
    // timeoutMs becomes a variable of the page function, giving the in-page wait the command
    // line's limit in milliseconds.
    g_variant_dict_insert(&args, "timeoutMs", "d", run->timeoutSeconds * 1000.0);
    webkit_web_view_call_async_javascript_function(view, waitForResult, -1,
                                                   g_variant_dict_end(&args), nullptr, nullptr,
                                                   nullptr, onResult, run);
}

gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
    std::cerr << "could not load " << uri << ": " << error->message << "\n";
    static_cast<Run*>(data)->finish(3);
    // Returning TRUE marks the failure handled, so WebKit's default handler does not run.
    return TRUE;
}

void onCrashed(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
    std::cerr << "the web process ended\n";
    static_cast<Run*>(data)->finish(3);
}

gboolean onTimeout(gpointer data) {
    std::cerr << "no result in time\n";
    auto* run = static_cast<Run*>(data);
    // Cleared so main does not remove a source that returning G_SOURCE_REMOVE already removes.
    run->timer = 0;
    run->finish(4);
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    // Parsing comes before gtk_init, so bad usage exits 2 without opening a display; GTK's own
    // flags reach parse and are rejected as unknown.
    const auto options = parse(argc, argv);
    if (!options) {
        usage();
        return 2;
    }
    gtk_init(&argc, &argv);

    std::unique_ptr<GMainLoop, LoopDeleter> loop(g_main_loop_new(nullptr, FALSE));
    Run run{loop.get(), options->timeoutSeconds, options->snapshot};

    // An offscreen window renders the page at the requested size without showing it; destroying
    // the window also destroys the view inside.
    std::unique_ptr<GtkWidget, WidgetDeleter> window(gtk_offscreen_window_new());
    gtk_window_set_default_size(GTK_WINDOW(window.get()), options->width, options->height);
    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(window.get()), GTK_WIDGET(view));

    WebKitSettings* settings = webkit_web_view_get_settings(view);
    // Software rendering: the same pixels on every machine, with or without a GPU.
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, options->console);

    g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), &run);
    g_signal_connect(view, "load-failed", G_CALLBACK(onLoadFailed), &run);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(onCrashed), &run);
    // Five seconds past the in-page deadline, so a page that sets no result ends with its script's
    // error (3) before this time-out (4) fires.
    run.timer =
        g_timeout_add_seconds(static_cast<guint>(options->timeoutSeconds) + 5, onTimeout, &run);

    gtk_widget_show_all(window.get());
    webkit_web_view_load_uri(view, options->url.c_str());
    g_main_loop_run(loop.get());
    // When the run finished before the time-out, its source is still registered and is removed
    // here.
    if (run.timer != 0) g_source_remove(run.timer);
    return run.status;
}
