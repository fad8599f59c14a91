/*
 * Appends figures to an EntityList, registers them in a SnapPointList and checks which points
 * appear, who owns them and which ones a search finds. A figure has to be appended before it is
 * registered, since its crossings are looked for among the records already ahead of it in the
 * list. The first tests cover the points and crossings of each registration, including the caps on
 * curves and the spline shortcuts. The later ones cover search, flags and removal, and then the
 * undo toggle, where a record's points must be found while it is in the list and not while it is
 * out.
 */
#include "model/snap/snap_point_list.h"

#include "model/snap/snap_crossings.h"

#include "model/entity_list.h"
#include "model/snap/snap_test_support.h"
#include "model/snap/snap_undo_link.h"
#include "platform/scripted_user_services.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// One row per point in registration order. The kind is written as a plain number, so a renumbered
// constant fails the table instead of passing unnoticed.
struct ExpectedPoint {
    std::int16_t kind;
    int owner;  // index into the case's figures
    float x;
    float y;
};

struct RegistrationCase {
    // Becomes the suffix of the gtest name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    std::string name;
    std::vector<Figure> figures;
    std::vector<ExpectedPoint> points;
};

class SnapRegistration : public testing::TestWithParam<RegistrationCase> {};

// Each figure is registered right after it is appended, so it can meet only the figures before it.
// The record pointers are kept across later appends, so the list must not move its records.
TEST_P(SnapRegistration, RegistersOwnPointsAndCrossingsInOrder)
{
    const RegistrationCase& c = GetParam();
    EntityList list;
    SnapPointList points;
    std::vector<EntityRecord*> records;
    for (const Figure& figure : c.figures) {
        records.push_back(Append(list, figure));
        points.RegisterEntity(*records.back());
    }
    std::vector<const SnapPoint*> got;
    for (const SnapPoint* p = points.first(); p; p = p->next) {
        // The sentinel at the head has no owner and is no figure's point, so it is left out of the
        // comparison.
        if (p->owner) got.push_back(p);
    }
    // Stops the test on a wrong count, because the loop below indexes the expected rows by the
    // size of the actual ones.
    ASSERT_EQ(got.size(), c.points.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_EQ(got[i]->kind, c.points[i].kind);
        EXPECT_EQ(got[i]->owner, records[c.points[i].owner]);
        EXPECT_EQ(got[i]->flag, SNAP_SEARCHABLE);
        // The tolerance takes up float rounding in computed positions, such as 86.6025 written for
        // the square root of 7500.
        EXPECT_NEAR(got[i]->x, c.points[i].x, 0.01);
        EXPECT_NEAR(got[i]->y, c.points[i].y, 0.01);
    }
}

const Figure kBaseLine = LineFig(0, 0, 1000, 0);

