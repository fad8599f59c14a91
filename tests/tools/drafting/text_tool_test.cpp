// The text tool as the user works it through the view: plain texts and
// leader texts typed into the in-place box and added by Enter, one table row
// each (the drawing there is, the settings of the boxes, the steps and the
// text typed, what comes of them); then the edit of a free text and its
// undo, the texts that belong to a room or a dimension, the box's place, the
// leader's feedback, and how an operation ends.
#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "platform/cp932.h"
#include "tools/drafting/text_tool.h"
#include "view/window/in_place_text_box.h"

#include <QStyle>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Drives the text tool with simulated clicks, moves, keys and typed text, then compares the stored
// records and the view's state with what is expected. Each table row becomes one TextRowTest: its
// settings go into the document and the g_ globals, the tool is chosen, the drawing is marked, the
// steps are played, and what was added since the mark is checked. The other tests share the same
// fixture and look at states between the steps. The globals are shared with the tool, so a setting
// must be in place before the click that reads it, and the mark must come before the steps whose
// additions are counted.
constexpr COLORREF kPenColour = 0x00336699;
constexpr std::int16_t kPenCode = 23;  // pen 3 in line style 2

constexpr char kPlainPrompt[] = "文字列を作図します。作図位置を指示して下さい。";
constexpr char kLeaderPrompt[] = "指示線付き文字列を作図します。作図位置を指示して下さい。";
constexpr char kLeaderEndPrompt[] = "指示線の終端を指示して下さい。";
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";
constexpr char kPasswordMessage[] = "この図面は、パスワードによって保護されています。";
constexpr char kEmojiMessage[] =
    "図面で扱えない文字「😀」が含まれています。この文字を除いてから、Enterキーを押して下さい。";

// One code for each value of a plain text, in the same order: x, y, the size twice, the angle. The
// two leader lists go on with the leader's points.
const std::vector<std::int16_t> kPlainCodes = {10, 20, 30, 40, 50};
const std::vector<std::int16_t> kStraightLeaderCodes = {10, 20, 30, 40, 50, 60, 61, 70, 71};
// The last two codes are for the third leader point, the far end of a tail or an underline.
const std::vector<std::int16_t> kBentLeaderCodes = {10, 20, 30, 40, 50, 60, 61, 70, 71, 80, 81};

// Gives an empty string when times is zero or less.
std::string Repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// A step of the fixture, or a text typed into the box.
struct Act {
    // Implicit, so that a braced list can mix ClickStep(...) and Type(...) and still become a
    // vector of Act.
    Act(Step s) : step(s) {}  // NOLINT: rows list steps and texts alike
    // Tells the two sorts of act apart: with a value it is a step, and without one the typed text
    // counts, even if that is empty.
    std::optional<Step> step;
    std::string typed;  // UTF-8
};
Act Type(std::string text)
{
    // Act can only be built from a Step, so a blank one goes in and is taken out again. Without
    // the reset, Play would play the blank step and never type the text.
    Act act(Step{});
    act.step.reset();
    act.typed = std::move(text);
    return act;
}

struct AddedText {
    ExpectedElement element;
    // Held apart from the element because ExpectElements is given only the element; the row test
    // compares the text on its own.
    std::string text;  // UTF-8
};
// A plain text at a user point.
AddedText Plain(float x, float y, std::string text, float size = 910.0f, float angle = 0.0f,
                std::int16_t style = 0)
{
    // The size stands twice, as height and width, and the style goes into the last field, where a
    // leader text has its subkind.
    return {{EK_TEXT, {X(x), Y(y), size, size, angle}, kPlainCodes, kPenCode, kPenColour, 0, 0, style},
            std::move(text)};
}
// A leader text of size 200: the text's user point, then the leader's.
AddedText Leader(std::int16_t subkind, std::vector<float> points, std::string text)
{
    // The first pair of points is where the text stands, not where the user clicked. The five
    // values of a plain text come first, then the leader's points from index 5 on.
    std::vector<float> values = {X(points[0]), Y(points[1]), 200.0f, 200.0f, 0.0f};
    for (std::size_t i = 2; i + 1 < points.size(); i += 2) {
        values.push_back(X(points[i]));
        values.push_back(Y(points[i + 1]));
    }
    // Two leader points make 5 + 4 = 9 values, a straight leader; three make 5 + 6 = 11, one with
    // a tail or an underline. Other counts have no code list here, so points must hold 6 or 8
    // numbers.
    const std::vector<std::int16_t>& codes = values.size() == 9 ? kStraightLeaderCodes : kBentLeaderCodes;
    return {{EK_LEADER_TEXT, values, codes, kPenCode, kPenColour, 0, 0, subkind}, std::move(text)};
}

