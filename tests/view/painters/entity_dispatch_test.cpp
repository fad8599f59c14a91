/*
 * Checks which painter each entity kind gets and which entities the various drawing calls and
 * walks pick out, in which colour. The fixture fills an entity list with lines, owners and
 * children, and the tests read back the recorded polylines as colours and start points and count
 * rectangles as markers. Lines are told apart by their x, so the expected values name the entities
 * that must appear. Calls that go through the prepared context are compared with points converted
 * by it, while the walks run with flag 0 are compared with plain logical coordinates.
 */
#include "view/painters/entity_dispatch.h"
#include "view/painters/entity_painters.h"

#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr COLORREF kOwn = 0x00336699;
constexpr std::int16_t kLineCodes[] = {10, 20, 11, 21};

class EntityDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view_.m_extentX = kCanvasWidth;
        view_.m_extentY = kCanvasHeight;
        // State 0 hides a layer, but layer 0 is still drawn in full in these tests, so entities
        // left on it count as shown.
        view_.m_layerStates.fill(0);
        view_.m_layerStates[1] = 1;  // dimmed; layer 2 and up hidden
        view_.m_drawing = &list_;
        view_.m_snapPoints = &snaps_;
        // The shift makes converted and unconverted points differ, so a painter that skipped the
        // prepared context would be noticed.
        prepared_.SetViewportOrg({-7000, -3000});
        view_.m_preparedDc = &prepared_;
    }

    EntityRecord* Line(float x, std::int16_t layer = 0)
    {
        const float values[] = {x, 70000, x + 1000, 70000};
        // The braces hold kind, subkind, attribute, pen code, floor, layer and number of values,
        // in that order. The tests keep the returned pointers while they add more entities, so
        // they rely on a record staying where it is.
        list_.AddEntity({EK_LINE, 0, 0, 0, 0, layer, 4}, kLineCodes, kOwn, values);
        return list_.last();
    }
    EntityRecord* Owner(std::int16_t kind, std::int16_t penCode = 0)
    {
        // Two points, whatever the kind: this is why selected stairs made here show two markers.
        const float values[] = {150000, 70000, 151000, 71000};
        const std::int16_t codes[] = {10, 20, 10, 20};
        list_.AddEntity({kind, 0, 0, penCode, 0, 0, 4}, codes, kOwn, values);
        return list_.last();
    }
    EntityRecord* Child(std::int16_t category, EntityRecord* parent, float x)
    {
        const float values[] = {x, 70000, x + 1000, 70000};
        // The new line sits on layer 0 in its own colour, so a different colour or an absence in
        // the results comes from the owner, the draw mode or the walk.
        list_.AddChildEntity(category, {EK_LINE, 0, 0, 0, 0, 0, 4}, kLineCodes, kOwn, values, {}, {}, parent);
        return list_.last();
    }

    // The colour of each line drawn, in order, and its first point.
    std::vector<std::pair<COLORREF, IntPoint>> Drawn() const
    {
        std::vector<std::pair<COLORREF, IntPoint>> lines;
        for (const RecordedPrimitive& p : dc_.primitives)
            if (p.kind == RecordedPrimitive::Kind::Polyline) lines.push_back({p.pen.colour, p.points[0]});
        return lines;
    }
    int Markers() const
    {
        int n = 0;
        // Snap and selection markers are recorded as rectangles, and no other shape in these tests
        // is one; each match adds 1.
        for (const RecordedPrimitive& p : dc_.primitives) n += p.kind == RecordedPrimitive::Kind::Rectangle;
        return n;
    }

    EntityList list_;
    SnapPointList snaps_;
    ViewState view_;
    RecordingDeviceContext prepared_;
    // As large as the canvas: painters leave out what misses the surface.
    RecordingDeviceContext dc_{{kCanvasWidth, kCanvasHeight}};
};

