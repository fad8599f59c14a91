/*
 * Checks where labels are put in rooms and rectangles, and the geometry this rests on. An outline
 * without slanted edges is labelled between two facing edges, one with a slanted edge at its
 * centroid, and the text is then shifted by its byte length and character size. The slant, the
 * orthogonal point and the centroid are also tested alone, so a wrong label position can be traced
 * to its step.
 */
#include "tools/framework/label_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// An outline as the two parallel coordinate arrays the functions take. Nothing closes it: a closed
// outline has to repeat its first point as its last.
struct Outline {
    std::vector<float> xs, ys;
    Outline(std::initializer_list<std::pair<float, float>> points)
    {
        for (const auto& [x, y] : points) {
            xs.push_back(x);
            ys.push_back(y);
        }
    }
    int n() const { return int(xs.size()); }
};

TEST(LabelPlacement, ATextIsCentredInARectangleByItsByteLength)
{
    // The middle is (1820, 1365). Each of the four bytes takes half of 170 to the left and half a
    // character is added back: 1820 - 340 + 85 = 1565. The height is 1365 + 170 = 1535.
    const float rect[4] = {0, 0, 3640, 2730};
    float x = 0, y = 0;
    CentreTextInRect(4, rect, 170, "\x97\x6d\x8e\xba", x, y);  // two double-byte characters
    EXPECT_FLOAT_EQ(x, 1565);
    EXPECT_FLOAT_EQ(y, 1535);
    CentreTextInRect(4, rect, 170, "", x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(LabelPlacement, AnEdgeIsSlantedMoreThanFiveWholeDegreesOffTheAxes)
{
    struct Case {
        double degrees;
        bool slanted;
    };
    // The angle is cut to whole degrees before it is compared, so the limits are uneven: 5.9
    // counts as 5 and is straight, while 84.9 counts as 84, six off the vertical, and is slanted.
    // The extra 0.0005 keeps a case clear of the whole degree, where rounding in the sine and
    // cosine could tip it.
    const Case cases[] = {{0, false},        {5.9, false}, {6.0005, true}, {45, true},      {84.9, true},
                          {85.0005, false},  {90, false},  {95.5, false},  {96.0005, true}, {174.9, true},
                          {175.0005, false}, {-30, true},  {-95.5, false}, {180, false}};
    for (const Case& c : cases) {
        const double a = c.degrees * std::numbers::pi / 180.0;
        EXPECT_EQ(IsSlantedDirection(std::cos(a) * 1000.0, std::sin(a) * 1000.0), c.slanted) << c.degrees;
        const Outline edge{{0, 0}, {float(std::cos(a) * 1000.0), float(std::sin(a) * 1000.0)}};
        EXPECT_EQ(HasSlantedEdges(edge.n(), edge.xs.data(), edge.ys.data()), c.slanted ? 1 : 0) << c.degrees;
    }
    // A zero-length edge has no direction and counts as straight.
    EXPECT_FALSE(IsSlantedDirection(0, 0));
    const Outline square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    EXPECT_EQ(HasSlantedEdges(square.n(), square.xs.data(), square.ys.data()), 0);
}

TEST(LabelPlacement, AnLShapedRoomIsLabelledHalfwayToTheEdgeFacingItsWidestEdge)
{
    // The bottom edge, 6000 wide with its middle at x = 3000, is faced by the edge at y = 3000,
    // not by the top at 6000, so the label point lies at y = 1500.
    const Outline room{{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}, {0, 0}};
    float x = 0, y = 0;
    GetOrthoLabelPoint(room.n(), room.xs.data(), room.ys.data(), x, y);
    EXPECT_FLOAT_EQ(x, 3000);
    EXPECT_FLOAT_EQ(y, 1500);
    // Of two equally wide edges the first is taken: here the top one.
    const Outline rect{{0, 4000}, {3000, 4000}, {3000, 1000}, {0, 1000}, {0, 4000}};
    GetOrthoLabelPoint(rect.n(), rect.xs.data(), rect.ys.data(), x, y);
    EXPECT_FLOAT_EQ(x, 1500);
    EXPECT_FLOAT_EQ(y, 2500);
    // The label's insertion point: half the text's bytes left of it, one
    // character size above.
    GetRoomLabelPosition(room.n(), room.xs.data(), room.ys.data(), 100, "ABCD", x, y);
    EXPECT_FLOAT_EQ(x, 3000 - 200 + 50);
    EXPECT_FLOAT_EQ(y, 1600);
}

TEST(LabelPlacement, ARoomWithASlantedEdgeIsLabelledAtItsCentroid)
{
    // The edge from (3000, 0) to (0, 3000) runs at 135 degrees, which sends the label to the
    // centroid (1000, 1000).
    const Outline triangle{{0, 0}, {3000, 0}, {0, 3000}, {0, 0}};
    float x = 0, y = 0;
    GetRoomLabelPosition(triangle.n(), triangle.xs.data(), triangle.ys.data(), 100, "AB", x, y);
    EXPECT_NEAR(x, 1000 - 100 + 50, 1e-3);
    EXPECT_NEAR(y, 1000 + 100, 1e-3);
    // An empty label goes to the second point's height above the first.
    const Outline rect{{100, 200}, {100, 900}, {800, 900}, {800, 200}, {100, 200}};
    GetRoomLabelPosition(rect.n(), rect.xs.data(), rect.ys.data(), 100, "", x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 900);
}

TEST(LabelPlacement, TheCentroidAndAreaOfAnOutlineOfAnyLength)
{
    // A regular 38-gon about (5000, 7000) closed by its first point: 39
    // points, more than a room of 20 corners ever had.
    Outline ring{};
    constexpr int kCorners = 38;
    constexpr double kRadius = 2000.0;
    for (int i = 0; i <= kCorners; ++i) {
        // The modulo gives the last point the very angle of the first, so the ring closes exactly
        // instead of within rounding.
        const double a = 2.0 * std::numbers::pi * (i % kCorners) / kCorners;
        ring.xs.push_back(float(5000 + kRadius * std::cos(a)));
        ring.ys.push_back(float(7000 + kRadius * std::sin(a)));
    }
    float cx = 0, cy = 0;
    double area = 0;
    GetPolygonCentroid(ring.n(), ring.xs.data(), ring.ys.data(), cx, cy, area);
    EXPECT_NEAR(cx, 5000, 0.01);
    EXPECT_NEAR(cy, 7000, 0.01);
    // The ring is 38 triangles seen from its centre, each of area r * r * sin(2 pi / 38) / 2.
    const double expected = kCorners / 2.0 * kRadius * kRadius * std::sin(2.0 * std::numbers::pi / kCorners);
    EXPECT_NEAR(area, expected, expected * 1e-6);
    // Clockwise, the area is still positive.
    const Outline clockwise{{0, 0}, {0, 2000}, {3000, 2000}, {3000, 0}, {0, 0}};
    GetPolygonCentroid(clockwise.n(), clockwise.xs.data(), clockwise.ys.data(), cx, cy, area);
    EXPECT_EQ(area, 6000000.0);
    EXPECT_FLOAT_EQ(cx, 1500);
    EXPECT_FLOAT_EQ(cy, 1000);
    // No area, no centroid.
    const Outline flat{{0, 0}, {1000, 0}, {0, 0}};
    GetPolygonCentroid(flat.n(), flat.xs.data(), flat.ys.data(), cx, cy, area);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(area, 0.0);
}

}  // namespace
