#include "album/album.h"

#include <unistd.h>

#include <atomic>
#include <system_error>
#include <vector>

#include "album/base64.h"
#include "files/files.h"

namespace purrloft {

namespace fs = std::filesystem;

bool isPhotoName(std::string_view name) {
    constexpr std::string_view suffix = ".jpg";
    if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix) {
        return false;
    }
    std::string_view stem = name.substr(0, name.size() - suffix.size());
    if (stem.empty() || stem.size() > 80) return false;
    for (char c : stem) {
        bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

Album::Album(std::optional<fs::path> folder) : folder_(std::move(folder)) {}

bool Album::ensureFolder() { return folder_ && files::ensurePrivateDir(*folder_); }

bool Album::savePhoto(std::string_view name, std::string_view data) {
    if (!isPhotoName(name)) return false;
    if (!ensureFolder()) return false;
    std::optional<std::string> bytes = base64::decode(data);
    if (!bytes || bytes->size() > kMaxPhotoBytes) return false;  // one it could not read back
    // A temporary name of its own per save (a leading dot: never a photo name), so that two saves
    // of the same photo cannot write into each other's file; the last rename wins.
    static std::atomic<unsigned long> counter{0};
    fs::path target = *folder_ / std::string(name);
    fs::path tmp = *folder_ / ("." + std::string(name) + "." + std::to_string(::getpid()) + "." +
                               std::to_string(counter++) + ".tmp");
    return files::writeFileAtomically(target, tmp, *bytes);
}

std::optional<std::string> Album::photo(std::string_view name) {
    if (!isPhotoName(name)) return std::nullopt;
    if (!ensureFolder()) return std::nullopt;
    std::optional<std::string> bytes =
        files::readFile(*folder_ / std::string(name), kMaxPhotoBytes);
    if (!bytes) return std::nullopt;
    return base64::encode(*bytes);
}

std::size_t Album::sweep(const std::set<std::string>& named) {
    if (!folder_) return 0;
    std::error_code ec;
    std::vector<fs::path> litter;
    for (fs::directory_iterator it(*folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& item = *it;
        std::string name = item.path().filename().string();
        bool photo = isPhotoName(name) && !named.contains(name);
        bool unfinished = name.starts_with('.') && name.ends_with(".tmp");
        // A link or anything else that is not a plain file was not made by a save: left alone.
        std::error_code kind;
        bool file = item.symlink_status(kind).type() == fs::file_type::regular;
        if ((photo || unfinished) && file) litter.push_back(item.path());
    }
    std::size_t removed = 0;
    for (const auto& path : litter) {
        if (fs::remove(path, ec)) ++removed;
    }
    return removed;
}

void Album::removeFolder() {
    if (!folder_) return;
    std::error_code ec;
    fs::remove_all(*folder_, ec);
}

}  // namespace purrloft
