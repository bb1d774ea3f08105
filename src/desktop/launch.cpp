#include "desktop/launch.h"

#include "glib/refs.h"

namespace purrloft {

bool openUri(const std::string& uri) {
    glib::ErrorOut error;
    return g_app_info_launch_default_for_uri(uri.c_str(), nullptr, error.ptr());
}

bool openTextFile(const std::filesystem::path& file) {
    glib::Ref<GAppInfo> editor(g_app_info_get_default_for_type("text/plain", FALSE));
    if (!editor) return false;
    glib::Ref<GFile> gfile(g_file_new_for_path(file.c_str()));
    GList files{gfile.get(), nullptr, nullptr};
    glib::ErrorOut error;
    return g_app_info_launch(editor.get(), &files, nullptr, error.ptr());
}

}  // namespace purrloft
