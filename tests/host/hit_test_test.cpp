// The hit test's 14-pixel margin and the drag rule.

#include "placement/hit_test.h"

#include <gtest/gtest.h>

namespace purrloft {
namespace {

// The rectangle {100, 50, 200, 40} spans x 100 to 300 and y 50 to 90, so the margin puts the hit
// edges at 86, 314, 36 and 104. The corner case (86, 36) is 14 pixels out on both axes and still
// hits, so the margin widens the rectangle square rather than rounding its corners.
TEST(HitTest, RectanglesReachFourteenPixelsBeyondEveryEdge) {
    const std::vector<IslandRect> rects = {{100, 50, 200, 40}};
    struct Case {
        double x, y;
        bool hit;
    };
    const Case cases[] = {
        {86, 70, true},   {85, 70, false},    // left: 14 hits, 15 does not
        {314, 70, true},  {315, 70, false},   // right
        {150, 36, true},  {150, 35, false},   // top
        {150, 104, true}, {150, 105, false},  // bottom
        {86, 36, true},   {85.5, 36, false},  // corner
        {200, 70, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitsAny(rects, c.x, c.y), c.hit) << c.x << "," << c.y;
    }
}

// A width of zero or less never hits, not even inside the margin, while a zero height still gets
// the 14-pixel band. An empty list never hits, and any one rectangle in the list is enough.
TEST(HitTest, OnlyTheWidthMustBePositive) {
    EXPECT_FALSE(hitsAny({{100, 50, 0, 40}}, 100, 60));
    EXPECT_FALSE(hitsAny({{100, 50, -5, 40}}, 100, 60));
    EXPECT_TRUE(hitsAny({{100, 50, 10, 0}}, 105, 60));  // a flat rectangle still has its margin
    EXPECT_FALSE(hitsAny({}, 0, 0));
    EXPECT_TRUE(hitsAny({{0, 0, 1, 1}, {500, 500, 10, 10}}, 505, 505));
}

TEST(HitTest, DragNeedsFullModeTheLeftButtonAndAnUnusualCursor) {
    // Each reader counts its calls, so the test can tell whether isDragging asked for the cursor
    // at all.
    int reads = 0;
    auto cursor = [&reads](std::optional<std::string> name) {
        return [&reads, name] {
            ++reads;
            return name;
        };
    };
    EXPECT_TRUE(isDragging(WindowMode::Full, true, cursor("dnd-move")));
    // An empty name counts as unusual and so as a drag, unlike left_ptr, fleur or no cursor at
    // all.
    EXPECT_TRUE(isDragging(WindowMode::Full, true, cursor("")));
    EXPECT_FALSE(isDragging(WindowMode::Full, true, cursor("left_ptr")));
    EXPECT_FALSE(isDragging(WindowMode::Full, true, cursor("fleur")));
    EXPECT_FALSE(isDragging(WindowMode::Full, true, cursor(std::nullopt)));  // hidden or unread
    EXPECT_EQ(reads, 5);
    // These two calls must not touch the reader, which is why the count stays at five.
    EXPECT_FALSE(isDragging(WindowMode::Full, false, cursor("dnd-move")));
    EXPECT_FALSE(isDragging(WindowMode::Panel, true, cursor("dnd-move")));
    EXPECT_EQ(reads, 5) << "the cursor is read only in full mode with the button down";
}

}  // namespace
}  // namespace purrloft