// What a row sets before its steps. The rows name the fields with designated initialisers, which
// C++ accepts only in the order of declaration, so moving a field can stop rows from compiling.
struct Settings {
    bool snap = true;
    std::int16_t protection = kNotProtected;
    // Used for both height and width. At zero or below a click beeps and opens no box; the leader
    // row with -5 expects two beeps, one for each of its clicks.
    float size = 910.0f;
    float angle = 0.0f;
    std::int16_t style = 0;
    std::int16_t leaderStyle = 0;
    std::int16_t endMark = 0;
};

// The rows fill these fields by position and leave off the tail they don't need, so a new field
// belongs at the end, with a default.
struct TextRow {
    std::string name;
    int mode;
    std::vector<float> line;  // a line in the drawing before the steps (user points), if any
    Settings settings;
    std::vector<Act> steps;
    std::vector<AddedText> added;
    std::string prompt;
    std::size_t beeps = 0;
    std::vector<std::string> messages;
    // The box is left open with this text (UTF-8).
    std::optional<std::string> openWith = std::nullopt;
};

// GoogleTest calls this to show a row in its messages; without it the row would be printed as raw
// bytes.
void PrintTo(const TextRow& row, std::ostream* out)
{
    *out << row.name;
}

// The subkind a leader row expects is shape * 10 + end mark: Leaders(1) gives 13, Leaders(1, 0)
// gives 10 and Leaders(2, 2) gives 22.
Settings Leaders(std::int16_t shape, std::int16_t endMark = 3)
{
    return {.size = 200.0f, .leaderStyle = shape, .endMark = endMark};
}

