/*
 * Converts WindowMode to and from its lower-case text; parsing is exact, so "Strip" or " strip"
 * gives nullopt rather than a mode.
 */
#include "platform/types.h"

namespace purrloft {

std::string_view toText(WindowMode mode) {
    switch (mode) {
        case WindowMode::Strip:
            return "strip";
        case WindowMode::Panel:
            return "panel";
        case WindowMode::Full:
            return "full";
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer.
    return "panel";
}

std::optional<WindowMode> windowModeFromText(std::string_view text) {
    if (text == "strip") return WindowMode::Strip;
    if (text == "panel") return WindowMode::Panel;
    if (text == "full") return WindowMode::Full;
    return std::nullopt;
}

}  // namespace purrloft