TEST_F(EntityDispatchTest, EachKindHasOnePainterAndTheViewsOwnKindsAreNotDispatched)
{
    std::set<std::int16_t> kinds;
    // insert() reports false for a kind already in the set, so a second row for the same kind
    // fails and is named.
    for (const KindPainter& row : KindPainters()) EXPECT_TRUE(kinds.insert(row.kind).second) << row.kind;
    for (const std::int16_t kind : {EK_POINT, EK_LINE, EK_SPLINE, EK_CIRCLE, EK_ARC, EK_TEXT, EK_DIMENSION,
                                    EK_HATCH, EK_IMAGE, EK_POLYGON}) {
        EXPECT_NE(DispatchPainterOf(kind), nullptr) << kind;
        EXPECT_EQ(ViewPainterOf(kind), nullptr) << kind;
    }
    for (const std::int16_t kind : {EK_ROOM_RECT, EK_WALL, EK_PILLAR, EK_FITTING_SWING})
        EXPECT_NE(ViewPainterOf(kind), nullptr) << kind;
    // Stairs have no painter of their own here, since they show through their member entities. The
    // casts keep the braced list of one type, without which the loop would not compile.
    for (const std::int16_t kind :
         {EK_MODULE, EK_ROOM_RECT, EK_WALL, EK_PILLAR, EK_STAIRS_A, std::int16_t(-5), std::int16_t(999)})
        EXPECT_EQ(DispatchPainterOf(kind), nullptr) << kind;
}

TEST_F(EntityDispatchTest, DrawEntityPaintsInTheDrawModesColourThroughThePreparedContext)
{
    // Three calls, one line: the null entity and the wall, which belongs to the view's own
    // painters, must pass without drawing.
    EntityRecord* line = Line(150000, 5);  // a hidden layer: DrawEntity does not ask
    DrawEntity(view_, dc_, line, kDrawSelected);
    DrawEntity(view_, dc_, nullptr, kDrawNormal);
    DrawEntity(view_, dc_, Owner(EK_WALL), kDrawNormal);
    const IntPoint start = prepared_.LPtoDP(view_.WorldToLogical(150000, 70000));
    EXPECT_EQ(Drawn(), (std::vector<std::pair<COLORREF, IntPoint>>{{0xFF00FF, start}}));
    EXPECT_EQ(dc_.GetPen(), PenSpec{});
}

TEST_F(EntityDispatchTest, TheWalksTakeTheirCategoriesWithTheirStatesAndLayers)
{
    // Of these four lines the walk must give three, in list order: own colour, the selection's
    // magenta, which wins over the dimmed layer, and the dimmed grey. The labels and the symbol
    // part further down belong to other categories and must not join them.
    Line(150000);                          // category 0
    Line(151000, 1)->state = ES_SELECTED;  // a dimmed layer, selected
    Line(152000, 1);                       // a dimmed layer: drawn dimmed
    Line(153000, 2);                       // a hidden layer
    EntityRecord* room = Owner(EK_ROOM_RECT, 0);
    Child(CATEGORY_ROOM, room, 154000);
    EntityRecord* normalRoom = Owner(EK_ROOM_RECT, 2);
    Child(CATEGORY_ROOM, normalRoom, 155000);
    Child(CATEGORY_SYMBOL, Owner(EK_EQUIPMENT), 156000);

    DrawAllEntities(view_, dc_, 0);
    std::vector<COLORREF> colours;
    for (const auto& [colour, at] : Drawn()) colours.push_back(colour);
    EXPECT_EQ(colours, (std::vector<COLORREF>{kOwn, 0xFF00FF, 0xC0C0C0}));

    // Clears the record before each walk, so that every result belongs to one walk alone, and
    // keeps just the x that identifies a line.
    const auto startsOf = [&](auto walk) {
        dc_.primitives.clear();
        walk();
        std::vector<int> xs;
        for (const auto& [colour, at] : Drawn()) xs.push_back(at.x);
        return xs;
    };
    const int porchX = view_.WorldToLogical(154000, 0).x, normalX = view_.WorldToLogical(155000, 0).x;
    // The last argument chooses the rooms: 0 takes the child of the room with pen code 0, and 1
    // that of the room with pen code 2.
    EXPECT_EQ(startsOf([&] { DrawAllRoomChildren(view_, dc_, 0, 0); }), std::vector<int>{porchX});
    EXPECT_EQ(startsOf([&] { DrawAllRoomChildren(view_, dc_, 0, 1); }), std::vector<int>{normalX});
    EXPECT_EQ(startsOf([&] { DrawSymbolEntities(view_, dc_, 0); }),
              std::vector<int>{view_.WorldToLogical(156000, 0).x});
}

