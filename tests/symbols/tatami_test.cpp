/*
 * Tatami mat lines are checked in three stages: choosing a layout from a room's bounds, adding its
 * lines to the drawing as child records, and drawing them directly on a device context. Layout
 * coordinates are relative to the smallest corner of the room, so the later stages shift them by
 * the room's position. Added lines also stop short of the walls and need the host's permission.
 * Pens come from global settings, which the two fixtures save and restore around each test.
 */
#include "symbols/tatami_drawing.h"
#include "symbols/tatami_layout.h"
#include "symbols/tatami_lines.h"

#include "generated_children.h"
#include "model/global_settings.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A closed ring of the rectangle from (x, y), closing vertex stored.
std::vector<float> Rectangle(float x, float y, float w, float h)
{
    return {x, y, x + w, y, x + w, y + h, x, y + h, x, y};
}

EntityRecord RoomOf(std::vector<float> ring, float wallWidth = 0.0f)
{
    EntityRecord room;
    room.kind = EK_ROOM_RECT;
    // The count has to be read before the ring is moved into the record, as the moved-from vector
    // no longer has a dependable size.
    room.valueCount = static_cast<std::int16_t>(ring.size());
    room.values = std::move(ring);
    room.widthValue = wallWidth;
    return room;
}

// Swaps x and y at both ends but keeps the order of lines and their direction, because the layouts
// are compared element by element. For example (910, 910) to (910, 2730) becomes (910, 910) to
// (2730, 910).
std::vector<TatamiLine> Transposed(const std::vector<TatamiLine>& lines)
{
    std::vector<TatamiLine> result;
    for (const TatamiLine& l : lines) result.push_back({l.y1, l.x1, l.y2, l.x2});
    return result;
}

// The tables k2 to k12 describe rooms no wider than they are high, in steps of the 910 module;
// wider rooms expect the transposed table.
const std::vector<TatamiLine> k2 = {{0, 910, 1820, 910}};
const std::vector<TatamiLine> k3 = {{0, 910, 1820, 910}, {910, 910, 910, 2730}};
const std::vector<TatamiLine> k4 = {{0, 910, 1820, 910}, {910, 910, 910, 2730}, {0, 2730, 1820, 2730}};
// Four lines turn like a pinwheel round the middle square from 910 to 1820, which is the half mat;
// four whole mats lie around it.
const std::vector<TatamiLine> k45 = {
    {0, 910, 1820, 910}, {1820, 0, 1820, 1820}, {2730, 1820, 910, 1820}, {910, 2730, 910, 910}};
const std::vector<TatamiLine> k6 = {{910, 0, 910, 3640},
                                    {0, 1820, 910, 1820},
                                    {910, 2730, 2730, 2730},
                                    {1820, 2730, 1820, 910},
                                    {2730, 910, 910, 910}};
const std::vector<TatamiLine> k8 = {{910, 0, 910, 3640},     {910, 910, 2730, 910},   {2730, 0, 2730, 3640},
                                    {2730, 2730, 910, 2730}, {1820, 910, 1820, 2730}, {0, 1820, 910, 1820},
                                    {2730, 1820, 3640, 1820}};
// The first seven lines are those of k8. The last two divide off the extra 910 strip and split it
// into two mats.
const std::vector<TatamiLine> k10 = {
    {910, 0, 910, 3640},      {910, 910, 2730, 910},   {2730, 0, 2730, 3640},
    {2730, 2730, 910, 2730},  {1820, 910, 1820, 2730}, {0, 1820, 910, 1820},
    {2730, 1820, 3640, 1820}, {0, 3640, 3640, 3640},   {1820, 3640, 1820, 4550}};
const std::vector<TatamiLine> k12 = {
    {0, 910, 3640, 910},     {910, 910, 910, 4550},    {0, 4550, 3640, 4550},    {2730, 4550, 2730, 910},
    {1820, 0, 1820, 910},    {1820, 1820, 1820, 3640}, {1820, 4550, 1820, 5460}, {910, 1820, 2730, 1820},
    {910, 3640, 2730, 3640}, {0, 2730, 910, 2730},     {2730, 2730, 3640, 2730}};

struct LayoutCase {
    float w;
    float h;
    int code;  // 0: no layout
    std::vector<TatamiLine> lines;
};