// A crossing goes to the later figure of two lines or two circles, but to the line when a line
// meets a circle, whichever came first. Circles of radius 100 centred at x = 0 and x = 100 meet at
// x = 50, y = ±sqrt(100² - 50²) = ±86.6025. An arc from 0 to 90 degrees with direction -1 runs the
// long way round, 270 degrees, so it touches all four axis points where the direct quarter touches
// two. A row with an empty point list still checks that nothing was registered.
INSTANTIATE_TEST_SUITE_P(
    Table, SnapRegistration,
    testing::Values(
        RegistrationCase{"LineEndsAndMiddle", {kBaseLine}, {{2, 0, 0, 0}, {3, 0, 1000, 0}, {4, 0, 500, 0}}},
        RegistrationCase{"CrossingBelongsToTheSecondLine",
                         {kBaseLine, LineFig(500, -500, 500, 500)},
                         {{2, 0, 0, 0},
                          {3, 0, 1000, 0},
                          {4, 0, 500, 0},
                          {2, 1, 500, -500},
                          {3, 1, 500, 500},
                          {4, 1, 500, 0},
                          {14, 1, 500, 0}}},
        RegistrationCase{"ParallelLinesDoNotCross",
                         {kBaseLine, LineFig(0, 100, 1000, 100)},
                         {{2, 0, 0, 0},
                          {3, 0, 1000, 0},
                          {4, 0, 500, 0},
                          {2, 1, 0, 100},
                          {3, 1, 1000, 100},
                          {4, 1, 500, 100}}},
        RegistrationCase{"LineEndingShortDoesNotCross",
                         {kBaseLine, LineFig(500, 10, 500, 500)},
                         {{2, 0, 0, 0},
                          {3, 0, 1000, 0},
                          {4, 0, 500, 0},
                          {2, 1, 500, 10},
                          {3, 1, 500, 500},
                          {4, 1, 500, 255}}},
        RegistrationCase{"EndlessLineIsNotBounded",
                         {LineFig(0, 0, 1000, 0), {EK_VERTICAL_LINE, {500, 10, 500, 9999999}}},
                         {{2, 0, 0, 0}, {3, 0, 1000, 0}, {4, 0, 500, 0}, {14, 1, 500, 0}}},
        RegistrationCase{"EndlessLinesCross", {VerticalFig(300), HorizontalFig(200)}, {{14, 1, 300, 200}}},
        RegistrationCase{"CounterClockwiseQuarterArc",
                         {ArcFig(0, 0, 100, 0, 90, 1)},
                         {{12, 0, 100, 0}, {13, 0, 0, 100}, {11, 0, 100, 0}, {11, 0, 0, 100}}},
        RegistrationCase{"ClockwiseArcFromZeroToNinety",
                         {ArcFig(0, 0, 100, 0, 90, -1)},
                         {{12, 0, 100, 0},
                          {13, 0, 0, 100},
                          {11, 0, -100, 0},
                          {11, 0, 100, 0},
                          {11, 0, 0, -100},
                          {11, 0, 0, 100}}},
        RegistrationCase{"ArcOfAWholeTurnIsACircle",
                         {ArcFig(0, 0, 100, 0.4f, 360.9f, 1)},
                         {{7, 0, -100, 0}, {8, 0, 100, 0}, {9, 0, 0, -100}, {10, 0, 0, 100}}},
        RegistrationCase{"CrossingOnlyOnTheExtensionIsDropped",
                         {ArcFig(0, 0, 100, 0, 90, 1), LineFig(-300, 50, -150, 50)},
                         {{12, 0, 100, 0},
                          {13, 0, 0, 100},
                          {11, 0, 100, 0},
                          {11, 0, 0, 100},
                          {2, 1, -300, 50},
                          {3, 1, -150, 50},
                          {4, 1, -225, 50}}},
        RegistrationCase{"CircleAcrossALineGivesThePointsToTheLine",
                         {kBaseLine, CircleFig(500, 0, 100)},
                         {{2, 0, 0, 0},
                          {3, 0, 1000, 0},
                          {4, 0, 500, 0},
                          {7, 1, 400, 0},
                          {8, 1, 600, 0},
                          {9, 1, 500, -100},
                          {10, 1, 500, 100},
                          {14, 0, 600, 0},
                          {14, 0, 400, 0}}},
        RegistrationCase{"CirclesCrossAndTheNewOneOwns",
                         {CircleFig(0, 0, 100), CircleFig(100, 0, 100)},
                         {{7, 0, -100, 0},
                          {8, 0, 100, 0},
                          {9, 0, 0, -100},
                          {10, 0, 0, 100},
                          {7, 1, 0, 0},
                          {8, 1, 200, 0},
                          {9, 1, 100, -100},
                          {10, 1, 100, 100},
                          {14, 1, 50, 86.6025f},
                          {14, 1, 50, -86.6025f}}},
        RegistrationCase{"RoomRegistersNothingItsBandFourVerticesAndMiddles",
                         {{EK_ROOM_RECT, {0, 0, 1000, 0, 1000, 1000, 0, 1000, 0, 0}},
                          {EK_WIDE_LINE, {0, 0, 1000, 0, 1000, 1000, 0, 1000, 0, 0}}},
                         {{15, 1, 0, 0},
                          {16, 1, 500, 0},
                          {15, 1, 1000, 0},
                          {16, 1, 1000, 500},
                          {15, 1, 1000, 1000},
                          {16, 1, 500, 1000},
                          {15, 1, 0, 1000},
                          {16, 1, 0, 500}}},
        RegistrationCase{"OtherKinds",
                         {{EK_POINT, {5, 6}},
                          {EK_PILLAR, {50, 60, 300, 0}},
                          {EK_IMAGE, {1000, 1000, 1200, 1100}},
                          {EK_FREE_CURVE, {2000, 0, 2010, 10, 2020, 0}},
                          {EK_WALL, {3000, 0, 4000, 0, 4000, 500}},
                          {EK_FITTING_SWING, {5000, 0, 5900, 0}},
                          {EK_TEXT, {0, 0, 300, 300, 0}}},
                         {{1, 0, 5, 6},
                          {1, 1, 50, 60},
                          {17, 2, 1000, 1000},
                          {18, 2, 1000, 1100},
                          {19, 2, 1200, 1100},
                          {20, 2, 1200, 1000},
                          {5, 3, 2000, 0},
                          {6, 3, 2020, 0},
                          {2, 4, 3000, 0},
                          {2, 4, 4000, 0},
                          {2, 4, 4000, 500},
                          {2, 5, 5000, 0},
                          {3, 5, 5900, 0},
                          {4, 5, 5450, 0}}},
        RegistrationCase{
            "ZeroLengthLineHasNoMiddleAndNoCrossing",
            {LineFig(500, -500, 500, 500), LineFig(500, 0, 500, 0)},
            {{2, 0, 500, -500}, {3, 0, 500, 500}, {4, 0, 500, 0}, {2, 1, 500, 0}, {3, 1, 500, 0}}},
        RegistrationCase{"MalformedRecordsRegisterNothing",
                         {{EK_LINE, {1, 2}}, {EK_CIRCLE, {1}}, {EK_ARC, {0, 0, 100, 0}}, {EK_IMAGE, {}}},
                         {}}),
    [](const testing::TestParamInfo<RegistrationCase>& info) { return info.param.name; });

