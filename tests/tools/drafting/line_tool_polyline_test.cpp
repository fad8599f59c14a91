// The line tool's chains as the user works them through the view: polylines
// (mode 5), horizontal/vertical chains (mode 6) and lines with width (mode
// 7, along either): the lines of each click, the corners where the offset
// lines of consecutive segments meet, the ends of a chain, refusals, Undo,
// and what the tool shows meanwhile.
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "tools/drafting/line_tool.h"
#include "tools/framework/feedback_geometry.h"
#include "view/picking/entity_picking.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kPenColour = 0x00225577;
constexpr std::int16_t kPenCode = 14;  // pen 4 in line style 1

constexpr char kEndPrompt[] = "終端を指示して下さい。[マウス右クリック/中止]";
constexpr char kPolylinePrompt[] = "折れ線を作図します。始端を指示して下さい。";
constexpr char kOrthoEndedPrompt[] = "水平垂直連続線を作図します。開始位置を指示して下さい。";
constexpr char kWidePrompt[] = "幅付き線を作図します。";
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";

constexpr int kPolylineMode = 5;
constexpr int kOrthoMode = 6;
constexpr int kWideMode = 7;

// A line the tool adds between two user points.
ExpectedElement Between(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {X(x1), Y(y1), X(x2), Y(y2)}, {10, 20, 11, 22}, kPenCode, kPenColour};
}

struct Settings {
    std::int16_t protection = kNotProtected;
    std::int16_t wideMode = 0;  // 0 polyline input, 1 horizontal/vertical
    std::int16_t centre = 0;
    float leftGap = 100.0f;
    float rightGap = 100.0f;
};

void Apply(const Settings& s, CQuendol2Doc& document)
{
    document.m_protection = s.protection;
    g_wideLineMode = s.wideMode;
    g_wideLineCentre = s.centre;
    g_wideLineLeftGap = s.leftGap;
    g_wideLineRightGap = s.rightGap;
}

struct ChainRow {
    std::string name;
    int mode;
    Settings settings;
    std::vector<Step> steps;
    // In list order, with the values they have after the steps.
    std::vector<ExpectedElement> added;
    std::string prompt;
    std::vector<std::string> messages = {};
    // How many of the last lines the last click added: one Undo takes them.
    std::size_t lastClickLines = 0;
    // The steps leave the chain open, with its feedback on screen.
    bool open = false;
    // A line in the drawing before the steps, in user points.
    std::vector<float> existingLine = {};
};

void PrintTo(const ChainRow& row, std::ostream* out)
{
    *out << row.name;
}

// The corner of the example: (0, 0), (1000, 0), (1000, 1000) with gaps of
// 100 on both sides, as the offset lines stand after the second segment.
const std::vector<ExpectedElement> kCornerLines = {Between(0, 100, 900, 100), Between(0, -100, 1100, -100),
                                                   Between(900, 100, 900, 1000),
                                                   Between(1100, -100, 1100, 1000)};