const std::vector<TextRow>& Rows()
{
    // A text is cut to 126 bytes, and each of these characters takes two in CP932. 64 of them are
    // 128 bytes, so 63 stay. "A" and 63 of them are 127 bytes; a cut at 126 would halve the last
    // one, so "A" and 62 stay, 125 bytes.
    const std::string sixtyFourA = Repeated("あ", 64);
    // At size 200 each byte of text counts 100 in width. The underline of "AB" to the right runs
    // from 1000 to 1000 + 2 * 100 + 100 = 1300, and that of the cut text to 1000 + 127 * 100,
    // which is 126 bytes and the same extra 100. To the right, the text of a bare or tailed leader
    // starts 100 beyond the leader's last point and 100 below it: (1000, 500) gives (1100, 400),
    // and a tail ending at 1200 gives 1300. With an underline the text stands 100 above the line
    // instead.
    static const std::vector<TextRow> rows = {
        // --- Mode 0, plain texts.
        {"ABCAtAPoint",
         0,
         {},
         {},
         {ClickStep(5000, 3000), Type("ABC"), EnterStep()},
         {Plain(5000, 3000, "ABC")},
         kPlainPrompt},
        {"TheBoxesSizeAngleAndStyle",
         0,
         {},
         {.size = 250.0f, .angle = 30.0f, .style = 2},
         {ClickStep(1000, 500), Type("和室"), EnterStep()},
         {Plain(1000, 500, "和室", 250.0f, 30.0f, 2)},
         kPlainPrompt},
        {"TheMarkersSnapPoint",
         0,
         {-2000, -500, -1000, -500},
         {},
         {ClickStep(-1970, -470), Type("端"), EnterStep()},
         {Plain(-2000, -500, "端")},
         kPlainPrompt},
        {"SnappingOffStillTakesThePointOnAPickedLine",
         0,
         {0, 0, 2000, 0},
         {.snap = false},
         {ClickStep(1000, 30), Type("線上"), EnterStep()},
         {Plain(1000, 0, "線上")},
         kPlainPrompt},
        {"AnotherClickMovesTheBoxAndDropsWhatWasTyped",
         0,
         {},
         {},
         {ClickStep(0, 0), Type("X"), ClickStep(3000, 2000), Type("Y"), EnterStep()},
         {Plain(3000, 2000, "Y")},
         kPlainPrompt},
        {"AnEmptyBoxAddsNothing", 0, {}, {}, {ClickStep(0, 0), EnterStep()}, {}, kPlainPrompt},
        {"ARightClickDropsTheText",
         0,
         {},
         {},
         {ClickStep(0, 0), Type("AB"), RightClickStep(), EnterStep()},
         {},
         kPlainPrompt},
        {"TwoHundredBytesKeepTheFirst126",
         0,
         {},
         {},
         {ClickStep(0, 0), Type(std::string(200, 'x')), EnterStep()},
         {Plain(0, 0, std::string(126, 'x'))},
         kPlainPrompt},
        {"SixtyFourTwoByteCharactersKeep63",
         0,
         {},
         {},
         {ClickStep(0, 0), Type(sixtyFourA), EnterStep()},
         {Plain(0, 0, Repeated("あ", 63))},
         kPlainPrompt},
        {"TheCutNeverSplitsACharacter",
         0,
         {},
         {},
         {ClickStep(0, 0), Type("A" + Repeated("あ", 63)), EnterStep()},
         {Plain(0, 0, "A" + Repeated("あ", 62))},
         kPlainPrompt},
        {"HeightZeroBeepsAndOpensNoBox",
         0,
         {},
         {.size = 0.0f},
         {ClickStep(0, 0), Type("AB"), EnterStep()},
         {},
         kPlainPrompt,
         1},
        {"ATextCp932CannotHoldStaysInTheBox",
         0,
         {},
         {},
         {ClickStep(0, 0), Type("a😀b"), EnterStep()},
         {},
         kPlainPrompt,
         0,
         {kEmojiMessage},
         "a😀b"},
        {"AWriteProhibitedDrawingRefusesTheText",
         0,
         {},
         {.protection = kWriteProhibited},
         {ClickStep(0, 0), Type("AB"), EnterStep()},
         {},
         kPlainPrompt,
         0,
         {kWriteProhibitedMessage}},
        {"APasswordProtectedDrawingRefusesTheText",
         0,
         {},
         {.protection = kPasswordProtected},
         {ClickStep(0, 0), Type("AB"), EnterStep()},
         {},
         kPlainPrompt,
         0,
         {kPasswordMessage}},

        // --- Mode 1, leader texts of size 200 from (0, 0).
        {"BareLeaderToTheRight",
         1,
         {},
         Leaders(0),
         {ClickStep(0, 0), MoveStep(500, 250), ClickStep(1000, 500), Type("AB"), EnterStep()},
         {Leader(3, {1100, 400, 0, 0, 1000, 500}, "AB")},
         kLeaderPrompt},
        {"BareLeaderToTheLeft",
         1,
         {},
         Leaders(0, 1),
         {ClickStep(0, 0), ClickStep(-1000, 500), Type("AB"), EnterStep()},
         {Leader(1, {-1500, 400, 0, 0, -1000, 500}, "AB")},
         kLeaderPrompt},
        {"ShortTailToTheRight",
         1,
         {},
         Leaders(1),
         {ClickStep(0, 0), ClickStep(1000, 500), Type("AB"), EnterStep()},
         {Leader(13, {1300, 400, 0, 0, 1000, 500, 1200, 500}, "AB")},
         kLeaderPrompt},
        {"ShortTailToTheLeft",
         1,
         {},
         Leaders(1, 0),
         {ClickStep(0, 0), ClickStep(-1000, 500), Type("AB"), EnterStep()},
         {Leader(10, {-1500, 400, 0, 0, -1000, 500, -1200, 500}, "AB")},
         kLeaderPrompt},
        {"UnderlineToTheRight",
         1,
         {},
         Leaders(2, 2),
         {ClickStep(0, 0), ClickStep(1000, 500), Type("AB"), EnterStep()},
         {Leader(22, {1100, 600, 0, 0, 1000, 500, 1300, 500}, "AB")},
         kLeaderPrompt},
        {"UnderlineToTheLeft",
         1,
         {},
         Leaders(2),
         {ClickStep(0, 0), ClickStep(-1000, 500), Type("AB"), EnterStep()},
         {Leader(23, {-1300, 600, 0, 0, -1000, 500, -1300, 500}, "AB")},
         kLeaderPrompt},
        {"TheUnderlineSpansTheTextAsCut",
         1,
         {},
         Leaders(2),
         {ClickStep(0, 0), ClickStep(1000, 500), Type(sixtyFourA), EnterStep()},
         {Leader(23, {1100, 600, 0, 0, 1000, 500, 1000 + 127 * 100, 500}, Repeated("あ", 63))},
         kLeaderPrompt},
        {"TheLeaderPointsAtTheSnapPoint",
         1,
         {-2000, -500, -1000, -500},
         Leaders(0),
         {ClickStep(-1970, -470), ClickStep(-500, 500), Type("AB"), EnterStep()},
         {Leader(3, {-400, 400, -2000, -500, -500, 500}, "AB")},
         kLeaderPrompt},
        {"ASecondClickOnTheFirstPointOpensNoBox",
         1,
         {},
         Leaders(0),
         {ClickStep(0, 0), ClickStep(0, 0), Type("AB"), EnterStep()},
         {},
         kLeaderPrompt},
        {"ARightClickEndsALeaderAfterItsFirstPoint",
         1,
         {},
         Leaders(0),
         {ClickStep(0, 0), MoveStep(600, 300), RightClickStep(), EnterStep()},
         {},
         kLeaderPrompt},
        {"ARightClickLeavesAnOpenBoxToEnter",
         1,
         {},
         Leaders(0),
         {ClickStep(0, 0), ClickStep(1000, 500), Type("AB"), RightClickStep(), EnterStep()},
         {Leader(3, {1100, 400, 0, 0, 1000, 500}, "AB")},
         kLeaderPrompt},
        {"HeightBelowZeroBeepsAtTheFirstPoint",
         1,
         {},
         {.size = -5.0f},
         {ClickStep(0, 0), MoveStep(600, 300), ClickStep(1000, 500), Type("AB"), EnterStep()},
         {},
         kLeaderPrompt,
         2},
        {"AProtectedDrawingRefusesTheLeader",
         1,
         {},
         {.protection = kWriteProhibited, .size = 200.0f},
         {ClickStep(0, 0), ClickStep(1000, 500), Type("AB"), EnterStep()},
         {},
         kLeaderPrompt,
         0,
         {kWriteProhibitedMessage}},
    };
    return rows;
}

