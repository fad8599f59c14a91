// The door and window tool's double click on a room edge, with the distance
// dialogs answered by the test.
#include "tools/floorplan/tategu_fixture.h"

#include "tools/floorplan/tategu_prompts.h"

#include <optional>

namespace {

class TateguRoomEdgeTest : public TateguToolFixture {
protected:
    void SetUp() override
    {
        TateguToolFixture::SetUp();
        // A room of 3640 x 2730 whose ring starts at the origin: its first
        // edge runs along y = 0 from (0, 0) to (3640, 0).
        room_ = AddRectRoom(WX(0), WY(0), 3640, 2730);
        View().FullRedraw();
        View().Dialogs().fittingDistances = [this] {
            ++dialogRuns_;
            return fitting_;
        };
        View().Dialogs().openingDistances = [this] {
            ++dialogRuns_;
            return opening_;
        };
    }

    EntityRecord* room_ = nullptr;
    std::optional<FittingDistances> fitting_;
    std::optional<OpeningDistances> opening_;
    int dialogRuns_ = 0;
};

TEST_F(TateguRoomEdgeTest, TypedDistancesPutTheEndsOnTheEdgeAndTheDirectionClickFollows)
{
    fitting_ = FittingDistances{0.0f, 1800.0f};
    DoubleClick(1000, 20);
    EXPECT_EQ(dialogRuns_, 1);
    EXPECT_EQ(g_clickCount, 2);
    EXPECT_EQ(Held(0), (Point2{0, 0}));
    EXPECT_EQ(Held(1), (Point2{1800, 0}));
    EXPECT_EQ(LastPrompt(), kFittingDirectionPrompt);
    EXPECT_TRUE(Fittings().empty());
    // The fitting waits for its direction.
    MoveAndClick(1700, -900);
    ASSERT_EQ(Fittings().size(), 1u);
    EXPECT_EQ(Fittings()[0]->values, (std::vector<float>{WX(0), WY(0), WX(1800), WY(0)}));
    EXPECT_EQ(Fittings()[0]->attr, 2);
}

TEST_F(TateguRoomEdgeTest, TheReleaseAfterTheDialogIsNoClickButWithoutADialogItIsOne)
{
    g_fittingIndex = 4;  // placed by two clicks: one more click would commit it
    fitting_ = FittingDistances{300.0f, 900.0f};
    DoubleClick(1000, 0);
    EXPECT_EQ(g_clickCount, 2);
    EXPECT_TRUE(Fittings().empty());
    MoveAndClick(2500, 1500);
    ASSERT_EQ(Fittings().size(), 1u);
    EXPECT_EQ(Fittings()[0]->values, (std::vector<float>{WX(300), WY(0), WX(1200), WY(0)}));

    // Far from every room no dialog runs: the release is a click, and the
    // double click places one point as a click does.
    DoubleClick(4000, -2000);
    EXPECT_EQ(dialogRuns_, 1);
    EXPECT_EQ(g_clickCount, 1);
    EXPECT_EQ(Held(0), (Point2{4000, -2000}));
}

TEST_F(TateguRoomEdgeTest, ALengthUnder10OrACancelPlacesNothing)
{
    const auto placed = [&](std::optional<FittingDistances> typed) {
        fitting_ = typed;
        DoubleClick(1000, 0);
        const int count = g_clickCount;
        RightClick(0, 0);
        RightClick(0, 0);
        return count;
    };
    EXPECT_EQ(placed(FittingDistances{0.0f, 9.99f}), 0);
    EXPECT_EQ(placed(FittingDistances{0.0f, 10.0f}), 2);
    EXPECT_EQ(placed(std::nullopt), 0);
    EXPECT_EQ(dialogRuns_, 3);
    EXPECT_TRUE(Fittings().empty());
}

TEST_F(TateguRoomEdgeTest, TheFirstRoomInTheListIsFoundAlsoOnAHiddenLayer)
{
    // A room below, sharing the edge y = 0, first in the list and hidden.
    Doc().m_entities.FreeAll();
    EntityRecord* below = AddRectRoom(WX(0), WY(-1000), 3640, 1000);
    below->layer = 5;
    View().m_layerStates[5] = 0;
    AddRectRoom(WX(0), WY(0), 3640, 2730);
    View().FullRedraw();
    fitting_ = FittingDistances{0.0f, 900.0f};
    DoubleClick(1000, 0);
    // Its top edge runs from (3640, 0) back to (0, 0).
    EXPECT_EQ(Held(0), (Point2{3640, 0}));
    EXPECT_EQ(Held(1), (Point2{2740, 0}));
}

TEST_F(TateguRoomEdgeTest, AnOpeningIsLaidAlongTheWallsSpanned)
{
    g_fittingIndex = 13;
    struct Case {
        int walls;
        std::vector<Point2> points;
    };
    const Case cases[] = {
        {0, {{500, 0}, {1500, 0}}},
        {1, {{500, 0}, {3640, 0}, {3640, 1000}}},
        // More walls than the room has: it stops on the edge into the start vertex.
        {7, {{500, 0}, {3640, 0}, {3640, 2730}, {0, 2730}, {0, 1730}}},
    };
    for (const Case& c : cases) {
        opening_ = OpeningDistances{500.0f, 1000.0f, c.walls};
        DoubleClick(1000, 0);
        ASSERT_EQ(g_clickCount, int(c.points.size())) << c.walls;
        for (std::size_t i = 0; i < c.points.size(); ++i) EXPECT_EQ(Held(int(i)), c.points[i]) << c.walls;
        EXPECT_EQ(Tool().m_openingComplete, 1);
        EXPECT_EQ(LastPrompt(), kOpeningSidePrompt);
        RightClick(0, 0);
        for (std::size_t i = 0; i < c.points.size(); ++i) RightClick(0, 0);
        EXPECT_EQ(g_clickCount, 0);
    }
    // Laid along two walls, then committed with its side: the path drawn for
    // it is gone again and the band painted.
    opening_ = OpeningDistances{500.0f, 1000.0f, 1};
    DoubleClick(1000, 0);
    MoveAndClick(2000, 600);
    ASSERT_EQ(Fittings().size(), 1u);
    EXPECT_EQ(Fittings()[0]->attr, 1);
    EXPECT_EQ(Fittings()[0]->values.size(), 6u);
    const QImage shown = Snapshot();
    View().FullRedraw();
    EXPECT_EQ(Snapshot(), shown);
}

TEST_F(TateguRoomEdgeTest, AWalkOfMoreThan39PointsIsRefused)
{
    // A room of 41 corners, a zigzag closed below.
    Doc().m_entities.FreeAll();
    std::vector<float> ring;
    for (int i = 0; i < 40; ++i) ring.insert(ring.end(), {WX(float(i * 100)), WY(float(i % 2 * 50))});
    ring.insert(ring.end(), {WX(3900), WY(-1000), ring[0], ring[1]});
    const std::vector<std::int16_t> codes(ring.size(), 10);
    Doc().m_entities.AddEntity({EK_ROOM_POLYGON, 0, 0, 2, 0, 0, std::int16_t(ring.size())}, codes, 0, ring);
    g_fittingIndex = 13;
    opening_ = OpeningDistances{0.0f, 10.0f, 99};
    DoubleClick(50, 25);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kTooManyCorners});
    EXPECT_EQ(g_clickCount, 0);
    opening_ = OpeningDistances{0.0f, 10.0f, 37};
    DoubleClick(50, 25);
    EXPECT_EQ(g_clickCount, 39);
}

}  // namespace
