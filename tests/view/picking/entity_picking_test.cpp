// The pick and the room search at a close zoom (1 mm a pixel) and a far one
// (20 mm a pixel, about the whole world on the screen): distances are given in
// pixels and turned into millimetres by the zoom.
#include "view/picking/entity_picking.h"

#include "model/global_settings.h"
#include "support/drawing_builder.h"
#include "view/state/view_state.h"

#include <gtest/gtest.h>

namespace {

// Four double-byte characters (8 columns).
constexpr std::string_view kFourKana = "\x82\xa0\x82\xa2\x82\xa4\x82\xa6";

class PickTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override
    {
        savedModule_ = g_moduleSize;
        savedDivisor_ = g_gridDivisor;
        g_moduleSize = 910.0f;
        g_gridDivisor = 1;
        mm_ = GetParam();
        view_.m_scale = 100.0f / mm_;
        view_.m_zoom = 100.0f;
        view_.m_extentY = 10000;
        view_.m_layerStates.fill(1);
        view_.m_gridOn = 0;
        view_.m_drawing = &list_;
        // Five pixels right of and above the grid point (1820, 3640).
        cursorX_ = int(1820.0f / mm_) + 5;
        cursorY_ = 10000 - (int(3640.0f / mm_) + 5);
        cursor_ = view_.LogicalToWorld(cursorX_, cursorY_);
        ASSERT_FLOAT_EQ(cursor_.x, 1820.0f + 5 * mm_);
        ASSERT_FLOAT_EQ(cursor_.y, 3640.0f + 5 * mm_);
    }
    void TearDown() override
    {
        g_moduleSize = savedModule_;
        g_gridDivisor = savedDivisor_;
    }

    // World coordinates px pixels from the cursor.
    float X(float px) const { return cursor_.x + px * mm_; }
    float Y(float px) const { return cursor_.y + px * mm_; }

    EntityRecord* Pick(int filter = 0)
    {
        wx_ = wy_ = -1.0f;
        return view_.PickEntity(filter, cursorX_, cursorY_, wx_, wy_);
    }

    float mm_ = 1.0f;  // millimetres a pixel
    int cursorX_ = 0;
    int cursorY_ = 0;
    WorldPoint cursor_;
    EntityList list_;
    DrawingBuilder add_{list_};
    ViewState view_;
    float wx_ = 0.0f, wy_ = 0.0f;

private:
    float savedModule_ = 0.0f;
    std::int32_t savedDivisor_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Zooms, PickTest, ::testing::Values(1.0f, 20.0f),
                         [](const auto& info) { return info.param == 1.0f ? "Close" : "FitAll"; });

TEST_P(PickTest, TheModuleRecordFirstInTheListTakesTheGridPointBeforeANearerLine)
{
    add_.Module();
    add_.Line(X(-50), Y(1), X(50), Y(1));
    view_.m_gridOn = 1;
    EXPECT_EQ(Pick(0), list_.first());
    EXPECT_EQ(wx_, 1820.0f);
    EXPECT_EQ(wy_, 3640.0f);
    // Filter 1 never returns it; with the grid off nothing does.
    EXPECT_EQ(Pick(1), list_.last());
    EXPECT_FLOAT_EQ(wx_, cursor_.x);
    EXPECT_FLOAT_EQ(wy_, Y(1));
    view_.m_gridOn = 0;
    EXPECT_EQ(Pick(0), list_.last());
    EXPECT_EQ(Pick(-10), nullptr);
}

TEST_P(PickTest, ALineIsPickedOnlyWhereTheFootLiesOnTheSegment)
{
    add_.Line(X(-100), Y(3), X(-20), Y(3));
    EXPECT_EQ(Pick(), nullptr);
    EXPECT_EQ(wx_, 0.0f);
    EXPECT_EQ(wy_, 0.0f);
    // The endless horizontal line reaches from x = 0 on.
    EntityRecord* endless = add_.Line(X(-100), Y(3), X(-20), Y(3), EK_HORIZONTAL_LINE);
    EXPECT_EQ(Pick(), endless);
    EXPECT_FLOAT_EQ(wx_, cursor_.x);
    EXPECT_FLOAT_EQ(wy_, Y(3));
}

