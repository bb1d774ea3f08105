#pragma once

#include <string_view>

namespace purrloft {

// The version the pages receive from the boot command.
std::string_view appVersion();

}  // namespace purrloft
