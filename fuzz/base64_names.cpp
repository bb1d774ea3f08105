// Strict Base64 and the photo-name rule against plain restatements: decoding keeps only the
// standard alphabet (line breaks and "=" skipped anywhere), and what decodes re-encodes to a text
// that decodes to the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "album/album.h"
#include "album/base64.h"
#include "fuzz_support.h"

using namespace purrloft;

namespace {

// Restates isPhotoName by hand. A length of 5 to 84 means a stem of 1 to 80 characters plus
// ".jpg": "a.jpg" has 5 characters and passes, ".jpg" has 4 and fails.
bool photoNameByHand(std::string_view name) {
    if (name.size() < 5 || name.size() > 84 || !name.ends_with(".jpg")) return false;
    for (char c : name.substr(0, name.size() - 4)) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Decoding must accept exactly these bytes: the standard alphabet, plus "=", CR and LF, which it
// skips.
bool base64Alphabet(std::string_view text) {
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=' || c == '\r' ||
                        c == '\n';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::check(isPhotoName(text) == photoNameByHand(text), "the photo-name rule");

    const auto decoded = base64::decode(text);
    fuzz::check(decoded.has_value() == base64Alphabet(text), "the Base64 alphabet");
    if (decoded) {
        std::size_t symbols = 0;
        // Only symbols carry bits, six each, and leftover bits are dropped. So "QUI=" has three
        // symbols, 18 bits and two whole bytes.
        for (char c : text) symbols += (c != '=' && c != '\r' && c != '\n');
        fuzz::check(decoded->size() == symbols * 6 / 8, "three bytes per four characters");
        const std::string again = base64::encode(*decoded);
        // encode always pads, so its length is a multiple of four even when decode accepted
        // unpadded text.
        fuzz::check(again.size() % 4 == 0, "padded encoding");
        fuzz::check(base64::decode(again) == decoded, "the encoding decodes to the same bytes");
    }
    return 0;
}