class TextToolFixture : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        // The base goes first, since the view and document used below come from it.
        DraftingToolFixture::SetUp();
        // The window shows x -2500 .. 7500 and y -1000 .. 4000.
        Show(0.1f, 2500, 1500);
        // Pen 3 and line style 2 are what the expected records carry as kPenCode, 23. The colour
        // is set apart from the pen, in the next line.
        ChoosePen(3, 2);
        GeneralToolPicking::TakePenColour(kPenColour);
    }
    // Asks for the current tool as a text tool, so a test calls it only after Choose(5, ...).
    CTextTool& Tool() { return Current<CTextTool>(); }
    InPlaceTextBox& Box() { return *View().TextEdit(); }

    // Hides the base class's Play. A braced list of steps still works, as each step turns into an
    // Act, but a ready vector of Step does not and needs the base's Play by its full name.
    void Play(const std::vector<Act>& acts)
    {
        for (const Act& act : acts) {
            if (act.step) {
                DraftingToolFixture::Play({*act.step});
            } else {
                // Inserts into what the box holds instead of replacing it. So a row that types
                // "X", clicks elsewhere, types "Y" and gets "Y" proves that the click emptied the
                // box.
                Box().insert(QString::fromStdString(act.typed));
            }
        }
    }
    // A free text in the drawing, as the tool adds one.
    EntityRecord* AddText(float x, float y, float size, const std::string& utf8)
    {
        const float values[] = {X(x), Y(y), size, size, 0.0f};
        // The last number of the header, 5, is the count of values and must agree with the codes
        // and the values. EXPECT is used because a GoogleTest ASSERT can't stand in a function
        // that returns a value.
        EXPECT_TRUE(Doc().AddTextEntity({EK_TEXT, 0, 0, 1, 0, 0, 5}, kPlainCodes, 0, values,
                                        Utf8ToCp932(utf8), Utf8ToCp932("ＭＳゴシック")));
        EntityRecord* text = Doc().m_entities.last();
        // The record goes straight into the document here, past the tool, so its snap points and
        // the picture are brought up to date by hand before a test clicks on it.
        Doc().m_snapPoints.RegisterEntity(*text);
        View().FullRedraw();
        return text;
    }
    // A point inside a text's box, in user millimetres.
    static std::pair<float, float> Inside(const EntityRecord& text)
    {
        // The stored position is the text's lower left corner, so the point lies up and to the
        // right of it: a text at (1000, 500) of size 300 gives (1120, 650). The angle is left out,
        // so the text should be upright.
        return {text.values[0] - kDrawingOriginX + text.values[2] * 0.4f,
                text.values[1] - kDrawingOriginY + text.values[2] * 0.5f};
    }
    // Tells only whether the box stands there and is enabled. Whether Enter still reaches it is
    // g_editActive, and the two can differ: a leader's first click clears g_editActive and leaves
    // an earlier box open.
    bool BoxOpen() { return Box().IsPlaced() && Box().isEnabled(); }
};

class TextRowTest : public TextToolFixture, public ::testing::WithParamInterface<TextRow> {};

