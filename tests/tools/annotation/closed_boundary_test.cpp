// The closed boundary chained from picked figures, as the perimeter and area
// dimensions (and the hatching and fill tool) take it: one row per sequence
// of picks, with what each pick answers and what the closed boundary is.
#include "tools/annotation/closed_boundary.h"

#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Pick = ClosedBoundary::Pick;
constexpr double kPi = std::numbers::pi;

// One pick: the figure, the point where it is picked and the expected answer. The index follows
// the order in which the row's draw function adds figures, so reordering those calls changes what
// is picked.
struct PickAt {
    int figure;  // index into the drawing
    double x, y;
    Pick answer;
};

struct BoundaryRow {
    std::string name;
    ClosedBoundary::PolygonAlone polygons;
    std::function<void(DrawingBuilder&)> draw;
    std::vector<PickAt> picks;
    // The closed boundary: its runs, length, area and centroid.
    std::vector<BoundaryFigure::Kind> runs;
    // Length, area and centroid are compared only for rows whose runs are not empty; open
    // boundaries leave them at their defaults.
    double length = 0.0;
    double area = 0.0;
    Point2 centroid;
    std::vector<int> arcDirections{};  // of its arc runs, in order
};

void PrintTo(const BoundaryRow& row, std::ostream* out)
{
    *out << row.name;
}

constexpr auto V = BoundaryFigure::Kind::Vertex;
constexpr auto A = BoundaryFigure::Kind::Arc;
constexpr auto C = BoundaryFigure::Kind::Circle;
constexpr auto kTaken = ClosedBoundary::PolygonAlone::Taken;
constexpr auto kRefused = ClosedBoundary::PolygonAlone::Refused;

// A box of 2000 x 1000 by four lines running 500 past its corners; a circle.
void OverlongBox(DrawingBuilder& b)
{
    // Indices 0 to 3 are the bottom, right, top and left sides, and 4 is the circle.
    b.Line(-500, 0, 2500, 0);
    b.Line(2000, -500, 2000, 1500);
    b.Line(2500, 1000, -500, 1000);
    b.Line(0, 1500, 0, -500);
    b.Circle(5000, 5000, 500);
}
// The fifth pick takes the first side again, at another point, and that closes the chain. The
// expected length is 2 x (2000 + 1000) = 6000, so the 500 overhangs do not count.
const std::vector<PickAt> kBoxPicks = {{0, 1000, 0, Pick::Taken},
                                       {1, 2000, 500, Pick::Taken},
                                       {2, 1000, 1000, Pick::Taken},
                                       {3, 0, 500, Pick::Taken},
                                       {0, 1500, 0, Pick::Closed}};

// A half disc right of the y axis: the axis, and the arc from -90 to 90
// degrees turning `direction`.
std::function<void(DrawingBuilder&)> HalfDisc(int direction)
{
    // The direction is captured by value because the returned function runs long after this call
    // has ended. Both branches describe the same curve with start and end exchanged, so either way
    // the boundary has length 2000 + 1000 pi and area 500000 pi.
    return [direction](DrawingBuilder& b) {
        b.Line(0, -1500, 0, 1500);
        if (direction == 1) {
            b.Arc(0, 0, 1000, 270, 90, 1);
        } else {
            b.Arc(0, 0, 1000, 90, 270, -1);
        }
    };
}
// The boundary runs up the axis and comes back along the arc from its 90 degree end, which is
// clockwise. Both half disc rows therefore expect direction -1, whichever way the arc itself was
// drawn.
const std::vector<PickAt> kHalfDiscPicks = {
    {0, 0, 0, Pick::Taken}, {1, 707, 707, Pick::Taken}, {0, 0, -500, Pick::Closed}};

// Twenty lines through the origin, 9 degrees apart.
void Fan(DrawingBuilder& b)
{
    for (int i = 0; i < 21; ++i) {
        const double a = i * 9.0 * kPi / 180.0;
        b.Line(float(-1000 * std::cos(a)), float(-1000 * std::sin(a)), float(1000 * std::cos(a)),
               float(1000 * std::sin(a)));
    }
}
std::vector<PickAt> FanPicks()
{
    std::vector<PickAt> picks;
    for (int i = 0; i < 21; ++i) {
        const double a = i * 9.0 * kPi / 180.0;
        // Each line meets the one before it at the origin, so the pick at index 20 is refused for
        // the number of figures and not for a missing intersection.
        picks.push_back({i, 500 * std::cos(a), 500 * std::sin(a), i < 20 ? Pick::Taken : Pick::Refused});
    }
    picks.push_back({0, 500, 0, Pick::Refused});  // the closing pick too
    return picks;
}