// A zigzag of 32 points between y = -100 and y = 100, every chord crossing y = 0.
std::vector<float> Zigzag()
{
    // Gives x from 0 to 310 in steps of 10 with y alternating, so 31 chords cross y = 0. That is
    // more than either cap tested below, which makes the cap decide the count and not the shape.
    std::vector<float> values;
    for (int i = 0; i < 32; ++i) {
        values.push_back(float(i * 10));
        values.push_back(i % 2 ? 100.0f : -100.0f);
    }
    return values;
}

// Each comparison adds 0 or 1, so the sum counts the owner's intersection points and passes over
// its ends, middles and the like.
std::size_t CrossingsOwnedBy(SnapPointList& points, const EntityRecord* owner)
{
    std::size_t count = 0;
    for (const SnapPoint* p : points.PointsOf(owner)) count += p->kind == SK_INTERSECTION;
    return count;
}

// Registers each pair in both orders, to show that neither the cap nor the owner depends on which
// figure came first. The last pair, a spline and a free curve, is tried in one order and yields no
// crossings.
TEST(SnapPointCaps, CurvePairsKeepAtMostTwentyOrTenPoints)
{
    struct Case {
        Figure earlier;
        Figure added;
        int owner;  // 0 earlier, 1 added
        std::size_t crossings;
    };
    const Figure line = LineFig(-10, 0, 400, 0);
    const Figure freeCurve{EK_FREE_CURVE, Zigzag()};
    const Figure spline{EK_SPLINE, Zigzag()};
    // A circle whose top runs flat through the zigzag.
    const Figure circle = CircleFig(155, -10000, 10000);
    // A line owns its crossings with a curve, and a curve owns its crossings with a circle, so the
    // owner index flips when the order does. The circle's top is at y = 0 for x = 155 and has
    // dropped only about 155² / 20000 = 1.2 at the ends of the zigzag, so it cuts the chords much
    // as the line does.
    const std::vector<Case> cases = {
        {freeCurve, line, 1, 20}, {line, freeCurve, 0, 20},   {spline, line, 1, 10},
        {line, spline, 0, 10},    {circle, freeCurve, 1, 20}, {freeCurve, circle, 0, 20},
        {circle, spline, 1, 10},  {spline, circle, 0, 10},    {spline, freeCurve, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "earlier " << c.earlier.kind << ", added " << c.added.kind);
        EntityList list;
        SnapPointList points;
        EntityRecord* earlier = Append(list, c.earlier);
        points.RegisterEntity(*earlier);
        EntityRecord* added = Append(list, c.added);
        points.RegisterEntity(*added);
        EXPECT_EQ(CrossingsOwnedBy(points, c.owner == 0 ? earlier : added), c.crossings);
        // The other figure must own none, otherwise crossings registered twice, once for each
        // side, would go unnoticed.
        EXPECT_EQ(CrossingsOwnedBy(points, c.owner == 0 ? added : earlier), 0u);
    }
}