TEST_P(TextRowTest, AddsWhatTheRowSays)
{
    const TextRow& row = GetParam();
    // An empty list means that the drawing starts without a line; otherwise it must hold four
    // numbers.
    if (!row.line.empty())
        AddElement(EK_LINE, {X(row.line[0]), Y(row.line[1]), X(row.line[2]), Y(row.line[3])});
    const Settings& s = row.settings;
    SetSnap(s.snap);
    Doc().m_protection = s.protection;
    // Globals keep their values from one test to the next unless they are set again, so each row
    // writes all of its settings, the defaults too.
    g_textHeight = g_textWidth = s.size;
    g_textAngle = s.angle;
    g_textStyle = s.style;
    g_leaderTextStyle = s.leaderStyle;
    g_endMarkKind = s.endMark;
    Choose(5, row.mode);
    // Comes after the row's own line is in the drawing, so that Added() leaves that line out.
    MarkDrawing();

    Play(row.steps);
    const std::vector<EntityRecord*> added = Added();
    std::vector<ExpectedElement> expected;
    for (const AddedText& a : row.added) expected.push_back(a.element);
    ExpectElements(added, expected);
    // Stops at the shorter list: a wrong number of elements is reported by ExpectElements above,
    // and the loop must not read past either end.
    for (std::size_t i = 0; i < added.size() && i < row.added.size(); ++i) {
        EXPECT_EQ(Cp932ToUtf8(added[i]->text), row.added[i].text);
        EXPECT_EQ(added[i]->fontName, g_fontName);
    }
    EXPECT_EQ(LastPrompt(), row.prompt);
    EXPECT_EQ(Beeps(), row.beeps);
    EXPECT_EQ(Messages(), row.messages);
    // The box may stay open only where the row says so, as with a text CP932 can't hold; in the
    // other rows it must be gone after the last step.
    EXPECT_EQ(BoxOpen(), row.openWith.has_value());
    EXPECT_EQ(g_editActive, row.openWith ? 1 : 0);
    if (row.openWith) {
        EXPECT_EQ(Box().text().toStdString(), *row.openWith);
    }
    // No row adds more than one element, so one Undo must empty the list again.
    if (!added.empty()) ExpectUndoTakesBack({added.back()});
    // Takes the cursor near the lower left corner of the window, clear of the rows' points, so
    // that a marker there isn't taken for something the tool left behind.
    MoveAway(-2400, -900);
    ExpectNoFeedbackLeft();
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, TextRowTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<TextRow>& info) { return info.param.name; });

using TextToolTest = TextToolFixture;

TEST_F(TextToolTest, AnEditedTextTakesThePresentSettingsAndUndoBringsTheOldOneBack)
{
    EntityRecord* old = AddText(1000, 500, 300, "古い");
    // Kept as a number because the edit puts a new record in place of the old one; the serials
    // then tell which of the two is in the drawing.
    const std::uint64_t oldSerial = old->serial;
    // Differs from the old text's size 300 and angle 0, so the check further down shows that the
    // edit takes the settings of now.
    g_textHeight = g_textWidth = 200.0f;
    g_textAngle = 10.0f;
    Choose(5, 0);
    const auto [x, y] = Inside(*old);
    Play({ClickStep(x, y)});
    // The box shows the text at the text's own position.
    EXPECT_EQ(Tool().m_editing, 1);
    EXPECT_EQ(Box().text().toStdString(), "古い");
    // QRect::bottom() is the last pixel row inside the box, so the box stands on the text's point
    // with no gap.
    EXPECT_EQ(Box().geometry().bottom(), DevicePoint(X(1000), Y(500)).y);
    EXPECT_EQ(Box().geometry().left(), DevicePoint(X(1000), Y(500)).x);
    Box().setText(QString::fromStdString("新しい"));
    MarkDrawing();
    Play({EnterStep()});

    ASSERT_EQ(OfKind(EK_TEXT).size(), 1u);
    EntityRecord* edited = OfKind(EK_TEXT)[0];
    EXPECT_NE(edited->serial, oldSerial);
    EXPECT_EQ(Cp932ToUtf8(edited->text), "新しい");
    // Only the element is compared here, so the text is left empty. The position is the old text's
    // (1000, 500), although the click was at (1120, 650).
    ExpectElements({edited}, {Plain(1000, 500, "", 200.0f, 10.0f).element});
    EXPECT_EQ(Tool().m_editing, 0);
    ExpectNoFeedbackLeft();

    // One step: the old text comes back, and goes again.
    const std::uint64_t newSerial = edited->serial;
    Play({UndoStep()});
    ASSERT_EQ(OfKind(EK_TEXT).size(), 1u);
    EXPECT_EQ(OfKind(EK_TEXT)[0]->serial, oldSerial);
    EXPECT_EQ(Cp932ToUtf8(OfKind(EK_TEXT)[0]->text), "古い");
    // A second Undo takes back the first, so the edited record returns under the same serial and
    // not as a copy.
    Play({UndoStep()});
    ASSERT_EQ(OfKind(EK_TEXT).size(), 1u);
    EXPECT_EQ(OfKind(EK_TEXT)[0]->serial, newSerial);
}

TEST_F(TextToolTest, EnterOnAnEmptiedBoxLeavesTheEditedTextAsItWas)
{
    EntityRecord* old = AddText(1000, 500, 300, "残る");
    Choose(5, 0);
    const auto [x, y] = Inside(*old);
    // Taken before the click, so that a record replaced by an equal one would show up as a new
    // serial.
    const std::vector<std::uint64_t> before = Serials();
    Play({ClickStep(x, y)});
    Box().clear();
    Play({EnterStep()});
    EXPECT_EQ(Serials(), before);
    EXPECT_EQ(Cp932ToUtf8(old->text), "残る");
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(Tool().m_editing, 0);
}

