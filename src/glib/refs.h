/*
 * Deleter types that let std::unique_ptr release GLib objects, errors, variants, main contexts and
 * strings with each one's matching free function. Every deleter except Free checks for null
 * itself; Free leaves that to g_free, which accepts null.
 */
#pragma once

// Owning holders for GLib and GObject references.

#include <gio/gio.h>

#include <memory>

namespace purrloft::glib {

struct ObjectUnref {
    void operator()(gpointer p) const {
        if (p) g_object_unref(p);
    }
};
template <class T>
using Ref = std::unique_ptr<T, ObjectUnref>;

struct ErrorFree {
    void operator()(GError* e) const {
        if (e) g_error_free(e);
    }
};
using Error = std::unique_ptr<GError, ErrorFree>;

struct VariantUnref {
    void operator()(GVariant* v) const {
        if (v) g_variant_unref(v);
    }
};
using Variant = std::unique_ptr<GVariant, VariantUnref>;

struct MainContextUnref {
    void operator()(GMainContext* c) const {
        if (c) g_main_context_unref(c);
    }
};
using MainContext = std::unique_ptr<GMainContext, MainContextUnref>;

struct Free {
    void operator()(gpointer p) const { g_free(p); }
};
using String = std::unique_ptr<gchar, Free>;

// Collects a GError out-parameter: `call(..., out.ptr())`, then `out` owns it.
class ErrorOut {
  public:
    // The slot starts null, as GLib requires of a GError out-parameter, and the destructor frees
    // whatever a call stored in it.
    GError** ptr() { return &raw_; }
    ~ErrorOut() { ErrorFree{}(raw_); }
    const GError* get() const { return raw_; }

  private:
    GError* raw_ = nullptr;
};

}  // namespace purrloft::glib