// Crossings with a spline are found span by span, leaving out the spans away
// from the other figure: they must be those of the whole polyline, in order.
TEST(SnapSplineCrossings, SpansLeftOutChangeNothing)
{
    // The fixed seed draws the same figures on each run of a build, so a failure can be repeated.
    std::mt19937 random(7);
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<Figure> others;
    for (int i = 0; i < 60; ++i) {
        others.push_back(LineFig(real(-3000, 3000), real(-3000, 3000), real(-3000, 3000), real(-3000, 3000)));
        others.push_back(HorizontalFig(real(-3000, 3000)));
        others.push_back(VerticalFig(real(-3000, 3000)));
        others.push_back(CircleFig(real(-3000, 3000), real(-3000, 3000), real(10, 3000)));
        others.push_back(
            ArcFig(real(-3000, 3000), real(-3000, 3000), real(10, 3000), real(0, 360), real(0, 360), 1));
    }
    // The sizes start at a single point, whose polyline is that point twice, and at two points,
    // which make just one span. The longer curves have many spans that lie away from a given
    // figure and can be left out.
    for (int size : {1, 2, 3, 5, 12, 39, 80}) {
        for (int trial = 0; trial < 5; ++trial) {
            Figure curve{EK_SPLINE, {}};
            float x = real(-2000, 2000), y = real(-2000, 2000);
            for (int i = 0; i < size; ++i) {
                curve.values.insert(curve.values.end(), {x, y});
                x += real(-400, 400);
                y += real(-400, 400);
            }
            EntityList list;
            // The reference stays in use while the other figures are appended to the same list.
            // Nothing is registered here: the crossing functions are called directly on the
            // records.
            const EntityRecord& spline = *Append(list, curve);
            const std::vector<Point2> polyline = SplinePolyline(spline);
            for (const Figure& other : others) {
                const EntityRecord& figure = *Append(list, other);
                SCOPED_TRACE(testing::Message() << size << " points, figure kind " << other.kind);
                if (IsCrossingLineKind(figure.kind)) {
                    // The vectors are compared whole, so count, order and exact coordinates must
                    // agree. Both sides stop at the same cap, so a span wrongly left out before
                    // the cap would also shift the points that follow it.
                    EXPECT_EQ(LineSplineCrossings(figure, spline),
                              LinePolylineCrossings(figure, polyline, kSplineCrossingCap));
                } else {
                    EXPECT_EQ(CircleSplineCrossings(figure, spline),
                              CirclePolylineCrossings(figure, polyline, kSplineCrossingCap));
                }
            }
        }
    }
}

// A spline read from a file may hold thousands of points, and its polyline
// millions of samples: a line crossing one end of it still gets its point.
TEST(SnapSplineCrossings, LongSplineIsNotSampledWhole)
{
    Figure curve{EK_SPLINE, {}};
    // The points lie 10 apart from x = 0 to x = 159990, so the line at 159985 cuts the very last
    // span. With n points the polyline has (n - 1)(n + 2) + 1 samples, here about 256 million, too
    // many to build for one crossing.
    for (int i = 0; i < 16000; ++i) curve.values.insert(curve.values.end(), {float(i * 10), 0.0f});
    EntityList list;
    SnapPointList points;
    points.RegisterEntity(*Append(list, LineFig(159985, -100, 159985, 100)));
    EntityRecord* spline = Append(list, curve);
    points.RegisterEntity(*spline);
    // The line meets the polyline where its chords join, on each of them.
    EXPECT_GE(CrossingsOwnedBy(points, list.first()), 1u);
    // The line is the first record and owns the crossings, although the spline was registered
    // after it. Its own ends and middle are skipped below, as they lie off y = 0 or are of another
    // kind.
    for (const SnapPoint* p : points.PointsOf(list.first())) {
        if (p->kind != SK_INTERSECTION) continue;
        EXPECT_NEAR(p->x, 159985.0f, 0.01f);
        EXPECT_EQ(p->y, 0.0f);
    }
}

