#pragma once

// Handing things to the user's default applications through GIO: the program receives the address
// or file as a single argument, never through a shell.

#include <filesystem>
#include <string>

namespace purrloft {

// Opens `uri` with the default handler for its scheme. False when there is none or it fails.
bool openUri(const std::string& uri);

// Opens a plain text file in the default text editor, asking that it not take the focus (see
// quietStartupId). False when there is none or it fails.
bool openTextFile(const std::filesystem::path& file);

// A startup-notification id whose time is 0: the first window of a program started with it in
// DESKTOP_STARTUP_ID is mapped without the focus where the window manager honours it.
std::string quietStartupId();

}  // namespace purrloft
