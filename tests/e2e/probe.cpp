// The Host with a test door: the real shell, plus a line protocol on stdin that runs scripts in a
// window's page and answers on stdout, for the end-to-end tests and the benchmark.
//
//   {"id": 1, "label": "island", "js": "return await __purrloftHost.invoke('boot', {});"}
//   {"id": 2, "label": "album", "navigate": "http://127.0.0.1:9/page.html"}
//
// Each request is answered by one line {"id", "ok", "value"} or {"id", "ok": false, "error"}.
// "js" is the body of an async function; "navigate" loads an address that the shell would
// otherwise refuse (to put a foreign page inside a window). The island page also records when its
// first frame was drawn, as `__probeFirstFrame` (wall-clock milliseconds), for the benchmark, and
// every page keeps the audio contexts it makes in `__probeAudio`, and the island page its outing
// controller in `__probeOutings`.

#include <webkit2/webkit2.h>

#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/linux/handles.h"
#include "platform/linux/shell.h"

namespace {

using json = nlohmann::json;
namespace glib = purrloft::glib;

std::map<std::string, WebKitWebView*> views;
std::string allowedUri;

// The second animation frame's callback runs once the first frame has been produced.
constexpr const char* kFirstFrameScript =
    "requestAnimationFrame(() => requestAnimationFrame(() => {"
    " window.__probeFirstFrame = performance.timeOrigin + performance.now(); }));";

// The page's own contexts, made without a user gesture: the probe's scripts run as if the user
// had clicked, so a context made by one of them would tell nothing about autoplay.
constexpr const char* kAudioScript =
    "(() => { const Real = window.AudioContext; if (typeof Real !== 'function') return;"
    " const made = (window.__probeAudio = []);"
    " window.AudioContext = class extends Real {"
    " constructor(...args) { super(...args); made.push(this); } }; })();";

// The island page hands its outing controller to a test that asks for it; the tests read the cat
// through `__probeOutings`.
constexpr const char* kOutingsScript =
    "window.__purrloftOutingsProbe = (outings) => { window.__probeOutings = outings; };";

void addScript(WebKitWebView* view, const char* source) {
    WebKitUserScript* script =
        webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view), script);
    webkit_user_script_unref(script);
}

void answer(const json& line) {
    std::printf("%s\n", line.dump(-1, ' ', false, json::error_handler_t::replace).c_str());
    std::fflush(stdout);
}

struct Pending {
    json id;
};

void onScriptDone(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
    GError* raw = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source),
                                                                            result, &raw);
    glib::Error error(raw);
    if (!value) {
        answer({{"id", pending->id}, {"ok", false}, {"error", error ? error->message : "failed"}});
        return;
    }
    glib::String text(jsc_value_to_json(value, 0));
    g_object_unref(value);
    json parsed = text ? json::parse(text.get(), nullptr, false) : json();
    if (parsed.is_discarded()) parsed = nullptr;
    answer({{"id", pending->id}, {"ok", true}, {"value", parsed}});
}

void handle(const std::string& line) {
    json request = json::parse(line, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return;
    json id = request.value("id", json());
    auto view = views.find(request.value("label", std::string("island")));
    if (view == views.end()) {
        answer({{"id", id}, {"ok", false}, {"error", "no such window"}});
        return;
    }
    if (request.contains("navigate")) {
        allowedUri = request["navigate"].get<std::string>();
        webkit_web_view_load_uri(view->second, allowedUri.c_str());
        answer({{"id", id}, {"ok", true}, {"value", nullptr}});
        return;
    }
    const std::string body = request.value("js", std::string());
    webkit_web_view_call_async_javascript_function(
        view->second, body.c_str(), static_cast<gssize>(body.size()), nullptr, nullptr,
        "purrloft-probe", nullptr, onScriptDone, std::make_unique<Pending>(Pending{id}).release());
}

gboolean onInput(GIOChannel* channel, GIOCondition condition, gpointer) {
    if (condition & (G_IO_HUP | G_IO_ERR)) return G_SOURCE_REMOVE;
    gchar* raw = nullptr;
    gsize length = 0;
    if (g_io_channel_read_line(channel, &raw, &length, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
        g_free(raw);
        return G_SOURCE_REMOVE;
    }
    glib::String text(raw);
    handle(std::string(text.get(), length));
    return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
    purrloft::ShellHooks hooks;
    hooks.viewCreated = [](const std::string& label, WebKitWebView* view) {
        if (views.empty()) {
            GIOChannel* input = g_io_channel_unix_new(0);
            g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), onInput,
                           nullptr);
            g_io_channel_unref(input);
        }
        if (label == "island") {
            addScript(view, kFirstFrameScript);
            addScript(view, kOutingsScript);
        }
        addScript(view, kAudioScript);
        views[label] = view;
    };
    hooks.mayNavigate = [](std::string_view uri) {
        return !allowedUri.empty() && uri == allowedUri;
    };
    return purrloft::runShell(argc, argv, std::move(hooks));
}
