/*
 * Checks which entities a selection window takes and what selecting does to them. The first half
 * puts one entity at a time through the inside test for its kind, against a fixed window. The
 * second half runs SelectInRect and DeselectByState on a whole list, and follows the states of
 * parents and generated children, the painting and the snap point flags.
 */
#include "tools/framework/window_selection.h"

#include "model/snap/snap_point_list.h"
#include "platform/cp932.h"
#include "platform/recording_device_context.h"
#include "support/drawing_builder.h"
#include "view/state/view_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The window of every case: (0, 0) to (1000, 1000).
constexpr float kMin = 0.0f;
constexpr float kMax = 1000.0f;

// One row of the table: how to build the entity, which inside test to put it through, and the
// answer expected.
struct InsideCase {
    std::string name;
    std::function<EntityRecord*(DrawingBuilder&)> make;
    std::function<int(const EntityRecord&)> test;
    int inside;
};

// The case prints as its name in test logs.
void PrintTo(const InsideCase& c, std::ostream* out)
{
    *out << c.name;
}

// This and the helpers after it bind the fixed window, so that a row of the table only has to name
// the test for its kind.
int Point(const EntityRecord& e)
{
    return IsPointInRect(kMin, kMin, kMax, kMax, e);
}
int Line(const EntityRecord& e)
{
    return IsLineInRect(kMin, kMin, kMax, kMax, e);
}
int Curve(const EntityRecord& e)
{
    return IsCurveInRect(kMin, kMin, kMax, kMax, e);
}
int Polyline(const EntityRecord& e)
{
    return IsPolylineInRect(kMin, kMin, kMax, kMax, e);
}
int Arc(const EntityRecord& e)
{
    return IsArcInRect(kMin, kMin, kMax, kMax, e);
}
int Circle(const EntityRecord& e)
{
    return IsCircleInRect(kMin, kMin, kMax, kMax, e);
}
int Room(const EntityRecord& e)
{
    return IsRoomInRect(kMin, kMin, kMax, kMax, e);
}
// The text tests also need the length in bytes. The returned function keeps its own copy of it,
// since it is called long after this one has returned.
std::function<int(const EntityRecord&)> Text(int length)
{
    return [length](const EntityRecord& e) { return IsTextInRect(kMin, kMin, kMax, kMax, length, e); };
}
std::function<int(const EntityRecord&)> LeaderText(int length)
{
    return [length](const EntityRecord& e) { return IsLeaderTextInRect(kMin, kMin, kMax, kMax, length, e); };
}
// One test serves both painted kinds: 1 reads the entity as a solid fill, 0 as a hatching.
std::function<int(const EntityRecord&)> Paint(int isFill)
{
    return [isFill](const EntityRecord& e) { return IsPaintInRect(isFill, kMin, kMin, kMax, kMax, e); };
}

class InsideTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(InsideTest, DecidesByTheKindsPoints)
{
    // The list is local to the test, so the entity lives until the check is done and no row sees
    // another row's entities.
    EntityList list;
    DrawingBuilder add(list);
    EntityRecord* e = GetParam().make(add);
    ASSERT_NE(e, nullptr);
    // The answer is compared as a number: inside has to be 1, not merely something other than
    // zero.
    EXPECT_EQ(GetParam().test(*e), GetParam().inside);
}

