#pragma once

// Whether the pointer is over one of the island page's interactive rectangles, and whether a
// pressed button is dragging something that is not an ordinary cursor.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace purrloft {

// Rectangles take the pointer a little beyond their edges, so a quick move onto the island is
// not lost at the border.
inline constexpr double kHitMargin = 14;
// While the cat is out, his rectangle moves with him every frame: a small margin, so that the
// title bar or the taskbar under his feet stays the user's.
inline constexpr double kOutHitMargin = 4;

// The margin for the window mode.
double hitMargin(WindowMode mode);

// True when some rectangle with a positive width, grown by `margin` on every side, holds the
// point (logical pixels, window coordinates).
bool hitsAny(const std::vector<IslandRect>& rects, double px, double py,
             double margin = kHitMargin);

// The theme names of the desktop's ordinary cursors (arrow, text, busy, cross, sizing arrows,
// move, forbidden, hand, help).
bool isStandardCursor(std::string_view name);

// `drag`: only in full mode, with the left button down, while the shown cursor is not one of the
// ordinary ones (something is being dragged). `readCursor` answers the shown cursor's name, or
// nothing when it cannot be read or is hidden; it is asked only in full mode with the button down.
bool isDragging(WindowMode mode, bool leftDown,
                const std::function<std::optional<std::string>()>& readCursor);

}  // namespace purrloft