TEST(TatamiLayoutTest, StandardMatCountsGetTheirLayoutsTurnedToTheRoom)
{
    // The codes fit ten times the room area over one mat of 910 x 1820, cut to a whole number.
    // 1825 x 1825 gives 20.1 and so 20, 1800 x 1820 gives 19.8 and so 19, and 3000 x 3000 gives
    // 54.3, for which there is no layout.
    const std::vector<LayoutCase> cases = {
        {1820, 1820, 20, k2},
        {1825, 1825, 20, k2},  // the mat code is truncated
        {1820, 2730, 30, k3},
        {2730, 1820, 30, Transposed(k3)},
        {1820, 3640, 40, k4},
        {3640, 1820, 40, Transposed(k4)},
        {2730, 2730, 45, k45},
        {2730, 3640, 60, k6},
        {3640, 2730, 60, Transposed(k6)},
        {3640, 3640, 80, k8},
        {3640, 4550, 100, k10},
        {4550, 3640, 100, Transposed(k10)},
        {3640, 5460, 120, k12},
        {5460, 3640, 120, Transposed(k12)},
        {1800, 1820, 0, {}},  // code 19
        {910, 3640, 0, {}},   // a side not above one module
        {1820, 5460, 0, {}},  // code 60 with a side of two modules
        {5460, 1820, 0, {}},
        {3000, 3000, 0, {}},  // code 54
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        OutlineBounds bounds;
        // The room lies away from the origin, so the lines match only if they are relative to its
        // corner.
        ASSERT_TRUE(GetOutlineBounds(RoomOf(Rectangle(1000, 2000, c.w, c.h)), bounds));
        const auto layout = ChooseTatamiLayout(bounds);
        ASSERT_EQ(layout.has_value(), c.code != 0);
        if (!layout) continue;
        EXPECT_EQ(layout->matCode, c.code);
        EXPECT_EQ(layout->lines, c.lines);
    }
}

TEST(TatamiLayoutTest, WideSixMatRoomRunsItsFirstLineAcross)
{
    // The bounds are given as minX, maxX, minY, maxY, hence a room of 3640 x 2730. The first line
    // of k6 runs from (910, 0) to (910, 3640) and is turned here.
    const auto layout = ChooseTatamiLayout({1000, 4640, 2000, 4730});
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->lines.front(), (TatamiLine{0, 910, 3640, 910}));
    EXPECT_EQ(layout->width, 3640.0f);
    EXPECT_EQ(layout->height, 2730.0f);
}

TEST(TatamiLayoutTest, BoundsLeaveOutTheClosingVertex)
{
    OutlineBounds bounds;
    // The last pair is dropped by its position, not because it repeats the first one; 99999 would
    // show up in both maxima if it were read.
    ASSERT_TRUE(GetOutlineBounds(RoomOf({500, 300, -200, 900, 100, -50, 99999, 99999}), bounds));
    EXPECT_EQ(bounds.minX, -200.0f);
    EXPECT_EQ(bounds.maxX, 500.0f);
    EXPECT_EQ(bounds.minY, -50.0f);
    EXPECT_EQ(bounds.maxY, 900.0f);
}

TEST(TatamiLayoutTest, RoomsWithoutPointsHaveNoBoundsAndNoLayout)
{
    OutlineBounds bounds;
    EXPECT_FALSE(GetOutlineBounds(RoomOf({}), bounds));
    // A single pair counts as the closing vertex, so no point is left to measure.
    EXPECT_FALSE(GetOutlineBounds(RoomOf({5, 5}), bounds));
    EXPECT_FALSE(ChooseTatamiLayout(bounds));
    // The area of 1e60 is far beyond the range of float and int, and the answer still has to be no
    // layout.
    EXPECT_FALSE(ChooseTatamiLayout({0, 1e30f, 0, 1e30f}));
}

TEST(TatamiLayoutTest, RightAngledOutlinesAreRectilinear)
{
    struct Case {
        std::vector<float> ring;
        // The result reads opposite to the function's name: 0 stands for right-angled and 1 for
        // not.
        int expected;
    };
    // Too few corners pass as right-angled, while a zero-length side or a NaN coordinate counts as
    // a failure.
    const std::vector<Case> cases = {
        {Rectangle(0, 0, 1820, 2730), 0},
        {{0, 0, 2000, 0, 2000, 1000, 1000, 1000, 1000, 2000, 0, 2000, 0, 0}, 0},  // an L
        {{0, 0, 3000, 0, 2000, 1000, 1000, 1000, 0, 0}, 1},                       // a trapezoid
        {{0, 0, 1000, 0, 0, 0}, 0},                                               // too few corners
        {{0, 0, 1000, 0, 1000, 0, 1000, 1000, 0, 1000, 0, 0}, 1},                 // a repeated point
        {{0, 0, 1000, 0, std::nanf(""), 1000, 0, 1000, 0, 0}, 1},                 // a corner not a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ring.size());
        EXPECT_EQ(IsRectilinear(RoomOf(c.ring)), c.expected);
    }
}

// --- lines added to the drawing ---

