/*
 * Implements the private-folder, bounded-read and atomic-replace helpers with raw POSIX calls, so
 * each step's errno can be checked and links refused. ensurePrivateDir recurses up the path to
 * create missing parents, writeFileAtomically writes a temporary file, flushes it, renames it and
 * then flushes the folder through syncDir, and temporarySibling supplies temporary names unique
 * per process and per call.
 */
#include "files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace purrloft::files {

namespace {

std::string describe(const char* what, const fs::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// stat follows links, so a link to a folder counts as a folder here, and the owner the callers
// check is the target's owner.
bool isDir(const fs::path& dir, struct stat* st) {
    if (::stat(dir.c_str(), st) != 0) return false;
    return S_ISDIR(st->st_mode);
}

}  // namespace

bool ensurePrivateDir(const fs::path& dir) {
    if (dir.empty()) return false;
    struct stat st {};
    if (isDir(dir, &st)) {
        // A folder of another user (say, planted in the temporary folder) is not ours to use.
        if (st.st_uid != ::geteuid()) return false;
        // Only the group and other bits are looked at; a failed chmod is not reported and the
        // folder still counts as private.
        if ((st.st_mode & 077) != 0) ::chmod(dir.c_str(), 0700);
        return true;
    }
    // Create the missing parents first (each private), then the folder itself.
    const fs::path parent = dir.parent_path();
    // The root's parent is the root itself, which ends the recursion.
    if (!parent.empty() && parent != dir) {
        struct stat pst {};
        if (::stat(parent.c_str(), &pst) != 0) {
            if (!ensurePrivateDir(parent)) return false;
        } else if (!S_ISDIR(pst.st_mode)) {
            return false;
        }
    }
    // EEXIST covers a folder made by another process in the meantime; the stat that follows still
    // checks that it is a folder of this user.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return isDir(dir, &st) && st.st_uid == ::geteuid();
}

std::optional<std::string> readFile(const fs::path& path, std::size_t limit, bool* missing) {
    if (missing) *missing = false;
    // O_NONBLOCK keeps the open from waiting on a FIFO, and the type check right after refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (missing) *missing = (errno == ENOENT);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) > limit) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // The limit is checked twice: against the size seen at open and against the bytes actually
        // read.
        if (out.size() > limit) {  // grew while being read
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

void syncDir(const fs::path& dir) {
    // An empty parent means the current folder, as for a bare file name.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool writeFileAtomically(const fs::path& path, const fs::path& tmp, std::string_view bytes,
                         std::string* error) {
    auto fail = [&](const char* what, const fs::path& p, int err) {
        if (error) *error = describe(what, p, err);
        return false;
    };
    // A leftover or planted entry under the temporary name is removed, never written through.
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) {
        int err = errno;
        // A folder under that name cannot be unlinked; the exclusive create below reports it.
        if (err != EISDIR && err != EPERM) return fail("remove", tmp, err);
    }
    // O_EXCL makes the create fail if anything reappeared under the name after the unlink.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail("create", tmp, errno);
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("write", tmp, err);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("flush", tmp, err);
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("close", tmp, err);
    }
    // The rename replaces the entry at `path` in one step only within one file system, which is
    // why `tmp` must share its folder.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("rename onto", path, err);
    }
    // Errors from flushing the folder are ignored; the rename already succeeded, so true is
    // answered.
    syncDir(path.parent_path());
    return true;
}

fs::path temporarySibling(const fs::path& target) {
    static std::atomic<unsigned long> counter{0};
    return target.parent_path() /
           ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
            std::to_string(counter.fetch_add(1)) + ".tmp");
}

long long unixSeconds() {
    using namespace std::chrono;
    long long s = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    // Clamped so that callers never see a negative time.
    return s < 0 ? 0 : s;
}

}  // namespace purrloft::files
