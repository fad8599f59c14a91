// A click that changes nothing of the drawing, because it has nothing to
// change or because every addition is refused, leaves the undo step before
// it whole: after a copy of two points, Undo takes back both copies and a
// second Undo brings both back.
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "model/global_settings.h"
#include "resources/command_ids.h"

#include <string>
#include <vector>

namespace {

struct NoChange {
    std::string name;
    int command = 0;  // a tool command, or 0 for the general tool `toolKind` in `mode`
    int toolKind = 0;
    int mode = 0;
    std::int16_t protection = kNotProtected;
    std::vector<Step> steps{};
    std::size_t messages = 0;
};

void PrintTo(const NoChange& row, std::ostream* os)
{
    *os << row.name;
}

class WholeUndoStepTest : public DraftingToolFixture, public ::testing::WithParamInterface<NoChange> {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        g_cornerMode = 0;
        g_cornerTrimLine1 = 0;
        g_cornerTrimLine2 = 0;
        g_moveScale = 1.0f;
        g_moveAngle = 0.0f;
        AddElement(EK_POINT, {X(-1000), Y(1000)});
        AddElement(EK_POINT, {X(1000), Y(1000)});
        AddElement(EK_LINE, {X(-2000), Y(0), X(2000), Y(0)});
        AddElement(EK_LINE, {X(0), Y(-2000), X(1000), Y(2000)});
        AddElement(EK_LINE, {X(-2000), Y(-1000), X(2000), Y(-1000)});
    }
    void TearDown() override
    {
        Doc().m_protection = kNotProtected;
        g_cornerTrimLine1 = 1;
        g_cornerTrimLine2 = 1;
        DraftingToolFixture::TearDown();
    }
    // The two points copied 2000 mm up, as one step; the copies.
    std::vector<EntityRecord*> CopyPoints()
    {
        MarkDrawing();
        Choose(9, 1);
        Play({ClickStep(-1500, 500), ClickStep(1500, 1500), ClickStep(-1000, 1000), ClickStep(-1000, 3000)});
        return Added();
    }
};

TEST_P(WholeUndoStepTest, UndoTakesBackTheWholeStepBefore)
{
    const NoChange& row = GetParam();
    const std::vector<EntityRecord*> copies = CopyPoints();
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_EQ(copies[0]->kind, EK_POINT);
    Doc().m_protection = row.protection;
    Take(row.command, row.toolKind, row.mode);
    Play(row.steps);
    Doc().m_protection = kNotProtected;
    EXPECT_EQ(Added(), copies) << "the step changed the drawing";
    EXPECT_EQ(Messages().size(), row.messages);
    ExpectUndoTakesBack(copies);
}

// clang-format off
const NoChange kNoChanges[] = {
    {.name = "CornerWithBothTrimsOff", .toolKind = 8, .mode = 0,
     .steps = {ClickStep(-1500, 0), ClickStep(875, 1500)}},
    {.name = "LineInAProtectedDrawing", .toolKind = 1, .mode = 0, .protection = kWriteProhibited,
     .steps = {ClickStep(-3000, -2000), ClickStep(-2500, -2000)}, .messages = 1},
    {.name = "WallInAProtectedDrawing", .command = kCmdToolWall, .protection = kWriteProhibited,
     .steps = {ClickStep(-3000, -2000), ClickStep(-2500, -2000), ClickStep(-2500, -2000)}, .messages = 1},
    {.name = "JoinOfParallelLines", .toolKind = 7, .mode = 4,
     .steps = {ClickStep(-1500, 0), ClickStep(-1500, -1000)}},
    {.name = "DeleteWindowOverNothing", .command = kCmdToolDelete,
     .steps = {PressStep(-4000, -2400), DragStep(-3500, -2200), ReleaseStep(-3500, -2200)}},
    {.name = "MoveBoxGivenUp", .toolKind = 9, .mode = 0,
     .steps = {ClickStep(-1500, 500), ClickStep(1500, 1500), RightClickStep()}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NothingChanged, WholeUndoStepTest, ::testing::ValuesIn(kNoChanges),
                         [](const ::testing::TestParamInfo<NoChange>& info) { return info.param.name; });

}  // namespace
