/*
 * Decides whether a pointer position lies in any of the island's rectangles, with a wider margin
 * outside full mode. It also decides whether a left-button press in full mode is a drag, by
 * checking that the shown cursor is not in a fixed list of ordinary theme names.
 */
#include "placement/hit_test.h"

#include <array>

namespace purrloft {

double hitMargin(WindowMode mode) { return mode == WindowMode::Full ? kOutHitMargin : kHitMargin; }

bool hitsAny(const std::vector<IslandRect>& rects, double px, double py, double margin) {
    for (const auto& r : rects) {
        // A negated comparison, so a NaN width is skipped as well; the height is not checked.
        if (!(r.w > 0)) continue;
        // The edges are inclusive: with x 10, width 20 and margin 14, any px from -4 to 44 is a
        // hit.
        if (r.x - margin <= px && px <= r.x + r.w + margin && r.y - margin <= py &&
            py <= r.y + r.h + margin) {
            return true;
        }
    }
    return false;
}

bool isStandardCursor(std::string_view name) {
    // X11 core names and their CSS/freedesktop equivalents, as cursor themes ship them.
    static constexpr std::array<std::string_view, 52> kNames{
        // arrow
        "left_ptr", "default", "arrow", "top_left_arrow",
        // text
        "xterm", "text", "ibeam",
        // busy
        "watch", "wait", "progress", "left_ptr_watch", "half-busy",
        // cross
        "crosshair", "cross", "tcross",
        // up arrow
        "up-arrow", "center_ptr", "sb_up_arrow",
        // the four sizing arrows
        "size_fdiag", "nwse-resize", "nw-resize", "se-resize", "top_left_corner",
        "bottom_right_corner", "size_bdiag", "nesw-resize", "ne-resize", "sw-resize",
        "top_right_corner", "bottom_left_corner", "size_hor", "ew-resize", "sb_h_double_arrow",
        "h_double_arrow", "size_ver", "ns-resize", "sb_v_double_arrow", "v_double_arrow",
        // move
        "fleur", "move", "size_all", "all-scroll",
        // forbidden
        "not-allowed", "crossed_circle", "forbidden",
        // hand
        "hand2", "hand1", "pointer", "pointing_hand",
        // help
        "help", "question_arrow", "left_ptr_help"};
    // Each name is compared exactly, with case mattering.
    for (auto n : kNames) {
        if (n == name) return true;
    }
    return false;
}

bool isDragging(WindowMode mode, bool leftDown,
                const std::function<std::optional<std::string>()>& readCursor) {
    if (mode != WindowMode::Full || !leftDown) return false;
    const auto cursor = readCursor();
    // A cursor that is hidden or cannot be read never counts as a drag.
    return cursor.has_value() && !isStandardCursor(*cursor);
}

}  // namespace purrloft
