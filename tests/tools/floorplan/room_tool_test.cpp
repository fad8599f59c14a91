// The room tool driven by the mouse through the view: rooms by a rectangle
// and by lines, what they store, what is refused, the label's text and
// place, stepping back, and the feedback that leaves nothing on screen.
#include "tools/floorplan/floor_plan_tool_fixture.h"

#include "formats/room_label.h"
#include "formats/settings/room_presets_file.h"
#include "tools/floorplan/room_outline.h"
#include "tools/framework/label_placement.h"
#include "tools/framework/tool_prompts.h"

#include <cmath>
#include <string>

namespace {

const std::string kYoushitsu = "\x97\x6d\x8e\xba";  // 洋室
const std::string kJo = "\x92\x9f";                 // 帖

class RoomToolTest : public FloorPlanToolFixture {
protected:
    void SetUp() override
    {
        FloorPlanToolFixture::SetUp();
        // 洋室 with its name and the size in 帖.
        RoomPreset preset = g_roomPresetList.At(1);
        preset.sizeMode = 2;
        ASSERT_TRUE(SetRoomPreset(1, preset));
        g_currentRoomPreset = 1;
    }
    void TearDown() override
    {
        g_currentRoomPreset = 0;
        FloorPlanToolFixture::TearDown();
    }

    // Clicks the points in turn with the lines command.
    void ClickOutline(std::initializer_list<std::pair<float, float>> points)
    {
        for (const auto& [x, y] : points) ClickAt(x, y);
    }
    // The room's label: its text child.
    static const EntityRecord* LabelOf(const std::vector<EntityRecord*>& children)
    {
        for (const EntityRecord* c : children)
            if (c->kind == EK_TEXT) return c;
        return nullptr;
    }
};

TEST_F(RoomToolTest, ARectangleOf3640By2730IsARoomOf6JoLabelledInItsMiddle)
{
    Run(kCmdToolRoomRect);
    ClickAt(0, 0);
    EXPECT_EQ(LastPrompt(), "部屋の終了位置をクリックしてください。");
    MoveTo(1500, 1000);
    ClickAt(3640, 2730);
    EXPECT_EQ(LastPrompt(), "矩形の部屋を作図します。開始位置をクリックしてください。");
    EXPECT_EQ(g_clickCount, 0);

    const std::vector<EntityRecord*> rooms = OfKind(EK_ROOM_RECT);
    ASSERT_EQ(rooms.size(), 1u);
    const EntityRecord& room = *rooms[0];
    EXPECT_EQ(UserPoints(room, 5), (std::vector<float>{0, 0, 0, 2730, 3640, 2730, 3640, 0, 0, 0}));
    EXPECT_EQ(room.codes, (std::vector<std::int16_t>{10, 20, 10, 20, 10, 20, 10, 20, 10, 20}));
    EXPECT_FLOAT_EQ(room.areaValue, 9.9372f);
    EXPECT_EQ(room.subkind, 1);
    EXPECT_EQ(room.attr, 12);    // no fill, the name, the size with 帖
    EXPECT_EQ(room.penCode, 2);  // a normal room
    EXPECT_EQ(room.colour, Doc().m_settings.roomColours[0]);
    EXPECT_EQ(room.widthValue, g_wallWidth);
    EXPECT_EQ(room.memberValue, g_memberDefaultValue);

    const std::vector<EntityRecord*> children = ChildrenOf(&room);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->kind, EK_WIDE_LINE);
    EXPECT_EQ(children[0]->colour, g_wallColour);
    const EntityRecord* label = LabelOf(children);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, kYoushitsu + "6" + kJo);
    EXPECT_EQ(UserPoints(*label, 1), (std::vector<float>{1310, 1195}));
    EXPECT_EQ(label->values[2], 340.0f);
    EXPECT_EQ(label->values[3], 340.0f);
    ExpectNoFeedbackLeft();
    EXPECT_EQ(services_.BeepCount(), 0u);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(RoomToolTest, ARectangleEndingOnItsStartOrDroppedByTheRightButtonAddsNothing)
{
    const QImage before = View().BackBuffer().copy();
    const std::size_t elements = Elements().size();
    Run(kCmdToolRoomRect);
    ClickAt(910, 910);
    MoveTo(3000, 2000);
    ClickAt(910, 910);
    EXPECT_EQ(g_clickCount, 0);

    ClickAt(0, 0);
    MoveTo(2000, 1500);
    MoveTo(2730, 1820);
    RightClick();
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), "矩形の部屋を作図します。開始位置をクリックしてください。");
    // A zero-wide rectangle has no area.
    ClickAt(0, 0);
    ClickAt(0, 1820);
    EXPECT_EQ(Elements().size(), elements);
    RightClick();
    // The marker at the cursor goes with the tool.
    Run(kCmdToolSelect);
    ExpectSameImage(View().BackBuffer(), before);
}

