/*
 * Draws dashed lines and curves into a recording context and compares the recorded strokes with
 * the expected ones. A pattern alternates drawn runs and gaps, and its place, given by runIndex()
 * and stepsLeft(), carries over from one figure to the next. Each figure starts where the previous
 * one ended, the first at the context's position, so MoveTo has to come before any drawing.
 */
#include "geometry/dash_line.h"

#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Kind = RecordedPrimitive::Kind;

struct Stroke {
    Kind kind;
    std::vector<IntPoint> points;
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure messages,
// which would otherwise show a Stroke as raw bytes.
void PrintTo(const Stroke& s, std::ostream* os)
{
    *os << (s.kind == Kind::Bezier ? "bezier" : "line");
    for (IntPoint p : s.points) *os << " (" << p.x << "," << p.y << ")";
}

class DashLineTest : public ::testing::Test {
protected:
    // Reduces the record to kind and points, so that whole drawings can be compared with a literal
    // list, order included.
    std::vector<Stroke> Strokes() const
    {
        std::vector<Stroke> strokes;
        for (const auto& p : dc.primitives) strokes.push_back({p.kind, p.points});
        return strokes;
    }
    static Stroke Line(IntPoint a, IntPoint b) { return {Kind::Polyline, {a, b}}; }

    RecordingDeviceContext dc;
};

TEST_F(DashLineTest, PatternRunsOnAcrossCalls)
{
    dc.MoveTo({0, 0});
    CDashLine dash(dc);
    const int runs[] = {10, 5};
    dash.SetPattern(runs);
    dash.LineTo({40, 0});
    EXPECT_EQ(Strokes(),
              (std::vector<Stroke>{Line({0, 0}, {10, 0}), Line({15, 0}, {25, 0}), Line({30, 0}, {40, 0})}));
    EXPECT_EQ(dash.runIndex(), 1);  // ended exactly where a gap begins
    EXPECT_EQ(dash.stepsLeft(), 5);

    // Clearing empties the record but leaves the dash's place in the pattern alone: the 5 gap
    // steps still owed are why drawing resumes at y = 5.
    dc.primitives.clear();
    dash.LineTo({40, 20});
    EXPECT_EQ(Strokes(), (std::vector<Stroke>{Line({40, 5}, {40, 15})}));
    EXPECT_EQ(dash.runIndex(), 0);  // the gap ended on the last step
    EXPECT_EQ(dash.stepsLeft(), 10);
    EXPECT_EQ(dash.CurrentPoint(), (IntPoint{40, 20}));
}

TEST_F(DashLineTest, DiagonalStepsAlongX)
{
    dc.MoveTo({0, 0});
    CDashLine dash(dc);
    const int runs[] = {10, 5};
    dash.SetPattern(runs);
    // Steps count along the longer axis, not along the slope: 10 steps reach x = -10, although
    // that dash is about 11.2 units long.
    dash.LineTo({-30, 15});
    // The minor axis steps on every second unit, from the second on.
    EXPECT_EQ(Strokes(), (std::vector<Stroke>{Line({0, 0}, {-10, 5}), Line({-15, 7}, {-25, 12})}));
    EXPECT_EQ(dash.runIndex(), 0);
    EXPECT_EQ(dash.stepsLeft(), 10);
}

TEST_F(DashLineTest, ZeroLengthLine)
{
    dc.MoveTo({7, 7});
    CDashLine dash(dc);
    const int runs[] = {10, 5};
    dash.SetPattern(runs);
    // No steps are used up, yet inside a drawn run a line of no length still leaves a dot; inside
    // a gap, as further down, it leaves nothing.
    dash.LineTo({7, 7});
    EXPECT_EQ(Strokes(), (std::vector<Stroke>{Line({7, 7}, {7, 7})}));
    EXPECT_EQ(dash.stepsLeft(), 10);
    EXPECT_EQ(dash.runIndex(), 0);

    dash.LineTo({17, 7});  // into the gap
    dc.primitives.clear();
    dash.LineTo({17, 7});
    EXPECT_TRUE(dc.primitives.empty());
}

TEST_F(DashLineTest, EmptyOrNonPositivePatternsDrawSolid)
{
    // One run of zero or less rejects the whole pattern, even beside a valid one as in {10, 0}.
    // The run count is then 0, and lines and curves go through uncut.
    const std::vector<std::vector<int>> patterns = {{}, {10, 0}, {-3, 5}, {0}};
    for (const auto& pattern : patterns) {
        dc.primitives.clear();
        dc.MoveTo({0, 0});
        CDashLine dash(dc);
        dash.SetPattern(pattern);
        EXPECT_EQ(dash.runCount(), 0);
        dash.LineTo({40, 0});
        dash.PolyBezierTo({50, 0}, {60, 10}, {60, 20});
        EXPECT_EQ(Strokes(), (std::vector<Stroke>{Line({0, 0}, {40, 0}),
                                                  {Kind::Bezier, {{40, 0}, {50, 0}, {60, 10}, {60, 20}}}}));
        EXPECT_EQ(dash.CurrentPoint(), (IntPoint{60, 20}));
    }
}

TEST_F(DashLineTest, StraightBezierIsCutIntoRuns)
{
    dc.MoveTo({0, 0});
    CDashLine dash(dc);
    const int runs[] = {10, 5};
    dash.SetPattern(runs);
    dash.PolyBezierTo({13, 0}, {26, 0}, {39, 0});
    const auto strokes = Strokes();
    ASSERT_EQ(strokes.size(), 3u);
    // Cuts land within half a unit of the run boundaries, then are rounded.
    const int ends[3][2] = {{0, 10}, {15, 25}, {30, 39}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(strokes[i].kind, Kind::Bezier);
        EXPECT_NEAR(strokes[i].points.front().x, ends[i][0], 1) << i;
        EXPECT_NEAR(strokes[i].points.back().x, ends[i][1], 1) << i;
        EXPECT_EQ(strokes[i].points.back().y, 0);
    }
    // The end of the curve is exact, unlike the cuts. The last run starts near 30 and has used
    // about 9 of its 10 steps by 39, so 1 or 2 remain, depending on where the cuts fell.
    EXPECT_EQ(strokes[2].points.back().x, 39);
    EXPECT_EQ(dash.runIndex(), 0);
    // The run goes on in the next figure.
    EXPECT_GE(dash.stepsLeft(), 1);
    EXPECT_LE(dash.stepsLeft(), 2);
    EXPECT_EQ(dash.CurrentPoint(), (IntPoint{39, 0}));
}

TEST_F(DashLineTest, ShortBezierIsDrawnOrSkippedWhole)
{
    dc.MoveTo({0, 0});
    CDashLine dash(dc);
    const int runs[] = {100, 50};
    dash.SetPattern(runs);
    dash.PolyBezierTo({10, 0}, {20, 0}, {30, 0});
    EXPECT_EQ(Strokes(), (std::vector<Stroke>{{Kind::Bezier, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}}}));
    EXPECT_EQ(dash.stepsLeft(), 70);

