#include "log/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/files.h"

namespace purrloft {

Log::Log(std::filesystem::path path) : path_(std::move(path)) {}

std::string oneLine(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) {
            out.push_back(ch);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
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

void Log::append(std::string_view text) {
    std::string line = "[" + std::to_string(files::unixSeconds()) + "] " + oneLine(text) + "\n";
    std::lock_guard lock(mutex_);
    files::ensurePrivateDir(path_.parent_path());
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 &&
        static_cast<std::uintmax_t>(st.st_size) > kRestartBytes) {
        ::unlink(path_.c_str());
    }
    int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const char* p = line.data();
    size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::close(fd);
}

FatalReport fatalStop(Log& log, std::string_view message) {
    log.append("fatal: " + std::string(message));
    return FatalReport{"Purrloft couldn't start",
                       std::string(message) + "\n\nThe details are in " + log.path().string()};
}

}  // namespace purrloft