TEST_F(RoomToolTest, LinesRefuseARepeatedPointAndAnEdgeThatCrossesOrTouchesAnEarlierOneWithABeep)
{
    Run(kCmdToolRoomLines);
    ClickAt(0, 0);
    EXPECT_EQ(LastPrompt(), "次の構成位置をクリック／キャンセル:右クリック");
    ClickAt(0, 0);  // the first point again
    EXPECT_EQ(services_.BeepCount(), 1u);
    EXPECT_EQ(g_clickCount, 1);
    ClickAt(3640, 0);
    EXPECT_EQ(LastPrompt(), "次の構成位置か開始位置をクリック／キャンセル:右クリック");
    ClickAt(3640, 1820);
    ClickAt(3640, 0);  // an earlier point
    EXPECT_EQ(services_.BeepCount(), 2u);
    ClickAt(1820, -910);  // across the first edge
    EXPECT_EQ(services_.BeepCount(), 3u);
    ClickAt(1820, 0);  // onto the first edge
    EXPECT_EQ(services_.BeepCount(), 4u);
    EXPECT_EQ(g_clickCount, 3);
    ClickAt(0, 1820);
    ClickAt(0, 0);
    EXPECT_EQ(services_.BeepCount(), 4u);
    EXPECT_EQ(OfKind(EK_ROOM_POLYGON).size(), 1u);
    ExpectNoFeedbackLeft();
}

TEST_F(RoomToolTest, ClosingOnTheFirstPointAddsTheOutlineClockwiseWithItsPointsAndArea)
{
    Run(kCmdToolRoomLines);
    // Counter-clockwise as clicked.
    ClickOutline({{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}, {0, 0}});
    EXPECT_EQ(LastPrompt(), "直線で部屋を作図します。開始位置をクリックしてください。");
    EXPECT_EQ(g_clickCount, 0);
    const std::vector<EntityRecord*> rooms = OfKind(EK_ROOM_POLYGON);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(UserPoints(*rooms[0], 5), (std::vector<float>{0, 0, 0, 2730, 3640, 2730, 3640, 0, 0, 0}));
    EXPECT_EQ(rooms[0]->valueCount, 10);
    EXPECT_FLOAT_EQ(rooms[0]->areaValue, 9.9372f);
    const EntityRecord* label = LabelOf(ChildrenOf(rooms[0]));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, kYoushitsu + "6" + kJo);
    // Between the widest edge and the one facing it, as the rectangle's.
    EXPECT_EQ(UserPoints(*label, 1), (std::vector<float>{1310, 1195}));
    ExpectNoFeedbackLeft();
}

TEST_F(RoomToolTest, AnOutlineWithoutAreaAddsNothingAndLeavesNothingOnScreen)
{
    const QImage before = View().BackBuffer().copy();
    const std::size_t elements = Elements().size();
    Run(kCmdToolRoomLines);
    ClickOutline({{0, 0}, {1820, 0}, {3640, 0}, {0, 0}});
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(Elements().size(), elements);
    Run(kCmdToolSelect);
    ExpectSameImage(View().BackBuffer(), before);
}

