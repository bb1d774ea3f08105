#include "platform/linux/windows.h"

#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/identity.h"
#include "placement/placement.h"

namespace purrloft {

namespace {

constexpr std::array<std::string_view, 3> kLabels{kIsland, kSettings, kAlbum};

// The panels' window and page colour, #1A1614.
constexpr GdkRGBA kPanelColour{26 / 255.0, 22 / 255.0, 20 / 255.0, 1.0};

int scaleOf(GtkWidget* w) { return std::max(1, gtk_widget_get_scale_factor(w)); }

// GTK places windows in logical (application) pixels.
int toLogical(std::int64_t physical, int scale) {
    return static_cast<int>(std::floor(static_cast<double>(physical) / scale));
}

// The window manager's frame around a shown window, in logical pixels.
ShellWindows::FrameMargins frameMargins(GtkWidget* window) {
    GdkWindow* g = gtk_widget_get_window(window);
    if (!g || !gtk_widget_get_mapped(window)) return {};
    GdkRectangle frame{};
    gdk_window_get_frame_extents(g, &frame);
    return {std::max(0, frame.width - gdk_window_get_width(g)),
            std::max(0, frame.height - gdk_window_get_height(g))};
}

}  // namespace

ShellWindows::ShellWindows(PageHost& host, CloseRequest onClose)
    : host_(host), onClose_(std::move(onClose)) {
    for (std::size_t i = 0; i < kLabels.size(); ++i) slots_[i].label = kLabels[i];
}

ShellWindows::~ShellWindows() {
    if (screen_) g_signal_handlers_disconnect_by_data(screen_, this);
    for (auto& s : slots_) {
        if (s.window) g_signal_handlers_disconnect_by_data(s.window.get(), this);
    }
}

ShellWindows::Slot* ShellWindows::slot(std::string_view label) {
    for (auto& s : slots_) {
        if (s.label == label && s.window) return &s;
    }
    return nullptr;
}

const ShellWindows::Slot* ShellWindows::slot(std::string_view label) const {
    for (const auto& s : slots_) {
        if (s.label == label && s.window) return &s;
    }
    return nullptr;
}

bool ShellWindows::exists(std::string_view label) const {
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        if (kLabels[i] == label) return made_[i].load();
    }
    return false;
}

PageView* ShellWindows::page(std::string_view label) const {
    const Slot* s = slot(label);
    return s ? s->page.get() : nullptr;
}

GtkWindow* ShellWindows::window(std::string_view label) const {
    const Slot* s = slot(label);
    return s ? GTK_WINDOW(s->window.get()) : nullptr;
}