// The border belongs to the window: a point at x = 1000 is inside, one at 1000.1 is not. Several
// rows put a point exactly on the border to hold this.
const InsideCase kInsideCases[] = {
    {"PointOnTheCorner", [](DrawingBuilder& b) { return b.Point(1000, 0); }, Point, 1},
    {"PointJustOutside", [](DrawingBuilder& b) { return b.Point(1000.1f, 500); }, Point, 0},
    {"PillarByItsPosition",
     [](DrawingBuilder& b) {
         // Only the first two values count. The third, 300, would pass the border if it were added
         // to 990.
         return b.Add(EK_PILLAR, 0, {990, 990, 300, 0});
     },
     Point, 1},
    {"LineWithAnEndOnTheBorder", [](DrawingBuilder& b) { return b.Line(100, 100, 1000, 500); }, Line, 1},
    {"LineWithAnEndOutside", [](DrawingBuilder& b) { return b.Line(100, 100, 1001, 500); }, Line, 0},
    {"ImageCorners", [](DrawingBuilder& b) { return b.Image(0, 0, 1000, 1000); }, Line, 1},
    {"SplinePointOutside",
     [](DrawingBuilder& b) {
         // The middle point alone is outside, so testing just the two ends would not be enough.
         return b.Points(EK_SPLINE, {{10, 10}, {500, 1200}, {900, 10}});
     },
     Curve, 0},
    {"SplineInside",
     [](DrawingBuilder& b) {
         return b.Points(EK_SPLINE, {{10, 10}, {500, 990}, {900, 10}});
     },
     Curve, 1},
    {"PolygonInside",
     [](DrawingBuilder& b) {
         return b.Points(EK_POLYGON, {{0, 0}, {1000, 0}, {500, 1000}, {0, 0}});
     },
     Polyline, 1},
    {"WallReachingOut",
     [](DrawingBuilder& b) {
         return b.Points(EK_WALL, {{0, 0}, {-1, 500}});
     },
     Polyline, 0},
    {"FreeCurveWithoutPoints", [](DrawingBuilder& b) { return b.Add(EK_FREE_CURVE, 0, {}); }, Polyline, 0},
    {"CircleInside", [](DrawingBuilder& b) { return b.Circle(500, 500, 500); }, Circle, 1},
    {"CircleCrossingTheBorder", [](DrawingBuilder& b) { return b.Circle(500, 500, 501); }, Circle, 0},
    // An arc by its ends and its middle: over the top of its circle when
    // counter-clockwise, under it when clockwise.
    {"UpperHalfArcInside", [](DrawingBuilder& b) { return b.Arc(500, 300, 400, 0, 180, 1); }, Arc, 1},
    {"UpperHalfArcTooHigh", [](DrawingBuilder& b) { return b.Arc(500, 700, 400, 0, 180, 1); }, Arc, 0},
    {"LowerHalfArcClockwiseTooLow", [](DrawingBuilder& b) { return b.Arc(500, 300, 400, 0, 180, -1); }, Arc,
     0},
    {"LowerHalfArcClockwiseInside", [](DrawingBuilder& b) { return b.Arc(500, 700, 400, 0, 180, -1); }, Arc,
     1},
    // An arc shorter than 1 mm is tested by its ends only: a half circle of
    // radius 0.2 whose top lies above the window.
    {"ShortArcByItsEnds", [](DrawingBuilder& b) { return b.Arc(500, 999.9f, 0.2f, 0, 180, 1); }, Arc, 1},
    {"LongerArcByItsMiddle", [](DrawingBuilder& b) { return b.Arc(500, 999, 2, 0, 180, 1); }, Arc, 0},
    // A text: the box of its characters at half its height each.
    {"TextOfFourCharacters", [](DrawingBuilder& b) { return b.Text(0, 0, 500, 100, 0, "ABCD"); }, Text(4), 1},
    {"TextOfFiveCharacters", [](DrawingBuilder& b) { return b.Text(0, 0, 500, 100, 0, "ABCDE"); }, Text(5),
     0},
    {"LeaderTextWithLeaderInside",
     [](DrawingBuilder& b) {
         // Both the characters and the leader's points have to be inside.
         return b.LeaderText(500, 500, 100, 100, 0, "AB", {100, 100}, {400, 500});
     },
     LeaderText(2), 1},
    {"LeaderTextWithLeaderOutside",
     [](DrawingBuilder& b) {
         // Same text as in the row before; only the leader's first point, at y = -100, turns the
         // answer.
         return b.LeaderText(500, 500, 100, 100, 0, "AB", {100, -100}, {400, 500});
     },
     LeaderText(2), 0},
    {"FillOfFourVertices",
     [](DrawingBuilder& b) {
         return b.Fill(
             {VertexFigure(0, 0), VertexFigure(1000, 0), VertexFigure(1000, 1000), VertexFigure(0, 1000)});
     },
     Paint(1), 1},
    {"FillWithAPointAboveTheWindow",
     [](DrawingBuilder& b) {
         return b.Fill({VertexFigure(0, 0), VertexFigure(1000, 0), VertexFigure(500, 1000.5f)});
     },
     Paint(1), 0},
    {"FillWithAnArcWhoseCircleLeavesTheWindow",
     [](DrawingBuilder& b) {
         // The start (100, 500) and the end (900, 500) are both inside. The whole circle is what
         // counts: radius 600 about 500 spans -100 to 1100.
         return b.Fill({VertexFigure(100, 500), ArcFigure(1, 500, 500, 600, 900, 500)});
     },
     Paint(1), 0},
    {"FillOfOneCircle", [](DrawingBuilder& b) { return b.Fill({CircleFigure(500, 500, 500)}); }, Paint(1), 1},
    {"FillWithAFigureOfAnUnknownCode",
     [](DrawingBuilder& b) {
         // The vertices on either side are inside, so the figure of code 7 between them is what
         // makes the answer 0.
         return b.Fill({VertexFigure(0, 0), {7, {-5000, -5000}}, VertexFigure(1000, 0)});
     },
     Paint(1), 0},
    {"FillWithoutFigures", [](DrawingBuilder& b) { return b.Add(EK_SOLID_FILL, 0, {}); }, Paint(1), 0},
    {"HatchingFromValueSeven",
     [](DrawingBuilder& b) {
         // The stored box reaches to 9999 on purpose: it is passed over, and the figures, which
         // begin after it at value seven, decide. The arc's circle spans 100 to 900.
         return b.Hatch({VertexFigure(0, 0), ArcFigure(0, 500, 500, 400, 900, 500)}, -9999, -9999, 9999,
                        9999);
     },
     Paint(0), 1},
    {"HatchingWithAnArcOutside",
     [](DrawingBuilder& b) {
         // The reverse of the row before: the stored box is inside, but the circle of radius 400
         // about y = 900 reaches 1300.
         return b.Hatch({VertexFigure(0, 0), ArcFigure(0, 500, 900, 400, 900, 900)}, 0, 0, 1, 1);
     },
     Paint(0), 0},
    // A room's ring is tested without its closing point.
    {"RoomWithoutItsClosingPoint",
     [](DrawingBuilder& b) {
         // The fifth point, at x = 5000, would fail the test if it were looked at.
         return b.Points(EK_ROOM_RECT, {{0, 0}, {0, 900}, {900, 900}, {900, 0}, {5000, 0}});
     },
     Room, 1},
    {"RoomWithACornerOutside",
     [](DrawingBuilder& b) {
         return b.Points(EK_ROOM_POLYGON, {{0, 0}, {0, 1100}, {900, 0}, {0, 0}});
     },
     Room, 0},
};