const std::vector<ChainRow>& Rows()
{
    static const std::vector<ChainRow> rows = {
        // --- Mode 5, polylines.
        {"PolylineEndedByARightClick",
         kPolylineMode,
         {},
         {ClickStep(0, 0), MoveStep(500, 200), ClickStep(1000, 0), ClickStep(1000, 1000), RightClickStep()},
         {Between(0, 0, 1000, 0), Between(1000, 0, 1000, 1000)},
         kPolylinePrompt,
         {},
         1},
        {"PolylineEndedByADoubleClick",
         kPolylineMode,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), DoubleClickStep(1000, 1000)},
         {Between(0, 0, 1000, 0), Between(1000, 0, 1000, 1000)},
         kPolylinePrompt,
         {},
         1},
        {"AClickOnTheLastPointIsIgnored",
         kPolylineMode,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(1000, 0), ClickStep(1000, 1000), RightClickStep()},
         {Between(0, 0, 1000, 0), Between(1000, 0, 1000, 1000)},
         kPolylinePrompt,
         {},
         1},
        {"APolylineSnapsToTheMarkedEnd",
         kPolylineMode,
         {},
         {ClickStep(0, 0), ClickStep(-1970, -970), RightClickStep()},
         {Between(0, 0, -2000, -1000)},
         kPolylinePrompt,
         {},
         1,
         false,
         {-2000, -1000, -2000, -2000}},
        {"AChainWaitsForItsNextPoint",
         kPolylineMode,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), MoveStep(1200, 700)},
         {Between(0, 0, 1000, 0)},
         kEndPrompt,
         {},
         1,
         true},
        {"ProtectedPolylineAddsNothing",
         kPolylineMode,
         {.protection = kWriteProhibited},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(1000, 1000), RightClickStep()},
         {},
         kPolylinePrompt,
         {kWriteProhibitedMessage, kWriteProhibitedMessage}},

        // --- Mode 6, horizontal and vertical in turn.
        {"TheFirstSegmentFollowsTheCursorAcrossThenTheChainTurns",
         kOrthoMode,
         {},
         {ClickStep(0, 0), MoveStep(600, 100), ClickStep(1000, 300), MoveStep(1700, 900),
          ClickStep(1600, 800), ClickStep(2500, 1000), RightClickStep()},
         {Between(0, 0, 1000, 0), Between(1000, 0, 1000, 800), Between(1000, 800, 2500, 800)},
         kOrthoEndedPrompt,
         {},
         1},
        {"TheFirstSegmentFollowsTheCursorUp",
         kOrthoMode,
         {},
         {ClickStep(0, 0), MoveStep(200, 500), ClickStep(300, 1000), ClickStep(800, 1600),
          DoubleClickStep(1000, 2000)},
         {Between(0, 0, 0, 1000), Between(0, 1000, 800, 1000), Between(800, 1000, 800, 2000)},
         kOrthoEndedPrompt,
         {},
         1},
        {"ALevelClickWhileTheVerticalIsForcedIsIgnored",
         kOrthoMode,
         {},
         {ClickStep(0, 0), ClickStep(1000, 300), ClickStep(1500, 0), ClickStep(1500, 700), RightClickStep()},
         {Between(0, 0, 1000, 0), Between(1000, 0, 1000, 700)},
         kOrthoEndedPrompt,
         {},
         1},
        {"ProtectedChainAddsNothing",
         kOrthoMode,
         {.protection = kWriteProhibited},
         {ClickStep(0, 0), ClickStep(1000, 300), ClickStep(1500, 700), RightClickStep()},
         {},
         kOrthoEndedPrompt,
         {kWriteProhibitedMessage, kWriteProhibitedMessage}},

        // --- Mode 7, lines with width.
        {"OffsetLinesMeetAtTheCorner",
         kWideMode,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(1000, 1000), RightClickStep()},
         kCornerLines,
         kWidePrompt,
         {},
         2},
        {"HorizontalVerticalInputWithTheCentreLine",
         kWideMode,
         {.wideMode = 1, .centre = 1},
         {ClickStep(0, 0), ClickStep(1000, 300), ClickStep(1100, 1000), RightClickStep()},
         {Between(0, 0, 1000, 0), kCornerLines[0], kCornerLines[1], Between(1000, 0, 1000, 1000),
          kCornerLines[2], kCornerLines[3]},
         kWidePrompt,
         {},
         3},
        {"ALeftGapBelowTheLimitDrawsTheRightLinesOnly",
         kWideMode,
         {.leftGap = 0.04f},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(1000, 1000), RightClickStep()},
         {kCornerLines[1], kCornerLines[3]},
         kWidePrompt,
         {},
         1},
        // The offset lines of the two segments are parallel: the new ones
        // start at the feet of the turning point, the earlier ones stay.
        {"AChainTurningBackAlongItself",
         kWideMode,
         {.leftGap = 300.0f, .rightGap = 300.0f},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(300, 0), RightClickStep()},
         {Between(0, 300, 1000, 300), Between(0, -300, 1000, -300), Between(1000, -300, 300, -300),
          Between(1000, 300, 300, 300)},
         kWidePrompt,
         {},
         2},
        {"TheNextChainMeetsNoLineOfTheOneBefore",
         kWideMode,
         {},
         {ClickStep(0, 0), ClickStep(1000, 0), RightClickStep(), ClickStep(1000, 1000),
          DoubleClickStep(2000, 1000)},
         {Between(0, 100, 1000, 100), Between(0, -100, 1000, -100), Between(1000, 1100, 2000, 1100),
          Between(1000, 900, 2000, 900)},
         kWidePrompt,
         {},
         2},
        {"ProtectedLineWithWidthAddsNothing",
         kWideMode,
         {.protection = kWriteProhibited, .centre = 1},
         {ClickStep(0, 0), ClickStep(1000, 0), RightClickStep()},
         {},
         kWidePrompt,
         {kWriteProhibitedMessage, kWriteProhibitedMessage, kWriteProhibitedMessage}},
        // A left side past the drawing area is refused at every segment;
        // nothing else of the drawing moves for it.
        {"ALeftLinePastTheDrawingAreaIsRefused",
         kWideMode,
         {.centre = 1, .leftGap = 1.0e8f},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(1000, 1000), RightClickStep()},
         {Between(0, 0, 1000, 0), kCornerLines[1], Between(1000, 0, 1000, 1000), kCornerLines[3]},
         kWidePrompt,
         {kOutsideDrawingAreaMessage, kOutsideDrawingAreaMessage},
         2},
        // Both sides of each segment are refused: one message a click.
        {"LinesPastTheDrawingAreaOnBothSidesAreToldOnceAClick",
         kWideMode,
         {.leftGap = 1.0e8f, .rightGap = 1.0e8f},
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(1000, 1000), RightClickStep()},
         {},
         kWidePrompt,
         {kOutsideDrawingAreaMessage, kOutsideDrawingAreaMessage}},
    };
    return rows;
}