TEST_F(TextToolTest, AProtectedDrawingKeepsTheEditedText)
{
    EntityRecord* old = AddText(1000, 500, 300, "残る");
    Doc().m_protection = kWriteProhibited;
    Choose(5, 0);
    const auto [x, y] = Inside(*old);
    const std::vector<std::uint64_t> before = Serials();
    Play({ClickStep(x, y)});
    Box().setText("X");
    Play({EnterStep()});
    EXPECT_EQ(Serials(), before);
    // The click picked this text for editing; after the refusal it must be back in its normal
    // state.
    EXPECT_EQ(old->state, ES_NORMAL);
    EXPECT_EQ(Messages(), std::vector<std::string>{kWriteProhibitedMessage});
    // A refusal for protection closes the box and drops the typed text, unlike one for a character
    // that can't be stored, which keeps the box open.
    EXPECT_FALSE(BoxOpen());
}

// A room's label and a dimension's value are made by their owner: a click
// on one places a new free text there and leaves the owner's text alone.
TEST_F(TextToolTest, AClickOnARoomsLabelOrADimensionsValuePlacesANewText)
{
    // Four corners as x, y pairs, eight numbers in all, matching the codes and the 8 at the end of
    // the room's header.
    const float ring[] = {X(0), Y(0), X(3640), Y(0), X(3640), Y(2730), X(0), Y(2730)};
    const std::int16_t ringCodes[] = {10, 20, 10, 20, 10, 20, 10, 20};
    ASSERT_NE(Doc().AddRoom(Utf8ToCp932("洋室"), {EK_ROOM_RECT, 1, 11, 2, 0, 0, 8}, 0, 0xD2FFFF, 120.0f,
                            2400.0f, 9.9f, X(1500), Y(1200), 300.0f, ringCodes, ring),
              nullptr);
    const std::int16_t dimensionCodes[] = {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51};
    const float line = Y(3000);
    // Fifteen values for fifteen codes. The first, 2000, agrees with the distance between the
    // points at x 4000 and 6000.
    const float dimensionValues[] = {2000,    150,     0,       1100, 11100.0f * 3 + 11, 300, 300, 100, 100,
                                     X(4000), Y(3700), X(4000), line, X(6000),           line};
    Doc().m_entities.AddEntity({EK_DIMENSION, 0, 0, 1, 0, 0, 15}, dimensionCodes, 0, dimensionValues);
    Doc().RebuildSnapPoints();
    View().FullRedraw();
    std::vector<EntityRecord*> owned;
    for (EntityRecord* e : Elements())
        if (e->kind == EK_TEXT && e->parent) owned.push_back(e);
    // One text each from the room and the dimension; without this check the loop below could pass
    // having tested nothing.
    ASSERT_EQ(owned.size(), 2u);
    // With snapping on, the click could be drawn to a nearby snap point and the new text would not
    // stand where it was clicked.
    SetSnap(false);
    Choose(5, 0);

    for (EntityRecord* text : owned) {
        SCOPED_TRACE(Cp932ToUtf8(text->text));
        // The bytes as stored, in CP932, so the comparison after Enter needs no conversion.
        const std::string label = text->text;
        const auto [x, y] = Inside(*text);
        // Marked anew for each text; otherwise the second pass would count the first pass's text
        // as well.
        MarkDrawing();
        Play({ClickStep(x, y)});
        EXPECT_EQ(Tool().m_editing, 0);
        EXPECT_TRUE(Box().text().isEmpty());
        Box().setText("新");
        Play({EnterStep()});
        ASSERT_EQ(Added().size(), 1u);
        EXPECT_EQ(Cp932ToUtf8(Added()[0]->text), "新");
        // At the click, to the pixel.
        EXPECT_NEAR(Added()[0]->values[0], X(x), 10.0f);
        EXPECT_NEAR(Added()[0]->values[1], Y(y), 10.0f);
        EXPECT_EQ(text->text, label);
        EXPECT_EQ(text->state, ES_NORMAL);
    }
    const std::vector<EntityRecord*> after = Elements();
    for (EntityRecord* text : owned) EXPECT_NE(std::ranges::find(after, text), after.end());
}

