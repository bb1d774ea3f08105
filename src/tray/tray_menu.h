#pragma once

// The tray's menu and tooltip as plain data, built afresh from each TrayState. The renderer
// (tray_icon.h) only draws what this says.

#include <string>
#include <vector>

#include "platform/types.h"

namespace purrloft {

struct TrayItem {
    std::string id;  // empty for the separator
    std::string text;
    bool enabled = true;
    bool separator = false;
    bool operator==(const TrayItem&) const = default;
};

struct TrayMenu {
    std::vector<TrayItem> items;  // top to bottom
    std::string tooltip;
    bool operator==(const TrayMenu&) const = default;
};

TrayMenu buildTrayMenu(const TrayState& state);

}  // namespace purrloft