TEST_F(RoomToolTest, TheFortiethPointOnlyShowsTheCornerLimitMessage)
{
    g_gridDivisor = 4;  // every 227.5 mm
    Run(kCmdToolRoomLines);
    for (int i = 0; i < kMostCorners; ++i) ClickAt(227.5f * float(i), i % 2 == 0 ? 0.0f : 227.5f);
    EXPECT_EQ(g_clickCount, 39);
    EXPECT_TRUE(services_.Messages().empty());
    ClickAt(227.5f * 39.0f, 0.0f);
    ClickAt(0, 0);
    EXPECT_EQ(services_.MessageTexts(), (std::vector<std::string>{kCornerLimitMessage, kCornerLimitMessage}));
    EXPECT_EQ(g_clickCount, 39);
    EXPECT_TRUE(OfKind(EK_ROOM_POLYGON).empty());
}

TEST_F(RoomToolTest, AnLShapeIsLabelledBetweenItsWidestEdgeAndTheEdgeFacingIt)
{
    Run(kCmdToolRoomLines);
    ClickOutline({{0, 0}, {0, 3640}, {2730, 3640}, {2730, 1820}, {5460, 1820}, {5460, 0}, {0, 0}});
    const std::vector<EntityRecord*> rooms = OfKind(EK_ROOM_POLYGON);
    ASSERT_EQ(rooms.size(), 1u);
    // 9 帖 (5460 x 1820 + 2730 x 1820); the middle of the bottom edge is
    // (2730, 0), the edge facing it lies at y 1820: the label centres on
    // (2730, 910).
    const EntityRecord* label = LabelOf(ChildrenOf(rooms[0]));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, kYoushitsu + "9" + kJo);
    EXPECT_EQ(UserPoints(*label, 1), (std::vector<float>{2730 - 7 * 85 + 85, 910 + 170 - 340}));
}

TEST_F(RoomToolTest, AnOutlineWithASlantedEdgeIsLabelledAtItsCentroid)
{
    Run(kCmdToolRoomLines);
    // The bottom edge rises 910 over 5460: 9 degrees.
    ClickOutline({{0, 0}, {0, 2730}, {5460, 2730}, {5460, 910}, {0, 0}});
    const std::vector<EntityRecord*> rooms = OfKind(EK_ROOM_POLYGON);
    ASSERT_EQ(rooms.size(), 1u);
    const EntityRecord& room = *rooms[0];
    std::vector<float> xs, ys;
    for (std::size_t i = 0; i + 1 < room.values.size(); i += 2) {
        xs.push_back(room.values[i]);
        ys.push_back(room.values[i + 1]);
    }
    float cx = 0.0f, cy = 0.0f;
    double area = 0.0;
    GetPolygonCentroid(int(xs.size()), xs.data(), ys.data(), cx, cy, area);
    const EntityRecord* label = LabelOf(ChildrenOf(&room));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, kYoushitsu + RoomAreaTextsOf(area).tatami + kJo);
    const float length = float(label->text.size());
    EXPECT_FLOAT_EQ(label->values[0], cx - 85.0f * length + 85.0f);
    EXPECT_FLOAT_EQ(label->values[1], cy + 170.0f - 340.0f);
}

TEST_F(RoomToolTest, TheRightButtonStepsBackOnePointAndACommandDropsThemAll)
{
    const QImage before = View().BackBuffer().copy();
    Run(kCmdToolRoomLines);
    ClickOutline({{0, 0}, {3640, 0}, {3640, 2730}});
    MoveTo(1000, 2000);
    RightClick();
    EXPECT_EQ(g_clickCount, 2);
    EXPECT_EQ(LastPrompt(), "次の構成位置か開始位置をクリック／キャンセル:右クリック");
    // The chain goes on from the point before.
    ClickOutline({{0, 2730}, {0, 0}});
    ASSERT_EQ(OfKind(EK_ROOM_POLYGON).size(), 1u);
    EXPECT_EQ(UserPoints(*OfKind(EK_ROOM_POLYGON)[0], 4), (std::vector<float>{0, 0, 0, 2730, 3640, 0, 0, 0}));
    Run(kCmdEditUndo);
    View().FullRedraw();

    ClickOutline({{0, 0}, {3640, 0}});
    RightClick();
    RightClick();
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), "直線で部屋を作図します。開始位置をクリックしてください。");
    ClickOutline({{0, 0}, {3640, 0}, {3640, 2730}});
    MoveTo(1000, 2000);
    Run(kCmdToolWall);
    EXPECT_EQ(g_clickCount, 0);
    Run(kCmdToolSelect);
    ExpectSameImage(View().BackBuffer(), before);
}

