// The text and leader-text attribute dialogs on their own: what they show,
// their checks and messages in order, the face they write back, the
// leader's preview, and the re-creations their fields make.
#include "attribute_dialog_fixture.h"

#include "dialogs/attributes/change_line_text_dlg.h"
#include "dialogs/attributes/change_text_dlg.h"
#include "dialogs/preview_box.h"
#include "platform/cp932.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Tests the two text dialogs without a drawing behind them. A record is turned into fields by
// TextAttributesOf or LeaderTextAttributesOf, the dialog edits them, and only after an accepted OK
// do TextRecreation or LeaderTextRecreation combine them with the old record. The fields hold what
// the user may change, while owner, category, sequence and value codes come from the old record.
// Messages and colour choices go through services_, which records the first and answers the second
// from a queue. Text and face names are CP932 in the records and UTF-8 in the widgets, so
// comparisons convert between them.
constexpr COLORREF kBlue = 0xFF0000;

EntityRecord TextRecord(std::string text, std::string fontName)
{
    // The values are x, y, height, width and angle. Each has a different code, so a code that
    // slips to another value is noticed.
    EntityRecord e = Record(EK_TEXT, 0, 3, {kX + 1000, kY + 1000, 250, 200, 0}, {10, 20, 30, 40, 50});
    e.text = std::move(text);
    e.fontName = std::move(fontName);
    return e;
}

// A leader pointing at (tipX, 0) from its bend at (0, 0), user coordinates.
EntityRecord LeaderRecord(std::int16_t subkind, float tipX, std::string text)
{
    // After the five text values come the tip and then the bend, x before y: nine values and nine
    // codes. Pen code 25 is line type 2 with pen number 5.
    EntityRecord e = Record(EK_LEADER_TEXT, subkind, 25, {kX, kY, 200, 200, 0, kX + tipX, kY - 500, kX, kY},
                            {10, 20, 30, 40, 50, 60, 61, 70, 71});
    e.text = std::move(text);
    return e;
}

class TextDialogsTest : public AttributeDialogsTest {
protected:
    // Set before the test body, because the dialogs built there offer these faces; Alpha is entry
    // 0 and Beta entry 1.
    void SetUp() override { services_.SetFontFamilies({"Alpha", "Beta"}); }
    static std::string Face(const QComboBox* list) { return Utf8ToCp932(list->currentText().toStdString()); }
};

TEST_F(TextDialogsTest, ATextIsStoredWithoutLineBreaksAndCutBetweenCharacters)
{
    // The limits count bytes. 119 letters and the kanji make 121, and a cut at 120 would leave
    // half a character, so the whole kanji goes; after 118 letters it just fits and only the b is
    // dropped.
    const std::string kanji = Utf8ToCp932("和");  // two bytes
    const struct {
        std::string given;
        std::size_t limit;
        std::string stored;
    } cases[] = {
        {"A\r\nB\n", 120, "AB"},
        {std::string(119, 'a') + kanji, 120, std::string(119, 'a')},
        {std::string(118, 'a') + kanji + "b", 120, std::string(118, 'a') + kanji},
        {std::string(79, 'a') + kanji, 80, std::string(79, 'a')},
    };
    for (const auto& c : cases) EXPECT_EQ(StoredText(c.given, c.limit), c.stored) << c.given.size();
}

TEST_F(TextDialogsTest, ATextMovesInUserCoordinatesAndKeepsItsOwnerAndFace)
{
    EntityRecord room;
    EntityRecord label = TextRecord("ABC", "");
    label.parent = &room;
    label.category = 2;
    label.sequence = 7;
    // The record holds kX + 1000 and the field shows 1000: the dialog works relative to the user
    // origin, so a typed 0 is stored as kX.
    CChangeTextDlg dialog(TextAttributesOf(label), services_);
    EXPECT_EQ(dialog.XEdit()->text().toStdString(), "1000");
    EXPECT_EQ(dialog.YEdit()->text().toStdString(), "1000");
    // An empty face shows the default one and stays empty.
    EXPECT_EQ(Face(dialog.Look().FontList()), kDefaultFontName);
    dialog.XEdit()->setText("0");
    dialog.YEdit()->setText("0");
    dialog.Look().AngleEdit()->setText("123.45678");
    dialog.Look().TextEdit()->setText(QString::fromUtf8("洋室"));
    // Queued before the click, since click() runs the handler at once and the handler asks for the
    // colour.
    services_.QueueColour(kBlue);
    dialog.ColourButton()->click();
    Render(dialog, "change_text_dlg");
    ASSERT_TRUE(PressOk(dialog));

    const Recreation r = TextRecreation(label, dialog.Fields());
    EXPECT_EQ(r.input.kind, EK_TEXT);
    EXPECT_EQ(r.input.penCode, 3);
    EXPECT_EQ(r.values, (std::vector<float>{kX, kY, 250, 200, 123.45678f}));
    // The codes belong to the old record and pass through the edit unchanged.
    EXPECT_EQ(r.codes, (std::vector<std::int16_t>{10, 20, 30, 40, 50}));
    EXPECT_EQ(r.text, Utf8ToCp932("洋室"));
    EXPECT_EQ(r.fontName, "");
    EXPECT_EQ(r.colour, kBlue);
    EXPECT_EQ(r.parent, &room);
    EXPECT_EQ(r.category, 2);
    EXPECT_EQ(r.sequence, 7);
}