TEST_P(PickTest, ThePerAxisDistanceDecidesAndTheFirstOfEqualOnesStays)
{
    EntityRecord* line = add_.Line(X(-50), Y(5), X(50), Y(5));
    EntityRecord* point = add_.Point(X(4), Y(-4));
    EXPECT_EQ(Pick(), point);
    EXPECT_FLOAT_EQ(wx_, X(4));
    EXPECT_FLOAT_EQ(wy_, Y(-4));
    EXPECT_EQ(Pick(-20), line);

    EntityList other;
    DrawingBuilder add(other);
    view_.m_drawing = &other;
    EntityRecord* first = add.Line(X(-50), Y(-6), X(50), Y(-6));
    add.Line(X(-50), Y(6), X(50), Y(6));
    EXPECT_EQ(Pick(), first);
    // Beyond 10 pixels nothing is picked.
    EntityList far;
    DrawingBuilder addFar(far);
    view_.m_drawing = &far;
    addFar.Point(X(11), Y(0));
    EXPECT_EQ(Pick(), nullptr);
}

TEST_P(PickTest, ATextIsPickedAnywhereInItsBoxTurnedWithIt)
{
    // Eight columns of half of 300: a box 1200 x 300 from the anchor.
    EntityRecord* flat = add_.Text(cursor_.x - 1199, cursor_.y - 299, 300, 300, 0, kFourKana);
    EXPECT_EQ(Pick(), flat);
    EXPECT_FLOAT_EQ(wx_, cursor_.x);
    EXPECT_FLOAT_EQ(wy_, cursor_.y);
    flat->values[0] = cursor_.x - 1201;
    list_.NoteRewritten(*flat);
    EXPECT_EQ(Pick(), nullptr);

    // Turned by 90 degrees the box runs up from the anchor and to its left.
    EntityList turnedList;
    DrawingBuilder add(turnedList);
    view_.m_drawing = &turnedList;
    EntityRecord* turned = add.Text(cursor_.x + 150, cursor_.y - 600, 300, 300, 90, kFourKana);
    EXPECT_EQ(Pick(), turned);
    turned->values[4] = 0;
    turnedList.NoteRewritten(*turned);
    EXPECT_EQ(Pick(), nullptr);
}

TEST_P(PickTest, AnImageTakesOverAnEarlierLineAndLosesToALaterOneWithinTheShrunkenTolerance)
{
    add_.Line(X(-50), Y(2), X(50), Y(2));
    EntityRecord* image = add_.Image(X(-100), Y(-100), X(100), Y(100));
    EXPECT_EQ(Pick(), image);
    EXPECT_FLOAT_EQ(wx_, cursor_.x);
    EXPECT_FLOAT_EQ(wy_, cursor_.y);
    // 2 pixels less 0.05 mm is more than the tolerance, 2 pixels less 0.1 mm.
    add_.Line(X(-50), Y(-2) + 0.05f, X(50), Y(-2) + 0.05f);
    EXPECT_EQ(Pick(), image);
    EntityRecord* nearer = add_.Line(X(-50), Y(-1), X(50), Y(-1));
    EXPECT_EQ(Pick(), nearer);
    // The image's corners in the wrong order cover nothing.
    image->values = {X(100), Y(100), X(-100), Y(-100)};
    list_.NoteRewritten(*image);
    EXPECT_EQ(Pick(EK_IMAGE), nullptr);
}

TEST_P(PickTest, AHatchingIsPickedAnywhereInsideItsBoundaryOfFourLines)
{
    const float x0 = cursor_.x - 700, y0 = cursor_.y - 300;
    EntityRecord* hatch = add_.Hatch({VertexFigure(x0, y0), VertexFigure(x0 + 1000, y0),
                                      VertexFigure(x0 + 1000, y0 + 1000), VertexFigure(x0, y0 + 1000)},
                                     x0, y0, x0 + 1000, y0 + 1000);
    EXPECT_EQ(Pick(), hatch);
    EXPECT_FLOAT_EQ(wx_, cursor_.x);
    // Its left edge moved right of the cursor, inside the box it keeps.
    hatch->values[7] = x0 + 750;
    hatch->values[13] = x0 + 750;
    list_.NoteRewritten(*hatch);
    EXPECT_EQ(Pick(), nullptr);
}