TEST(SnapPointList, FirstPointBringsTheSentinelWhichSearchesSkip)
{
    EntityList list;
    EntityRecord* owner = Append(list, LineFig(0, 0, 1, 1));
    SnapPointList points;
    // A point without an owner is refused with 1 and leaves the list empty: not even the sentinel
    // is created.
    EXPECT_EQ(points.Add(1, 1, SK_POSITION, nullptr), 1);
    EXPECT_EQ(points.first(), nullptr);

    EXPECT_EQ(points.Add(30, 40, SK_POSITION, owner), 0);
    const SnapPoint* sentinel = points.first();
    ASSERT_NE(sentinel, nullptr);
    EXPECT_EQ(sentinel->owner, nullptr);
    EXPECT_EQ(sentinel->kind, SK_SENTINEL);
    EXPECT_EQ(sentinel->flag, SNAP_SENTINEL);
    EXPECT_EQ(sentinel->x, 0.0f);
    ASSERT_NE(sentinel->next, nullptr);
    EXPECT_EQ(sentinel->next, points.last());
    // The size counts owned points and leaves the sentinel out.
    EXPECT_EQ(points.size(), 1u);

    // The point (30, 40) is 50 away from the origin, so a radius of 100 finds it, while a radius
    // of exactly 50 does not.
    const SnapHit hit = points.FindNearest(0, 0, 100);
    EXPECT_EQ(hit.point, points.last());
    EXPECT_DOUBLE_EQ(hit.distance, 50.0);
    EXPECT_EQ(points.FindNearest(0, 0, 50).point, nullptr);  // strictly within the radius
    // Even a filter that accepts everything must not let the sentinel through.
    EXPECT_EQ(points.FindNearest(0, 0, 100, [](const SnapPoint&) { return true; }).point, points.last());
}

// All three points are 10 away from the origin. The first one added belongs to b, which comes
// after a in the entity list, so the tie is settled by the order of Add and not by the order of
// the records.
TEST(SnapPointList, EqualDistancesGoToThePointRegisteredFirst)
{
    EntityList list;
    SnapPointList points;
    EntityRecord* a = Append(list, LineFig(0, 0, 1, 1));
    EntityRecord* b = Append(list, LineFig(0, 0, 1, 1));
    points.Add(10, 0, SK_POSITION, b);
    points.Add(-10, 0, SK_POSITION, a);
    points.Add(0, 10, SK_POSITION, a);
    EXPECT_EQ(points.FindNearest(0, 0, 100).point->owner, b);
    // With b's point disabled the tie is between a's two points, and the one at x = -10 was added
    // before the one at y = 10.
    points.SetOwnerFlags(b, SNAP_DISABLED);
    EXPECT_EQ(points.FindNearest(0, 0, 100).point->x, -10.0f);
}

TEST(SnapPointList, RemovalKeepsTheCrossingsOfTheEarlierLine)
{
    EntityList list;
    SnapPointList points;
    EntityRecord* line = Append(list, kBaseLine);
    points.RegisterEntity(*line);
    EntityRecord* circle = Append(list, CircleFig(500, 0, 100));
    points.RegisterEntity(*circle);

    // Deleting the circle and making it final.
    list.CommitOperation(points);
    circle->state = ES_MARKED_FOR_REMOVAL;
    points.TakeOwnerStates();
    list.CollectMarked();
    list.CommitOperation(points);
    EXPECT_TRUE(points.PointsOf(circle).empty());
    EXPECT_EQ(CrossingsOwnedBy(points, line), 2u);
    EXPECT_EQ(points.FindNearest(600, 0, 1).point->kind, SK_INTERSECTION);
    // The line keeps its two ends, its middle and both crossings at x = 400 and x = 600, while the
    // circle's own four points are gone.
    EXPECT_EQ(points.size(), 5u);

    // A later line meets the first line only.
    EntityRecord* cross = Append(list, LineFig(500, -200, 500, 200));
    points.RegisterEntity(*cross);
    // The new line meets the first one at (500, 0). Were the circle still taken into account, its
    // crossings at y = -100 and y = 100 would go to the new line as well and make three.
    EXPECT_EQ(CrossingsOwnedBy(points, cross), 1u);

    points.RemoveAll();
    EXPECT_EQ(points.first(), nullptr);
    EXPECT_EQ(points.last(), nullptr);
    EXPECT_EQ(points.size(), 0u);
    EXPECT_EQ(points.FindNearest(500, 0, 100).point, nullptr);
}