class PolylineTest : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        ChoosePen(4, 1);
        GeneralToolPicking::TakePenColour(kPenColour);
    }
    CLineTool& Tool() { return Current<CLineTool>(); }
};

class ChainTest : public PolylineTest, public ::testing::WithParamInterface<ChainRow> {};

TEST_P(ChainTest, AddsWhatTheRowSays)
{
    const ChainRow& row = GetParam();
    if (!row.existingLine.empty()) {
        const std::vector<float>& l = row.existingLine;
        AddElement(EK_LINE, {X(l[0]), Y(l[1]), X(l[2]), Y(l[3])});
    }
    Apply(row.settings, Doc());
    Choose(1, row.mode);
    MarkDrawing();

    Play(row.steps);
    const std::vector<EntityRecord*> added = Added();
    ExpectElements(added, row.added);
    EXPECT_EQ(LastPrompt(), row.prompt);
    EXPECT_EQ(Beeps(), 0u);
    EXPECT_EQ(Messages(), row.messages);
    if (!row.existingLine.empty()) {
        EXPECT_EQ(Elements().size(), added.size() + 2);  // the module record too
    }
    if (row.open) return;
    EXPECT_EQ(g_clickCount, 0);
    MoveAway();
    ExpectNoFeedbackLeft();
    if (row.lastClickLines > 0)
        ExpectUndoTakesBack({added.end() - std::ptrdiff_t(row.lastClickLines), added.end()});
}

INSTANTIATE_TEST_SUITE_P(Modes5To7, ChainTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<ChainRow>& info) { return info.param.name; });

// A side whose line was refused holds no line: the next segment's line there
// starts afresh at the foot of its first point, and no line of the drawing
// (the last one in the list least of all) has its end moved for it.
class RefusedSideTest : public PolylineTest {
protected:
    // The first segment of (0, 0), (1000, 0), (1000, 1000) drawn in `first`,
    // the second with both gaps of 100 in a drawing open to changes.
    void Draw(const Settings& first)
    {
        Apply(first, Doc());
        Choose(1, kWideMode);
        MarkDrawing();
        Play({ClickStep(0, 0), ClickStep(1000, 0)});
        Apply({.centre = 1}, Doc());
        Play({ClickStep(1000, 1000), RightClickStep()});
    }
};

TEST_F(RefusedSideTest, AProtectedSegmentLeavesNoLineToMeet)
{
    Draw({.protection = kWriteProhibited, .centre = 1});
    ExpectElements(Added(),
                   {Between(1000, 0, 1000, 1000), Between(900, 0, 900, 1000), Between(1100, 0, 1100, 1000)});
    EXPECT_EQ(Messages(), std::vector<std::string>(3, kWriteProhibitedMessage));
    MoveAway();
    ExpectNoFeedbackLeft();
}