TEST_P(PickTest, AFillUnderAClockwiseOrCounterClockwiseBulgeIsPickedInsideIt)
{
    // Two vertices on the chord and an arc of radius 1000 over the top; the
    // cursor lies 500 above the chord's middle.
    const float cx = cursor_.x, cy = cursor_.y - 500;
    EntityRecord* clockwise = add_.Fill(
        {VertexFigure(cx + 1000, cy), VertexFigure(cx, cy), ArcFigure(1, cx, cy, 1000, cx - 1000, cy)});
    EXPECT_EQ(Pick(), clockwise);
    // The same arc run the other way round is the half disc below.
    clockwise->values = {cx - 1000, cy, cx, cy, cx, cy, 1000, cx + 1000, cy};
    list_.NoteRewritten(*clockwise);
    EXPECT_EQ(Pick(), nullptr);

    EntityList other;
    DrawingBuilder add(other);
    view_.m_drawing = &other;
    EntityRecord* counterClockwise = add.Fill(
        {VertexFigure(cx - 1000, cy), VertexFigure(cx, cy), ArcFigure(0, cx, cy, 1000, cx + 1000, cy)});
    EXPECT_EQ(Pick(), counterClockwise);
}

TEST_P(PickTest, AnArcIsPickedOnlyOnItsSweep)
{
    const float r = 50 * mm_;
    EntityRecord* arc = add_.Arc(cursor_.x + r, cursor_.y, r, 0, 90);
    EXPECT_EQ(Pick(), nullptr);  // the cursor is the circle's point at 180 degrees
    arc->values[4] = 180.5f;
    list_.NoteRewritten(*arc);
    EXPECT_EQ(Pick(), arc);
    EXPECT_NEAR(wx_, cursor_.x, 1e-3 * mm_);
    // Ends of the same whole degree make a full circle.
    arc->values[3] = 10.2f;
    arc->values[4] = 10.7f;
    list_.NoteRewritten(*arc);
    EXPECT_EQ(Pick(), arc);
    // Clockwise from 90 to 0 misses it again.
    arc->values[3] = 90;
    arc->values[4] = 0;
    arc->subkind = -1;
    list_.NoteRewritten(*arc);
    EXPECT_EQ(Pick(), nullptr);
    EXPECT_EQ(Pick(-30), nullptr);
}

TEST_P(PickTest, PolygonsWallsAndCurvesArePickedOnTheirSegments)
{
    EntityRecord* polygon = add_.Points(EK_POLYGON, {{X(-30), Y(3)}, {X(30), Y(3)}, {X(30), Y(40)}});
    EXPECT_EQ(Pick(), polygon);
    EXPECT_FLOAT_EQ(wy_, Y(3));
    EntityRecord* wall = add_.Points(EK_WALL, {{X(2), Y(-30)}, {X(2), Y(30)}});
    EXPECT_EQ(Pick(), wall);
    EXPECT_FLOAT_EQ(wx_, X(2));
    // A free curve is looked at only inside the box of its points.
    EntityRecord* curve = add_.Points(EK_FREE_CURVE, {{X(-30), Y(-1)}, {X(0), Y(1)}, {X(30), Y(-1)}});
    EXPECT_EQ(Pick(), curve);
    EXPECT_EQ(Pick(EK_FREE_CURVE), curve);
    curve->values = {X(-30), Y(1), X(30), Y(1)};
    list_.NoteRewritten(*curve);
    EXPECT_EQ(Pick(EK_FREE_CURVE), nullptr);
    // A spline through points around the cursor.
    EntityRecord* spline = add_.Points(EK_SPLINE, {{X(-40), Y(-1)}, {X(0), Y(-1)}, {X(40), Y(-1)}});
    EXPECT_EQ(Pick(EK_SPLINE), spline);
    EXPECT_NEAR(wy_, Y(-1), 0.01 * mm_);
    // Its last chord, from the last sample (6.5 pixels left of the cursor)
    // on to the last point, is drawn and picked too.
    list_.Clear();
    EntityRecord* ending = add_.Points(EK_SPLINE, {{X(-100), Y(-1)}, {X(-49), Y(-1)}, {X(2), Y(-1)}});
    EXPECT_EQ(Pick(EK_SPLINE), ending);
}