TEST(SnapPointList, FlagsFollowOnlyTheMarkOfRemovalAndTheSetters)
{
    EntityList list;
    SnapPointList points;
    EntityRecord* line = Append(list, kBaseLine);
    points.RegisterEntity(*line);
    EntityRecord* removed = Append(list, LineFig(0, 500, 1000, 500));
    points.RegisterEntity(*removed);
    EntityRecord* highlighted = Append(list, LineFig(0, 900, 1000, 900));
    points.RegisterEntity(*highlighted);

    // Selected and highlighted elements stay found (a selected one by its
    // grips); one marked for removal is not.
    line->state = ES_SELECTED;
    highlighted->state = ES_HIGHLIGHTED;
    removed->state = ES_MARKED_FOR_REMOVAL;
    // Setting a record's state does not touch its points by itself; this call carries the states
    // over to the flags.
    points.TakeOwnerStates();
    EXPECT_EQ(points.first()->flag, SNAP_SENTINEL);
    for (const SnapPoint* p : points.PointsOf(line)) EXPECT_EQ(p->flag, SNAP_SEARCHABLE);
    for (const SnapPoint* p : points.PointsOf(highlighted)) EXPECT_EQ(p->flag, SNAP_SEARCHABLE);
    // Without this check the loop below would pass on an empty set and prove nothing.
    ASSERT_FALSE(points.PointsOf(removed).empty());
    for (const SnapPoint* p : points.PointsOf(removed)) EXPECT_EQ(p->flag, SNAP_DISABLED);
    EXPECT_NE(points.FindNearest(0, 0, 10).point, nullptr);
    EXPECT_EQ(points.FindNearest(0, 500, 10).point, nullptr);

    // Back to state 0, the points are found again.
    removed->state = ES_NORMAL;
    points.TakeOwnerStates();
    EXPECT_NE(points.FindNearest(0, 500, 10).point, nullptr);

    points.SetOwnerFlags(line, SNAP_DISABLED);
    EXPECT_EQ(points.FindNearest(0, 0, 10).point, nullptr);
    points.SetOwnerFlags(line, SNAP_SEARCHABLE);
    EXPECT_NE(points.FindNearest(0, 0, 10).point, nullptr);
    // The first point of the line is its start at (0, 0). Disabling that one alone is enough to
    // make the search there come up empty, since the other points are out of reach.
    points.SetFlag(points.PointsOf(line)[0], SNAP_DISABLED);
    EXPECT_EQ(points.FindNearest(0, 0, 10).point, nullptr);
    // The sentinel keeps its flag even when it is set directly, so it can never be made searchable
    // this way.
    points.SetFlag(points.first(), SNAP_SEARCHABLE);
    EXPECT_EQ(points.first()->flag, SNAP_SENTINEL);
}

// The document's pair of lists with the link between them.
struct SnapUndo : testing::Test {
    ScriptedUserServices ui;
    EntityList list;
    SnapPointList points;
    // Declared after the list and the points because members are built in order of declaration and
    // the link takes references to both; it is also destroyed before them. Undo is given no point
    // list, and this is the only object in the fixture that joins the two.
    SnapUndoLink link{list, points};

    // A drawing always starts with its module record, which Undo never takes.
    void SetUp() override { Append(list, {EK_MODULE, {0, 0, 910}}); }