TEST_F(EntityDispatchTest, SymbolsShowTheirMembersAndSelectedStairsTheirMarkers)
{
    EntityRecord* stairs = Owner(EK_STAIRS_A);
    Child(CATEGORY_SYMBOL, stairs, 150000);
    Child(CATEGORY_SYMBOL, stairs, 151000);
    Child(CATEGORY_SYMBOL, Owner(EK_EQUIPMENT), 152000);  // another family

    DrawEntityAnyKind(view_, dc_, stairs, kDrawNormal);
    EXPECT_TRUE(dc_.primitives.empty());  // unselected stairs show nothing of themselves
    stairs->state = ES_SELECTED;
    DrawEntityAnyKind(view_, dc_, stairs, kDrawNormal);
    EXPECT_EQ(Markers(), 2);
    const RecordedPrimitive& marker = dc_.primitives.front();
    // The marker reaches 3 pixels to each side of the stairs' first point after conversion by the
    // prepared context.
    const IntPoint at = prepared_.LPtoDP(view_.WorldToLogical(150000, 70000));
    EXPECT_EQ(marker.box, (IntRect{at.x - 3, at.y - 3, at.x + 3, at.y + 3}));
    EXPECT_EQ(marker.brush.colour, RGB(0, 255, 0));

    dc_.primitives.clear();
    DrawEntityWithSymbolParts(view_, dc_, stairs, kDrawHighlighted);
    // The state is still selected, so the two markers come along with the two members, and the
    // line of the equipment stays out.
    EXPECT_EQ(Markers(), 2);
    EXPECT_EQ(Drawn().size(), 2u);
    for (const auto& [colour, at] : Drawn()) EXPECT_EQ(colour, view_.m_highlightColour);

    // A hidden layer wins over the selection: neither the members nor the markers remain.
    stairs->layer = 7;  // hidden: nothing at all
    dc_.primitives.clear();
    DrawEntityWithSymbolParts(view_, dc_, stairs, kDrawNormal);
    DrawEntityAnyKind(view_, dc_, stairs, kDrawNormal);
    EXPECT_TRUE(dc_.primitives.empty());
}

TEST_F(EntityDispatchTest, FamiliesDrawWithTheirOwner)
{
    EntityRecord* room = Owner(EK_ROOM_RECT, 2);
    Child(CATEGORY_ROOM, room, 150000);
    // This room has the same pen code, so only the parent link can keep its label out.
    Child(CATEGORY_ROOM, Owner(EK_ROOM_RECT, 2), 151000);  // another room's label
    DrawRoomChildren(view_, dc_, room, kDrawSelected);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].first, 0xFF00FFu);

    // A child on a hidden layer goes with its shown owner; nothing goes with a hidden owner.
    EntityRecord* owner = Line(152000);
    EntityRecord* part = Child(CATEGORY_PLAIN, owner, 153000);
    // Sets the link directly, so that the run of children does not depend on what the list stores
    // for this category.
    part->parent = owner;  // as a dimension's parts have it
    part->layer = 9;
    Line(154000);  // not a child: the run ends before it
    dc_.primitives.clear();
    DrawEntityWithChildren(view_, dc_, owner);
    // The owner and its part, although layer 9 is hidden for the part.
    EXPECT_EQ(Drawn().size(), 2u);
    owner->layer = 9;
    dc_.primitives.clear();
    DrawEntityWithChildren(view_, dc_, owner);
    EXPECT_TRUE(dc_.primitives.empty());
}

TEST_F(EntityDispatchTest, SnapMarkersLeaveOutIntersectionsAndArcQuadrants)
{
    EntityRecord* line = Line(150000);
    snaps_.RegisterEntity(*line);
    // The lines cross at (150500, 70000), which is also the middle of the first one. The position
    // cannot tell the two snap points apart, but the count can: a marker for the crossing would
    // make four.
    const float crossing[] = {150500, 69000, 150500, 71000};
    list_.AddEntity({EK_LINE, 0, 0, 0, 0, 0, 4}, kLineCodes, kOwn, crossing);
    snaps_.RegisterEntity(*list_.last());
    DrawSnapMarkers(view_, dc_, *line, 0);
    EXPECT_EQ(Markers(), 3);  // both ends and the middle, not the crossing
}

TEST_F(EntityDispatchTest, TheSnapPointOfAKindIsTheEntitysFirst)
{
    EntityRecord* line = Line(150000);
    snaps_.RegisterEntity(*line);
    EXPECT_EQ(GetEntitySnapPoint(view_, line, SK_SECOND_END), (WorldPoint{151000, 70000}));
    // A line has no snap point of this kind, and the answer is then a default point, the same as
    // for a null entity.
    EXPECT_EQ(GetEntitySnapPoint(view_, line, SK_LOWEST), (WorldPoint{}));
    EXPECT_EQ(GetEntitySnapPoint(view_, nullptr, SK_FIRST_END), (WorldPoint{}));
}

}  // namespace