TEST_F(TextToolTest, TheBoxStandsOnThePointThreeHundredPixelsWideAndAsHighAsItsFont)
{
    Choose(5, 0);
    Play({ClickStep(1000, 500)});
    const IntPoint at = DevicePoint(X(1000), Y(500));
    const QRect box = Box().geometry();
    // The frame's width depends on the Qt style in use, so it is asked for and not written as a
    // number.
    const int edge = Box().style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &Box());
    // The bottom row of a QRect is y + height - 1, hence the + 1: with the point at row 300 and a
    // height of 24 the top is 277 and the bottom 300.
    EXPECT_EQ(box, QRect(at.x, at.y - box.height() + 1, 300, Box().fontMetrics().height() + 2 * edge + 3));
    EXPECT_TRUE(Box().isEnabled());
    EXPECT_EQ(g_editActive, 1);
    EXPECT_EQ(g_clickCount, 1);
    // A leader's box stands at its end and keeps the text the box holds.
    Box().setText("続き");
    Choose(5, 1);
    g_textHeight = 200.0f;
    Play({ClickStep(0, 0)});
    // The leader's first click takes Enter away from the box of the plain text, though its text is
    // still there for the next box.
    EXPECT_EQ(g_editActive, 0);
    Play({ClickStep(2000, 1000)});
    const IntPoint end = DevicePoint(X(2000), Y(1000));
    EXPECT_EQ(Box().geometry().bottomLeft(), QPoint(end.x, end.y));
    EXPECT_EQ(Box().text().toStdString(), "続き");
    EXPECT_EQ(g_editActive, 1);
}

TEST_F(TextToolTest, TheLeadersRubberLineIsItsFirstSegmentAndLeavesNothingBehind)
{
    AddElement(EK_LINE, {X(3000), Y(-500), X(3000), Y(500)});
    g_textHeight = g_textWidth = 200.0f;
    // A shape with a tail, so the finished leader has two segments and the test can tell that the
    // band stands for the first one alone.
    g_leaderTextStyle = 1;
    Choose(5, 1);
    // The first pass ends the leader in empty space, the second on the end of the line added
    // above, where the cursor nears a snap point.
    for (const auto& [end, cursors] : std::vector<std::pair<Step, std::vector<Step>>>{
             {ClickStep(1230, 740), {MoveStep(300, 200), MoveStep(900, 610), MoveStep(1230, 740)}},
             {ClickStep(3000, 500), {MoveStep(2000, 0), MoveStep(2990, 490), MoveStep(3000, 500)}}}) {
        MarkDrawing();
        Play({ClickStep(-1000, -500)});
        EXPECT_EQ(LastPrompt(), kLeaderEndPrompt);
        // Named in full because these are plain steps in a ready vector, which the fixture's own
        // Play doesn't take.
        DraftingToolFixture::Play(cursors);
        ASSERT_EQ(g_rubberBandShown, 1);
        const IntPoint anchor = Tool().m_anchor;
        const IntPoint current = Tool().m_current;
        // The anchor and current point are in logical units and the back buffer in device pixels.
        // The middle of the band is looked at, away from the markers at its ends.
        const IntPoint mid = View().LogicalToDevice({(anchor.x + current.x) / 2, (anchor.y + current.y) / 2});
        EXPECT_EQ(View().BackBuffer().pixel(mid.x, mid.y), Pixel(View().m_feedbackColour));
        Play({end});
        // The leader's end is given: the prompt no longer asks for it.
        EXPECT_EQ(LastPrompt(), kLeaderPrompt);
        Box().setText("AB");
        Play({EnterStep()});
        ASSERT_EQ(Added().size(), 1u);
        const EntityRecord& leader = *Added()[0];
        // Values 5 to 8 are the leader's first two points, after the five of the text; the tail's
        // end follows at 9 and 10 and is not compared.
        const IntPoint first = View().WorldToLogical(leader.values[5], leader.values[6]);
        const IntPoint second = View().WorldToLogical(leader.values[7], leader.values[8]);
        // One unit of difference is allowed, as the stored values and the band's points may round
        // differently.
        EXPECT_LE(std::abs(first.x - anchor.x) + std::abs(first.y - anchor.y), 1);
        EXPECT_LE(std::abs(second.x - current.x) + std::abs(second.y - current.y), 1);
        MoveAway(-2400, -900);
        ExpectNoFeedbackLeft();
    }
}

TEST_F(TextToolTest, AToolCommandEndsALeaderAndTheBox)
{
    g_textHeight = 200.0f;
    Choose(5, 1);
    Play({ClickStep(0, 0), ClickStep(1000, 500)});
    Box().setText("AB");
    // The third click is the first point of a second leader, so an unfinished leader and the box
    // of the first one are there together when the command comes.
    Play({ClickStep(2000, 0), MoveStep(2500, 300), MoveStep(2600, 300)});
    // The box of the first leader no longer takes Enter, and stays until the
    // operation ends.
    EXPECT_EQ(g_editActive, 0);
    EXPECT_TRUE(BoxOpen());
    Run(kCmdToolSelect);
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(g_clickCount, 0);
    ExpectNoFeedbackLeft();
    Choose(5, 1);
    MarkDrawing();
    // Had the "AB" or the second leader's point survived the command, this Enter could still make
    // a text of it.
    Play({EnterStep()});
    EXPECT_TRUE(Added().empty());
}