// The names become parts of the test names, so each has to be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Kinds, InsideTest, ::testing::ValuesIn(kInsideCases),
                         [](const auto& info) { return info.param.name; });

// A view, a list, snap points and a recording device context wired together, for the tests that
// select in a whole list.
class SelectInRectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layers all get the same state, so where layers differ in these tests it is by being
        // current or not. The view holds plain pointers to the fixture's list and snap points and
        // owns neither.
        view_.m_extentY = kCanvasHeight;
        view_.m_layerStates.fill(1);
        view_.m_drawing = &list_;
        view_.m_snapPoints = &snaps_;
    }
    // The snap points are looked up by their owning entities, so they are dropped while the list
    // still holds those.
    void TearDown() override { snaps_.RemoveAll(); }

    int Select(float xmin, float ymin, float xmax, float ymax, std::int16_t state = ES_SELECTED)
    {
        return SelectInRect(view_, dc_, list_, xmin, ymin, xmax, ymax, state);
    }

    // The order of these members matters: the builder is bound to the list and so has to come
    // after it, and the list is destroyed after everything that refers to its entities.
    EntityList list_;
    SnapPointList snaps_;
    DrawingBuilder add_{list_};
    ViewState view_;
    RecordingDeviceContext dc_;
};

TEST_F(SelectInRectTest, ADoorIsSelectedThroughItsGeneratedLinesWhichAreHighlighted)
{
    EntityRecord* door = add_.Add(EK_FITTING_SWING, 0, {0, 0, 900, 0});
    EntityRecord* leaf = add_.Child(door, CATEGORY_SYMBOL, EK_LINE, {0, 0, 0, 900});
    EntityRecord* swing = add_.Child(door, CATEGORY_SYMBOL, EK_ARC, {0, 0, 900, 0, 90});
    EntityRecord* after = add_.Line(5000, 5000, 5100, 5000);
    // The window holds the leaf, from (0, 0) to (0, 900), but neither the door's own far end at x
    // = 900 nor the swing. One child inside is enough to select the door, and the swing is
    // highlighted although it is outside.
    EXPECT_EQ(Select(-10, -10, 10, 1000), 1);
    EXPECT_EQ(door->state, ES_SELECTED);
    EXPECT_EQ(leaf->state, ES_HIGHLIGHTED);
    EXPECT_EQ(swing->state, ES_HIGHLIGHTED);
    EXPECT_EQ(after->state, ES_NORMAL);
}

TEST_F(SelectInRectTest, ARoomsLabelSelectsTheRoomAndHighlightsItsOtherChildren)
{
    EntityRecord* room = add_.Points(EK_ROOM_RECT, {{0, 0}, {0, 3000}, {4000, 3000}, {4000, 0}, {0, 0}});
    EntityRecord* label = add_.Child(room, CATEGORY_ROOM, EK_TEXT, {1500, 1500, 170, 170, 0}, "LDK");
    EntityRecord* band = add_.Child(room, CATEGORY_ROOM, EK_WIDE_LINE, {0, 0, 0, 3000, 4000, 3000});
    // The window holds the label but no corner of the room. The room takes the state asked for,
    // here ES_REFERENCE, while its children are highlighted whatever that state is.
    EXPECT_EQ(Select(1400, 1400, 2500, 1800, ES_REFERENCE), 1);
    EXPECT_EQ(room->state, ES_REFERENCE);
    EXPECT_EQ(label->state, ES_HIGHLIGHTED);
    EXPECT_EQ(band->state, ES_HIGHLIGHTED);
}