class RecordingHost : public TatamiLineHost {
public:
    explicit RecordingHost(bool protectedDrawing) : protected_(protectedDrawing) {}
    bool MayAdd() override
    {
        ++questions;
        return !protected_;
    }
    // Keeps only pointers to the records, so added can be used just as long as the list still
    // holds those lines.
    void LineAdded(EntityRecord& line) override { added.push_back(&line); }

    int questions = 0;
    std::vector<EntityRecord*> added;

private:
    bool protected_;
};

class TatamiLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are globals shared by the whole test program, so the old values must come
        // back in TearDown or later tests would depend on the run order.
        savedPen_ = g_tatamiPen;
        savedStyle_ = g_lineStyle;
        g_tatamiPen = 2;
        g_lineStyle = 1;
    }
    void TearDown() override
    {
        g_tatamiPen = savedPen_;
        g_lineStyle = savedStyle_;
    }

    EntityRecord& AddRoom(std::vector<float> ring, float wallWidth)
    {
        const EntityInput input{EK_ROOM_RECT, 0, 0, 3, 1, 4, static_cast<std::int16_t>(ring.size())};
        const std::vector<std::int16_t> codes(ring.size(), 10);
        // EXPECT is used because the fatal ASSERT form needs a function returning void. The lines
        // after it rely on the new room being last in the list.
        EXPECT_EQ(list_.AddEntity(input, codes, 0, ring), 0);
        list_.last()->widthValue = wallWidth;
        list_.last()->state = ES_SELECTED;
        return *list_.last();
    }

    EntityList list_;

private:
    std::int32_t savedPen_ = 0;
    std::int32_t savedStyle_ = 0;
};

TEST_F(TatamiLinesTest, LinesArePulledInByHalfTheWallWidth)
{
    struct Case {
        float w;
        float h;
        std::vector<Segment> lines;
    };
    // Half of the wall width 120 is 60. A line from x 1000 to 2820 touches both walls and becomes
    // 1060 to 2760. The one from (2820, 2000) to (2820, 2910) moves only at its wall end, to 2060;
    // the other end meets a mat line and stays.
    const std::vector<Case> cases = {
        {1820, 1820, {{1060, 2910, 2760, 2910}}},
        {3640, 2730, {{1060, 2910, 4580, 2910}, {2820, 2060, 2820, 2910}, {3730, 2910, 3730, 4670}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        EntityRecord& room = AddRoom(Rectangle(1000, 2000, c.w, c.h), 120);
        RecordingHost host(false);
        AddTatamiLines(list_, room, host);
        const auto lines = LinesOf(ChildrenOf(room));
        // The range taken from lines below needs at least this many elements. Only the leading
        // lines are compared, so the second case lists three.
        ASSERT_GE(lines.size(), c.lines.size());
        EXPECT_TRUE(SameSegments({lines.begin(), lines.begin() + c.lines.size()}, c.lines));
        EXPECT_EQ(host.added.size(), lines.size());
        for (const EntityRecord* line : host.added) {
            EXPECT_EQ(line->parent, &room);
            EXPECT_EQ(line->state, ES_SELECTED);
            // To be read against the pen 2 and line style 1 chosen in SetUp.
            EXPECT_EQ(line->penCode, 12);
            EXPECT_EQ(line->floor, 1);
            EXPECT_EQ(line->layer, 4);
            EXPECT_EQ(line->colour, 0u);
            EXPECT_EQ(line->category, CATEGORY_PLAIN);
        }
    }
}

TEST_F(TatamiLinesTest, ProtectedDrawingGetsNoLinesAndOneRefusal)
{
    EntityRecord& room = AddRoom(Rectangle(0, 0, 3640, 5460), 120);
    RecordingHost host(true);
    AddTatamiLines(list_, room, host);
    // This room's layout has eleven lines, so a count of one shows that a refusal ends the work
    // instead of being repeated for each line.
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(room.next, nullptr);
}

TEST_F(TatamiLinesTest, OutlinesWithoutALayoutOrRightAnglesGetNothing)
{
    // A slanted 2-mat quadrilateral: its bounds would take a layout, its corners not.
    for (const auto& ring : {std::vector<float>{0, 0, 1820, 0, 1820, 1820, 100, 1820, 0, 0},
                             Rectangle(0, 0, 1800, 1820), std::vector<float>{}}) {
        EntityRecord& room = AddRoom(ring, 120);
        RecordingHost host(false);
        AddTatamiLines(list_, room, host);
        // Rooms pile up in the same list, but the current one is always last, so any added line
        // would show as its successor.
        EXPECT_EQ(room.next, nullptr);
        // The host is not even asked when there is nothing to add.
        EXPECT_EQ(host.questions, 0);
    }
}

// --- drawing ---

class TatamiDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPen_ = g_tatamiPen;
        savedWidths_ = g_penWidths;
        g_penWidths[3] = 0.35f;
        g_penWidths[0] = 0.13f;
        // Shrinks by ten and turns y downwards: (1000, 2910) becomes (100, 709).
        view_.worldToLogical = [](Point2 w) {
            return IntPoint{static_cast<int>(std::lround(w.x / 10.0)),
                            static_cast<int>(std::lround(1000 - w.y / 10.0))};
        };
    }
    void TearDown() override
    {
        g_tatamiPen = savedPen_;
        g_penWidths = savedWidths_;
    }

    TatamiView view_;
    // A 2-mat room: one line from (1000, 2910) to (2820, 2910).
    EntityRecord room_ = RoomOf(Rectangle(1000, 2000, 1820, 1820));

private:
    std::int32_t savedPen_ = 0;
    std::array<float, kPenCount> savedWidths_{};
};

