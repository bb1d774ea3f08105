#pragma once

// The note the cat leaves after walking over the keyboard: a text file named after him in a
// private per-user folder, shown in the user's text editor.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace purrloft {

// The cat's name without the nine characters no file name may hold (and NUL, which ends a
// path), followed by " walked on the keyboard.txt".
std::string noteFileName(std::string_view catName);

// Every line feed becomes carriage return plus line feed.
std::string noteContent(std::string_view text);

class KeyboardNote {
  public:
    // `folder` is the private runtime folder (runtimeFolder() in app/paths.h); none: no notes.
    using Opener = std::function<void(const std::filesystem::path&)>;
    KeyboardNote(std::optional<std::filesystem::path> folder, Opener open);

    // Writes the note (replacing one of the same name, never writing through a link) and opens
    // it; when the folder or the file cannot be written nothing is opened. Answers the path
    // written.
    std::optional<std::filesystem::path> leave(std::string_view catName, std::string_view text);

  private:
    std::optional<std::filesystem::path> folder_;
    Opener open_;
};

}  // namespace purrloft