TEST_F(RefusedSideTest, ALinePastTheDrawingAreaLeavesNoLineToMeet)
{
    Draw({.centre = 1, .leftGap = 1.0e8f});
    ExpectElements(Added(),
                   {Between(0, 0, 1000, 0), Between(0, -100, 1100, -100), Between(1000, 0, 1000, 1000),
                    Between(900, 0, 900, 1000), Between(1100, -100, 1100, 1000)});
    EXPECT_EQ(Messages(), std::vector<std::string>{kOutsideDrawingAreaMessage});
    MoveAway();
    ExpectNoFeedbackLeft();
}

// One Undo takes back the lines of the last click; the corner it made stays
// where it moved the earlier lines' ends. The Undo ends the chain.
TEST_F(PolylineTest, AnUndoTakesBackTheClicksLinesAndLeavesTheCornersMoved)
{
    Apply({.centre = 1}, Doc());
    Choose(1, kWideMode);
    MarkDrawing();
    Play(
        {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(1000, 1000), ClickStep(0, 1000), MoveStep(300, 600)});
    ASSERT_EQ(Added().size(), 9u);
    Play({UndoStep()});
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kWidePrompt);
    ExpectElements(Added(), {Between(0, 0, 1000, 0), Between(0, 100, 900, 100), Between(0, -100, 1100, -100),
                             Between(1000, 0, 1000, 1000), Between(900, 100, 900, 900),
                             Between(1100, -100, 1100, 1100)});
    ExpectNoFeedbackLeft();
    Play({UndoStep()});
    ExpectElements(
        Added(), {Between(0, 0, 1000, 0), Between(0, 100, 900, 100), Between(0, -100, 1100, -100),
                  Between(1000, 0, 1000, 1000), Between(900, 100, 900, 900), Between(1100, -100, 1100, 1100),
                  Between(1000, 1000, 0, 1000), Between(900, 900, 0, 900), Between(1100, 1100, 0, 1100)});
}

// The chain holds its offset lines by handles: lines that leave the drawing
// while it goes on (here taken back behind the tool's back, and freed) are
// never read or moved; their sides start afresh.
TEST_F(PolylineTest, OffsetLinesThatLeftTheDrawingAreNotRead)
{
    Choose(1, kWideMode);
    MarkDrawing();
    Play({ClickStep(0, 0), ClickStep(1000, 0), ClickStep(1000, 1000)});
    ASSERT_EQ(Added().size(), 4u);
    Doc().m_entities.Undo(services_);
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    ASSERT_EQ(g_clickCount, 1);
    Play({ClickStep(0, 1000), RightClickStep()});
    ExpectElements(Added(), {kCornerLines[0], kCornerLines[1], Between(1000, 900, 0, 900),
                             Between(1000, 1100, 0, 1100)});
}

// The band the user sees before a click is the segment the click adds: for
// the free chain, the horizontal/vertical chain, and the line with width
// along either (its centre line).
struct BandCase {
    std::string name;
    int mode;
    std::int16_t wideMode;
    RubberLine band;
};

class BandTest : public PolylineTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandTest, TheLastRubberLineIsTheSegmentAdded)
{
    const BandCase& c = GetParam();
    Apply({.wideMode = c.wideMode, .centre = 1}, Doc());
    Choose(1, c.mode);
    Play({ClickStep(-1000, -500)});
    for (const std::vector<Step>& cursors :
         std::vector<std::vector<Step>>{{MoveStep(300, 200), MoveStep(900, 610), MoveStep(1230, 740)},
                                        {MoveStep(1500, 1000), MoveStep(1870, 1490), MoveStep(1880, 1510)}}) {
        MarkDrawing();
        Play(cursors);
        ASSERT_EQ(g_rubberBandShown, 1);
        const CLineTool& tool = Tool();
        const IntPoint anchor = tool.m_anchor;
        const IntPoint end = c.band == RubberLine::Ortho
                                 ? OrthoRubberEnd(anchor, tool.m_current, tool.m_orthoMode).end
                                 : tool.m_current;
        // The band is on screen in the rubber colour.
        const IntPoint device = View().LogicalToDevice({(anchor.x + end.x) / 2, (anchor.y + end.y) / 2});
        EXPECT_EQ(View().BackBuffer().pixel(device.x, device.y), Pixel(View().m_feedbackColour));
        const Step& last = cursors.back();
        Play({ClickStep(last.x, last.y)});
        ASSERT_FALSE(Added().empty());
        const EntityRecord& segment = *Added().front();
        for (const auto& [got, expected] :
             {std::pair{View().WorldToLogical(segment.values[0], segment.values[1]), anchor},
              {View().WorldToLogical(segment.values[2], segment.values[3]), end}}) {
            EXPECT_LE(std::abs(got.x - expected.x), 1) << got.x << " for " << expected.x;
            EXPECT_LE(std::abs(got.y - expected.y), 1) << got.y << " for " << expected.y;
        }
    }
    Play({RightClickStep()});
    MoveAway();
    ExpectNoFeedbackLeft();
}

