// A first pick that a drafting tool holds shown highlighted until its second
// click is let go whenever the operation ends otherwise: the point tool's
// right click, a tool command, the general-tool picker's choice of another
// tool, a new or opened drawing. The pick is shown normally again and no
// click is held.
#include "tools/framework/drafting_tool_fixture.h"

#include "resources/command_ids.h"

#include <functional>
#include <string>
#include <vector>

namespace {

struct HeldPick {
    std::string name;
    int toolKind;
    int mode;
    Step pick;
};

void PrintTo(const HeldPick& pick, std::ostream* os)
{
    *os << pick.name;
}

class HeldPickReleaseTest : public DraftingToolFixture, public ::testing::WithParamInterface<HeldPick> {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        AddElement(EK_LINE, {X(-2000), Y(0), X(2000), Y(0)});
        AddElement(EK_CIRCLE, {X(-2000), Y(-1000), 500}, {10, 20, 40});
    }
};

TEST_P(HeldPickReleaseTest, EveryEndOfTheOperationShowsThePickNormallyAgain)
{
    const HeldPick& held = GetParam();
    const std::vector<std::pair<std::string, std::function<void()>>> endings = {
        {"tool command", [&] { Run(kCmdToolSelect); }},
        // The picker sends command 4 before it makes its tool current.
        {"picker",
         [&] {
             Run(kCmdHideTextBox);
             picker_.ChooseTool(held.toolKind == 0 ? 1 : 0);
         }},
        {"new drawing", [&] { View().EndToolOperation(); }},
        {"right click", [&] { Play({RightClickStep()}); }},
    };
    for (const auto& [name, end] : endings) {
        // The line tool's modes of two picks end only by command.
        if (name == "right click" && held.toolKind != 0) continue;
        SCOPED_TRACE(name);
        Choose(held.toolKind, held.mode);
        const QImage idle = View().BackBuffer().copy();
        Play({held.pick});
        ASSERT_EQ(g_clickCount, 1);
        ASSERT_NE(View().BackBuffer(), idle) << "the pick is not shown";
        end();
        EXPECT_EQ(g_clickCount, 0);
        MoveAway();
        ExpectNoFeedbackLeft();
    }
}

// clang-format off
const HeldPick kHeldPicks[] = {
    {"PointCrossings", 0, 2, ClickStep(-1500, 0)},
    {"PointAlongLine", 0, 3, ClickStep(-1500, 0)},
    {"ParallelLine", 1, 3, ClickStep(-1500, 0)},
    {"TangentLine", 1, 8, ClickStep(-2500, -1000)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Picks, HeldPickReleaseTest, ::testing::ValuesIn(kHeldPicks),
                         [](const ::testing::TestParamInfo<HeldPick>& info) { return info.param.name; });

}  // namespace