TEST_F(RoomToolTest, TheCancelCommandInvertsTheStoredBandCornersAndChangesNothing)
{
    Run(kCmdToolRoomRect);
    ClickAt(0, 0);
    MoveTo(3640, 2730);
    const QImage shown = View().BackBuffer().copy();
    Run(kCmdNumericCancel);
    EXPECT_EQ(g_clickCount, 1);
    EXPECT_EQ(g_rubberBandShown, 1);
    Run(kCmdNumericCancel);
    ExpectSameImage(View().BackBuffer(), shown);
    ClickAt(3640, 2730);
    EXPECT_EQ(OfKind(EK_ROOM_RECT).size(), 1u);
}

TEST_F(RoomToolTest, WithoutThePresetItNamesTheToolRefusesTheClickWithABeep)
{
    const std::size_t elements = Elements().size();
    for (const std::int32_t preset : {std::int32_t(g_roomPresetList.Count()), std::int32_t(-1)}) {
        g_currentRoomPreset = preset;
        for (const int command : {kCmdToolRoomRect, kCmdToolRoomLines}) {
            Run(command);
            const std::size_t beeps = services_.BeepCount();
            ClickAt(0, 0);
            ClickAt(3640, 2730);
            ClickAt(0, 2730);
            ClickAt(0, 0);
            EXPECT_GT(services_.BeepCount(), beeps);
            EXPECT_EQ(g_clickCount, 0);
        }
    }
    EXPECT_EQ(Elements().size(), elements);
}

TEST_F(RoomToolTest, ALongNameWithALargeAreaKeepsItsWholeLabel)
{
    RoomPreset preset = g_roomPresetList.At(1);
    preset.name = std::string(26, 'R') + "x";  // as long as the preset holds
    ASSERT_TRUE(SetRoomPreset(1, preset));
    Run(kCmdToolRoomRect);
    // 201 x 101 modules: 10150.5 帖.
    ClickAt(-100100, -45500);
    ClickAt(82810, 46410);
    const std::vector<EntityRecord*> rooms = OfKind(EK_ROOM_RECT);
    ASSERT_EQ(rooms.size(), 1u);
    const EntityRecord* label = LabelOf(ChildrenOf(rooms[0]));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, preset.name + "10150.5" + kJo);
    EXPECT_EQ(label->text.size(), 36u);
}

TEST_F(RoomToolTest, WithTheAreaTableShownOneUndoTakesBackTheRoomAndTheTableItChanged)
{
    EntityRecord* table = AddAreaTable(6000, 0);
    const float height = table->values[3] - table->values[1];
    g_areaTableShown = 1;
    Run(kCmdToolRoomRect);
    ClickAt(0, 0);
    ClickAt(3640, 2730);
    const std::vector<EntityRecord*> tables = OfKind(EK_AREA_TABLE);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_GT(tables[0]->values[3] - tables[0]->values[1], height);

    Run(kCmdEditUndo);
    EXPECT_TRUE(OfKind(EK_ROOM_RECT).empty());
    EXPECT_EQ(OfKind(EK_AREA_TABLE), std::vector<EntityRecord*>{table});
    EXPECT_EQ(table->values[3] - table->values[1], height);
    EXPECT_EQ(g_areaTableShown, 1);
    g_areaTableShown = 0;
}

TEST_F(RoomToolTest, InCadDrawingModeTheRoomGetsItsLabelAndTheViewShowsTheNewOutlines)
{
    AddWall({kDrawingOriginX, kDrawingOriginY, kDrawingOriginX + 3640, kDrawingOriginY});
    Doc().ToggleCadDrawing();
    ASSERT_EQ(g_cadDrawingMode, 1);
    View().FullRedraw();
    Run(kCmdToolRoomRect);
    ClickAt(0, 0);
    ClickAt(3640, 2730);
    const std::vector<EntityRecord*> rooms = OfKind(EK_ROOM_RECT);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_NE(LabelOf(ChildrenOf(rooms[0])), nullptr);
    ExpectNoFeedbackLeft();
    Doc().ToggleCadDrawing();
}