TEST_F(SelectInRectTest, AWholeRoomGivesItsStateToItsChildren)
{
    EntityRecord* room = add_.Points(EK_ROOM_RECT, {{0, 0}, {0, 3000}, {4000, 3000}, {4000, 0}, {0, 0}});
    EntityRecord* band = add_.Child(room, CATEGORY_ROOM, EK_WIDE_LINE, {0, 0, 0, 3000, 4000, 3000});
    // With the whole ring inside, the room is found by itself and not through a child, so the band
    // gets ES_SELECTED and not the highlight.
    EXPECT_EQ(Select(-1, -1, 4001, 3001), 1);
    EXPECT_EQ(room->state, ES_SELECTED);
    EXPECT_EQ(band->state, ES_SELECTED);
}

TEST_F(SelectInRectTest, NothingOfTheCurrentFloorAndLayerInsideSelectsAndPaintsNothing)
{
    // The builder's layer and floor apply to the entities added next, so they are put back to 0
    // after each use.
    add_.layer = 1;
    EntityRecord* otherLayer = add_.Line(100, 100, 200, 200);
    add_.layer = 0;
    add_.floor = 1;
    EntityRecord* otherFloor = add_.Line(100, 100, 200, 200);
    add_.floor = 0;
    // On the current floor and layer, but one end lies at x = 2000, outside the window.
    add_.Line(100, 100, 2000, 200);
    EXPECT_EQ(Select(0, 0, 1000, 1000), 0);
    EXPECT_TRUE(dc_.primitives.empty());
    EXPECT_EQ(otherLayer->state, ES_NORMAL);
    EXPECT_EQ(otherFloor->state, ES_NORMAL);

    EntityRecord* inside = add_.Line(100, 100, 200, 200);
    EXPECT_EQ(Select(0, 0, 1000, 1000), 1);
    EXPECT_EQ(inside->state, ES_SELECTED);
    EXPECT_FALSE(dc_.primitives.empty());
}

TEST_F(SelectInRectTest, AFullWidthTextIsAsWideAsItsColumns)
{
    // Four full-width characters of 200: eight columns, 800 wide.
    EntityRecord* text = add_.Text(0, 0, 200, 200, 0, Utf8ToCp932("和室和室"));
    // Counted as four columns of 100 the text would be 400 wide and fit into 500, so the 0 here
    // shows that each character takes two columns.
    EXPECT_EQ(Select(-1, -1, 500, 300), 0);
    EXPECT_EQ(text->state, ES_NORMAL);
    EXPECT_EQ(Select(-1, -1, 801, 300), 1);
    EXPECT_EQ(text->state, ES_SELECTED);
}

TEST_F(SelectInRectTest, DeselectingAStateRestoresItsEntitiesAndTheirChildrensSnapPoints)
{
    EntityRecord* line = add_.Line(0, 0, 1000, 0);
    add_.floor = 2;
    EntityRecord* upstairs = add_.Line(0, 500, 1000, 500);
    add_.floor = 0;
    EntityRecord* door = add_.Add(EK_FITTING_SWING, 0, {0, 0, 900, 0});
    EntityRecord* leaf = add_.Child(door, CATEGORY_SYMBOL, EK_LINE, {0, 0, 0, 900});
    add_.layer = 1;
    EntityRecord* otherLayer = add_.Line(0, 900, 1000, 900);
    // The leaf is registered and not the door: the door's snap points are those of its generated
    // line.
    for (EntityRecord* e : {line, upstairs, leaf, otherLayer}) snaps_.RegisterEntity(*e);
    for (EntityRecord* e : {line, upstairs, door, otherLayer}) {
        e->state = ES_REFERENCE;
        snaps_.SetOwnerFlags(e, ES_REFERENCE);
    }
    // Only the snap flags of the leaf are set. Its own state stays as it was, so the points can be
    // found again only by way of the door.
    snaps_.SetOwnerFlags(leaf, ES_REFERENCE);

    DeselectByState(view_, dc_, list_, snaps_, ES_REFERENCE);
    // The line on floor 2 is restored along with those on the current floor, whereas the one on
    // layer 1 keeps both its state and its flags.
    for (EntityRecord* e : {line, upstairs, door}) EXPECT_EQ(e->state, ES_NORMAL);
    EXPECT_EQ(otherLayer->state, ES_REFERENCE);
    for (EntityRecord* e : {line, upstairs, leaf}) {
        for (const SnapPoint* p : snaps_.PointsOf(e)) EXPECT_EQ(p->flag, SNAP_SEARCHABLE);
    }
    for (const SnapPoint* p : snaps_.PointsOf(otherLayer)) EXPECT_EQ(p->flag, ES_REFERENCE);
}

}  // namespace
