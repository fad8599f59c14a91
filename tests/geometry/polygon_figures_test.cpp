/*
 * Checks the closed rings built for rectangles, turned boxes, parallelograms and regular polygons.
 * A ring repeats its first vertex at the end, so a figure of four corners has five points, and the
 * order of the vertices is part of what is checked. A figure that is too small or has no usable
 * direction comes back as an empty optional. ExpectRing does the vertex comparison, with a wider
 * tolerance where the construction itself rounds.
 */
#include "geometry/polygon_figures.h"
#include "support/point_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

void ExpectRing(const std::optional<PolygonRing>& ring, const PolygonRing& expected, double tolerance = 1e-9)
{
    // ASSERT leaves only this helper, not the calling test. The two checks keep the loop from
    // reading an empty optional or running past the ring's end.
    ASSERT_TRUE(ring);
    ASSERT_EQ(ring->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(Near((*ring)[i], expected[i], tolerance)) << "vertex " << i;
}

TEST(CornerRectangle, RunsFromTheLowerLeftCornerWhicheverCornersAreGiven)
{
    // Clockwise from the lower left corner, whichever diagonal was given.
    const PolygonRing expected = {{-100, 50}, {-100, 300}, {200, 300}, {200, 50}, {-100, 50}};
    ExpectRing(CornerRectangle({-100, 50}, {200, 300}), expected);
    ExpectRing(CornerRectangle({200, 300}, {-100, 50}), expected);
    ExpectRing(CornerRectangle({-100, 300}, {200, 50}), expected);
}

TEST(CornerRectangle, AWidthOrHeightBelowTheLeastSizeIsNone)
{
    EXPECT_FALSE(CornerRectangle({100, 0}, {100, 500}));
    EXPECT_FALSE(CornerRectangle({0, 20}, {500, 20.009}));
    EXPECT_FALSE(CornerRectangle({7, 7}, {7, 7}));
    // Taken from the origin so that the difference is exactly the least size; 20.01 - 20 would
    // carry a rounding error.
    EXPECT_TRUE(CornerRectangle({0, 0}, {0.01, 0.01}));
}

TEST(BoxRectangle, CentredOrOnItsLowerLeftCornerAndTurnedAboutThePoint)
{
    struct Case {
        std::string name;
        Point2 at;
        double width, height;
        BoxReference reference;
        float angle;
        PolygonRing ring;
    };
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {"centred",
         {0, 0},
         1000,
         500,
         BoxReference::Centre,
         0.0f,
         {{-500, -250}, {-500, 250}, {500, 250}, {500, -250}, {-500, -250}}},
        {"lower left at 90",
         {0, 0},
         1000,
         500,
         BoxReference::LowerLeft,
         90.0f,
         {{0, 0}, {-500, 0}, {-500, 1000}, {0, 1000}, {0, 0}}},
        {"centred at 90 about a point away from the origin",
         {160160, 68250},
         1000,
         500,
         BoxReference::Centre,
         90.0f,
         {{160410, 67750}, {159910, 67750}, {159910, 68750}, {160410, 68750}, {160410, 67750}}},
        {"lower left at -45",
         {10, 20},
         100,
         100,
         BoxReference::LowerLeft,
         -45.0f,
         {{10, 20},
          {10 + 100 * h, 20 + 100 * h},
          {10 + 200 * h, 20},
          {10 + 100 * h, 20 - 100 * h},
          {10, 20}}},
        {"a turn below 0.005 degrees is none",
         {0, 0},
         200,
         100,
         BoxReference::LowerLeft,
         0.004f,
         {{0, 0}, {0, 100}, {200, 100}, {200, 0}, {0, 0}}},
    };
    // With a full turn of 6.283185308, the value the matrix test expects, a quarter turn goes
    // about 2e-10 radians too far. That shifts the far corner of the 1000 by 500 box by about
    // 2e-7, more than the default tolerance of 1e-9 but well within 1e-6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The turn goes through the stored rounded 2 pi.
        ExpectRing(BoxRectangle(c.at, c.width, c.height, c.reference, c.angle), c.ring, 1e-6);
    }
}

TEST(BoxRectangle, SizesBelowTheLeastOrNotANumberAreNone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN fails each ordered comparison, so a check written as "width < least" would let it
    // through. A negative width is refused, not taken by its magnitude.
    for (const auto& [w, h] : {std::pair{0.0, 100.0}, {100.0, 0.009}, {-500.0, 100.0}, {nan, 100.0}})
        EXPECT_FALSE(BoxRectangle({0, 0}, w, h, BoxReference::Centre, 0.0f)) << w << " x " << h;
    EXPECT_TRUE(BoxRectangle({0, 0}, 0.01, 0.01, BoxReference::Centre, 0.0f));
}

