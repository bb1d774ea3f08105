#pragma once

// RAII holders for GTK windows and Xlib resources (GLib references: glib/refs.h).

#include <X11/Xlib.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <memory>

#include "glib/refs.h"

namespace purrloft {

// Takes a new reference to an object that someone else owns.
template <typename T>
glib::Ref<T> retained(T* object) {
    if (object) g_object_ref(object);
    return glib::Ref<T>(object);
}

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

// A file descriptor, closed with its holder; -1 when there is none.
class OwnedFd {
  public:
    explicit OwnedFd(int fd = -1) : fd_(fd) {}
    ~OwnedFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace purrloft