TEST_F(TextDialogsTest, TheFaceListShowsTheTextsFaceAndWritesOnlyAChosenOne)
{
    CChangeTextDlg kept(TextAttributesOf(TextRecord("A", "Unknown")), services_);
    EXPECT_EQ(kept.Look().FontList()->currentIndex(), 0) << "no face matches: the first";
    // Entry 0 is on show only because nothing matched. OK without a choice must leave the unknown
    // name alone, or opening the dialog would change the face.
    ASSERT_TRUE(PressOk(kept));
    EXPECT_EQ(kept.Fields().look.fontName, "Unknown");

    CChangeTextDlg chosen(TextAttributesOf(TextRecord("A", "Alpha")), services_);
    EXPECT_EQ(Face(chosen.Look().FontList()), "Alpha");
    chosen.Look().FontList()->setCurrentIndex(1);
    // Qt emits activated() when a user picks an entry but not for setCurrentIndex(), so the test
    // sends the signal itself.
    Q_EMIT chosen.Look().FontList()->activated(1);
    ASSERT_TRUE(PressOk(chosen));
    EXPECT_EQ(chosen.Fields().look.fontName, "Beta");
}

TEST_F(TextDialogsTest, TheTextDialogReportsInItsOrderAndRefusesAFlatText)
{
    CChangeTextDlg dialog(TextAttributesOf(TextRecord("A", "")), services_);
    const TextLookFields& look = dialog.Look();
    // Left empty from the start, yet it is reported only at the tenth step, once text, width,
    // height and angle are all in order.
    dialog.XEdit()->setText("");
    // The steps build on each other: a field keeps its text until a later step sets it again. When
    // the angle becomes "--" the height is still -1, and the angle's message shows that the angle
    // is read before a height of zero or less is refused.
    ExpectRefusals(dialog,
                   {
                       {look.TextEdit(), "", "文字列の入力がありません！"},
                       {look.WidthEdit(), "", "文字列の入力がありません！"},  // the text before any number
                       {look.TextEdit(), "A", "文字幅の入力がありません！"},
                       {look.HeightEdit(), "1,5", "文字幅の入力がありません！"},  // every emptiness first
                       {look.WidthEdit(), "2", "文字高さの入力に誤りがあります！"},
                       {look.HeightEdit(), "0", "文字高さの入力に誤りがあります！"},
                       {look.HeightEdit(), "-1", "文字高さの入力に誤りがあります！"},
                       {look.AngleEdit(), "--", "回転角の入力に誤りがあります！"},
                       {look.HeightEdit(), "300", "回転角の入力に誤りがあります！"},
                       {look.AngleEdit(), "0", "Ｘ座標値の入力がありません！"},
                       {dialog.XEdit(), "", "Ｘ座標値の入力がありません！"},
                       {dialog.XEdit(), "1x", "Ｘ座標値の入力に誤りがあります！"},
                   });
    EXPECT_TRUE(dialog.XEdit()->hasFocus());
    dialog.XEdit()->setText("5");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Fields().look.height, 300.0f);
    EXPECT_EQ(dialog.Fields().look.width, 2.0f);
}

TEST_F(TextDialogsTest, ALeaderTextOpensOnItsShapeAndMark)
{
    const struct {
        std::int16_t subkind;
        int shape, mark;
        const char* markText;
    } cases[] = {
        {13, 1, 3, "矢   印"},
        {30, 0, 0, "な   し"},
        {7, 0, 0, "な   し"},  // a mark the list does not hold
        {21, 2, 1, "黒   丸"},
    };
    for (const auto& c : cases) {
        // The tens of the subkind are the shape and the units the mark: 13 is shape 1 with mark 3.
        // Values without a counterpart in the dialog, shape 3 of 30 and mark 7, open as 0 and are
        // written back as 0.
        const LeaderTextAttributes fields = LeaderTextAttributesOf(LeaderRecord(c.subkind, 500, "A"));
        EXPECT_EQ(fields.shape, c.shape) << c.subkind;
        EXPECT_EQ(fields.endMark, c.mark) << c.subkind;
        CChangeLineTextDlg dialog(fields, services_);
        EXPECT_TRUE(dialog.ShapeRadio(c.shape)->isChecked()) << c.subkind;
        EXPECT_EQ(dialog.EndMarkList()->currentText().toStdString(), c.markText) << c.subkind;
        ASSERT_TRUE(PressOk(dialog));
        EXPECT_EQ(LeaderTextRecreation(LeaderRecord(c.subkind, 500, "A"), dialog.Fields()).input.subkind,
                  c.shape * 10 + c.mark)
            << c.subkind;
    }
}