TEST(Parallelogram, TheFourthCornerFollowsTheBaseFromTheThirdPoint)
{
    struct Case {
        std::string name;
        Point2 a, b, c;
        Point2 d;
    };
    // The fourth corner is c + (b - a): 200 + 1000 = 1200 in the first row. In the held row the
    // base's true length, sqrt(1000^2 + 0.4^2) = 1000.00008, is laid off along the horizontal from
    // c.
    const Case cases[] = {
        {"horizontal base", {0, 0}, {1000, 0}, {200, 300}, {1200, 300}},
        {"base drawn leftwards", {1000, 0}, {0, 0}, {200, 300}, {-800, 300}},
        {"third point below", {0, 0}, {1000, 0}, {-300, -400}, {700, -400}},
        {"vertical base", {0, 0}, {0, 800}, {500, 100}, {500, 900}},
        {"vertical base drawn down", {0, 800}, {0, 0}, {-500, 100}, {-500, -700}},
        {"sloping base", {0, 0}, {300, 400}, {1000, 0}, {1300, 400}},
        {"sloping base drawn back", {300, 400}, {0, 0}, {1000, 0}, {700, -400}},
        // Held horizontal: the side c-d is exactly so.
        {"base within 0.5 of horizontal", {0, 0}, {1000, 0.4}, {200, 300}, {1200.00008, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ring runs a, c, d, b, so the base is the side that closes it, and b stays as given
        // even when the base's direction is held.
        ExpectRing(Parallelogram(c.a, c.b, c.c), {c.a, c.c, c.d, c.b, c.a}, 1e-3);
    }
    const auto held = Parallelogram({0, 0}, {1000, 0.4}, {200, 300});
    ASSERT_TRUE(held);
    // Index 2 is the fourth corner. The plain sum c + (b - a) would put it at 300.4.
    EXPECT_EQ((*held)[2].y, 300.0);
}

TEST(Parallelogram, ADegenerateFigureIsNone)
{
    EXPECT_FALSE(Parallelogram({0, 0}, {0, 0}, {200, 300})) << "no base";
    EXPECT_FALSE(Parallelogram({0, 0}, {1000, 0}, {1500, 0})) << "third point on the base line";
    // The third point lies |300 * 800.005 - 400 * 600| / 500 = 0.003 from the base line.
    EXPECT_FALSE(Parallelogram({0, 0}, {300, 400}, {600, 800.005})) << "within the least size of the line";
    // Ends 0.6 mm apart at 48 degrees are held horizontal, a direction across
    // the line the base is read along: no fourth corner.
    EXPECT_FALSE(Parallelogram({0, 0}, {0.4, 0.45}, {200, 300})) << "a base with no direction";
    EXPECT_TRUE(Parallelogram({0, 0}, {1000, 0}, {1500, 0.01}));
}

TEST(ParallelogramFourthCorner, OfTheBaseItselfIsItsEndWhenTheBaseHasADirection)
{
    // The third point lies on the base, which Parallelogram refuses; the corner alone needs only a
    // base with a direction.
    const auto end = ParallelogramFourthCorner({0, 0}, {300, 400}, {0, 0});
    ASSERT_TRUE(end);
    EXPECT_TRUE(Near(*end, {300, 400}, 1e-9));
    EXPECT_FALSE(ParallelogramFourthCorner({0, 0}, {0.005, 0}, {0, 0}));
    EXPECT_FALSE(ParallelogramFourthCorner({0, 0}, {0.4, 0.45}, {0, 0}));
}

TEST(RegularPolygon, VerticesFromTheStartAngleRoundTheCircle)
{
    // The vertices go counter-clockwise, here at 90, 180, 270 and 0 degrees.
    ExpectRing(RegularPolygon({0, 0}, 100, 90, 4), {{0, 100}, {-100, 0}, {0, -100}, {100, 0}, {0, 100}},
               1e-9);
    // At 0 degrees the first vertex lies on the x axis: no division by the
    // angle.
    ExpectRing(RegularPolygon({10, 20}, 50, 0, 3),
               {{60, 20}, {10 - 25, 20 + 25 * std::sqrt(3.0)}, {10 - 25, 20 - 25 * std::sqrt(3.0)}, {60, 20}},
               1e-9);
    const auto typed = RegularPolygon({160160, 68250}, 500, 30, 6);
    ASSERT_TRUE(typed);
    EXPECT_TRUE(Near(typed->front(), {160160 + 500 * std::cos(std::numbers::pi / 6), 68250 + 250}, 1e-9));
    EXPECT_EQ(typed->size(), 7u);
    const auto most = RegularPolygon({0, 0}, 1, -30, 24);
    ASSERT_TRUE(most);
    EXPECT_EQ(most->size(), 25u);
    // Compared exactly: a closing vertex computed afresh after a full turn could differ in its
    // last digits.
    EXPECT_EQ(most->back(), most->front());
}

TEST(RegularPolygon, ARadiusBelowTheLeastSizeOrACountOutOf3To24IsNone)
{
    EXPECT_FALSE(RegularPolygon({0, 0}, 0, 0, 5));
    EXPECT_FALSE(RegularPolygon({0, 0}, 0.009, 0, 5));
    EXPECT_FALSE(RegularPolygon({0, 0}, std::numeric_limits<double>::quiet_NaN(), 0, 5));
    for (const int count : {-1, 0, 2, 25, 30000})
        EXPECT_FALSE(RegularPolygon({0, 0}, 100, 0, count)) << count;
    EXPECT_TRUE(RegularPolygon({0, 0}, 100, 0, 3));
}

}  // namespace