// The room tool and the select tool, which makes a room again with a label
// of its own, label one room alike, whatever draw-name flag and size mode its
// preset held.
TEST_F(RoomToolTest, TheSelectToolMakesARoomAgainWithTheLabelTheRoomToolGaveIt)
{
    const struct {
        std::int16_t drawName;
        std::int16_t sizeMode;
        std::string label;
    } rows[] = {
        {1, 0, kYoushitsu},
        {1, 1, kYoushitsu + "1.5"},
        {1, 2, kYoushitsu + "1.5" + kJo},
        {0, 0, ""},
        {0, 1, "1.5"},
        {0, 2, "1.5" + kJo},
        // Beyond what a preset file can give: the number and 帖.
        {1, 3, kYoushitsu + "1.5" + kJo},
        {0, 9, "1.5" + kJo},
    };
    float x = 0.0f;
    for (const auto& row : rows) {
        RoomPreset preset = g_roomPresetList.At(1);
        preset.drawName = row.drawName;
        preset.sizeMode = row.sizeMode;
        ASSERT_TRUE(SetRoomPreset(1, preset));
        // 2730 x 910: one mat and a half, each room apart from the others.
        Run(kCmdToolRoomRect);
        ClickAt(x, 0);
        ClickAt(x + 2730, 910);
        const EntityRecord* drawn = OfKind(EK_ROOM_RECT).back();
        const EntityRecord* drawnLabel = LabelOf(ChildrenOf(drawn));
        EXPECT_EQ(drawnLabel ? drawnLabel->text.str() : std::string(), row.label)
            << row.drawName << row.sizeMode;

        // Picked inside, away from its label, and dragged from there by a
        // module: made again there.
        Run(kCmdToolSelect);
        ClickAt(x + 300, 300);
        Press(At(x + 300, 300));
        Move(At(x + 300, 1210), Qt::LeftButton);
        Release(At(x + 300, 1210));
        const EntityRecord* made = OfKind(EK_ROOM_RECT).back();
        ASSERT_NE(made, drawn) << row.drawName << row.sizeMode;
        std::vector<float> moved = drawn->values;
        for (std::size_t i = 1; i < moved.size(); i += 2) moved[i] += 910.0f;
        EXPECT_EQ(made->values, moved);
        const EntityRecord* madeLabel = LabelOf(ChildrenOf(made));
        EXPECT_EQ(madeLabel ? madeLabel->text.str() : std::string(), row.label)
            << row.drawName << row.sizeMode;
        x += 3640.0f;
    }
}

TEST(RoomOutlineTest, ANewEdgeCrossesWhereItMeetsAnEarlierEdge)
{
    // Points 0 (0, 0), 1 (1000, 0), 2 (1000, 1000); the new edge starts at 2.
    const float xs[] = {0, 1000, 1000};
    const float ys[] = {0, 0, 1000};
    const struct {
        WorldPoint to;
        bool firstEdgeLeftOut;
        bool crosses;
    } rows[] = {
        {{500, -500}, false, true},     // through the first edge
        {{500, 0}, false, true},        // ending on it
        {{500, 0.01f}, false, false},   // ending just above it
        {{0.3f, -0.2f}, false, true},   // in the first point's millimetre, across the first edge
        {{0.3f, -0.2f}, true, false},   // the same, as the closing edge
        {{1000, 2000}, false, false},   // along the last edge: not tested
        {{-1000, 1000}, false, false},  // parallel to the first edge
    };
    for (const auto& row : rows)
        EXPECT_EQ(EdgeCrossesOutline(xs, ys, row.to, row.firstEdgeLeftOut), row.crosses)
            << row.to.x << ", " << row.to.y << " " << row.firstEdgeLeftOut;
}

}  // namespace