TEST_F(TatamiDrawingTest, ScreenDrawsEachLineWithAThinBlackPen)
{
    RecordingDeviceContext dc;
    // Unlike the pen used for drawing in style and colour, so the final check can tell whether it
    // was selected again.
    const PenSpec previous = MakePen(PenStyle::Dot, 1, RGB(255, 0, 0));
    dc.SelectPen(previous);
    DrawTatamiLayout(view_, dc, RoomOf(Rectangle(1000, 2000, 2730, 3640)), false);
    ASSERT_EQ(dc.primitives.size(), k6.size());
    // The first line of k6 shifted by (1000, 2000) runs from (1910, 2000) to (1910, 5640), which
    // maps to these points.
    EXPECT_EQ(dc.primitives[0].points, (std::vector<IntPoint>{{191, 800}, {191, 436}}));
    for (const RecordedPrimitive& p : dc.primitives) {
        EXPECT_EQ(p.kind, RecordedPrimitive::Kind::Polyline);
        EXPECT_EQ(p.pen, MakePen(PenStyle::Solid, 1, RGB(0, 0, 0)));
    }
    EXPECT_EQ(dc.GetPen(), previous);
}

TEST_F(TatamiDrawingTest, DeviceFlagTakesPointsThroughThePreparedContext)
{
    RecordingDeviceContext prepared;
    prepared.SetViewportOrg({5, 7});
    view_.preparedDc = &prepared;
    view_.drawTarget = 2;
    RecordingDeviceContext dc;
    DrawTatamiLayout(view_, dc, room_, true);
    ASSERT_EQ(dc.primitives.size(), 1u);
    // These are the mapped points (100, 709) and (282, 709) plus the viewport origin (5, 7) of the
    // prepared context, although the drawing lands in dc.
    EXPECT_EQ(dc.primitives[0].points, (std::vector<IntPoint>{{105, 716}, {287, 716}}));
    EXPECT_EQ(dc.primitives[0].pen.width, 2);
}

TEST_F(TatamiDrawingTest, PrinterStrokesOnePathWithThePrintedPenWidth)
{
    struct Case {
        std::int32_t pen;
        int width;
    };
    view_.printerPixelsPerMm = 23.62f;
    // The width is millimetres times pixels per millimetre, rounded: 0.35 x 23.62 = 8.27 gives 8
    // for pen 3, and 0.13 x 23.62 = 3.07 gives 3 for pen 0.
    for (const Case c : {Case{3, 8}, Case{42, 3}}) {  // an unknown pen counts as pen 0
        SCOPED_TRACE(c.pen);
        g_tatamiPen = c.pen;
        RecordingDeviceContext dc({1000, 1000}, true);
        DrawTatamiLayout(view_, dc, RoomOf(Rectangle(1000, 2000, 1820, 2730)), false);
        // Both lines of the 3-mat layout must arrive as two figures of one stroked path, not as
        // two primitives.
        ASSERT_EQ(dc.primitives.size(), 1u);
        const RecordedPrimitive& p = dc.primitives[0];
        EXPECT_EQ(p.kind, RecordedPrimitive::Kind::StrokePath);
        EXPECT_EQ(p.figures,
                  (std::vector<std::vector<IntPoint>>{{{100, 709}, {282, 709}}, {{191, 709}, {191, 527}}}));
        EXPECT_EQ(p.pen, MakeGeometricPen(c.width, RGB(0, 0, 0), PenEndCap::Flat, PenJoin::Miter));
    }
}

TEST_F(TatamiDrawingTest, RoomsWithoutALayoutDrawNothing)
{
    RecordingDeviceContext dc;
    DrawTatamiLayout(view_, dc, RoomOf(Rectangle(0, 0, 1800, 1820)), false);
    DrawTatamiLayout(view_, dc, RoomOf({}), false);
    EXPECT_TRUE(dc.primitives.empty());
}

}  // namespace