    // The 70 steps from 30 to 100 finish the run, so the next curve falls wholly into the 50-step
    // gap: 30 are used and 20 remain. Nothing is drawn, but the context's position still has to
    // move to the curve's end.
    dash.LineTo({100, 0});  // ends the drawn run
    dc.primitives.clear();
    dash.PolyBezierTo({110, 0}, {120, 0}, {130, 0});
    EXPECT_TRUE(dc.primitives.empty());
    EXPECT_EQ(dash.runIndex(), 1);
    EXPECT_EQ(dash.stepsLeft(), 20);
    EXPECT_EQ(dc.GetCurrentPosition(), (IntPoint{130, 0}));
}

TEST_F(DashLineTest, CurvedBezierDashesKeepTheirLength)
{
    dc.MoveTo({0, 0});
    CDashLine dash(dc);
    const int runs[] = {10, 5};
    dash.SetPattern(runs);
    // About a quarter circle of radius 100.
    dash.PolyBezierTo({0, 55}, {45, 100}, {100, 100});
    const auto strokes = Strokes();
    ASSERT_GE(strokes.size(), 10u);
    // The last dash is left out because the curve's end may cut it short: about 157 units hold ten
    // full periods of 15 and a remainder. An arc of 10 on radius 100 has a chord of 9.996, so the
    // chord can stand for the dash length; the tolerance leaves room for rounding to whole units.
    for (std::size_t i = 0; i + 1 < strokes.size(); ++i) {
        const IntPoint a = strokes[i].points.front();
        const IntPoint b = strokes[i].points.back();
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 10, 1.0) << "dash " << i;
    }
    EXPECT_EQ(dash.CurrentPoint(), (IntPoint{100, 100}));
}

TEST_F(DashLineTest, DottedPatternReachesTheEndOfACurve)
{
    dc.MoveTo({0, 0});
    CDashLine dash(dc);
    const int runs[] = {1, 1};
    dash.SetPattern(runs);
    dash.PolyBezierTo({3, 7}, {11, 2}, {17, 9});
    // With runs of one unit a cut may be off by half a run, so the strokes themselves are not
    // pinned down, just the end point and a step count above zero.
    EXPECT_FALSE(dc.primitives.empty());
    EXPECT_EQ(dash.CurrentPoint(), (IntPoint{17, 9}));
    EXPECT_EQ(dc.GetCurrentPosition(), (IntPoint{17, 9}));
    EXPECT_GT(dash.stepsLeft(), 0);
}

}  // namespace
