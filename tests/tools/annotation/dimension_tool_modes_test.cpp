// The dimension tool's eight modes as the user works them through the view,
// one table row each: the drawing there is, the dimension box's settings, the
// clicks and moves, and what comes of them (the dimensions added with their
// value texts, the prompt, beeps and messages); one Undo takes back the last
// dimension with its children and a second brings them back, and nothing is
// left on screen once the dimension is over.
#include "tools/annotation/dimension_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <unordered_set>

namespace {

// The first eight texts are the ones a mode shows when no dimension is pending. A finished
// dimension, one abandoned by a right click and one undone midway all come back to the same
// prompt, so the prompt alone does not tell these ends apart; the row's added elements, beeps and
// messages do.
constexpr char kDistancePrompt[] = "距離寸法の開始位置を指示して下さい。";
constexpr char kHorizontalPrompt[] = "水平寸法の開始位置を指示して下さい。";
constexpr char kVerticalPrompt[] = "垂直寸法の開始位置を指示して下さい。";
constexpr char kPerimeterPrompt[] = "周長寸法を作図します。閉領域を指示して下さい。";
constexpr char kRadiusPrompt[] = "半径を求める円・円弧を指示して下さい。";
constexpr char kDiameterPrompt[] = "直径を求める円・円弧を指示して下さい。";
constexpr char kAngleRestartPrompt[] = "角度を求める図形要素を指示して下さい。。";
constexpr char kAreaPrompt[] = "面積を求める閉領域を指示して下さい。";
// This prompt and the other mid-dimension ones below belong to rows that stop with a dimension
// still pending, so these rows are marked RowEnd::MidOperation.
constexpr char kLinePositionPrompt[] = "寸法線位置を指示して下さい。";
constexpr char kRadiusLinePrompt[] = "基準線位置を指示して下さい。";
constexpr char kNextChainPointPrompt[] = "測定位置を指示。マウス右クリックで寸法位置指定になります。";
constexpr char kChainLimitMessage[] = "選択ポイントは、２０までです！";
constexpr char kNextFigurePrompt[] = "次の図形要素を選んでください。";
// Comes at the placing click, as a message and without a beep. The dimension is over by then: the
// row expects the opening prompt again, not the one for the line position.
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";

// Texts with their signs, in CP932.
constexpr char kNinetyDegrees[] = "90\x81\x8B";
constexpr char kTwoSeventyDegrees[] = "270\x81\x8B";
// The literal is split because a hex escape takes in every hex digit that follows it: written in
// one piece, the digits of 2000 would become part of the second escape. The angle texts need no
// split, as their digits come first.
constexpr char kDiameterText[] =
    "\x83\xD3"
    "2000";

// Each code list runs parallel to the values of its builder or row: the value at an index belongs
// to the code at the same index, so both must be changed together. Here there are 15 of each, with
// the reference point at 21 and 22 and the line's ends at 40, 41 and 50, 51. Codes 17 and 20 are
// missing because only a chain has the third leader length of each kind.
const std::vector<std::int16_t> kLinearCodes = {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51};
// The text point, 42 and 43, stands before the line's ends here, unlike in the perimeter list,
// where it comes last. It lies a third of the text size off the start of the line, at right angles
// to it: with size 200 that is 66.67 below (1000, 0) for a level line, and 66.67 to the left of
// (0, 1000) for a text turned by 90 degrees.
const std::vector<std::int16_t> kRadiusCodes = {10, 11, 12, 13, 14, 15, 16, 18, 19, 42, 43, 40, 41, 50, 51};
// The points are the first pick (40), the placing click (50), the leader's far end (60) and the
// text (42). The leader counts 200, the text size, for each character: "6000" and one more make
// 1000, so a click at x 2500 ends it at 3500. With two decimals "6000.00" and one more make 1600,
// so a click at -1000 ends it at -2600. The text starts 100 right of the leader's left end, at
// 2600 and -2500, and 66.67 above it.
const std::vector<std::int16_t> kPerimeterCodes = {10, 11, 12, 13, 14, 40, 41, 50, 51, 60, 61, 42, 43};
// 23 and 24 hold the vertex, 25 the arc's radius, 26 and 27 its start and end in degrees, and 42
// and 43 the text point.
const std::vector<std::int16_t> kAngleCodes = {10, 11, 12, 13, 14, 15, 16, 18,
                                               19, 23, 24, 25, 26, 27, 42, 43};
// The shortest list: an area has no lines or leaders, just its value, text settings and the text
// point at 40 and 41.
const std::vector<std::int16_t> kAreaCodes = {10, 11, 12, 13, 40, 41};

// A distance or diameter of the box's settings: the length, text angle,
// reference point and line ends in user points.
ExpectedElement Linear(std::int16_t subkind, float length, float angle, float rx, float ry, float x1,
                       float y1, float x2, float y2, float format = 1100, float mark = 0)
{
    // The line's ends are the measured points moved at right angles onto the line through the
    // placing click, and (rx, ry) is the measured point that belongs to the first end. For (1000,
    // 0) and (0, 1000) placed at (0, 0), the ends swap: the reference is (0, 1000), its end is
    // (-500, 500), the other is (500, -500), and the text angle is -45. The format is 1100 plus
    // ten for each decimal, so two decimals give 1120, and five, held to four, give 1140.
    return AddedDimension(
        subkind, kLinearCodes,
        {length, 200, angle, format, mark, 300, 300, 100, 100, X(rx), Y(ry), X(x1), Y(y1), X(x2), Y(y2)});
}

// A chain along the line through the reference point and user points.
ExpectedElement Chain(bool vertical, float rx, float ry, const std::vector<float>& xy)
{
    // These 13 codes match the 13 fixed values below; the points' codes are appended after them,
    // so the list grows with the chain.
    std::vector<std::int16_t> codes = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    // The chain's direction is in radians, while the text angle two values further on is in
    // degrees: a vertical chain has pi/2 in the one and 90 in the other.
    const float direction = vertical ? float(std::numbers::pi / 2) : 0.0f;
    std::vector<float> values = {
        direction, 200, vertical ? 90.0f : 0.0f, 1100, 0, 300, 300, 300, 100, 100, 100, X(rx), Y(ry)};
    // Each pair of coordinates gets the next ten of codes: point 0 has 40 and 41, point 1 has 50
    // and 51, and the fortieth, k = 39, has 430 and 431. The condition needs both coordinates of a
    // pair, so an odd one at the end is left out and an empty list adds no points.
    for (std::size_t k = 0; 2 * k + 1 < xy.size(); ++k) {
        codes.push_back(std::int16_t(40 + 10 * k));
        codes.push_back(std::int16_t(41 + 10 * k));
        values.push_back(X(xy[2 * k]));
        values.push_back(Y(xy[2 * k + 1]));
    }
    // Subkind 1 is the horizontal chain and 2 the vertical one. The points must be given in their
    // stored order, ascending along the chain, and not in the order of the clicks.
    return AddedDimension(vertical ? 2 : 1, codes, values);
}

// The vertex is fixed at the user origin, so the row with its vertex elsewhere spells out its
// values itself. The radius is the distance of the placing click from the vertex: (500, 500) gives
// 707.10678 and (300, 400) gives 500. The arc runs counter-clockwise from start to end, so 0 to 90
// is 90 degrees, while 90 to 0, for a click at (-500, -500), is 270. Subkind 6 is the angle
// between two lines and 7 that of a single arc.
ExpectedElement Angle(std::int16_t subkind, float value, float r, float start, float end, float tx, float ty)
{
    return AddedDimension(subkind, kAngleCodes,
                          {value, 200, 0, 1100, 0, 0, 0, 100, 100, X(0), Y(0), r, start, end, X(tx), Y(ty)});
}

// (cx, cy) is the centroid of the boundary, not a clicked point: the area is added by the pick
// that closes the boundary, without a placing click. The 2000 x 1000 box gives 2e6 at (1000, 500).
ExpectedElement Area(float area, float cx, float cy)
{
    return AddedDimension(8, kAreaCodes, {area, 200, 0, 1100, X(cx), Y(cy)});
}

// A box of 2000 x 1000 from the user origin drawn by four lines each
// running 500 past its corners.
const std::vector<Existing> kOverlongBox = {UserLine(-500, 0, 2500, 0), UserLine(2000, -500, 2000, 1500),
                                            UserLine(2500, 1000, -500, 1000), UserLine(0, 1500, 0, -500)};
// Its sides picked in turn from the bottom, and the bottom again.
const std::vector<Step> kBoxPicks = {ClickStep(1000, 0), ClickStep(2000, 500), ClickStep(1000, 1000),
                                     ClickStep(0, 500), ClickStep(1500, 0)};

// The first list is taken by value, so appending to it leaves a shared constant such as kBoxPicks
// as it was for the other rows.
std::vector<Step> Concat(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What a row may change before its steps are played. The text size, decimals and end mark here
// overwrite those the fixture's SetUp made, so their defaults have to agree with it; the leader
// lengths are not among them and stay at 300 and 100.
struct Settings {
    // The scale decides whether the picks fall within the window: the room 12000 wide would take
    // 1200 pixels at the default and takes 240 at its own 0.02.
    float pixelsPerMm = 0.1f;
    float centreX = 0.0f;  // the user point in the window's middle
    float centreY = 0.0f;
    std::int16_t decimals = 0;
    float textSize = 200.0f;
    // Kind 3 is stored in the dimension as 33300, and 0 as 0.
    std::int16_t endMark = 0;
    std::int16_t protection = kNotProtected;
    // Switching this off does not stop a measuring click from taking a point on an element: the
    // row without snapping clicks 30 above and 30 below a line and still expects both points on
    // it.
    bool snap = true;
};

// Rows fill these fields by position, so their order is part of the table. The fields from beeps
// on have defaults and a row may stop after its prompt; one that sets a later field must write out
// those before it, as the MidOperation rows do with empty braces for the messages and settings.
struct DimensionRow {
    // Also serves as the test's name, so it must be unique in the table and hold nothing but
    // letters, digits and underscores.
    std::string name;
    // One of the CDimensionTool mode constants; it is passed to Choose together with the tool's
    // kind.
    int mode;
    std::vector<Existing> drawing;
    std::vector<Step> steps;
    // The dimensions alone, in world coordinates; their children are not listed. Empty means that
    // the steps must add nothing.
    std::vector<ExpectedElement> added;
    // Compared only when a dimension was added, and in the order of the children: a chain has one
    // text for each gap, so three points give two texts.
    std::vector<std::string> texts;  // the value texts of the last dimension added
    std::string prompt;
    std::size_t beeps = 0;
    std::vector<std::string> messages{};
    Settings settings{};
    // Over brings the checks for a finished dimension, Undo among them. MidOperation stops before
    // these, as clicks are still counted and picked figures may still be marked.
    RowEnd end = RowEnd::Over;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DimensionRow. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const DimensionRow& row, std::ostream* out)
{
    *out << row.name;
}

// Forty chain points 100 apart from x -2000, and a forty-first refused.
std::vector<Step> FortyChainPoints()
{
    std::vector<Step> steps;
    // The condition is <= on purpose: k = 0 to 39 gives the forty points from -2000 to 1900, and k
    // = 40 is the extra click at 2000.
    for (int k = 0; k <= 40; ++k) steps.push_back(ClickStep(-2000.0f + 100.0f * k, 0));
    // Ends the collecting, so the click after it places the line instead of measuring another
    // point.
    steps.push_back(RightClickStep());
    steps.push_back(ClickStep(0, -500));
    return steps;
}
ExpectedElement FortyPointChain()
{
    std::vector<float> xy;
    // Here the condition is < because the refused point at 2000 must not appear. The y is -500,
    // that of the placing click, as the points are stored where they meet the dimension line.
    for (int k = 0; k < 40; ++k) {
        xy.push_back(-2000.0f + 100.0f * k);
        xy.push_back(-500);
    }
    // The reference point keeps the measured y of 0, although the line itself lies at -500.
    return Chain(false, -2000, 0, xy);
}

// The table is built at the first call and lives to the end of the program, so the reference stays
// valid. Its rows copy the code lists, kOverlongBox and kBoxPicks, which must therefore be defined
// above the point where the suite is instantiated: objects of one source file are initialised in
// the order of their definitions.
const std::vector<DimensionRow>& Rows()
{
    // Several rows come in pairs that differ in one thing, such as a refused placing click with
    // and without a good one after it, or a radius clicked inside and outside the circle. When a
    // rule of the tool changes, both rows of the pair need a look. A refused click counts one
    // beep, and that beep stays in the count even when the dimension is placed afterwards.
    static const std::vector<DimensionRow> rows = {
        // --- Distance.
        {"DistanceLeftToRightAbove",
         CDimensionTool::kDistance,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), MoveStep(300, 300), ClickStep(500, 500)},
         {Linear(0, 1000, 0, 0, 0, 0, 500, 1000, 500)},
         {"1000"},
         kDistancePrompt},
        {"DistanceRightToLeftBelowKeepsTextAngleZero",
         CDimensionTool::kDistance,
         {},
         {ClickStep(1000, 0), ClickStep(0, 0), ClickStep(500, -500)},
         {Linear(0, 1000, 0, 1000, 0, 1000, -500, 0, -500)},
         {"1000"},
         kDistancePrompt},
        {"VerticalUpWithPointsRightKeepsItsOrder",
         CDimensionTool::kDistance,
         {},
         {ClickStep(1000, 0), ClickStep(1000, 1000), ClickStep(0, 500)},
         {Linear(0, 1000, 90, 1000, 0, 0, 0, 0, 1000)},
         {"1000"},
         kDistancePrompt},
        {"UpLeftBeyond134DegreesSwapsItsEnds",
         CDimensionTool::kDistance,
         {},
         {ClickStep(1000, 0), ClickStep(0, 1000), ClickStep(0, 0)},
         {Linear(0, 1414.2136f, -45, 0, 1000, -500, 500, 500, -500)},
         {"1414"},
         kDistancePrompt},
        {"TwoDecimalsAndArrowsFromTheBox",
         CDimensionTool::kDistance,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(500, 500)},
         {Linear(0, 1000, 0, 0, 0, 0, 500, 1000, 500, 1120, 33300)},
         {"1000.00"},
         kDistancePrompt,
         0,
         {},
         {.decimals = 2, .endMark = 3}},
        {"DecimalsBeyondFourAreHeldToFour",
         CDimensionTool::kDistance,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(500, 500)},
         {Linear(0, 1000, 0, 0, 0, 0, 500, 1000, 500, 1140)},
         {"1000.0000"},
         kDistancePrompt,
         0,
         {},
         {.decimals = 5}},
        {"TheMeasuringPointIsTheOneFoundOnAnElementWithSnappingOff",
         CDimensionTool::kDistance,
         {UserLine(-1000, 0, 3000, 0)},
         {ClickStep(0, 30), ClickStep(1000, -30), ClickStep(500, 500)},
         {Linear(0, 1000, 0, 0, 0, 0, 500, 1000, 500)},
         {"1000"},
         kDistancePrompt,
         0,
         {},
         {.snap = false}},
        {"APlacingClickOnTheMeasuredLineIsRefusedAndTheDimensionStays",
         CDimensionTool::kDistance,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(2000, 0)},
         {},
         {},
         kLinePositionPrompt,
         1,
         {},
         {},
         RowEnd::MidOperation},
        {"ThenItIsPlacedOnceTheCursorLeavesTheLine",
         CDimensionTool::kDistance,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(2000, 0), ClickStep(500, 500)},
         {Linear(0, 1000, 0, 0, 0, 0, 500, 1000, 500)},
         {"1000"},
         kDistancePrompt,
         1},
        {"AValueTheDrawingCannotStoreIsRefusedWithItsMessage",
         CDimensionTool::kDistance,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(500, 500)},
         {},
         {},
         kDistancePrompt,
         0,
         {kOutsideDrawingAreaMessage},
         {.textSize = std::numeric_limits<float>::infinity()}},
        {"RightClickBeforeAnythingChangesNothing",
         CDimensionTool::kDistance,
         {},
         {RightClickStep()},
         {},
         {},
         "距離寸法の開始位置を指示して下さい。"},
        {"RightClickEndsADistanceUnmade",
         CDimensionTool::kDistance,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), MoveStep(500, 500), RightClickStep()},
         {},
         {},
         kDistancePrompt},
        {"AProtectedDrawingAddsNothing",
         CDimensionTool::kDistance,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(500, 500)},
         {},
         {},
         kDistancePrompt,
         0,
         {kWriteProhibitedMessage},
         {.protection = kWriteProhibited}},

        // --- Chains.
        {"HorizontalChainOutOfOrderIsStoredSorted",
         CDimensionTool::kHorizontalChain,
         {},
         {ClickStep(1000, 0), ClickStep(0, 0), ClickStep(500, 200), RightClickStep(), ClickStep(300, -500)},
         {Chain(false, 0, 0, {0, -500, 500, -500, 1000, -500})},
         {"500", "500"},
         kHorizontalPrompt},
        {"VerticalChainReferenceIsTheLowestPoint",
         CDimensionTool::kVerticalChain,
         {},
         {ClickStep(300, 1000), ClickStep(0, 0), ClickStep(0, 500), RightClickStep(), ClickStep(-500, 300)},
         {Chain(true, 0, 0, {-500, 0, -500, 500, -500, 1000})},
         {"500", "500"},
         kVerticalPrompt},
        {"FortyChainPointsAndTheFortyFirstRefused",
         CDimensionTool::kHorizontalChain,
         {},
         FortyChainPoints(),
         {FortyPointChain()},
         std::vector<std::string>(39, "100"),
         kHorizontalPrompt,
         0,
         {kChainLimitMessage}},
        {"RightClickWithOnePointAbandonsTheChain",
         CDimensionTool::kHorizontalChain,
         {},
         {ClickStep(0, 0), RightClickStep()},
         {},
         {},
         kHorizontalPrompt},
        {"ChainCollectingMidway",
         CDimensionTool::kHorizontalChain,
         {},
         {ClickStep(0, 0), ClickStep(500, 0), MoveStep(800, 100)},
         {},
         {},
         kNextChainPointPrompt,
         0,
         {},
         {},
         RowEnd::MidOperation},
        {"AChainOnOneColumnHasNoHorizontalLineAndStaysPending",
         CDimensionTool::kHorizontalChain,
         {},
         {ClickStep(0, 0), ClickStep(0, 500), RightClickStep(), ClickStep(300, 300)},
         {},
         {},
         "寸法線位置を指定指定してください。",
         1,
         {},
         {},
         RowEnd::MidOperation},

        // --- Perimeter.
        // The text shows no decimals; the leader is as long as the text with
        // the box's decimals would be, and a character more.
        {"PerimeterOfFourOverlongLinesCountsBetweenTheCorners",
         CDimensionTool::kPerimeter,
         kOverlongBox,
         Concat(kBoxPicks, {ClickStep(-1000, 2000)}),
         {AddedDimension(3, kPerimeterCodes,
                         {6000, 200, 0, 1000, 1000, X(1000), Y(0), X(-1000), Y(2000), X(-2600), Y(2000),
                          X(-2500), Y(2000 + 200.0f / 3)})},
         {"6000"},
         kPerimeterPrompt,
         0,
         {},
         {.decimals = 2}},
        {"PerimeterLeaderRunsRightOfTheFirstPick",
         CDimensionTool::kPerimeter,
         kOverlongBox,
         Concat(kBoxPicks, {ClickStep(2500, 2000)}),
         {AddedDimension(3, kPerimeterCodes,
                         {6000, 200, 0, 1000, 1000, X(1000), Y(0), X(2500), Y(2000), X(3500), Y(2000),
                          X(2600), Y(2000 + 200.0f / 3)})},
         {"6000"},
         kPerimeterPrompt},
        {"PerimeterOfACircle",
         CDimensionTool::kPerimeter,
         {UserCircle(0, 0, 1000)},
         {ClickStep(1000, 0), ClickStep(2000, 0)},
         {AddedDimension(3, kPerimeterCodes,
                         {float(2000 * std::numbers::pi), 200, 0, 1000, 1000, X(1000), Y(0), X(2000), Y(0),
                          X(3000), Y(0), X(2100), Y(200.0f / 3)})},
         {"6283"},
         kPerimeterPrompt},

        // --- Radius.
        {"RadiusClickedInsideRunsFromTheCircleToTheCentre",
         CDimensionTool::kRadius,
         {UserCircle(0, 0, 1000)},
         {ClickStep(1000, 0), MoveStep(600, 0), ClickStep(300, 0)},
         {AddedDimension(
             4, kRadiusCodes,
             {1000, 200, 0, 1100, 0, 0, 0, 0, 0, X(1000), Y(-200.0f / 3), X(1000), Y(0), X(0), Y(0)})},
         {"R1000"},
         kRadiusPrompt},
        {"RadiusClickedOutsideRunsFromTheCircleToTheClick",
         CDimensionTool::kRadius,
         {UserCircle(0, 0, 1000)},
         {ClickStep(0, 1000), ClickStep(0, 2000)},
         {AddedDimension(
             4, kRadiusCodes,
             {1000, 200, 90, 1100, 0, 0, 0, 0, 0, X(-200.0f / 3), Y(1000), X(0), Y(1000), X(0), Y(2000)})},
         {"R1000"},
         kRadiusPrompt},
        {"RadiusOutsideAnArcsSpanIsAbandoned",
         CDimensionTool::kRadius,
         {{EK_ARC, {X(0), Y(0), 1000, 0, 90}}},
         {ClickStep(710, 710), ClickStep(-2000, 0)},
         {},
         {},
         kRadiusPrompt,
         1},
        {"RadiusClickOnTheCentreIsIgnored",
         CDimensionTool::kRadius,
         {UserCircle(0, 0, 1000)},
         {ClickStep(1000, 0), ClickStep(0, 0)},
         {},
         {},
         kRadiusLinePrompt,
         1,
         {},
         {},
         RowEnd::MidOperation},
        {"RadiusPickOnNothingBeeps",
         CDimensionTool::kRadius,
         {UserCircle(0, 0, 1000)},
         {ClickStep(3000, 0)},
         {},
         {},
         kRadiusPrompt,
         1},

        // --- Diameter.
        {"DiameterTurnedUpAndPlacedRight",
         CDimensionTool::kDiameter,
         {UserCircle(0, 0, 1000)},
         {ClickStep(1000, 0), MoveStep(300, 1000), ClickStep(0, 1000), MoveStep(1000, 0), ClickStep(1500, 0)},
         {Linear(5, 2000, 90, 0, 1000, 1500, 1000, 1500, -1000)},
         {kDiameterText},
         kDiameterPrompt},
        {"DiameterPlacedWithinTenUnitsLiesOnItWithItsTextTurned",
         CDimensionTool::kDiameter,
         {UserCircle(0, 0, 1000)},
         {ClickStep(1000, 0), ClickStep(-1000, 0), ClickStep(-500, 50)},
         {Linear(5, 2000, 0, -1000, 0, -1000, 0, 1000, 0)},
         {kDiameterText},
         kDiameterPrompt},

        // --- Angle.
        {"AngleBetweenTwoLines",
         CDimensionTool::kAngle,
         {UserLine(0, 0, 2000, 0), UserLine(0, 0, 0, 2000)},
         {ClickStep(1000, 0), ClickStep(0, 1000), MoveStep(300, 300), ClickStep(500, 500)},
         {Angle(6, 90, 707.10678f, 0, 90, 500, 500)},
         {kNinetyDegrees},
         kAngleRestartPrompt},
        {"TheOtherSideOfTheVertexGivesTheComplement",
         CDimensionTool::kAngle,
         {UserLine(0, 0, 2000, 0), UserLine(0, 0, 0, 2000)},
         {ClickStep(1000, 0), ClickStep(0, 1000), ClickStep(-500, -500)},
         {Angle(6, 270, 707.10678f, 90, 0, -500, -500)},
         {kTwoSeventyDegrees},
         kAngleRestartPrompt},
        // Left of and below the world origin (the clicked point lands on the
        // world point 10 up and right of it, where the conversion to whole
        // logical units rounds these coordinates).
        {"AVertexAtNegativeWorldCoordinatesIsTaken",
         CDimensionTool::kAngle,
         {UserLine(-162000, -70000, -160000, -70000), UserLine(-162000, -70000, -162000, -68000)},
         {ClickStep(-161000, -70000), ClickStep(-162000, -69000), ClickStep(-161500, -69500)},
         {AddedDimension(6, kAngleCodes,
                         {90, 200, 0, 1100, 0, 0, 0, 100, 100, X(-162000), Y(-70000), 721.24892f, 0, 90,
                          X(-161490), Y(-69490)})},
         {kNinetyDegrees},
         kAngleRestartPrompt,
         0,
         {},
         {.centreX = -161000, .centreY = -69000}},
        {"AnArcAloneGivesSubkindSeven",
         CDimensionTool::kAngle,
         {{EK_ARC, {X(0), Y(0), 1000, 0, 90}}},
         {ClickStep(710, 710), ClickStep(300, 400)},
         {Angle(7, 90, 500, 0, 90, 300, 400)},
         {kNinetyDegrees},
         kAngleRestartPrompt},
        {"TheSameLineTwiceAndParallelLinesAreRefused",
         CDimensionTool::kAngle,
         {UserLine(0, 0, 2000, 0), UserLine(0, 500, 2000, 500)},
         {ClickStep(1000, 0), ClickStep(1200, 0), ClickStep(1000, 500)},
         {},
         {},
         "次の図形要素を選ん下さい。",
         2,
         {},
         {},
         RowEnd::MidOperation},

        // --- Area.
        {"AreaOfAPolygonAtItsCentroid",
         CDimensionTool::kArea,
         {UserPolygon({0, 0, 2000, 0, 2000, 1000, 0, 1000})},
         {ClickStep(1000, 0)},
         {Area(2e6f, 1000, 500)},
         {"2000000"},
         kAreaPrompt},
        {"AreaOfACircleAtItsCentre",
         CDimensionTool::kArea,
         {UserCircle(0, 0, 1000)},
         {ClickStep(1000, 0)},
         {Area(float(std::numbers::pi * 1e6), 0, 0)},
         {"3141593"},
         kAreaPrompt},
        {"AreaOfFourOverlongLines",
         CDimensionTool::kArea,
         kOverlongBox,
         kBoxPicks,
         {Area(2e6f, 1000, 500)},
         {"2000000"},
         kAreaPrompt},
        {"ARoomOf12By10MetresIsAdded",
         CDimensionTool::kArea,
         {UserPolygon({0, 0, 12000, 0, 12000, 10000, 0, 10000})},
         {ClickStep(6000, 0)},
         {Area(1.2e8f, 6000, 5000)},
         {"120000000"},
         kAreaPrompt,
         0,
         {},
         {.pixelsPerMm = 0.02f}},
        {"APolygonOfTwentyFourCornersIsMeasuredWhole",
         CDimensionTool::kArea,
         {UserPolygon({0,    0,    200,  0,    400,  0,    600,  0,    800,  0,    1000, 0,
                       1200, 0,    1400, 0,    1600, 0,    1800, 0,    2000, 0,    2200, 0,
                       2400, 0,    2400, 1000, 2200, 1000, 2000, 1000, 1800, 1000, 1400, 1000,
                       1000, 1000, 800,  1000, 600,  1000, 400,  1000, 200,  1000, 0,    1000})},
         {ClickStep(1000, 0)},
         {Area(2.4e6f, 1200, 500)},
         {"2400000"},
         kAreaPrompt},
        {"AnAreaThatEnclosesNothingIsRefused",
         CDimensionTool::kArea,
         {UserPolygon({0, 0, 1000, 0, 2000, 0})},
         {ClickStep(1000, 0)},
         {},
         {},
         kAreaPrompt,
         1},
        {"AreaBoundaryMidway",
         CDimensionTool::kArea,
         kOverlongBox,
         {ClickStep(1000, 0), ClickStep(2000, 500), ClickStep(3000, 2000)},
         {},
         {},
         kNextFigurePrompt,
         1,
         {},
         {},
         RowEnd::MidOperation},
        {"UndoInMidBoundaryPutsTheFiguresBack",
         CDimensionTool::kArea,
         kOverlongBox,
         {ClickStep(1000, 0), ClickStep(2000, 500), UndoStep()},
         {},
         {},
         kAreaPrompt},
    };
    return rows;
}

