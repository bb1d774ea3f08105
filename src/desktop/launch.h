#pragma once

// Handing things to the user's default applications through GIO: the program receives the address
// or file as a single argument, never through a shell.

#include <filesystem>
#include <string>

namespace purrloft {

// Opens `uri` with the default handler for its scheme. False when there is none or it fails.
bool openUri(const std::string& uri);

// Opens a plain text file in the default text editor. False when there is none or it fails.
bool openTextFile(const std::filesystem::path& file);

}  // namespace purrloft
