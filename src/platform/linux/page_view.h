#pragma once

// One window's web view: its own content manager (so a message names its window), the bridge
// script, the command channel with reply, and the navigation rules (the application's own pages
// only; no new windows).

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "bridge/bridge.h"
#include "commands/commands.h"
#include "platform/linux/handles.h"

namespace purrloft {

// A page's call waiting for its answer. Answer it (and let it go) on the main thread.
class PendingReply {
  public:
    PendingReply(WebKitScriptMessageReply* reply, JSCContext* context);
    ~PendingReply();
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;

    void answer(const CommandOutcome& outcome);

  private:
    WebKitScriptMessageReply* reply_;
    glib::Ref<JSCContext> context_;
};

// What a page view asks of the shell.
class PageHost {
  public:
    virtual ~PageHost() = default;
    virtual void call(const std::string& label, BridgeCall call,
                      std::shared_ptr<PendingReply> reply) = 0;
    // The page now shown in `label` has started listening to `event` (main thread).
    virtual void listening(const std::string& label, std::string_view event) = 0;
    // The page's web process ended without being asked to.
    virtual void pageCrashed(const std::string& label) = 0;
    // Navigations beyond the application's own pages that a test build allows.
    virtual bool mayNavigate(std::string_view uri) = 0;
};

class PageView {
  public:
    // The first view gets the context; the others are related to it and share its web process.
    PageView(std::string label, PageHost& host, WebKitWebContext* context, WebKitWebView* related);
    ~PageView();
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    const std::string& label() const { return label_; }
    WebKitWebView* view() const { return view_.get(); }
    GtkWidget* widget() const { return GTK_WIDGET(view_.get()); }

    void load(std::string_view path);
    // Runs an event's script when the page listens to that event.
    void deliver(std::string_view event, const std::string& script);
    // Reloads after the page's process ended; false (and nothing done) when it already ended
    // within a minute of the last reload, so that a page that cannot live is not restarted
    // forever.
    bool reloadAfterCrash();
    // Unloads the page (its unload handlers run and may still send commands) by moving to a blank
    // page; `left` runs once the blank page has replaced it.
    void leave(std::function<void()> left);

  private:
    static gboolean onMessage(WebKitUserContentManager*, JSCValue* value,
                              WebKitScriptMessageReply* reply, gpointer self);
    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static gboolean onScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer);
    static gboolean onContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*,
                                  WebKitHitTestResult* hit, gpointer);
    static void onProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason,
                                    gpointer self);

    bool allows(std::string_view uri);

    std::string label_;
    PageHost& host_;
    glib::Ref<WebKitUserContentManager> content_;
    glib::Ref<WebKitWebView> view_;
    // The address of the document now shown: messages are judged by the document that sent
    // them, which stays current until the next one commits.
    std::string committedUri_;
    // The events the document now shown listens to.
    std::set<std::string, std::less<>> listening_;
    bool leaving_ = false;
    gint64 lastReload_ = 0;  // monotonic microseconds
    std::function<void()> left_;
};

}  // namespace purrloft