    EntityRecord* Draw(const Figure& figure)
    {
        // Closes the previous operation first, so that the next Undo takes back this figure alone.
        // A record that was undone at this moment is freed, and pointers to it must not be used
        // afterwards.
        list.CommitOperation(points);
        EntityRecord* record = Append(list, figure);
        points.RegisterEntity(*record);
        return record;
    }
    // True only for a searchable point less than 1 away, of whatever kind and owner, so the tests
    // keep their figures well apart.
    bool Finds(float x, float y) { return points.FindNearest(x, y, 1).point != nullptr; }
};

// Undo is a toggle: the first call takes the line out, the second brings it back and the third
// takes it out again. The final commit then drops its points as well.
TEST_F(SnapUndo, UndoneLineIsNotFoundUntilRedone)
{
    Draw(LineFig(0, 0, 1000, 0));
    list.Undo(ui);
    EXPECT_FALSE(Finds(0, 0));
    EXPECT_FALSE(Finds(1000, 0));
    EXPECT_FALSE(Finds(500, 0));
    list.Undo(ui);
    EXPECT_TRUE(Finds(0, 0));
    EXPECT_TRUE(Finds(1000, 0));
    list.Undo(ui);
    list.CommitOperation(points);  // the undone line is freed for good
    EXPECT_FALSE(Finds(0, 0));
    EXPECT_EQ(points.size(), 0u);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SnapUndo, UndoneLineTakesNoPartInNewCrossings)
{
    Draw(LineFig(0, 0, 1000, 0));
    list.Undo(ui);
    // Drawing commits first, which discards the undone line before the new one looks for
    // crossings. Had its record still counted, the two would meet at (500, 0).
    EntityRecord* cross = Draw(LineFig(500, -500, 500, 500));
    EXPECT_EQ(CrossingsOwnedBy(points, cross), 0u);
}

TEST_F(SnapUndo, DeletedLineComesBackWithItsPoints)
{
    // Stands at x = -100, clear of the line and of the circle drawn later, so it adds nothing to
    // the crossings counted below.
    Draw(LineFig(-100, -100, -100, 100));
    EntityRecord* line = Draw(LineFig(0, 0, 1000, 0));
    list.CommitOperation(points);
    line->state = ES_MARKED_FOR_REMOVAL;
    points.TakeOwnerStates();
    list.CollectMarked();
    points.TakeOwnerStates();  // state 0 again, but out of the list
    EXPECT_FALSE(Finds(1000, 0));
    list.Undo(ui);
    EXPECT_TRUE(Finds(1000, 0));

    // Back at the end of the list, it meets a new circle again.
    EntityRecord* circle = Draw(CircleFig(500, 0, 100));
    // The circle cuts the restored line at x = 400 and x = 600, and the line owns both points as
    // it would have before its removal.
    EXPECT_EQ(CrossingsOwnedBy(points, line), 2u);
    EXPECT_EQ(CrossingsOwnedBy(points, circle), 0u);
}

TEST_F(SnapUndo, ARecordTakenOutSelectedIsFoundWhenItComesBack)
{
    Draw(LineFig(-100, -100, -100, 100));
    EntityRecord* line = Draw(LineFig(0, 0, 1000, 0));
    list.CommitOperation(points);
    line->state = ES_SELECTED;
    // Takes the record out while it is selected and not marked for removal. The test never calls
    // TakeOwnerStates, so the points have to stop and start being found through the move and the
    // Undo alone.
    list.MoveSingleToUndo(line);
    EXPECT_FALSE(Finds(1000, 0));
    list.Undo(ui);
    EXPECT_TRUE(Finds(1000, 0));
}

