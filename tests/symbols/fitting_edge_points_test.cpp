// Where the typed distances put a fitting on a room edge.
#include "symbols/fitting_edge_points.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

namespace {

// Puts fittings on room edges through FittingEndsOnEdge and checks both ends against a table of
// cases. The start lies the given distance from the edge's first vertex, and the end lies a
// further length along the same line, even past the edge's last vertex. Too short a fitting or
// edge yields no ends at all.
TEST(FittingEdgePointsTest, DistancesAreMeasuredFromTheEdgesStartVertexAlongItsLine)
{
    struct Case {
        const char* name;
        Point2 edgeStart, edgeEnd;
        double startDistance, length;
        std::optional<FittingEnds> expected;
    };
    // A start of 0.01 snaps to the vertex but still counts in the far end: 100 + 0.01 + 900 =
    // 1000.01.
    const Case cases[] = {
        {"from the start vertex", {0, 0}, {3640, 0}, 0, 1800, FittingEnds{{0, 0}, {1800, 0}}},
        {"0.01 is the vertex itself", {100, 0}, {3640, 0}, 0.01, 900, FittingEnds{{100, 0}, {1000.01, 0}}},
        {"0.02 lies along", {100, 0}, {3640, 0}, 0.02, 900, FittingEnds{{100.02, 0}, {1000.02, 0}}},
        {"beyond the end vertex", {0, 0}, {0, -600}, 300, 900, FittingEnds{{0, -300}, {0, -1200}}},
        {"10.0 is long enough", {0, 0}, {3640, 0}, 50, 10.0, FittingEnds{{50, 0}, {60, 0}}},
        {"9.99 places nothing", {0, 0}, {3640, 0}, 50, 9.99, std::nullopt},
        {"an edge under 0.5 places nothing", {0, 0}, {0.3, 0.3}, 0, 900, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<FittingEnds> ends =
            FittingEndsOnEdge(c.edgeStart, c.edgeEnd, c.startDistance, c.length);
        // A mismatch ends the test here, so after the next line both optionals hold ends.
        ASSERT_EQ(ends.has_value(), c.expected.has_value()) << c.name;
        if (!ends) continue;
        EXPECT_TRUE(Near(ends->start, c.expected->start, 1e-9)) << c.name;
        EXPECT_TRUE(Near(ends->end, c.expected->end, 1e-9)) << c.name;
    }
}

}  // namespace