INSTANTIATE_TEST_SUITE_P(
    Modes5To7, BandTest,
    ::testing::Values(BandCase{"Polyline", kPolylineMode, 0, RubberLine::Straight},
                      BandCase{"HorizontalVertical", kOrthoMode, 0, RubberLine::Ortho},
                      BandCase{"WidthAlongAPolyline", kWideMode, 0, RubberLine::Straight},
                      BandCase{"WidthHorizontalVertical", kWideMode, 1, RubberLine::Ortho}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.name; });

// A moved corner is where the drawing finds the line: its snap points and
// its pick follow the end to its new place. Nothing is found where it ended
// before, not even where the next centre line crossed it there.
TEST_F(PolylineTest, AMovedEndIsWhereSnapAndPickFindTheLine)
{
    Apply({.centre = 1, .leftGap = 500.0f, .rightGap = 500.0f}, Doc());
    Choose(1, kWideMode);
    MarkDrawing();
    Play({ClickStep(-2000, -1000), ClickStep(2000, -1000), ClickStep(2000, 1000), RightClickStep()});
    const std::vector<EntityRecord*> added = Added();
    ASSERT_EQ(added.size(), 6u);
    EntityRecord* cut = added[1];       // the left line, cut back to x 1500
    EntityRecord* extended = added[2];  // the right line, extended to x 2500
    ExpectElements({cut, extended}, {Between(-2000, -500, 1500, -500), Between(-2000, -1500, 2500, -1500)});

    const auto ownersNear = [&](float x, float y) {
        std::vector<const EntityRecord*> owners;
        for (const SnapPoint* s = Doc().m_snapPoints.first(); s; s = s->next)
            if (s->owner && std::abs(s->x - X(x)) < 1.0f && std::abs(s->y - Y(y)) < 1.0f)
                owners.push_back(s->owner);
        return owners;
    };
    const auto owns = [](const std::vector<const EntityRecord*>& owners, const EntityRecord* e) {
        return std::find(owners.begin(), owners.end(), e) != owners.end();
    };
    EXPECT_TRUE(ownersNear(2000, -500).empty()) << "where the cut line ended";
    EXPECT_TRUE(ownersNear(2000, -1500).empty()) << "where the extended line ended";
    EXPECT_TRUE(owns(ownersNear(1500, -500), cut));
    EXPECT_TRUE(owns(ownersNear(2500, -1500), extended));
    // The middle snap points moved with the ends.
    EXPECT_TRUE(owns(ownersNear(-250, -500), cut));
    EXPECT_TRUE(owns(ownersNear(250, -1500), extended));

    float wx = 0.0f, wy = 0.0f;
    const IntPoint onExtension = View().WorldToLogical(X(2250), Y(-1500));
    EXPECT_EQ(View().PickEntity(kPickAnyKind, onExtension.x, onExtension.y, wx, wy), extended);
    const IntPoint pastCut = View().WorldToLogical(X(1750), Y(-500));
    EXPECT_EQ(View().PickEntity(kPickAnyKind, pastCut.x, pastCut.y, wx, wy), nullptr);
    ExpectNoFeedbackLeft();
}

// A tool command in the middle of a chain ends it as the right click does.
TEST_F(PolylineTest, AToolCommandInTheMiddleOfAChainWipesItsFeedback)
{
    for (const int mode : {kPolylineMode, kOrthoMode, kWideMode}) {
        SCOPED_TRACE(mode);
        Choose(1, mode);
        Play({ClickStep(0, 0), ClickStep(1000, 0), MoveStep(1300, 600), MoveStep(1400, 600)});
        Run(kCmdToolSelect);
        EXPECT_EQ(g_clickCount, 0);
        ExpectNoFeedbackLeft();
    }
}

}  // namespace
