#pragma once

// Album photo files: one JPEG per photo in the album folder, moved as Base64 text.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace purrloft {

// The photo-name rule: ".jpg" (lower case) after 1 to 80 ASCII letters, digits or "-".
bool isPhotoName(std::string_view name);

class Album {
  public:
    // `folder` empty: no app folder could be determined; every command gives its failure answer.
    explicit Album(std::optional<std::filesystem::path> folder);

    // album_save_photo: true when the photo file was written. The data is decoded before any file
    // is touched, and the file is written through a temporary file and a rename, so a failed save
    // leaves no partial JPEG (and a reader never sees one).
    bool savePhoto(std::string_view name, std::string_view data);

    // A photo file larger than this counts as absent (and is not saved).
    static constexpr std::size_t kMaxPhotoBytes = 16u << 20;

    // album_photo: the file's bytes as padded standard Base64, or nullopt (also for a link, a
    // FIFO or anything else that is not a regular file under the name).
    std::optional<std::string> photo(std::string_view name);

    // store_wipe: removes the album folder and everything in it (errors ignored).
    void removeFolder();

    // Removes every photo file that no album page names, and the temporary files of saves that
    // never finished; other files are left alone. Only safe while no page can save a photo (at
    // start-up, before the windows exist). Answers how many files were removed.
    std::size_t sweep(const std::set<std::string>& named);

    const std::optional<std::filesystem::path>& folder() const { return folder_; }

  private:
    bool ensureFolder();
    std::optional<std::filesystem::path> folder_;
};

}  // namespace purrloft
