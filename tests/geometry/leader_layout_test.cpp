/*
 * Lays out leaders with a text at their end and compares the text's position and the leader's
 * points with worked values. Target and size stay the same in all rows, so only the shape, the end
 * and the text vary. Each text goes through CP932 before the call, which makes a Japanese
 * character two bytes, and so two columns, long.
 */
#include "geometry/leader_layout.h"
#include "platform/cp932.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Leaders of size 200 from the point (0, 0) to an end 1000 either side, with
// the text AB (two characters, two columns) or 日本 (two characters, four
// columns).
TEST(LeaderLayout, TextAndTailByShapeAndSide)
{
    struct Case {
        const char* name;
        int shape;
        Point2 end;
        const char* text;  // UTF-8
        Point2 textAt;
        std::vector<Point2> leader;
    };
    const Point2 target{0, 0};
    const Point2 right{1000, 500}, left{-1000, 500};
    // At size 200 the text stands 100 off the leader. After a tail a column counts 100, so 日本 on
    // the left starts at -1200 - 100 - 4 * 100 = -1700. A bare leader counts 200 a character:
    // -1000 - 100 - 2 * 200 = -1500 for both texts.
    const Case cases[] = {
        {"bare, right", 0, right, "AB", {1100, 400}, {target, right}},
        {"bare, left: a character a full size wide", 0, left, "AB", {-1500, 400}, {target, left}},
        {"bare, left, two-byte", 0, left, "日本", {-1500, 400}, {target, left}},
        {"short tail, right", 1, right, "AB", {1300, 400}, {target, right, {1200, 500}}},
        {"short tail, left", 1, left, "AB", {-1500, 400}, {target, left, {-1200, 500}}},
        {"short tail, left, two-byte", 1, left, "日本", {-1700, 400}, {target, left, {-1200, 500}}},
        {"underline, right", 2, right, "AB", {1100, 600}, {target, right, {1300, 500}}},
        {"underline, left", 2, left, "AB", {-1300, 600}, {target, left, {-1300, 500}}},
        {"underline, right, two-byte", 2, right, "日本", {1100, 600}, {target, right, {1500, 500}}},
        {"underline, left, two-byte", 2, left, "日本", {-1500, 600}, {target, left, {-1500, 500}}},
        {"straight up runs to the right", 1, {0, 800}, "AB", {300, 700}, {target, {0, 800}, {200, 800}}},
        {"a shape number naming none is bare", 7, right, "AB", {1100, 400}, {target, right}},
        {"an empty text", 2, right, "", {1100, 600}, {target, right, {1100, 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LeaderLayout layout =
            LayOutLeader(target, c.end, LeaderShapeOf(c.shape), 200.0, Utf8ToCp932(c.text));
        EXPECT_TRUE(Near(layout.text, c.textAt));
        // The loop below indexes both lists by the expected count, so a different size has to end
        // the test here.
        ASSERT_EQ(layout.leader.size(), c.leader.size());
        for (std::size_t i = 0; i < c.leader.size(); ++i)
            EXPECT_TRUE(Near(layout.leader[i], c.leader[i])) << i;
    }
}

}  // namespace