TEST_F(SnapUndo, RecordsComeBackFromTheUndoChainInStateZeroWithTheirPointsFound)
{
    // Whatever state a record is given while it is out of the list (a window
    // selection of the whole drawing reaches what the list holds only), it
    // comes back in state 0, by each of the toggle's ways back.
    const std::int16_t states[] = {ES_HIGHLIGHTED, ES_SELECTED, ES_REFERENCE, ES_MARKED_FOR_REMOVAL};
    for (std::size_t i = 0; i < std::size(states); ++i) {
        const std::int16_t leftIn = states[i];
        SCOPED_TRACE(leftIn);
        // Rounds lie 2000 apart and replacements 500 above their originals, so a search can't be
        // answered by a point left from another round.
        const float y = 2000.0f * float(i);
        // Its end point is found at once, and still once every point takes
        // its owner's state, as the select tool's commits have them do.
        const auto comesBack = [&](EntityRecord* record) {
            EXPECT_EQ(record->state, ES_NORMAL);
            EXPECT_TRUE(Finds(1000, record->values[1]));
            points.TakeOwnerStates();
            EXPECT_TRUE(Finds(1000, record->values[1]));
        };
        // An addition taken back and brought back (state 2).
        EntityRecord* line = Draw(LineFig(0, y, 1000, y));
        list.Undo(ui);
        line->state = leftIn;
        list.Undo(ui);
        // Makes sure the toggle went by the intended way back; otherwise the checks that follow
        // would test some other path.
        ASSERT_EQ(list.undoState(), UNDO_REATTACHED);
        comesBack(line);

        // Its replacement taken back (state 4: the old record returns) and
        // brought back (state 3: the new one does).
        list.CommitOperation(points);
        line->state = ES_MARKED_FOR_REMOVAL;
        list.CollectMarked();
        // Appended directly and not through Draw, whose commit would free the old line. Removal
        // and addition have to stay in one operation for MarkReplacement to pair them.
        EntityRecord* moved = Append(list, LineFig(0, y + 500, 1000, y + 500));
        points.RegisterEntity(*moved);
        list.MarkReplacement(moved);
        line->state = leftIn;
        list.Undo(ui);
        ASSERT_EQ(list.undoState(), UNDO_REPLACE_UNDONE);
        comesBack(line);
        // After the Undo above the replacement is the record that is out of the list, so it now
        // gets the odd state.
        moved->state = leftIn;
        list.Undo(ui);
        ASSERT_EQ(list.undoState(), UNDO_REPLACED);
        comesBack(moved);
    }
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(SnapUndo, ReplacementSwapsWhichPointsAreFound)
{
    EntityRecord* old = Draw(LineFig(0, 0, 1000, 0));
    list.CommitOperation(points);
    old->state = ES_MARKED_FOR_REMOVAL;
    list.CollectMarked();
    EntityRecord* moved = Append(list, LineFig(0, 500, 1000, 500));
    points.RegisterEntity(*moved);
    list.MarkReplacement(moved);
    // The old line's points must already be out of the search here, though nothing has called
    // TakeOwnerStates since it was marked.
    EXPECT_FALSE(Finds(0, 0));
    EXPECT_TRUE(Finds(0, 500));
    list.Undo(ui);
    EXPECT_TRUE(Finds(0, 0));
    EXPECT_FALSE(Finds(0, 500));
    list.Undo(ui);
    EXPECT_FALSE(Finds(0, 0));
    EXPECT_TRUE(Finds(0, 500));
}

TEST_F(SnapUndo, RecordsHandedOutOfTheListAreNeverReadAgain)
{
    EntityRecord* table = Draw(LineFig(0, 0, 1000, 0));
    Draw(CircleFig(500, 50, 100));  // its crossings belong to the line
    // The circle is centred 50 above the line, so they cross at x = 500 ± sqrt(100² - 50²), that
    // is at 413.3975 and 586.6025.
    EXPECT_TRUE(Finds(586.6025f, 0));
    table->state = ES_MARKED_FOR_REMOVAL;
    points.TakeOwnerStates();
    // Ownership of the record passes to the caller, and no Undo can bring it back. Its points have
    // to go at this step, because the TakeOwnerStates after the clear would otherwise read the
    // state of a freed owner.
    DetachedRecords handedOut = list.UnlinkMarked();
    handedOut.clear();  // freed by their new owner
    points.TakeOwnerStates();
    EXPECT_FALSE(Finds(586.6025f, 0));
    EXPECT_FALSE(Finds(0, 0));
    // A record that may reuse the freed one's memory starts with its own points only.
    EntityRecord* next = Draw(LineFig(0, 3000, 10, 3000));
    // Two ends and a middle make three. Points left over from the freed record would be counted
    // here too if the new one got the same address.
    EXPECT_EQ(points.PointsOf(next).size(), 3u);
    EXPECT_TRUE(Finds(0, 3000));
}

}  // namespace
