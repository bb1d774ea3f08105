#include "desktop/launch.h"

#include <unistd.h>

#include <atomic>

#include "glib/refs.h"

namespace purrloft {

bool openUri(const std::string& uri) {
    glib::ErrorOut error;
    return g_app_info_launch_default_for_uri(uri.c_str(), nullptr, error.ptr());
}

std::string quietStartupId() {
    static std::atomic<unsigned> counter{0};
    return "purrloft-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "_TIME0";
}

bool openTextFile(const std::filesystem::path& file) {
    glib::Ref<GAppInfo> editor(g_app_info_get_default_for_type("text/plain", FALSE));
    if (!editor) return false;
    glib::Ref<GFile> gfile(g_file_new_for_path(file.c_str()));
    GList files{gfile.get(), nullptr, nullptr};
    // The note opens beside what the user is doing: a start-up time of 0 asks the window manager
    // not to give the editor's first window the focus (those that follow startup notification).
    glib::Ref<GAppLaunchContext> context(g_app_launch_context_new());
    g_app_launch_context_setenv(context.get(), "DESKTOP_STARTUP_ID", quietStartupId().c_str());
    glib::ErrorOut error;
    return g_app_info_launch(editor.get(), &files, context.get(), error.ptr());
}

}  // namespace purrloft
