// Door and window placements through the view, for looking at: two rooms
// with fittings placed by clicks, by a double click with typed distances and
// along two walls, and one door in progress with its direction preview.
// Kept as the test artefacts tategu_tool_look.png and tategu_opening_look.png.
#include "support/test_artefacts.h"
#include "tools/floorplan/tategu_fixture.h"

namespace {

class TateguLookTest : public TateguToolFixture {};

TEST_F(TateguLookTest, FittingsPlacedAndAPreviewInProgress)
{
    // Two rooms side by side on the grid of 910.
    AddRectRoom(WX(-3640), WY(-1820), 3640, 2730);
    AddRectRoom(WX(0), WY(-1820), 3640, 2730);
    View().m_gridOn = 1;
    Show(0.1f);
    View().Dialogs().fittingDistances = [] { return FittingDistances{600.0f, 900.0f}; };
    View().Dialogs().openingDistances = [] { return OpeningDistances{500.0f, 1200.0f, 1}; };

    // A door on the first room's lower wall by a double click and distances,
    // opening into the room from its start.
    DoubleClick(-2000, -1820);
    MoveAndClick(-3000, -1000);
    // A window of two panes by two clicks on its upper wall.
    g_fittingIndex = 5;
    MoveAndClick(-2730, 910);
    MoveAndClick(-910, 910);
    // Sliding doors in the wall between the rooms.
    g_fittingIndex = 19;
    MoveAndClick(0, -910);
    MoveAndClick(0, 0);
    MoveAndClick(600, -500);
    // A bay window standing out of the second room's right wall.
    g_fittingIndex = 9;
    MoveAndClick(3640, -910);
    MoveAndClick(3640, 0);
    MoveAndClick(4300, -400);
    // An opening laid along the second room's upper and left walls.
    g_fittingIndex = 13;
    DoubleClick(1000, 910);
    MoveAndClick(1500, 300);
    ASSERT_EQ(Fittings().size(), 5u);

    // A door in progress on the second room's lower wall, its preview
    // swinging out of the room from its end.
    g_fittingIndex = 2;
    MoveAndClick(910, -1820);
    MoveAndClick(2730, -1820);
    Move(2700, -2450);
    EXPECT_EQ(Tool().m_orientation, 2);
    View().BackBuffer().save(TestArtefactPath("tategu_tool_look.png"));
    RightClick(0, 0);
    RightClick(0, 0);

    // An opening in progress inside the first room, its side band shown.
    g_fittingIndex = 13;
    MoveAndClick(-2730, -910);
    MoveAndClick(-910, -910);
    MoveAndClick(-910, 0);
    MoveAndClick(-910, 0);
    Move(-1500, -500);
    EXPECT_EQ(Tool().m_orientation, 1);
    View().BackBuffer().save(TestArtefactPath("tategu_opening_look.png"));
}

}  // namespace
