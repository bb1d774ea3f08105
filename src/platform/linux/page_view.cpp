/*
 * Builds one window's WebKit view with its own content manager, a bridge script injected at
 * document start for app addresses only, and a script message handler with reply. onMessage either
 * records a listened event in listening_ or hands a call and its shared PendingReply to the
 * PageHost, which answers later. load-changed tracks the committed address that gates messages and
 * resets listeners. decide-policy admits only app pages, host-allowed addresses, or the blank page
 * while leaving. leave() loads the blank page and runs its callback once that page commits.
 */
#include "platform/linux/page_view.h"

#include "app/rendering.h"

namespace purrloft {

namespace {

constexpr const char* kBlank = "about:blank";

// Decided once for the process: every view draws the same way.
Rendering processRendering() {
    // The static local is initialised by the first call only, so chooseRendering runs once and
    // every later view reuses that choice.
    static const Rendering chosen = chooseRendering(renderingFacts());
    return chosen;
}

}  // namespace

PendingReply::PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
    : reply_(webkit_script_message_reply_ref(reply)), context_(retained(context)) {}

PendingReply::~PendingReply() {
    // This is null once answered, because answer() drops its reference itself.
    if (reply_) webkit_script_message_reply_unref(reply_);
}

void PendingReply::answer(const CommandOutcome& outcome) {
    // A second answer is ignored, since the first one cleared reply_.
    if (!reply_) return;
    if (outcome.ok) {
        const std::string text = replyText(outcome.value);
        glib::Ref<JSCValue> value(jsc_value_new_string(context_.get(), text.c_str()));
        webkit_script_message_reply_return_value(reply_, value.get());
    } else {
        webkit_script_message_reply_return_error_message(reply_, outcome.error.c_str());
    }
    // The reference is dropped right after answering, so the reply is answered at most once.
    webkit_script_message_reply_unref(reply_);
    reply_ = nullptr;
}

PageView::PageView(std::string label, PageHost& host, WebKitWebContext* context,
                   WebKitWebView* related)
    : label_(std::move(label)), host_(host), content_(webkit_user_content_manager_new()) {
    const std::string handler(kMessageHandler);
    webkit_user_content_manager_register_script_message_handler_with_reply(
        content_.get(), handler.c_str(), nullptr);
    // The handler sits on this view's own content manager, so the `this` passed here identifies
    // the window that sent each message.
    g_signal_connect(content_.get(), "script-message-with-reply-received", G_CALLBACK(onMessage),
                     this);
    // The bridge is injected only into top-frame documents whose address matches the app origin
    // followed by any path.
    const std::string allowed = std::string(kAppOrigin) + "/*";
    const char* allowList[] = {allowed.c_str(), nullptr};
    const std::string script(bridgeScript());
    WebKitUserScript* bridge =
        webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr);
    webkit_user_content_manager_add_script(content_.get(), bridge);
    // The content manager keeps its own reference once the script is added.
    webkit_user_script_unref(bridge);

    glib::Ref<WebKitSettings> settings(webkit_settings_new_with_settings(
        "enable-developer-extras", FALSE, "javascript-can-open-windows-automatically", FALSE,
        "enable-page-cache", FALSE, "enable-back-forward-navigation-gestures", FALSE, nullptr));
    // With software rendering chosen, every view turns hardware acceleration off.
    if (processRendering() == Rendering::Software) {
        webkit_settings_set_hardware_acceleration_policy(settings.get(),
                                                         WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }
    // Sounds play without a user gesture.
    glib::Ref<WebKitWebsitePolicies> policies(
        webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
    // Only the first view names the context; a related view takes its context and web process from
    // the view it is related to.
    GtkWidget* widget =
        related
            ? GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", related,
                                      "user-content-manager", content_.get(), "settings",
                                      settings.get(), "website-policies", policies.get(), nullptr))
            : GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                      "user-content-manager", content_.get(), "settings",
                                      settings.get(), "website-policies", policies.get(), nullptr));
    // Sinking the floating widget reference leaves view_ as its owner.
    view_.reset(WEBKIT_WEB_VIEW(g_object_ref_sink(widget)));

    g_signal_connect(view_.get(), "decide-policy", G_CALLBACK(onDecidePolicy), this);
    g_signal_connect(view_.get(), "load-changed", G_CALLBACK(onLoadChanged), this);
    g_signal_connect(view_.get(), "script-dialog", G_CALLBACK(onScriptDialog), this);
    g_signal_connect(view_.get(), "context-menu", G_CALLBACK(onContextMenu), this);
    g_signal_connect(view_.get(), "web-process-terminated", G_CALLBACK(onProcessTerminated), this);
}

PageView::~PageView() {
    // Handlers are disconnected first, so no signal can reach this object after it is gone.
    g_signal_handlers_disconnect_by_data(view_.get(), this);
    g_signal_handlers_disconnect_by_data(content_.get(), this);
}

