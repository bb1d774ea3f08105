#pragma once

// The Host's log file "zibbo.log": one line per entry, "[" + Unix seconds + "] " + text.
// The file is deleted and begun again when it has grown past 262,144 bytes.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace purrloft {

class Log {
  public:
    static constexpr std::uintmax_t kRestartBytes = 262144;  // 0x40000

    explicit Log(std::filesystem::path path);

    // append_log: creates the folder (0700) when missing, deletes a file larger than
    // kRestartBytes, then appends one line (file mode 0600) through oneLine(). A folder that is
    // not this user's, or a file that is not a regular file of this user closed to others (a
    // planted file, link or FIFO), is refused: the line goes to standard error. Other failures
    // are ignored.
    void append(std::string_view text);

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::mutex mutex_;  // keeps the size check, the restart and the append of one entry together
};

// One entry's text made safe for a single line in any viewer: CR, LF and tab as "\r", "\n",
// "\t"; the other C0 controls, DEL and bytes that are not UTF-8 as "\x1b"; C1 controls and the
// line and paragraph separators (U+2028, U+2029) as "\u0085", "\u2028".
std::string oneLine(std::string_view text);

// The first `count` Unicode scalar values of a UTF-8 text (the whole text when shorter).
std::string firstChars(std::string_view utf8, std::size_t count);

// What fatal_stop shows, after it has logged "fatal: " + message.
struct FatalReport {
    std::string caption;  // "Purrloft couldn't start"
    std::string text;     // message, two line feeds, "The details are in " + the log's path
};

// The first two steps of fatal_stop that are not the shell's: logs "fatal: <message>" and answers
// the message box's caption and text. The shell shows the box and ends the process with status 1.
FatalReport fatalStop(Log& log, std::string_view message);

}  // namespace purrloft
