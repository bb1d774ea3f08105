/*
 * Builds the cat's note from his name and text, writes it into the private folder through the
 * atomic write helper, and only then hands the finished file's path to the opener, which is
 * skipped when no opener was given.
 */
#include "desktop/keyboard_note.h"

#include "files/files.h"

namespace purrloft {

namespace fs = std::filesystem;

std::string noteFileName(std::string_view catName) {
    // The explicit length of 10 puts the trailing NUL into the set; the literal without a length
    // would stop at the nine visible characters.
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

KeyboardNote::KeyboardNote(std::optional<fs::path> folder, Opener open)
    : folder_(std::move(folder)), open_(std::move(open)) {}

std::optional<fs::path> KeyboardNote::leave(std::string_view catName, std::string_view text) {
    // No folder, or one that is not this user's, means no note is written and the opener is never
    // called.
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