// The picker's command that comes with another general tool.
TEST_F(TextToolTest, AnotherGeneralToolHidesABoxThatNoLongerTakesEnter)
{
    g_textHeight = 200.0f;
    Choose(5, 1);
    Play({ClickStep(0, 0), ClickStep(1000, 500), ClickStep(2000, 0)});
    ASSERT_TRUE(BoxOpen());
    // Sets up the case in question: the box is still to be seen but is no longer being edited, so
    // code that looks at g_editActive alone would miss it.
    ASSERT_EQ(g_editActive, 0);
    Choose(1, 0);
    Run(kCmdHideTextBox);
    EXPECT_FALSE(BoxOpen());
}

TEST_F(TextToolTest, AnUndoInTheMiddleEndsTheInputBeforeItTakesAStepBack)
{
    Choose(5, 0);
    Play({ClickStep(1000, 500)});
    Box().setText("一");
    Play({EnterStep()});
    ASSERT_EQ(OfKind(EK_TEXT).size(), 1u);
    const auto [x, y] = Inside(*OfKind(EK_TEXT)[0]);
    // The box edits the text that the Undo then takes out of the drawing.
    Play({ClickStep(x, y)});
    ASSERT_EQ(Tool().m_editing, 1);
    Box().setText("二");
    Play({UndoStep()});
    EXPECT_TRUE(OfKind(EK_TEXT).empty());
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(g_editActive, 0);
    // The box is closed, so Enter has nothing to store; "二" must not appear as a new text or as an
    // edit of the one taken back.
    Play({EnterStep()});
    EXPECT_TRUE(OfKind(EK_TEXT).empty());
    // The next text frees the undone one; the tool holds nothing of it.
    Play({ClickStep(3000, 2000)});
    EXPECT_EQ(Tool().m_editing, 0);
    Box().setText("三");
    Play({EnterStep()});
    ASSERT_EQ(OfKind(EK_TEXT).size(), 1u);
    EXPECT_EQ(Cp932ToUtf8(OfKind(EK_TEXT)[0]->text), "三");

    // A leader with its first point: the cross and the band go with the Undo.
    g_textHeight = 200.0f;
    Choose(5, 1);
    Play({ClickStep(0, 0), MoveStep(600, 300), MoveStep(700, 300), UndoStep()});
    // The Undo does both things at once: it drops the unfinished leader and takes back "三", the
    // last finished step.
    EXPECT_TRUE(OfKind(EK_TEXT).empty());
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(LastPrompt(), kLeaderPrompt);
    ExpectNoFeedbackLeft();
}

TEST_F(TextToolTest, EnterMakesWhatTheBoxWasOpenedFor)
{
    Choose(5, 0);
    Play({ClickStep(1000, 500)});
    Box().setText("AB");
    // Only the mode changes while the box is open. Enter must still make a plain text at the
    // clicked point, while the prompt is that of the mode now chosen.
    Choose(5, 1);
    MarkDrawing();
    Play({EnterStep()});
    ASSERT_EQ(Added().size(), 1u);
    ExpectElements(Added(), {Plain(1000, 500, "AB").element});
    EXPECT_EQ(LastPrompt(), kLeaderPrompt);
}

TEST_F(TextToolTest, ATextWithAnUnstorableCharacterIsAddedOnceMended)
{
    Choose(5, 0);
    Play({ClickStep(1000, 500)});
    Box().setText("a😀b");
    MarkDrawing();
    Play({EnterStep()});
    EXPECT_TRUE(Added().empty());
    // The refused text stays open for mending, so the second Enter needs no new click.
    EXPECT_TRUE(BoxOpen());
    Box().setText("ab");
    Play({EnterStep()});
    ASSERT_EQ(Added().size(), 1u);
    // Compared without conversion, since plain ASCII letters have the same bytes in CP932 and
    // UTF-8.
    EXPECT_EQ(Added()[0]->text, "ab");
    EXPECT_FALSE(BoxOpen());
}

TEST_F(TextToolTest, TabGivesTheFocusToTheOperationBoxInBothModes)
{
    for (int mode : {0, 1}) {
        Choose(5, mode);
        Play({TabStep()});
    }
    // One focus for each mode; a mode that ignored Tab would leave the count at 1.
    EXPECT_EQ(boxFocuses_, 2);
    EXPECT_EQ(boxShown_, 14);
}

}  // namespace
