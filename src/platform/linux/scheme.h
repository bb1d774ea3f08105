#pragma once

// The application's own pages, served to the web views from the embedded table under
// purrloft://app/.

#include <webkit2/webkit2.h>

namespace purrloft {

void registerAppScheme(WebKitWebContext* context);

}  // namespace purrloft