// WithParamInterface gives the row to a fixture that already has a base of its own; GetParam comes
// from it.
class DimensionToolModes : public DimensionToolFixture, public ::testing::WithParamInterface<DimensionRow> {
protected:
    // The dimension and its children.
    std::vector<EntityRecord*> WithChildren(EntityRecord* dimension) const
    {
        // The dimension comes first and then its direct children in drawing order; a child of a
        // child would not be found.
        std::vector<EntityRecord*> family = {dimension};
        for (EntityRecord* e : Elements())
            if (e->parent == dimension) family.push_back(e);
        return family;
    }
};

TEST_P(DimensionToolModes, Row)
{
    const DimensionRow& row = GetParam();
    // The view is set up before anything is played, because steps are given in user points and the
    // scale and centre decide which pixel each one falls on.
    Show(row.settings.pixelsPerMm, row.settings.centreX, row.settings.centreY);
    Draw(row.drawing);
    // Closes the figures off as an operation of their own. Otherwise the Undo checked at the end
    // could take back the drawing together with the dimension.
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    // Set once the drawing is in and committed, so that it bears on the tool's work and not on the
    // setting up.
    Doc().m_protection = row.settings.protection;
    g_dimDecimals = row.settings.decimals;
    g_dimTextSize = row.settings.textSize;
    g_endMarkKind = row.settings.endMark;
    SetSnap(row.settings.snap);
    Choose(kDimensionToolKind, row.mode);
    // Must follow Draw: Added() reports what has come since this mark, and the figures to be
    // measured would otherwise count as added.
    MarkDrawing();
    // Cleared right before the steps, so that what it holds afterwards comes from them and not
    // from choosing the tool.
    g_operationFinished = 0;
    Play(row.steps);

    // MidOperation is passed for every row, whatever row.end says. The checks for a finished
    // dimension are made below instead, where the Undo check is handed the children along with the
    // dimension.
    ExpectRowEnd(row.added, row.prompt, row.beeps, row.messages, RowEnd::MidOperation);
    const std::vector<EntityRecord*> added = Added();
    // Rows that add nothing are common here, and back() on an empty vector is undefined.
    if (!added.empty()) {
        EXPECT_EQ(ValueTexts(*added.back()), row.texts);
    }
    if (row.end == RowEnd::MidOperation) return;
    // No click may be left over, or the next click would be taken as a later step of a dimension
    // that has ended.
    EXPECT_EQ(g_clickCount, 0);
    // Figures picked for a boundary, a radius or an angle are marked through their state, and 0 is
    // the normal one. This holds for abandoned and undone dimensions as well as for finished ones.
    for (const EntityRecord* e : Elements()) EXPECT_EQ(e->state, 0) << "kind " << e->kind;
    // Only the last dimension is taken back and brought again, so a row that adds several would
    // have just that one checked.
    if (!added.empty()) ExpectUndoTakesBack(WithChildren(added.back()));
    // The cursor leaves the last clicked point first, since a marker shown for the cursor's own
    // place there would otherwise count as feedback left by the dimension.
    MoveAway();
    ExpectNoFeedbackLeft();
}

// Names each test after its row instead of its index, so a failure reads
// Table/DimensionToolModes.Row/PerimeterOfACircle and rows can be added or moved without renaming
// the others.
INSTANTIATE_TEST_SUITE_P(Table, DimensionToolModes, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
