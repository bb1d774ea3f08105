#include "app/version.h"

namespace purrloft {

std::string_view appVersion() { return "0.1.1"; }

}  // namespace purrloft
