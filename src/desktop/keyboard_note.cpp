#include "desktop/keyboard_note.h"

#include <cstdlib>

#include "files/files.h"

namespace purrloft {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> realGetenv(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

std::optional<fs::path> absoluteVar(
    const std::function<std::optional<std::string>(const char*)>& get, const char* name) {
    auto v = get(name);
    if (!v || v->empty() || (*v)[0] != '/') return std::nullopt;
    return fs::path(*v);
}

}  // namespace

std::string noteFileName(std::string_view catName) {
    constexpr std::string_view kForbidden("\\/:*?\"<>|\0", 10);
    std::string out;
    for (char c : catName) {
        if (kForbidden.find(c) == std::string_view::npos) out.push_back(c);
    }
    return out + " walked on the keyboard.txt";
}

std::string noteContent(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

std::optional<fs::path> noteFolder(
    const std::function<std::optional<std::string>(const char*)>& getenv) {
    auto get = getenv ? getenv : std::function<std::optional<std::string>(const char*)>(realGetenv);
    if (auto runtime = absoluteVar(get, "XDG_RUNTIME_DIR")) return *runtime / "Zibbo";
    if (auto cache = absoluteVar(get, "XDG_CACHE_HOME")) return *cache / "Zibbo";
    if (auto home = absoluteVar(get, "HOME")) return *home / ".cache" / "Zibbo";
    return std::nullopt;
}

KeyboardNote::KeyboardNote(std::optional<fs::path> folder, Opener open)
    : folder_(std::move(folder)), open_(std::move(open)) {}

std::optional<fs::path> KeyboardNote::leave(std::string_view catName, std::string_view text) {
    if (!folder_ || !files::ensurePrivateDir(*folder_)) return std::nullopt;
    const fs::path path = *folder_ / noteFileName(catName);
    // The rename replaces whatever sits at the path, a planted link included, without following
    // it.
    if (!files::writeFileAtomically(path, files::temporarySibling(path), noteContent(text))) {
        return std::nullopt;
    }
    if (open_) open_(path);
    return path;
}

}  // namespace purrloft
