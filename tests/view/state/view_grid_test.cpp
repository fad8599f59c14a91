#include "view/state/view_grid.h"
#include "view/state/view_state.h"

#include "model/global_settings.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

constexpr COLORREF kMajor = 0xC0C0C0, kOrigin = 0x9A9A9A, kMinor = 0xE6E6E6;
constexpr IntSize kWindow{1000, 500};
constexpr IntPoint kScroll{7253, 3626};

class ViewGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplySettingStartValues();
        view_.m_extentX = kCanvasWidth;
        view_.m_extentY = kCanvasHeight;
        prepared_.SetViewportOrg({-kScroll.x, -kScroll.y});
        view_.m_preparedDc = &prepared_;
    }
    void TearDown() override { g_gridDivisor = 1; }

    struct Line {
        bool horizontal;
        int at;  // device y of a row, device x of a column
        COLORREF colour;
    };
    // The grid lines that fall inside the window, in device units.
    std::vector<Line> VisibleLines(const RecordingDeviceContext& dc) const
    {
        std::vector<Line> lines;
        for (const RecordedPrimitive& p : dc.primitives) {
            EXPECT_EQ(p.kind, RecordedPrimitive::Kind::Polyline);
            EXPECT_EQ(p.pen.style, PenStyle::Solid);
            const bool horizontal = p.points[0].y == p.points[1].y;
            const int at = horizontal ? p.points[0].y : p.points[0].x;
            if (at >= 0 && at < (horizontal ? kWindow.cy : kWindow.cx))
                lines.push_back({horizontal, at, p.pen.colour});
        }
        return lines;
    }
    static std::map<COLORREF, int> CountByColour(const std::vector<Line>& lines, bool horizontal)
    {
        std::map<COLORREF, int> counts;
        for (const Line& l : lines)
            if (l.horizontal == horizontal) ++counts[l.colour];
        return counts;
    }

    ViewState view_;
    RecordingDeviceContext prepared_{kWindow};
};

TEST_F(ViewGridTest, MajorLinesEveryModuleWithTheOriginLinesDarker)
{
    // The prepared context: logical units, the scroll position as origin.
    RecordingDeviceContext dc(kWindow);
    dc.SetViewportOrg({-kScroll.x, -kScroll.y});
    const PenSpec before = dc.GetPen();
    view_.DrawGrid(dc);
    EXPECT_EQ(dc.GetPen(), before);

    // 500 pixels are 10.3 m: rows 72 to 82 (65520 to 74620), 1000 pixels
    // columns 165 to 187 (150150 to 170170).
    const std::vector<Line> lines = VisibleLines(dc);
    EXPECT_EQ(CountByColour(lines, true), (std::map<COLORREF, int>{{kMajor, 10}, {kOrigin, 1}}));
    EXPECT_EQ(CountByColour(lines, false), (std::map<COLORREF, int>{{kMajor, 22}, {kOrigin, 1}}));
    for (const Line& l : lines) {
        if (l.colour != kOrigin) continue;
        const IntPoint origin = prepared_.LPtoDP(view_.WorldToLogical(kDrawingOriginX, kDrawingOriginY));
        EXPECT_EQ(l.at, l.horizontal ? origin.y : origin.x);
    }
    // Rows run across the clip box (the window), columns down it.
    for (const RecordedPrimitive& p : dc.primitives) {
        const bool horizontal = p.points[0].y == p.points[1].y;
        EXPECT_EQ(horizontal ? p.points[0].x : p.points[0].y, 0);
        EXPECT_EQ(horizontal ? p.points[1].x : p.points[1].y, horizontal ? kWindow.cx : kWindow.cy);
    }
}

TEST_F(ViewGridTest, DivisorFourAddsThreeMinorLinesPerModule)
{
    g_gridDivisor = 4;
    RecordingDeviceContext dc(kWindow);
    dc.SetViewportOrg({-kScroll.x, -kScroll.y});
    view_.DrawGrid(dc);
    const std::vector<Line> lines = VisibleLines(dc);
    const std::map<COLORREF, int> rows = CountByColour(lines, true);
    EXPECT_EQ(rows.at(kMajor) + rows.at(kOrigin), 11);
    EXPECT_NEAR(rows.at(kMinor), 3 * 11, 3);  // a module's worth at either edge may or may not show
    // A quarter module (227.5 mm) is 11 pixels at the base scale.
    std::vector<int> rowsAt;
    for (const Line& l : lines)
        if (l.horizontal) rowsAt.push_back(l.at);
    std::sort(rowsAt.begin(), rowsAt.end());
    for (std::size_t i = 1; i < rowsAt.size(); ++i) EXPECT_NEAR(rowsAt[i] - rowsAt[i - 1], 11, 1);
}

TEST_F(ViewGridTest, AFullRedrawPutsTheLinesOnTheSamePixels)
{
    g_gridDivisor = 2;
    RecordingDeviceContext prepared(kWindow);
    prepared.SetViewportOrg({-kScroll.x, -kScroll.y});
    view_.DrawGrid(prepared);

    // A plain client context: the view converts through its prepared one.
    RecordingDeviceContext plain(kWindow);
    view_.m_redrawMode = 1;
    view_.DrawGrid(plain);

    const std::vector<Line> a = VisibleLines(prepared), b = VisibleLines(plain);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].at, b[i].at);
        EXPECT_EQ(a[i].colour, b[i].colour);
    }
}

TEST(GridLinePositionsTest, NegativeLinesOnlyWhenTheCanvasStartsBelowZero)
{
    // The visible range decides nothing here: it covers every line.
    const GridLines below = GridLinePositions(1000, 1, 3, -2500.0f, 150000, -1.0e9, 1.0e9);
    EXPECT_EQ(below.major, (std::vector<float>{0, 1000, 2000, 3000, 4000, -1000, -2000, -3000}));
    const GridLines above = GridLinePositions(1000, 2, 3, 500.0f, 2500, -1.0e9, 1.0e9);
    EXPECT_EQ(above.major, (std::vector<float>{0, 1000, 2000}));  // none beyond the world
    EXPECT_EQ(above.minor, (std::vector<float>{500, 1500, 2500}));
    // Far from the visible range nothing is listed, however many lines the canvas holds.
    EXPECT_TRUE(GridLinePositions(1, 1, 1 << 28, 0.0f, 1.0e9f, -50.0, -20.0).major.empty());
}

}  // namespace
