// The dimension attribute dialog on its own: the words it splits and
// rebuilds, the values each subkind takes back, its checks, and the mark
// preview.
#include "attribute_dialog_fixture.h"

#include "dialogs/attributes/change_dim_dlg.h"
#include "dialogs/preview_box.h"

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The tests build one sample record, split it with DimensionAttributesOf, and then either pass
// edited fields straight to DimensionRecreation or put them through a CChangeDimDlg and read them
// back with Fields(). The values at indexes 3 and 4 each pack several digits, so a change must
// replace its own digits and leave the rest. DimensionLengthUseOf says which lengths a subkind
// keeps, and both the recreated values and the dialog's enabled edits are held to that answer.
constexpr COLORREF kGreen = 0x00FF00;

// Eleven values under codes 10 to 20: the length, the text size 200, the
// gap, the format (decimals 0), the marks (dot and arrow sizes 2 and 3),
// and six lengths.
EntityRecord DimensionRecord(std::int16_t subkind, float marks = 23)
{
    // The six lengths all differ, so a length written to the wrong slot shows up in a comparison.
    // The upper length is read back from index 5 (300) and the lower one from index 8 (100).
    return Record(EK_DIMENSION, subkind, 0, {1820, 200, 0, 1100, marks, 300, 301, 302, 100, 101, 102},
                  {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
}

class DimensionDialogTest : public AttributeDialogsTest {};

// The expected words follow from the sample: two decimals go into the tens digit of 1100, giving
// 1120, and end mark 3 fills the three leading digits over the kept 23, giving 33323.
TEST_F(DimensionDialogTest, EachSubkindTakesBackItsOwnValues)
{
    // Each number set here differs from what the sample record holds, so a field that is not
    // written back cannot pass unnoticed.
    DimensionAttributes fields;
    fields.endMark = 3;
    fields.textSize = 250;
    fields.decimals = 2;
    fields.upperLength = 400;
    fields.lowerLength = 50;
    fields.colour = kGreen;
    // Subkinds 0 and 5 write the upper length to indexes 5 and 6 and the lower to 7 and 8;
    // subkinds 1 and 2 use 5 to 7 and 8 to 10. Subkinds 6 and 7 take only the lower length, at 7
    // and 8, while 3, 4 and 8 keep all six old lengths. Subkind 8 also keeps its marks word at 23
    // although the fields ask for mark 3.
    const struct {
        std::int16_t subkind;
        std::vector<float> values;
        bool upper, lower;
    } cases[] = {
        {0, {1820, 250, 0, 1120, 33323, 400, 400, 50, 50, 101, 102}, true, true},
        {1, {1820, 250, 0, 1120, 33323, 400, 400, 400, 50, 50, 50}, true, true},
        {2, {1820, 250, 0, 1120, 33323, 400, 400, 400, 50, 50, 50}, true, true},
        {3, {1820, 250, 0, 1120, 33323, 300, 301, 302, 100, 101, 102}, false, false},
        {4, {1820, 250, 0, 1120, 33323, 300, 301, 302, 100, 101, 102}, false, false},
        {5, {1820, 250, 0, 1120, 33323, 400, 400, 50, 50, 101, 102}, true, true},
        {6, {1820, 250, 0, 1120, 33323, 300, 301, 50, 50, 101, 102}, false, true},
        {7, {1820, 250, 0, 1120, 33323, 300, 301, 50, 50, 101, 102}, false, true},
        {8, {1820, 250, 0, 1120, 23, 300, 301, 302, 100, 101, 102}, false, false},
    };
    for (const auto& c : cases) {
        const EntityRecord old = DimensionRecord(c.subkind);
        const Recreation r = DimensionRecreation(old, fields);
        EXPECT_EQ(r.values, c.values) << c.subkind;
        // The codes must come back unchanged and in the same order, since they pair with the
        // values by position.
        EXPECT_EQ(r.codes, std::vector<std::int16_t>(old.codes.begin(), old.codes.end())) << c.subkind;
        EXPECT_EQ(r.input.subkind, c.subkind);
        EXPECT_EQ(r.colour, kGreen);
        // A false flag has to match a row above whose lengths stay as they were; otherwise the
        // dialog would offer an edit that the recreation drops.
        const DimensionLengthUse use = DimensionLengthUseOf(c.subkind);
        EXPECT_EQ(use.upper, c.upper) << c.subkind;
        EXPECT_EQ(use.lower, c.lower) << c.subkind;
    }
}

// Only the tens digit of the format counts as decimals, so 1040 gives 4 despite its different
// hundreds digit. The mark comes from the leading digits of the other word: 22211 gives 2, and the
// trailing 11 or 23 has no effect. An unoffered mark such as 7 falls back to 0.
TEST_F(DimensionDialogTest, TheWordsSplitIntoMarkAndDecimals)
{
    const struct {
        float format, marks;
        int decimals, mark;
    } cases[] = {
        {1100, 11123, 0, 1},
        {1120, 33300, 2, 3},
        {1040, 22211, 4, 2},
        {1100, 77723, 0, 0},  // a mark the dialog does not offer
    };
    for (const auto& c : cases) {
        EntityRecord dimension = DimensionRecord(0, c.marks);
        dimension.values[3] = c.format;
        const DimensionAttributes fields = DimensionAttributesOf(dimension);
        EXPECT_EQ(fields.decimals, c.decimals) << c.format;
        EXPECT_EQ(fields.endMark, c.mark) << c.marks;
        EXPECT_EQ(fields.textSize, 200.0f);
        EXPECT_EQ(fields.upperLength, 300.0f);
        EXPECT_EQ(fields.lowerLength, 100.0f);
    }
}

TEST_F(DimensionDialogTest, TheDialogShowsTheDimensionAndClosesTheLengthsItDoesNotKeep)
{
    // The sample's marks word of 23 has no leading mark digits, which is why radio 0 starts
    // checked.
    CChangeDimDlg dialog(DimensionAttributesOf(DimensionRecord(0)), DimensionLengthUseOf(0), services_);
    EXPECT_EQ(dialog.TextSizeEdit()->text().toStdString(), "200");
    EXPECT_EQ(dialog.DecimalsEdit()->text().toStdString(), "0");
    EXPECT_EQ(dialog.UpperLengthEdit()->text().toStdString(), "300");
    EXPECT_EQ(dialog.LowerLengthEdit()->text().toStdString(), "100");
    EXPECT_TRUE(dialog.EndMarkRadio(0)->isChecked());
    const std::vector<std::string> labels = Labels(dialog);
    EXPECT_TRUE(Has(labels, "寸法値小数部桁数"));
    EXPECT_FALSE(Has(labels, "寸法値少数部桁数"));

    // Subkind 6 keeps only the lower length and subkind 8 neither, so the edits close one by one
    // and not as a pair.
    CChangeDimDlg angle(DimensionAttributesOf(DimensionRecord(6)), DimensionLengthUseOf(6), services_);
    EXPECT_FALSE(angle.UpperLengthEdit()->isEnabled());
    EXPECT_TRUE(angle.LowerLengthEdit()->isEnabled());
    CChangeDimDlg area(DimensionAttributesOf(DimensionRecord(8)), DimensionLengthUseOf(8), services_);
    EXPECT_FALSE(area.UpperLengthEdit()->isEnabled());
    EXPECT_FALSE(area.LowerLengthEdit()->isEnabled());
}

TEST_F(DimensionDialogTest, ARadioRedrawsTheMarksAtOnce)
{
    CChangeDimDlg dialog(DimensionAttributesOf(DimensionRecord(0)), DimensionLengthUseOf(0), services_);
    // The inner box is 110 x 116: the line's left end at (5, 78).
    const auto dark = [&](int x, int y) {
        // Each call grabs the preview afresh, so a probe sees the state after the latest click. A
        // grey level below 128 counts as drawn.
        return qGray(dialog.Preview()->grab().toImage().pixel(x, y)) < 128;
    };
    // The two probe points tell the marks apart: (4, 80) is bare with mark 0 and covered by the
    // dot, while (10, 83) stays bare under the dot and is reached only by the arrow.
    EXPECT_FALSE(dark(4, 80));
    dialog.EndMarkRadio(1)->click();
    EXPECT_TRUE(dark(4, 80)) << "the dot";
    EXPECT_FALSE(dark(10, 83));
    dialog.EndMarkRadio(3)->click();
    EXPECT_TRUE(dark(10, 83)) << "the arrow's lower barb";
    EXPECT_EQ(dialog.Fields().endMark, 3);
    Render(dialog, "change_dim_dlg");
}

TEST_F(DimensionDialogTest, TheDecimalsAreCheckedFirstThenEveryEmptinessThenEachNumber)
{
    // The tens digit of 1170 gives 7, outside the 0 to 4 that the dialog accepts. The old value is
    // shown as it is and refused only on OK.
    EntityRecord dimension = DimensionRecord(0);
    dimension.values[3] = 1170;  // 7 decimals
    CChangeDimDlg dialog(DimensionAttributesOf(dimension), DimensionLengthUseOf(0), services_);
    EXPECT_EQ(dialog.DecimalsEdit()->text().toStdString(), "7");
    // The rows build on each other, as a field keeps its text until a later row changes it. The
    // empty lower length is hidden first by the bad decimals, then reported ahead of the malformed
    // text size 1e3. Once nothing is empty, the text size is reported before the lower length, so
    // 5- surfaces only after the size becomes 150.
    ExpectRefusals(dialog, {
                               {dialog.LowerLengthEdit(), "", "0 から 4 までの整数を入力してください。"},
                               {dialog.DecimalsEdit(), "3", "下部引出し線長さが入力されていません！"},
                               {dialog.TextSizeEdit(), "1e3", "下部引出し線長さが入力されていません！"},
                               {dialog.LowerLengthEdit(), "5-", "文字サイズの入力に誤りがあります！"},
                               {dialog.TextSizeEdit(), "12.5.3", "文字サイズの入力に誤りがあります！"},
                               {dialog.TextSizeEdit(), "150", "下部引出し線長さの入力に誤りがあります！"},
                           });
    // The refusal leaves the focus in the field at fault, and the dialog stays usable for the
    // correction that follows.
    EXPECT_TRUE(dialog.LowerLengthEdit()->hasFocus());
    dialog.LowerLengthEdit()->setText("60");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Fields().decimals, 3);
    EXPECT_EQ(dialog.Fields().textSize, 150.0f);
    EXPECT_EQ(dialog.Fields().lowerLength, 60.0f);
}

}  // namespace
