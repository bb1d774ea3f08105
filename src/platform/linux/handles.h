#pragma once

// RAII holders for GLib/GTK objects and Xlib resources.

#include <X11/Xlib.h>
#include <glib-object.h>
#include <gtk/gtk.h>

#include <memory>

namespace purrloft {

struct GObjectUnref {
    void operator()(void* p) const {
        if (p) g_object_unref(p);
    }
};
// Holds one strong reference (adopt a new one, or take one with g_object_ref first).
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

template <typename T>
GObjectPtr<T> retained(T* object) {
    if (object) g_object_ref(object);
    return GObjectPtr<T>(object);
}

struct GFreeDeleter {
    void operator()(void* p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<char, GFreeDeleter>;

struct GErrorDeleter {
    void operator()(GError* e) const {
        if (e) g_error_free(e);
    }
};
using GErrorPtr = std::unique_ptr<GError, GErrorDeleter>;

// A top-level window: destroyed with its holder (GTK keeps its own reference until then).
struct ToplevelDestroy {
    void operator()(GtkWidget* w) const {
        if (w) gtk_widget_destroy(w);
    }
};
using ToplevelPtr = std::unique_ptr<GtkWidget, ToplevelDestroy>;

struct XFreeDeleter {
    void operator()(void* p) const {
        if (p) XFree(p);
    }
};
template <typename T>
using XPtr = std::unique_ptr<T, XFreeDeleter>;

struct DisplayCloser {
    void operator()(Display* d) const {
        if (d) XCloseDisplay(d);
    }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

}  // namespace purrloft
