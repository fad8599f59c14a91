// A small house drawn by the mouse with every floor-plan tool, as a user
// draws it: walls around and between the rooms, a room by a rectangle and
// one by lines with their labels in 帖, pillars, stairs and a kitchen. Each
// step is undone and redone, the drawing saved and read back; the window is
// kept as the test artefact small-house.png.
#include "tools/floorplan/floor_plan_tool_fixture.h"

#include "formats/settings/room_presets_file.h"
#include "support/test_artefacts.h"

#include <functional>

namespace {

class SmallHouseTest : public FloorPlanToolFixture {
protected:
    void SetUp() override
    {
        FloorPlanToolFixture::SetUp();
        View().resize(1000, 760);
        ZoomOnTheHouse();
        for (const int n : {1, 2}) {
            RoomPreset preset = g_roomPresetList.At(std::size_t(n));
            preset.sizeMode = 2;
            ASSERT_TRUE(SetRoomPreset(n, preset));
        }
    }

    // The house (8 x 6 modules from the user origin) fills the window.
    void ZoomOnTheHouse()
    {
        View().OnInitialUpdate();
        FitWorld(kDrawingOriginX - 910, kDrawingOriginY - 910, kDrawingOriginX + 8190,
                 kDrawingOriginY + 6370);
    }

    void Draw(int command, std::initializer_list<std::pair<float, float>> clicks)
    {
        Run(command);
        for (const auto& [x, y] : clicks) ClickAt(x, y);
    }
    // The step just drawn goes with one undo and comes back with the next.
    void ExpectUndoAndRedo()
    {
        const std::vector<EntityRecord*> drawn = Elements();
        Run(kCmdEditUndo);
        EXPECT_LT(Elements().size(), drawn.size());
        Run(kCmdEditUndo);
        EXPECT_EQ(Elements(), drawn);
    }
};

TEST_F(SmallHouseTest, EveryToolDrawsItsPartAndTheHouseComesBackFromItsFile)
{
    const std::vector<std::function<void()>> steps = {
        [&] {
            Draw(kCmdToolWall, {{0, 0}, {7280, 0}, {7280, 5460}, {0, 5460}, {0, 0}, {0, 0}});
        },
        [&] {
            Draw(kCmdToolWall, {{3640, 0}, {3640, 2730}, {0, 2730}, {0, 2730}});
        },
        [&] {
            g_currentRoomPreset = 1;  // 洋室
            Draw(kCmdToolRoomRect, {{0, 0}, {3640, 2730}});
        },
        [&] {
            g_currentRoomPreset = 2;  // リビング
            Draw(kCmdToolRoomLines,
                 {{3640, 0}, {7280, 0}, {7280, 5460}, {0, 5460}, {0, 2730}, {3640, 2730}, {3640, 0}});
        },
        [&] {
            g_pillarKind = 0;
            Draw(kCmdToolPillar, {{0, 0}, {7280, 0}, {7280, 5460}, {0, 5460}});
        },
        [&] {
            g_pillarKind = 2;
            Draw(kCmdToolPillar, {{3640, 2730}});
        },
        [&] {
            g_stairsType = 0;
            g_pickerItem = 0;
            Draw(kCmdToolStairs, {{910, 3640}, {910, 5460}, {2730, 5460}, {2730, 5460}});
        },
        [&] {
            g_equipCategory = 0;  // a kitchen
            g_pickerItem = 0;
            g_equipRefPoint = 0;
            Draw(kCmdToolEquipment, {{4550, 5460}, {6370, 5500}});
        },
    };
    for (const auto& step : steps) {
        step();
        EXPECT_EQ(g_clickCount, 0);
        ExpectUndoAndRedo();
    }
    Run(kCmdToolSelect);
    EXPECT_EQ(OfKind(EK_WALL).size(), 2u);
    EXPECT_EQ(OfKind(EK_ROOM_RECT).size(), 1u);
    EXPECT_EQ(OfKind(EK_ROOM_POLYGON).size(), 1u);
    EXPECT_EQ(OfKind(EK_PILLAR).size(), 5u);
    EXPECT_EQ(OfKind(EK_STAIRS_A).size(), 1u);
    EXPECT_EQ(OfKind(EK_EQUIPMENT).size(), 1u);
    EXPECT_EQ(services_.BeepCount(), 0u);
    EXPECT_TRUE(services_.Messages().empty());

    ExpectNoFeedbackLeft();
    const QImage drawn = View().BackBuffer().copy();
    EXPECT_TRUE(drawn.save(TestArtefactPath("small-house.png")));

    const std::filesystem::path file = Folder() / "house.qnd";
    ASSERT_TRUE(Doc().OnSaveDocument(file));
    std::vector<std::vector<float>> values;
    for (const EntityRecord* e : Elements()) values.push_back(e->values);
    ASSERT_TRUE(Doc().OnNewDocument());
    ASSERT_TRUE(Doc().OnOpenDocument(file));
    ZoomOnTheHouse();
    std::vector<std::vector<float>> read;
    for (const EntityRecord* e : Elements()) read.push_back(e->values);
    EXPECT_EQ(read, values);
    ExpectSameImage(View().BackBuffer(), drawn);
}

}  // namespace
