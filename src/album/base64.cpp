/*
 * Decodes and encodes standard Base64 through one 64-character alphabet and a 256-entry lookup
 * table built from it at compile time. Decoding gathers six bits per symbol and sends out a byte
 * whenever eight bits are waiting. Encoding packs three bytes into 24 bits and writes them as four
 * symbols, padding a one- or two-byte tail with "=".
 */
#include "album/base64.h"

#include <array>
#include <cstdint>

namespace purrloft::base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Negative markers keep every real symbol value (0 to 63) apart from the two special cases: kSkip
// for carriage return, line feed and "=", and kBad for every other byte outside the alphabet.
constexpr int kSkip = -2;
constexpr int kBad = -1;

constexpr std::array<int, 256> makeTable() {
    std::array<int, 256> t{};
    for (auto& v : t) v = kBad;
    // The cast to unsigned char keeps the index in 0 to 255, whatever the sign of char.
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = i;
    t['\r'] = kSkip;
    t['\n'] = kSkip;
    t['='] = kSkip;
    return t;
}

constexpr std::array<int, 256> kTable = makeTable();

}  // namespace

std::optional<std::string> decode(std::string_view text) {
    std::string out;
    // Every four symbols give at most three bytes, and the extra three cover a short last group,
    // so the output never reallocates.
    out.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t bits = 0;
    int count = 0;  // bits waiting in `bits`
    for (char ch : text) {
        int v = kTable[static_cast<unsigned char>(ch)];
        if (v == kSkip) continue;
        if (v == kBad) return std::nullopt;
        // Only the low `count` bits are still pending; older bits may be shifted out of the 32-bit
        // word, and the 0xFF mask keeps just the byte being sent out. Example: "QQ" gives 12 bits,
        // one byte from the top eight, and four leftover bits that are dropped.
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    // Fewer than eight bits left: dropped.
    return out;
}

std::string encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    auto at = [&](size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
    };
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    // One byte left gives two symbols and "=="; two bytes left give three symbols and "=". Either
    // way the length stays a multiple of four.
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        std::uint32_t n = at(i) << 16;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        std::uint32_t n = (at(i) << 16) | (at(i + 1) << 8);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

}  // namespace purrloft::base64
