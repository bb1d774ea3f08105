#pragma once

// Small POSIX file helpers shared by the store, the album and the log. Every folder they create is
// private (0700) and every file they create is private (0600).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace purrloft::files {

namespace fs = std::filesystem;

// Creates the folder and any missing parents, each new one with mode 0700. A final folder that
// already exists and is open to others is narrowed to 0700. True when the folder exists afterwards
// and belongs to this user (another user's folder, or a link to one, does not count).
bool ensurePrivateDir(const fs::path& dir);

// Reads a whole regular file of at most `limit` bytes. The last path element is never followed
// when it is a link, and the open never waits (a FIFO or device put in a file's place is refused,
// not read). nullopt when it cannot be opened or read, is not a regular file, or is larger than
// `limit`; `missing` (when given) is set when it failed only because nothing exists at that path.
std::optional<std::string> readFile(const fs::path& path, std::size_t limit,
                                    bool* missing = nullptr);

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old file or the new
// one, whole: the bytes go to `tmp` (removed first, then created exclusively with mode 0600 without
// following links), are flushed to disk, the file is renamed over `path`, and the folder is
// flushed. `tmp` must be in the same folder as `path`. On failure the temporary file is removed,
// `path` keeps its previous contents, and `error` (when given) says what failed.
bool writeFileAtomically(const fs::path& path, const fs::path& tmp, std::string_view bytes,
                         std::string* error = nullptr);

// A temporary name beside `target`, unique within this process and across processes:
// "." + its file name + "." + process id + "." + a counter + ".tmp".
fs::path temporarySibling(const fs::path& target);

// Flushes a folder's entries (after a rename or an unlink in it) to disk. Errors are ignored.
void syncDir(const fs::path& dir);

// Unix seconds from the system clock (0 for times before 1970).
long long unixSeconds();

}  // namespace purrloft::files