void PageView::load(std::string_view path) {
    webkit_web_view_load_uri(view_.get(), appUri(path).c_str());
}

bool PageView::reloadAfterCrash() {
    const gint64 now = g_get_monotonic_time();
    // For example, a first reload always passes because lastReload_ is 0. A crash 30 s after it is
    // refused. One 61 s after it reloads and restarts the window.
    if (lastReload_ != 0 && now - lastReload_ < G_USEC_PER_SEC * 60) return false;
    lastReload_ = now;
    webkit_web_view_reload(view_.get());
    return true;
}

void PageView::deliver(std::string_view event, const std::string& script) {
    // Events the current document has not asked for are dropped; listening_ empties on every
    // commit.
    if (!listening_.contains(event)) return;
    // This is fire-and-forget: there is no cancellable and no callback, so script errors go
    // unseen.
    webkit_web_view_evaluate_javascript(view_.get(), script.data(),
                                        static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
}

void PageView::leave(std::function<void()> left) {
    // leaving_ is set before the load starts, so decide-policy already admits the blank page.
    leaving_ = true;
    left_ = std::move(left);
    webkit_web_view_load_uri(view_.get(), kBlank);
}

bool PageView::allows(std::string_view uri) {
    // The blank page passes only while leaving; any other address outside the app is left to the
    // host.
    return isAppUri(uri) || (leaving_ && uri == kBlank) || host_.mayNavigate(uri);
}

gboolean PageView::onMessage(WebKitUserContentManager*, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer self) {
    auto* page = static_cast<PageView*>(self);
    // The reply object is made first, so every branch below, refusals included, answers the page.
    auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(value));
    // Only the application's own pages may call the Host.
    if (!isAppUri(page->committedUri_) || !jsc_value_is_string(value)) {
        pending->answer(CommandOutcome::failure("the Host refuses calls from this page"));
        return TRUE;
    }
    glib::String text(jsc_value_to_string(value));
    // A null string from the conversion is treated as an empty message.
    const std::string_view message = text ? text.get() : "";
    if (auto event = parseBridgeListen(message)) {
        // Only the first listen per document reaches the host; repeats are still answered with
        // success.
        const bool first = page->listening_.insert(*event).second;
        pending->answer(CommandOutcome::success(nullptr));
        if (first) page->host_.listening(page->label_, *event);
        return TRUE;
    }
    auto call = parseBridgeCall(message);
    if (!call) {
        pending->answer(CommandOutcome::failure("the message is not a command call"));
        return TRUE;
    }
    // The host now owns the pending reply and answers it later.
    page->host_.call(page->label_, std::move(*call), std::move(pending));
    // TRUE is returned in every branch, because each one has taken charge of the reply.
    return TRUE;
}

gboolean PageView::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                  WebKitPolicyDecisionType type, gpointer self) {
    auto* page = static_cast<PageView*>(self);
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
            auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
            WebKitNavigationAction* action =
                webkit_navigation_policy_decision_get_navigation_action(navigation);
            const char* uri =
                webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
            // A request with no address is refused.
            if (uri && page->allows(uri)) {
                webkit_policy_decision_use(decision);
            } else {
                webkit_policy_decision_ignore(decision);
            }
            return TRUE;
        }
        case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
            // New windows and pop-ups are always refused.
            webkit_policy_decision_ignore(decision);
            return TRUE;
        default:
            // FALSE leaves other decision types, such as responses, to WebKit's default handling.
            return FALSE;
    }
}

void PageView::onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
    // Only a commit changes the document whose address and listeners matter.
    if (event != WEBKIT_LOAD_COMMITTED) return;
    auto* page = static_cast<PageView*>(self);
    const char* uri = webkit_web_view_get_uri(view);
    page->committedUri_ = uri ? uri : "";
    page->listening_.clear();  // a new document listens afresh
    if (page->leaving_ && page->committedUri_ == kBlank && page->left_) {
        // The callback is moved out and cleared before it runs, so it runs once even if it loads
        // again.
        auto left = std::move(page->left_);
        page->left_ = nullptr;
        left();
    }
}

gboolean PageView::onScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer) {
    // Nothing may hold up quitting: a page's "leave this page?" question is answered yes.
    if (webkit_script_dialog_get_dialog_type(dialog) !=
        WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM) {
        return FALSE;
    }
    // Other dialog types return FALSE above and get WebKit's default handling.
    webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
    return TRUE;
}

gboolean PageView::onContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*,
                                 WebKitHitTestResult* hit, gpointer) {
    // Text fields keep their cut, copy and paste; elsewhere a browser's menu (reload, back) has no
    // place in the pet's windows.
    return webkit_hit_test_result_context_is_editable(hit) ? FALSE : TRUE;
}

void PageView::onProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason,
                                   gpointer self) {
    auto* page = static_cast<PageView*>(self);
    // While leaving, a process end is expected and is not reported as a crash.
    if (!page->leaving_) page->host_.pageCrashed(page->label_);
}

}  // namespace purrloft
