#include "log/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/files.h"

namespace purrloft {

Log::Log(std::filesystem::path path) : path_(std::move(path)) {}

namespace {

void escapeByte(std::string& out, unsigned char c) {
    static const char* hex = "0123456789abcdef";
    out += "\\x";
    out.push_back(hex[c >> 4]);
    out.push_back(hex[c & 15]);
}

// The length of the well-formed UTF-8 sequence at the start of `s` and its scalar value, or 0.
std::size_t scalarAt(std::string_view s, char32_t* value) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    std::size_t n = 0;
    char32_t v = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2, v = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3, v = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4, v = lead & 0x07;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        v = (v << 6) | (b(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not well formed.
    if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)) ||
        (v >= 0xD800 && v <= 0xDFFF)) {
        return 0;
    }
    *value = v;
    return n;
}

}  // namespace

std::string oneLine(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out.push_back(text[i++]);
        } else if (c == '\n') {
            out += "\\n", ++i;
        } else if (c == '\r') {
            out += "\\r", ++i;
        } else if (c == '\t') {
            out += "\\t", ++i;
        } else if (c < 0x80) {
            escapeByte(out, c), ++i;  // the other C0 controls and DEL
        } else {
            char32_t v = 0;
            const std::size_t n = scalarAt(text.substr(i), &v);
            if (n == 0) {
                escapeByte(out, c), ++i;  // not UTF-8: some viewers would read a C1 control
            } else if ((v >= 0x80 && v <= 0x9F) || v == 0x2028 || v == 0x2029) {
                // C1 controls (NEL among them) and the line and paragraph separators.
                out += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4) out.push_back(hex[(v >> shift) & 15]);
                i += n;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
        }
    }
    return out;
}

std::string firstChars(std::string_view utf8, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Each scalar value starts with a byte that is not a continuation byte (10xxxxxx).
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (seen == count) return std::string(utf8.substr(0, i));
            ++seen;
        }
    }
    return std::string(utf8);
}

namespace {

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

// The log file opened for appending; -1 when it cannot be opened, -2 when it is refused. Only a
// regular file of this user that no one else may write counts: in a shared fallback folder
// another user could have planted a file open to all, a link or a FIFO (whose open or write
// would block).
int openOwnLog(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(),
                    O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd < 0) {
        // A link or a FIFO without a reader fails to open: refused as well.
        return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? -2 : -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 022) != 0) {
        ::close(fd);
        return -2;
    }
    return fd;
}

}  // namespace

void Log::append(std::string_view text) {
    std::string line = "[" + std::to_string(files::unixSeconds()) + "] " + oneLine(text) + "\n";
    std::lock_guard lock(mutex_);
    // A folder or file that fails the privacy check is refused: the line goes to standard error.
    int fd = -2;
    if (files::ensurePrivateDir(path_.parent_path())) {
        struct stat st {};
        if (::lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            static_cast<std::uintmax_t>(st.st_size) > kRestartBytes) {
            ::unlink(path_.c_str());
        }
        fd = openOwnLog(path_);
    } else {
        struct stat st {};
        if (::stat(path_.parent_path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) fd = -1;
    }
    if (fd == -2) {
        writeAll(STDERR_FILENO, line);
        return;
    }
    if (fd < 0) return;  // not writable: the line is lost
    writeAll(fd, line);
    ::close(fd);
}

FatalReport fatalStop(Log& log, std::string_view message) {
    log.append("fatal: " + std::string(message));
    return FatalReport{"Purrloft couldn't start",
                       std::string(message) + "\n\nThe details are in " + log.path().string()};
}

}  // namespace purrloft