TEST_F(TextDialogsTest, ALeaderTextIsLaidOutAnewByShapeAndDirection)
{
    // Height 200, "和室A": three characters, five columns. The bend is at the
    // user origin; the tip lies right of it (leftwards) or left (rightwards).
    const std::string text = Utf8ToCp932("和室A");
    // Half a height is 100. Shape 0 reserves a full height for each character, 3 * 200 + 100 = 700
    // to the left. The other two count columns: shape 1 puts a tail of one height before the text,
    // 200 + 5 * 100 + 100 = 800, and shape 2 runs its tail under the text for (5 + 1) * 100 = 600.
    const struct {
        int shape;
        float tipX;
        std::vector<float> placed;  // anchor, then the tail's end when there is one
    } cases[] = {
        {0, 500, {-3 * 200 - 100, -100}},
        {0, -500, {100, -100}},
        {1, 500, {-200 - 5 * 100 - 100, -100, -200, 0}},
        {1, -500, {200 + 100, -100, 200, 0}},
        {2, 500, {-5 * 100 - 100, 100, -6 * 100, 0}},
        {2, -500, {100, 100, 6 * 100, 0}},
    };
    for (const auto& c : cases) {
        const EntityRecord old = LeaderRecord(0, c.tipX, "A");
        LeaderTextAttributes fields = LeaderTextAttributesOf(old);
        fields.shape = c.shape;
        fields.endMark = 2;
        // Only the units of the pen code are replaced: 25 becomes 24.
        fields.penNumber = 4;
        fields.look.text = text;
        const Recreation r = LeaderTextRecreation(old, fields);
        std::vector<float> expected = {kX + c.placed[0], kY + c.placed[1], 200, 200, 0,
                                       kX + c.tipX,      kY - 500,         kX,  kY};
        // Shape 0 has no tail and keeps nine values; the others add its end point and have eleven.
        if (c.shape != 0) expected.insert(expected.end(), {kX + c.placed[2], kY + c.placed[3]});
        EXPECT_EQ(r.values, expected) << c.shape << " " << c.tipX;
        // One code for each value, even when the new shape needs two more than the old record had.
        EXPECT_EQ(r.codes.size(), expected.size());
        EXPECT_EQ(r.input.subkind, c.shape * 10 + 2);
        EXPECT_EQ(r.input.penCode, 24) << "the old line type with the pen number";
    }
}

TEST_F(TextDialogsTest, TheLeaderDialogRedrawsItsSampleAndReportsInItsOrder)
{
    CChangeLineTextDlg dialog(LeaderTextAttributesOf(LeaderRecord(10, 500, "A")), services_);
    // Grabs the preview anew on each call, so it sees the state after the latest change. Two
    // pixels tell the marks apart: none leaves (8, 73) light, the dot darkens it but not (15, 73),
    // the arrow reaches (15, 73).
    const auto dark = [&](int x, int y) {
        return qGray(dialog.Preview()->grab().toImage().pixel(x, y)) < 128;
    };
    EXPECT_FALSE(dark(8, 73));
    dialog.EndMarkList()->setCurrentIndex(1);  // "黒   丸"
    EXPECT_TRUE(dark(8, 73)) << "the dot at the tip at once";
    EXPECT_FALSE(dark(15, 73));
    dialog.EndMarkList()->setCurrentIndex(3);
    EXPECT_TRUE(dark(15, 73)) << "the arrow's straight stroke";
    dialog.ShapeRadio(2)->click();
    EXPECT_EQ(dialog.Fields().shape, 2);
    Render(dialog, "change_line_text_dlg");
    Render(*dialog.Preview(), "change_line_text_dlg_preview");

    const TextLookFields& look = dialog.Look();
    // Width and text are both empty at the first OK, and the text is reported; the width follows
    // only once the text is there.
    look.WidthEdit()->setText("");
    look.TextEdit()->setText("");
    EXPECT_FALSE(PressOk(dialog));
    look.TextEdit()->setText("B");
    EXPECT_FALSE(PressOk(dialog));
    look.WidthEdit()->setText("1");
    look.AngleEdit()->setText("x");
    EXPECT_FALSE(PressOk(dialog));
    EXPECT_TRUE(look.AngleEdit()->hasFocus());
    // The whole list is compared, so each refused OK gave exactly one message.
    EXPECT_EQ(services_.MessageTexts(), (std::vector<std::string>{"文字列が入力されていません！",
                                                                  "Ｘ方向相対尺度が入力されていません！",
                                                                  "文字の回転角度の入力に誤りがあります！"}));
    look.AngleEdit()->setText("15");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Fields().endMark, 3);
    EXPECT_EQ(dialog.Fields().look.text, "B");
    EXPECT_EQ(dialog.Fields().look.angle, 15.0f);
}

}  // namespace