const std::vector<BoundaryRow>& Rows()
{
    static const std::vector<BoundaryRow> rows = {
        {"OverlongLinesCloseAtTheirCorners",
         kRefused,
         OverlongBox,
         kBoxPicks,
         {V, V, V, V},
         6000,
         2e6,
         {1000, 500}},
        {"ACircleAfterTheFirstFigureAndAFigureThatDoesNotMeetAreRefused",
         kRefused,
         OverlongBox,
         {{0, 1000, 0, Pick::Taken},
          {4, 5500, 5000, Pick::Refused},
          {2, 1000, 1000, Pick::Refused},
          {1, 2000, 500, Pick::Taken}},
         {}},
        {"ArcPartFromItsEndRunsAgainstItsTurn",
         kRefused,
         HalfDisc(1),
         kHalfDiscPicks,
         {V, A},
         2000 + 1000 * kPi,
         500000 * kPi,
         {4000 / (3 * kPi), 0},
         {-1}},
        {"ArcPartFromItsStartRunsWithItsTurn",
         kRefused,
         HalfDisc(-1),
         kHalfDiscPicks,
         {V, A},
         2000 + 1000 * kPi,
         500000 * kPi,
         {4000 / (3 * kPi), 0},
         {-1}},
        {"ACircleAloneIsTheBoundary",
         kRefused,
         OverlongBox,
         {{4, 5500, 5000, Pick::Closed}, {0, 1000, 0, Pick::Refused}},
         {C},
         1000 * kPi,
         250000 * kPi,
         {5000, 5000}},
        {"APolygonAloneWhereAllowed",
         kTaken,
         [](DrawingBuilder& b) {
             // The point (500, 0) lies in the middle of a straight side and is still a run of its
             // own, while the repeated last point is not: six stored points give five vertices.
             b.Points(EK_POLYGON, {{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
         },
         {{0, 500, 0, Pick::Closed}},
         {V, V, V, V, V},
         4000,
         1e6,
         {500, 500}},
        {"APolygonNotAllowed",
         kRefused,
         [](DrawingBuilder& b) {
             b.Points(EK_POLYGON, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}});
         },
         {{0, 500, 0, Pick::Refused}},
         {}},
        {"TwentyFiguresAtMost", kRefused, Fan, FanPicks(), {}},
    };
    return rows;
}

class ClosedBoundaryTable : public ::testing::TestWithParam<BoundaryRow> {};

TEST_P(ClosedBoundaryTable, Row)
{
    const BoundaryRow& row = GetParam();
    EntityList list;
    DrawingBuilder builder(list);
    row.draw(builder);
    std::vector<EntityRecord*> figures;
    // Collects the records in list order, which makes the picks' figure indices valid.
    for (EntityRecord* e = list.first(); e; e = e->next) figures.push_back(e);
    ClosedBoundary boundary(row.polygons);
    for (std::size_t i = 0; i < row.picks.size(); ++i) {
        const PickAt& pick = row.picks[i];
        // A wrong answer does not stop the loop, so one run reports every pick that differs.
        EXPECT_EQ(boundary.Add(list, *figures[pick.figure], {pick.x, pick.y}), pick.answer) << "pick " << i;
    }
    const std::vector<BoundaryFigure> runs = boundary.Runs(list);
    std::vector<BoundaryFigure::Kind> kinds;
    std::vector<int> directions;
    for (const BoundaryFigure& run : runs) {
        kinds.push_back(run.kind);
        if (run.kind == A) directions.push_back(run.direction);
    }
    EXPECT_EQ(kinds, row.runs);
    EXPECT_EQ(boundary.Closed(), !row.runs.empty());
    // An open boundary has nothing to measure, and the ASSERT on the area below would fail for it.
    if (runs.empty()) return;
    EXPECT_EQ(directions, row.arcDirections);
    EXPECT_NEAR(BoundaryLength(runs), row.length, 0.01);
    BoundaryArea area;
    ASSERT_TRUE(MeasureBoundaryArea(runs, area));
    // The area tolerance is wider than the others because the values go up to 2e6.
    EXPECT_NEAR(area.area, row.area, 1.0);
    EXPECT_NEAR(area.centroid.x, row.centroid.x, 0.01);
    EXPECT_NEAR(area.centroid.y, row.centroid.y, 0.01);
    boundary.Clear();
    EXPECT_EQ(boundary.Count(), 0);
    EXPECT_TRUE(boundary.Runs(list).empty());
}

// The row names become part of the test names, so they must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ClosedBoundaryTable, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.name; });

TEST(ClosedBoundary, ABoundaryThatEnclosesNothingHasNoArea)
{
    EntityList list;
    DrawingBuilder builder(list);
    // All points lie on one line. The polygon still closes as a boundary, but its area is 0 and a
    // centroid would need a division by it.
    EntityRecord* flat = builder.Points(EK_POLYGON, {{0, 0}, {1000, 0}, {2000, 0}, {0, 0}});
    ClosedBoundary boundary(kTaken);
    ASSERT_EQ(boundary.Add(list, *flat, {500, 0}), Pick::Closed);
    BoundaryArea area;
    EXPECT_FALSE(MeasureBoundaryArea(boundary.Runs(list), area));
}

// A figure taken out of the drawing (as an undo takes it) is no longer held:
// the boundary cannot go on from it, and one closed before shows no runs.
TEST(ClosedBoundary, AFigureThatLeftTheDrawingIsNoLongerHeld)
{
    for (const bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst ? "closed" : "open");
        EntityList list;
        DrawingBuilder builder(list);
        OverlongBox(builder);
        std::vector<EntityRecord*> sides;
        for (EntityRecord* e = list.first(); e; e = e->next) sides.push_back(e);
        ClosedBoundary boundary(kRefused);
        // Five picks close the box; two leave the chain open with the bottom and right sides held.
        const std::size_t picks = closeFirst ? kBoxPicks.size() : 2;
        for (std::size_t i = 0; i < picks; ++i)
            boundary.Add(list, *sides[kBoxPicks[i].figure], {kBoxPicks[i].x, kBoxPicks[i].y});
        // Marks the right side, and CollectMarked then takes it out of the list. Its pointer is
        // not used again below.
        sides[1]->state = -1;
        list.CollectMarked();
        // One figure fewer than was held: four become three in the closed case, two become one in
        // the open case.
        EXPECT_EQ(boundary.Figures(list).size(), closeFirst ? 3u : 1u);
        EXPECT_TRUE(boundary.Runs(list).empty());
        if (!closeFirst) {
            // The same pick is taken in kBoxPicks, where the right side links bottom and top. Now
            // only the bottom side is held, and it runs parallel to the top.
            EXPECT_EQ(boundary.Add(list, *sides[2], {1000, 1000}), Pick::Refused);
        }
    }
}
}  // namespace
