/*
 * Returns the build-time version macro that the boot command sends.
 */
#include "app/version.h"

namespace purrloft {

std::string_view appVersion() { return PURRLOFT_VERSION; }

}  // namespace purrloft
