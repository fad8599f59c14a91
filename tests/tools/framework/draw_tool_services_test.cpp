// The selection, intersection and label slots reach their functions with the
// view's drawing: a few answers through a tool, not the functions' own cases.
#include "tools/framework/recording_tool.h"
#include "view/view_fixture.h"

#include "view/state/tool_ids.h"

#include <cmath>

namespace {

// Three calls go through a RecordingTool into the view's drawing and are compared with answers
// worked out by hand. The shared tool state is reset on both sides of each test, because the tools
// keep it in globals that would carry over into the next one. Coordinates are world millimetres,
// and results come back through the reference arguments or as changed element states.
class DrawToolServicesTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetSharedToolState();
    }
    void TearDown() override
    {
        ResetSharedToolState();
        ViewFixture::TearDown();
    }
    RecordingTool tool_{kToolMove};
};

TEST_F(DrawToolServicesTest, TheWindowSelectionSlotsMarkRepaintAndReleaseTheDrawing)
{
    EntityRecord* inside = AddLine(1000.0f, 1000.0f, 2000.0f, 1500.0f, 0);
    EntityRecord* across = AddLine(1000.0f, 1000.0f, 9000.0f, 1500.0f, 0);
    // The line ends exactly on the window's corner (2000, 1500), so the border counts as inside;
    // the other line starts inside but ends at x 9000 and is refused.
    EXPECT_EQ(tool_.IsLineInRect(900.0f, 900.0f, 2000.0f, 1500.0f, *inside), 1);
    EXPECT_EQ(tool_.IsLineInRect(900.0f, 900.0f, 2000.0f, 1500.0f, *across), 0);

    EXPECT_EQ(tool_.SelectInRect(View(), 900.0f, 900.0f, 2000.0f, 1500.0f, ES_REFERENCE), 1);
    EXPECT_EQ(inside->state, ES_REFERENCE);
    EXPECT_EQ(across->state, ES_NORMAL);
    EXPECT_EQ(tool_.SelectInRect(View(), 5000.0f, 5000.0f, 6000.0f, 6000.0f, ES_REFERENCE), 0);
    tool_.DeselectByState(View(), ES_REFERENCE);
    EXPECT_EQ(inside->state, ES_NORMAL);
}

TEST_F(DrawToolServicesTest, TheCornerAndLabelSlotsAnswerAsTheirFunctions)
{
    const std::int16_t codes[] = {10, 20, 11, 21};
    const float a[] = {0.0f, 0.0f, 1000.0f, 0.0f};
    const float b[] = {1000.0f, 0.0f, 1000.0f, 800.0f};
    Doc().m_entities.AddEntity({EK_LINE, 0, 0, 0, 0, 0, 4}, codes, 0, a);
    const EntityRecord& first = *Doc().m_entities.last();
    Doc().m_entities.AddEntity({EK_LINE, 0, 0, 0, 0, 0, 4}, codes, 0, b);
    float x = 990.0f;
    float y = 400.0f;
    // x and y go in as a point 10 beside the second line and come back as the end the two lines
    // share.
    EXPECT_EQ(tool_.IntersectEntities(first, *Doc().m_entities.last(), x, y), 1);
    EXPECT_FLOAT_EQ(x, 1000.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);

    const float rect[4] = {0.0f, 0.0f, 3640.0f, 2730.0f};
    // The middle of the rectangle is (1820, 1365); the text starts 255 to its left and 170, the
    // size passed in, above it.
    tool_.CentreTextInRect(4, rect, 170.0f, "\x97\x6d\x8e\xba", x, y);
    EXPECT_FLOAT_EQ(x, 1565.0f);
    EXPECT_FLOAT_EQ(y, 1535.0f);

    // An outline of 30 points, more than the 22 the centroid once held.
    constexpr int n = 31;
    float xs[n];
    float ys[n];
    for (int i = 0; i < n; ++i) {
        // The modulo brings the last point back onto the first, so 31 points close an outline of
        // 30 corners.
        const double angle = 2.0 * 3.14159265358979 * (i % (n - 1)) / (n - 1);
        xs[i] = float(5000.0 + 1000.0 * std::cos(angle));
        ys[i] = float(3000.0 + 1000.0 * std::sin(angle));
    }
    double area = 0.0;
    tool_.GetPolygonCentroid(n, xs, ys, x, y, area);
    EXPECT_NEAR(x, 5000.0f, 0.5f);
    EXPECT_NEAR(y, 3000.0f, 0.5f);
    // Thirty triangles of 0.5 x 1000 x 1000 x sin 12 degrees make about 3118675; the tolerance
    // takes up the float corners.
    EXPECT_NEAR(area, 0.5 * 30 * std::sin(2.0 * 3.14159265358979 / 30) * 1.0e6, 100.0);
    EXPECT_EQ(tool_.HasSlantedEdges(n, xs, ys), 1);
    float lx = 0.0f;
    float ly = 0.0f;
    tool_.GetRoomLabelPosition(n, xs, ys, 100.0f, "AB", lx, ly);
    EXPECT_NEAR(lx, x - 100.0f + 50.0f, 0.5f);
    EXPECT_NEAR(ly, y + 100.0f, 0.5f);
}

}  // namespace