TEST_P(PickTest, HiddenFloorsAndLayersRemovedEntitiesAndOtherLayersWhenAskedAreNotPicked)
{
    add_.floor = 0;
    EntityRecord* below = add_.Point(X(1), Y(1));
    add_.floor = 1;
    add_.layer = 3;
    EntityRecord* otherLayer = add_.Point(X(2), Y(2));
    view_.m_currentFloor = 1;
    view_.m_otherFloorMode = 0;
    EXPECT_EQ(Pick(), otherLayer);
    view_.m_otherFloorMode = 1;  // the floor below shown dimmed
    EXPECT_EQ(Pick(), below);
    below->state = ES_MARKED_FOR_REMOVAL;
    EXPECT_EQ(Pick(), otherLayer);
    view_.m_layerStates[3] = 0;
    EXPECT_EQ(Pick(), nullptr);
    view_.m_layerStates[3] = 1;
    view_.m_currentLayerOnly = 1;
    EXPECT_EQ(Pick(), nullptr);
    view_.m_currentLayer = 3;
    EXPECT_EQ(Pick(), otherLayer);
    EXPECT_EQ(Pick(kPickNothing), nullptr);
}

TEST(PickFilter, AdmitsTheKindsOfItsRow)
{
    struct Case {
        int filter;
        std::int16_t kind;
        bool admitted;
    };
    const Case cases[] = {
        {0, EK_MODULE, true},
        {1, EK_MODULE, false},
        {1, EK_WALL, true},
        {-10, EK_MODULE, true},
        {-10, EK_LINE, false},
        {-11, EK_TEXT, true},
        {-20, EK_VERTICAL_LINE, true},
        {-20, EK_ARC, false},
        {-21, EK_ARC, true},
        {-21, EK_HORIZONTAL_LINE, false},
        {-22, EK_CIRCLE, true},
        {-23, EK_VERTICAL_LINE, false},
        {-24, EK_FREE_CURVE, true},
        {-24, EK_POLYGON, false},
        {-25, EK_POLYGON, true},
        {-30, EK_LINE, false},
        {-50, EK_POINT, true},
        {-50, EK_CIRCLE, false},
        {EK_IMAGE, EK_IMAGE, true},
        {EK_IMAGE, EK_LINE, false},
        {-7, EK_LINE, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickFilterAdmits(c.filter, c.kind), c.admitted) << c.filter << " " << c.kind;
}

class RoomSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view_.m_scale = 100.0f;
        view_.m_zoom = 100.0f;
        view_.m_extentY = 10000;
        view_.m_drawing = &list_;
    }
    EntityRecord* Find(int lx, int ly) { return FindRoomAt(view_, lx, ly, wx_, wy_); }
    EntityList list_;
    DrawingBuilder add_{list_};
    ViewState view_;
    float wx_ = -1.0f, wy_ = -1.0f;
};

TEST_F(RoomSearchTest, AnLShapedRoomIsNotFoundInTheEmptyCornerOfItsBox)
{
    // Logical (x, 10000 - y) is the world point (x, y).
    EntityRecord* room = add_.Points(
        EK_ROOM_POLYGON, {{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}, {0, 0}});
    EXPECT_EQ(Find(4500, 10000 - 4500), nullptr);
    EXPECT_EQ(Find(1500, 10000 - 4500), room);
    EXPECT_EQ(wx_, 1500.0f);
    EXPECT_EQ(wy_, 4500.0f);
    EXPECT_EQ(Find(4500, 10000 - 1500), room);
    // A rectangular room by the box of its ring.
    EntityRecord* rect =
        add_.Points(EK_ROOM_RECT, {{7000, 0}, {7000, 2000}, {9000, 2000}, {9000, 0}, {7000, 0}});
    EXPECT_EQ(Find(9000, 10000 - 2000), rect);
    EXPECT_EQ(Find(9001, 10000 - 2000), nullptr);
}

TEST_F(RoomSearchTest, RoomsOfOtherFloorsOrLayersOrMarkedForRemovalAreNotFound)
{
    add_.layer = 2;
    add_.Points(EK_ROOM_RECT, {{0, 0}, {0, 2000}, {2000, 2000}, {2000, 0}, {0, 0}});
    add_.layer = 0;
    add_.floor = 1;
    add_.Points(EK_ROOM_RECT, {{0, 0}, {0, 2000}, {2000, 2000}, {2000, 0}, {0, 0}});
    add_.floor = 0;
    EntityRecord* removed = add_.Points(EK_ROOM_RECT, {{0, 0}, {0, 2000}, {2000, 2000}, {2000, 0}, {0, 0}});
    removed->state = ES_MARKED_FOR_REMOVAL;
    EntityRecord* found = add_.Points(EK_ROOM_RECT, {{0, 0}, {0, 2000}, {2000, 2000}, {2000, 0}, {0, 0}});
    EXPECT_EQ(Find(1000, 10000 - 1000), found);
}

}  // namespace
