#pragma once

// Standard Base64 as the album commands use it.

#include <optional>
#include <string>
#include <string_view>

namespace purrloft::base64 {

// Strict decoding with the standard alphabet (A-Z, a-z, 0-9, "+", "/"). Carriage returns, line
// feeds and "=" are skipped wherever they appear; any other character fails (nullopt). Each four
// characters give three bytes; bits left over at the end that do not fill a whole byte are dropped.
std::optional<std::string> decode(std::string_view text);

// Standard alphabet with "=" padding and no line breaks.
std::string encode(std::string_view bytes);

}  // namespace purrloft::base64
