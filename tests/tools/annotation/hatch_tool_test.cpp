// The hatching and fill tool as the user works it through the view, one
// table row each: the drawing there is, the hatch box's settings, the picks,
// and what comes of them (the hatching or fill added with its codes and
// values, the prompt, beeps and messages). Once the outline is over the
// figures are back in state 0, one Undo takes the element back and nothing
// is left on screen.
#include "tools/annotation/dimension_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "model/fill_boundary.h"
#include "model/hatch_lines.h"
#include "tools/annotation/hatch_tool.h"

#include <cmath>
#include <ostream>

namespace {

constexpr int kHatchToolKind = kToolHatch - kToolPoint;
constexpr char kHatchPrompt[] = "ハッチングを行う閉領域を指示して下さい。";
constexpr char kFillPrompt[] = "塗つぶしを行う閉領域を指示して下さい。";
constexpr char kNextFigurePrompt[] = "次の閉領域の要素を選んで下さい。";
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";

const std::vector<std::int16_t> kHatchHeaderCodes = {60, 61, 62, 63};

struct HatchSettings {
    std::int16_t pattern = 2;
    float spacingX = 100.0f;
    float spacingY = 200.0f;
    float angle = 30.0f;
};

// A group of the boundary, in user points.
struct Group {
    std::vector<std::int16_t> codes;
    std::vector<float> values;
};
Group Vertex(float x, float y)
{
    return {{10, 20}, {X(x), Y(y)}};
}
Group ArcPart(std::int16_t turn, float cx, float cy, float r, float x, float y)
{
    return {{turn, 2, 3, 4, 5}, {X(cx), Y(cy), r, X(x), Y(y)}};
}
Group CircleGroup(float cx, float cy, float r)
{
    return {{50, 51, 52}, {X(cx), Y(cy), r}};
}

std::int16_t Figures(const std::vector<Group>& groups)
{
    return std::int16_t(groups.size());
}

// A fill of the groups (the closing vertex among them where it has one).
ExpectedElement Fill(std::int16_t figures, const std::vector<Group>& groups)
{
    ExpectedElement e{EK_SOLID_FILL, {}, {}, kDimensionPen, kDimensionPenColour, 0, 0, figures};
    for (const Group& g : groups) {
        e.codes.insert(e.codes.end(), g.codes.begin(), g.codes.end());
        e.values.insert(e.values.end(), g.values.begin(), g.values.end());
    }
    return e;
}

// A hatching with the settings and the box in user points.
ExpectedElement Hatching(const HatchSettings& s, const std::vector<float>& box,
                         const std::vector<Group>& groups)
{
    ExpectedElement e{EK_HATCH, {}, {}, kDimensionPen, kDimensionPenColour, 0, 0, s.pattern};
    e.codes = {Figures(groups), 0, 0};
    e.codes.insert(e.codes.end(), kHatchHeaderCodes.begin(), kHatchHeaderCodes.end());
    e.values = {s.spacingY, s.spacingX, s.angle, X(box[0]), Y(box[1]), X(box[2]), Y(box[3])};
    for (const Group& g : groups) {
        e.codes.insert(e.codes.end(), g.codes.begin(), g.codes.end());
        e.values.insert(e.values.end(), g.values.begin(), g.values.end());
    }
    return e;
}

// A box of 2000 x 1000 from the user origin drawn by four lines each
// running 500 past its corners, picked round from the bottom and the bottom
// again.
const std::vector<Existing> kOverlongBox = {UserLine(-500, 0, 2500, 0), UserLine(2000, -500, 2000, 1500),
                                            UserLine(2500, 1000, -500, 1000), UserLine(0, 1500, 0, -500)};
const std::vector<Step> kBoxPicks = {ClickStep(1000, 0), ClickStep(2000, 500), ClickStep(1000, 1000),
                                     ClickStep(0, 500), ClickStep(1500, 0)};
const std::vector<Group> kBoxCorners = {Vertex(0, 0), Vertex(2000, 0), Vertex(2000, 1000), Vertex(0, 1000)};

// A half disc right of the y axis: the axis and the arc from 270 to 90
// degrees counter-clockwise.
const std::vector<Existing> kHalfDisc = {UserLine(0, -1500, 0, 1500), {EK_ARC, {X(0), Y(0), 1000, 270, 90}}};

// Twenty-one lines in a staircase, each meeting the next at a corner, and
// the point that picks each.
std::vector<Existing> Staircase()
{
    std::vector<Existing> lines;
    for (int k = 0; k <= 20; ++k) {
        const float m = float(k / 2) * 500.0f;
        lines.push_back(k % 2 == 0 ? UserLine(m - 250, m, m + 750, m)
                                   : UserLine(m + 500, m - 250, m + 500, m + 750));
    }
    return lines;
}
Step StairPick(int k)
{
    const float m = float(k / 2) * 500.0f;
    return k % 2 == 0 ? ClickStep(m + 250, m) : ClickStep(m + 500, m + 250);
}
std::vector<Step> StairPicks(int count)
{
    std::vector<Step> steps;
    for (int k = 0; k < count; ++k) steps.push_back(StairPick(k));
    return steps;
}

// A cloud of n arcs of radius 500, 1500 apart, each open at its top between
// 85 and 95 degrees: chords at y 490 join each to the next across their
// tops, and a chord at y 470 runs from the last back to the first. Each arc
// part runs round the long way: 58 fill points, 56 for the first and last.
constexpr float kCloudRadius = 500.0f;
constexpr float kCloudPitch = 1500.0f;
float CloudCentre(int i)
{
    return kCloudPitch * float(i);
}
std::vector<Existing> Cloud(int n)
{
    std::vector<Existing> drawing;
    for (int i = 0; i < n; ++i) drawing.push_back({EK_ARC, {X(CloudCentre(i)), Y(0), kCloudRadius, 95, 85}});
    for (int i = 0; i + 1 < n; ++i) drawing.push_back(UserLine(CloudCentre(i), 490, CloudCentre(i + 1), 490));
    drawing.push_back(UserLine(-200, 470, CloudCentre(n - 1) + 300, 470));
    return drawing;
}
// Picked from the first arc, or from the chord back.
std::vector<Step> CloudPicks(int n, bool chordFirst)
{
    const Step chord = ClickStep(CloudCentre(n - 1) + 80, 470);
    std::vector<Step> steps;
    if (chordFirst) steps.push_back(chord);
    for (int i = 0; i < n; ++i) {
        steps.push_back(ClickStep(CloudCentre(i) - kCloudRadius, 0));
        if (i + 1 < n) steps.push_back(ClickStep(CloudCentre(i) + 750, 490));
    }
    if (!chordFirst) steps.push_back(chord);
    steps.push_back(chordFirst ? chord : steps.front());
    return steps;
}
// The fill of the cloud picked from the chord back.
ExpectedElement CloudFill(int n)
{
    const float upper = std::sqrt(kCloudRadius * kCloudRadius - 490.0f * 490.0f);
    const float lower = std::sqrt(kCloudRadius * kCloudRadius - 470.0f * 470.0f);
    const float last = CloudCentre(n - 1);
    std::vector<Group> groups = {Vertex(last + lower, 470)};
    for (int i = 0; i < n; ++i) {
        const float c = CloudCentre(i);
        groups.push_back(i == 0 ? ArcPart(0, c, 0, kCloudRadius, -lower, 470)
                                : ArcPart(0, c, 0, kCloudRadius, c - upper, 490));
        if (i + 1 < n) groups.push_back(Vertex(c + upper, 490));
    }
    groups.push_back(Vertex(last + lower, 470));  // the closing vertex
    return Fill(std::int16_t(2 * n), groups);
}

// A polygon of 24 corners round a strip 2400 x 1000, closed by its first
// point again: 25 points.
Existing Polygon24()
{
    std::vector<float> xy;
    for (int i = 0; i <= 12; ++i) xy.insert(xy.end(), {200.0f * i, 0});
    for (int i = 12; i >= 2; --i) xy.insert(xy.end(), {200.0f * i, 1000});
    return UserPolygon(xy);
}
std::vector<Group> PolygonGroups(const Existing& polygon)
{
    std::vector<Group> groups;
    for (std::size_t i = 0; i + 1 < polygon.values.size(); i += 2)
        groups.push_back({{10, 20}, {polygon.values[i], polygon.values[i + 1]}});
    return groups;
}

struct Settings {
    float pixelsPerMm = 0.1f;
    float centreX = 0.0f;
    float centreY = 0.0f;
    HatchSettings hatch{};
    std::int16_t protection = kNotProtected;
};

struct HatchRow {
    std::string name;
    int mode;
    std::vector<Existing> drawing;
    std::vector<Step> steps;
    std::vector<ExpectedElement> added;
    std::string prompt;
    std::size_t beeps = 0;
    std::vector<std::string> messages{};
    Settings settings{};
};

void PrintTo(const HatchRow& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<Step> Concat(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const HatchSettings kDefault{};
const HatchSettings kBricks{3, 50.0f, 10000.0f, -45.0f};

const std::vector<HatchRow>& Rows()
{
    static const Existing polygon = Polygon24();
    static const std::vector<HatchRow> rows = {
        {"FourOverlongLinesHatchedAtTheirCorners",
         CHatchiTool::kHatchingMode,
         kOverlongBox,
         kBoxPicks,
         {Hatching(kDefault, {0, 0, 2000, 1000}, kBoxCorners)},
         kHatchPrompt},
        {"TheSettingsOfTheBoxWhenAdded",
         CHatchiTool::kHatchingMode,
         kOverlongBox,
         kBoxPicks,
         {Hatching(kBricks, {0, 0, 2000, 1000}, kBoxCorners)},
         kHatchPrompt,
         0,
         {},
         {.hatch = kBricks}},
        {"FourOverlongLinesFilledAndClosed",
         CHatchiTool::kFillMode,
         kOverlongBox,
         kBoxPicks,
         {Fill(4, {Vertex(0, 0), Vertex(2000, 0), Vertex(2000, 1000), Vertex(0, 1000), Vertex(0, 0)})},
         kFillPrompt},
        {"ACircleFirstIsHatchedAtOnce",
         CHatchiTool::kHatchingMode,
         {UserCircle(0, 0, 1000)},
         {ClickStep(1000, 0)},
         {Hatching(kDefault, {-1000, -1000, 1000, 1000}, {CircleGroup(0, 0, 1000)})},
         kHatchPrompt},
        {"ACircleFirstIsFilledWithoutAClosingVertex",
         CHatchiTool::kFillMode,
         {UserCircle(0, 0, 1000)},
         {ClickStep(1000, 0)},
         {Fill(1, {CircleGroup(0, 0, 1000)})},
         kFillPrompt},
        {"APolygonIsFilledWithItsPointsAsStored",
         CHatchiTool::kFillMode,
         {UserPolygon({0, 0, 2000, 0, 2000, 1000})},
         {ClickStep(1000, 0)},
         {Fill(4, {Vertex(0, 0), Vertex(2000, 0), Vertex(2000, 1000), Vertex(0, 0)})},
         kFillPrompt},
        {"APolygonOf24CornersIsHatchedWhole",
         CHatchiTool::kHatchingMode,
         {polygon},
         {ClickStep(1000, 0)},
         {Hatching(kDefault, {0, 0, 2400, 1000}, PolygonGroups(polygon))},
         kHatchPrompt},
        {"AnArcPartFromTheArcsEndTurnsClockwise",
         CHatchiTool::kFillMode,
         kHalfDisc,
         {ClickStep(0, 500), ClickStep(710, 710), ClickStep(0, -500)},
         {Fill(2, {Vertex(0, -1000), ArcPart(1, 0, 0, 1000, 0, 1000), Vertex(0, -1000)})},
         kFillPrompt},
        {"AnArcPartFromTheArcsStartTurnsCounterClockwise",
         CHatchiTool::kHatchingMode,
         kHalfDisc,
         {ClickStep(710, -710), ClickStep(0, 1200), ClickStep(710, -710)},
         {Hatching(kDefault, {-1000, -1000, 1000, 1000},
                   {ArcPart(0, 0, 0, 1000, 0, -1000), Vertex(0, 1000)})},
         kHatchPrompt},
        {"ArcPartsAlonePastThreeHundredPointsAreFilled",
         CHatchiTool::kFillMode,
         Cloud(6),
         CloudPicks(6, true),
         {CloudFill(6)},
         kFillPrompt,
         0,
         {},
         {.centreX = 3650}},
        {"ALinePartAtThreeHundredPointsRefusesTheFill",
         CHatchiTool::kFillMode,
         Cloud(6),
         CloudPicks(6, false),
         {},
         kFillPrompt,
         1,
         {},
         {.centreX = 3650}},
        {"AHatchingPastTheLineCapIsRefused",
         CHatchiTool::kHatchingMode,
         {UserCircle(0, 0, 250100)},
         {ClickStep(250100, 0)},
         {},
         kHatchPrompt,
         1,
         {},
         {.pixelsPerMm = 0.001f, .hatch = {0, 50, 50, 0}}},
        {"AHatchingAtTheLineCapIsAdded",
         CHatchiTool::kHatchingMode,
         {UserCircle(0, 0, 250000)},
         {ClickStep(250000, 0)},
         {Hatching({0, 50, 50, 0}, {-250000, -250000, 250000, 250000}, {CircleGroup(0, 0, 250000)})},
         kHatchPrompt,
         0,
         {},
         {.pixelsPerMm = 0.001f, .hatch = {0, 50, 50, 0}}},
        {"ATwentyFirstPickBeeps",
         CHatchiTool::kHatchingMode,
         Staircase(),
         Concat(StairPicks(21), {RightClickStep()}),
         {},
         kHatchPrompt,
         1,
         {},
         {.pixelsPerMm = 0.05f, .centreX = 2500, .centreY = 2500}},
        {"ACircleAfterTheFirstFigureBeeps",
         CHatchiTool::kFillMode,
         {UserLine(-500, 0, 2500, 0), UserCircle(1000, 300, 500)},
         {ClickStep(2000, 0), ClickStep(1000, 800), RightClickStep()},
         {},
         kFillPrompt,
         1},
        {"APickOnNothingBeeps",
         CHatchiTool::kHatchingMode,
         kOverlongBox,
         {ClickStep(1000, 500)},
         {},
         kHatchPrompt,
         1},
        {"AFigureThatDoesNotMeetTheLastBeeps",
         CHatchiTool::kHatchingMode,
         kOverlongBox,
         {ClickStep(1000, 0), ClickStep(1000, 1000), RightClickStep()},
         {},
         kHatchPrompt,
         1},
        {"UndoInMidOutlineLetsTheFiguresGo",
         CHatchiTool::kFillMode,
         kOverlongBox,
         {ClickStep(1000, 0), ClickStep(2000, 500), UndoStep()},
         {},
         kFillPrompt},
        {"AProtectedDrawingAddsNothing",
         CHatchiTool::kHatchingMode,
         kOverlongBox,
         kBoxPicks,
         {},
         kHatchPrompt,
         0,
         {kWriteProhibitedMessage},
         {.protection = kWriteProhibited}},
    };
    return rows;
}

class HatchToolTable : public DimensionToolFixture, public ::testing::WithParamInterface<HatchRow> {};

TEST_P(HatchToolTable, Row)
{
    const HatchRow& row = GetParam();
    Show(row.settings.pixelsPerMm, row.settings.centreX, row.settings.centreY);
    Draw(row.drawing);
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    Doc().m_protection = row.settings.protection;
    g_hatchPattern = row.settings.hatch.pattern;
    g_hatchSpacingX = row.settings.hatch.spacingX;
    g_hatchSpacingY = row.settings.hatch.spacingY;
    g_hatchAngle = row.settings.hatch.angle;
    Choose(kHatchToolKind, row.mode);
    MarkDrawing();
    g_operationFinished = 0;
    Play(row.steps);

    ExpectRowOutcome(row.added, row.prompt, row.beeps, row.messages);
    EXPECT_EQ(g_clickCount, 0);
    for (const EntityRecord* e : Elements()) EXPECT_EQ(e->state, 0) << "kind " << e->kind;
    const std::vector<EntityRecord*> added = Added();
    if (!added.empty()) {
        // Later changes in the box leave the element as it was added.
        g_hatchSpacingY = 777.0f;
        EXPECT_EQ(added.back()->values[0], row.added.back().values[0]);
        ExpectUndoTakesBack({added.back()});
    }
    MoveAway();
    ExpectNoFeedbackLeft();
}

INSTANTIATE_TEST_SUITE_P(Table, HatchToolTable, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.name; });

// Every figure of the 25 of the polygon's hatching is read back by the
// painters, and its lines reach the far end of the strip.
TEST_F(HatchToolTable, APolygonOf24CornersIsPaintedWhole)
{
    const Existing polygon = Polygon24();
    Draw({polygon});
    g_hatchPattern = 0;
    g_hatchSpacingX = 100.0f;
    g_hatchAngle = 0.0f;
    Choose(kHatchToolKind, CHatchiTool::kHatchingMode);
    Play({ClickStep(1000, 0)});
    const std::vector<EntityRecord*> hatchings = OfKind(EK_HATCH);
    ASSERT_EQ(hatchings.size(), 1u);
    const EntityRecord& h = *hatchings[0];
    const BoundaryWalk walk = ReadBoundaryFigures(h.codes, h.values, 7, std::size_t(h.codes[0]));
    EXPECT_EQ(walk.figures.size(), 25u);
    const HatchParameters parameters{h.values[0], h.values[1], h.values[2], h.values[3],
                                     h.values[4], h.values[5], h.values[6]};
    // Lines 100 apart across 2400: 25 of them, the last at the strip's right end.
    const std::vector<HatchSegment> lines = HatchSegments(walk.figures, parameters, h.subkind);
    double right = 0.0;
    for (const HatchSegment& s : lines) right = std::max(right, s.from.x - kDrawingOriginX);
    EXPECT_NEAR(right, 2400.0, 0.5);
    // And on screen: a hatch line in the strip's last tenth.
    const IntPoint at = DevicePoint(X(2300), Y(500));
    EXPECT_NE(View().BackBuffer().pixel(at.x, at.y), View().BackBuffer().pixel(at.x + 2, at.y));
}

}  // namespace