void ShellWindows::createIsland(WebKitWebContext* context) {
    Slot& s = slots_[0];
    s.page = std::make_unique<PageView>(s.label, host_, context, nullptr);
    s.window.reset(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    GtkWindow* w = GTK_WINDOW(s.window.get());
    gtk_window_set_title(w, std::string(kProductName).c_str());
    gtk_window_set_decorated(w, FALSE);
    gtk_window_set_deletable(w, FALSE);
    gtk_window_set_skip_taskbar_hint(w, TRUE);
    gtk_window_set_skip_pager_hint(w, TRUE);
    gtk_window_set_keep_above(w, TRUE);
    gtk_window_set_type_hint(w, GDK_WINDOW_TYPE_HINT_UTILITY);
    gtk_window_set_focus_on_map(w, FALSE);

    // Transparent: the page draws the island's shape.
    screen_ = gtk_widget_get_screen(s.window.get());
    if (GdkVisual* rgba = gdk_screen_get_rgba_visual(screen_)) {
        gtk_widget_set_visual(s.window.get(), rgba);
    }
    gtk_widget_set_app_paintable(s.window.get(), TRUE);
    g_signal_connect(s.window.get(), "draw", G_CALLBACK(onIslandDraw), this);
    g_signal_connect(screen_, "composited-changed", G_CALLBACK(onCompositedChanged), this);
    updateIslandBackground();

    gtk_window_set_default_size(w, 240, 6);
    gtk_container_add(GTK_CONTAINER(w), s.page->widget());
    g_signal_connect(s.window.get(), "delete-event", G_CALLBACK(onDelete), this);
    g_signal_connect(s.window.get(), "map-event", G_CALLBACK(onIslandMapped), this);
    gtk_widget_realize(s.window.get());
    GdkWindow* gdk = gtk_widget_get_window(s.window.get());
    // The window manager offers no resize, maximise or minimise: the island only moves. (GTK
    // itself must be free to resize it, or a smaller size would not take.)
    gdk_window_set_functions(gdk, GDK_FUNC_MOVE);
    islandXid_.store(GDK_WINDOW_XID(gdk));
    gtk_widget_show(s.page->widget());
    s.page->load("/index.html");
    made_[0].store(true);
}

void ShellWindows::createPanels() {
    GtkSettings* settings = gtk_settings_get_default();
    if (settings) g_object_set(settings, "gtk-application-prefer-dark-theme", TRUE, nullptr);
    // The panels' colour shows before their page has painted.
    glib::Ref<GtkCssProvider> css(gtk_css_provider_new());
    gtk_css_provider_load_from_data(
        css.get(), "window.purrloft-panel { background-color: #1A1614; }", -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(css.get()),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    createPanel(slots_[1], "/settings.html", "Purrloft Settings", 560, 720, 480, 420);
    made_[1].store(true);
    createPanel(slots_[2], "/album.html", "Album", 480, 720, 380, 460);
    made_[2].store(true);
}

void ShellWindows::createPanel(Slot& s, const char* path, const char* title, int width, int height,
                               int minWidth, int minHeight) {
    WebKitWebView* related = slots_[0].page ? slots_[0].page->view() : nullptr;
    s.page = std::make_unique<PageView>(s.label, host_, nullptr, related);
    webkit_web_view_set_background_color(s.page->view(), &kPanelColour);
    s.window.reset(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    GtkWindow* w = GTK_WINDOW(s.window.get());
    gtk_window_set_title(w, title);
    gtk_window_set_default_size(w, width, height);
    gtk_widget_set_size_request(s.page->widget(), minWidth, minHeight);
    gtk_style_context_add_class(gtk_widget_get_style_context(s.window.get()), "purrloft-panel");
    gtk_container_add(GTK_CONTAINER(w), s.page->widget());
    g_signal_connect(s.window.get(), "delete-event", G_CALLBACK(onDelete), this);
    g_signal_connect(s.window.get(), "map-event", G_CALLBACK(onPanelMapped), this);
    gtk_widget_show(s.page->widget());
    s.page->load(path);
}

void ShellWindows::placeIsland(const PixelRect& rect) {
    Slot* s = slot(kIsland);
    if (!s) return;
    GtkWindow* w = GTK_WINDOW(s->window.get());
    const int scale = scaleOf(s->window.get());
    const int width = std::max(1, toLogical(rect.w, scale));
    const int height = std::max(1, toLogical(rect.h, scale));
    gtk_window_resize(w, width, height);
    gtk_window_move(w, toLogical(rect.x, scale), toLogical(rect.y, scale));
    gtk_window_resize(w, width, height);
    gtk_window_set_keep_above(w, TRUE);
}

void ShellWindows::setIslandTakesFocus(bool takes) {
    if (GtkWindow* w = window(kIsland)) gtk_window_set_accept_focus(w, takes);
}

void ShellWindows::setIslandClickThrough(bool through) {
    clickThrough_ = through;
    Slot* s = slot(kIsland);
    if (!s) return;
    GdkWindow* gdk = gtk_widget_get_window(s->window.get());
    if (!gdk) return;
    if (through) {
        cairo_region_t* none = cairo_region_create();
        gdk_window_input_shape_combine_region(gdk, none, 0, 0);
        cairo_region_destroy(none);
    } else {
        gdk_window_input_shape_combine_region(gdk, nullptr, 0, 0);
    }
}

void ShellWindows::setIslandShape(std::vector<IslandRect> rects) {
    shape_ = std::move(rects);
    applyIslandShape();
}

void ShellWindows::applyIslandShape() {
    Slot* s = slot(kIsland);
    GdkWindow* gdk = s ? gtk_widget_get_window(s->window.get()) : nullptr;
    if (!gdk) return;
    // GDK's window coordinates are the page's pixels; each part covers the pixels it touches.
    cairo_region_t* region = cairo_region_create();
    for (const IslandRect& r : shape_) {
        if (!(r.w > 0 && r.h > 0)) continue;
        const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
        const int x1 = static_cast<int>(std::ceil(r.x + r.w));
        const int y1 = static_cast<int>(std::ceil(r.y + r.h));
        const cairo_rectangle_int_t part{x0, y0, x1 - x0, y1 - y0};
        cairo_region_union_rectangle(region, &part);
    }
    gdk_window_shape_combine_region(gdk, region, 0, 0);
    cairo_region_destroy(region);
}

void ShellWindows::showIsland() {
    if (Slot* s = slot(kIsland)) gtk_widget_show(s->window.get());
}

void ShellWindows::hide(std::string_view label) {
    if (Slot* s = slot(label)) gtk_widget_hide(s->window.get());
}

void ShellWindows::showPanel(std::string_view label, const std::optional<Monitor>& monitor) {
    Slot* s = slot(label);
    if (!s || label == kIsland) return;
    // A hidden window is placed anew each time it is shown; a visible one stays where it is.
    if (!gtk_widget_get_visible(s->window.get()) && monitor) {
        placePanel(*s, *monitor);
        // Before its first showing the frame is not known: placed again once it is.
        if (!s->frame) s->placeOnMap = monitor;
    }
    // Asked for by the user (a tray item, a click in another window): with the server's time of
    // now, so that a window manager's focus stealing prevention gives it the focus.
    gtk_widget_realize(s->window.get());
    GdkWindow* gdk = gtk_widget_get_window(s->window.get());
    const guint32 now =
        gdk && GDK_IS_X11_WINDOW(gdk) ? gdk_x11_get_server_time(gdk) : GDK_CURRENT_TIME;
    gtk_window_present_with_time(GTK_WINDOW(s->window.get()), now);
}

// Centred by the window's outer size, its frame included.
void ShellWindows::placePanel(Slot& s, const Monitor& monitor) {
    GtkWindow* w = GTK_WINDOW(s.window.get());
    const int scale = scaleOf(s.window.get());
    const FrameMargins frame = s.frame.value_or(FrameMargins{});
    int width = 0, height = 0;
    gtk_window_get_size(w, &width, &height);
    const auto place = panelWindowPlacement(monitor, std::int64_t{width + frame.width} * scale,
                                            std::int64_t{height + frame.height} * scale);
    if (place.height) {
        gtk_window_resize(w, width, std::max(1, toLogical(*place.height, scale) - frame.height));
    }
    gtk_window_move(w, toLogical(place.x, scale), toLogical(place.y, scale));
}

gboolean ShellWindows::onPanelMapped(GtkWidget* window, GdkEvent*, gpointer self) {
    auto* windows = static_cast<ShellWindows*>(self);
    for (Slot& s : windows->slots_) {
        if (s.window.get() != window) continue;
        s.frame = frameMargins(window);
        if (auto monitor = std::exchange(s.placeOnMap, std::nullopt)) {
            windows->placePanel(s, *monitor);
        }
    }
    return FALSE;
}

void ShellWindows::deliver(std::string_view label, std::string_view event,
                           const std::string& script) {
    if (PageView* p = page(label)) p->deliver(event, script);
}

void ShellWindows::leaveAll(std::function<void()> done) {
    allLeft_ = std::move(done);
    leftToLeave_ = 0;
    for (auto& s : slots_) {
        if (s.page) ++leftToLeave_;
    }
    if (leftToLeave_ == 0) {
        if (allLeft_) std::exchange(allLeft_, nullptr)();
        return;
    }
    for (auto& s : slots_) {
        if (!s.page) continue;
        s.page->leave([this] {
            if (--leftToLeave_ == 0 && allLeft_) std::exchange(allLeft_, nullptr)();
        });
    }
}

void ShellWindows::updateIslandBackground() {
    Slot& s = slots_[0];
    if (!s.page) return;
    // Without a compositor transparent pixels show black anyway; say so, rather than leave it to
    // whatever the X server happens to show.
    const bool composited = gdk_screen_is_composited(screen_);
    const GdkRGBA clear{0, 0, 0, composited ? 0.0 : 1.0};
    webkit_web_view_set_background_color(s.page->view(), &clear);
}

gboolean ShellWindows::onDelete(GtkWidget* window, GdkEvent*, gpointer self) {
    auto* windows = static_cast<ShellWindows*>(self);
    for (auto& s : windows->slots_) {
        if (s.window.get() == window && windows->onClose_) windows->onClose_(s.label);
    }
    return TRUE;  // never destroyed: hidden instead
}

gboolean ShellWindows::onIslandDraw(GtkWidget*, cairo_t* cr, gpointer) {
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
    return FALSE;
}

gboolean ShellWindows::onIslandMapped(GtkWidget*, GdkEvent*, gpointer self) {
    // A reparenting window manager copies the input shape onto its frame when told of a change;
    // a shape set before it took the window in would be missed, so it is set again once mapped.
    auto* windows = static_cast<ShellWindows*>(self);
    if (windows->clickThrough_) windows->setIslandClickThrough(true);
    windows->applyIslandShape();
    windows->dropDemandsAttention();
    return FALSE;
}

// KWin marks a window shown without the focus as demanding attention, and task bars then flash
// it; a desktop cat never asks for attention that way.
void ShellWindows::dropDemandsAttention() {
    Slot* s = slot(kIsland);
    GdkWindow* gdk = s ? gtk_widget_get_window(s->window.get()) : nullptr;
    if (!gdk || !GDK_IS_X11_WINDOW(gdk)) return;
    Display* x = GDK_WINDOW_XDISPLAY(gdk);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = GDK_WINDOW_XID(gdk);
    e.xclient.message_type = XInternAtom(x, "_NET_WM_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 0;  // remove
    e.xclient.data.l[1] =
        static_cast<long>(XInternAtom(x, "_NET_WM_STATE_DEMANDS_ATTENTION", False));
    e.xclient.data.l[3] = 1;  // asked by the program itself
    XSendEvent(x, GDK_WINDOW_XID(gdk_screen_get_root_window(gdk_window_get_screen(gdk))), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

void ShellWindows::onCompositedChanged(GdkScreen*, gpointer self) {
    static_cast<ShellWindows*>(self)->updateIslandBackground();
}

}  // namespace purrloft
