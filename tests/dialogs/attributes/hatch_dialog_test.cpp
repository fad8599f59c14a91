// The hatching attribute dialog on its own: what it shows and takes back,
// its beeps, the spacings it refuses, and the pattern preview.
#include "attribute_dialog_fixture.h"

#include "dialogs/attributes/change_hat_dlg.h"
#include "dialogs/preview_box.h"

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A COLORREF holds red in its low byte.
constexpr COLORREF kRed = 0x0000FF;

// The values begin with the Y spacing 100, the X spacing 150 and the angle 0, followed by the two
// corners. The spacings differ so that a swap of Y and X shows up.
EntityRecord HatchRecord(std::int16_t pattern)
{
    return Record(EK_HATCH, pattern, 3, {100, 150, 0, kX, kY, kX + 910, kY + 910}, {1, 0, 0, 60, 61, 62, 63});
}

class HatchDialogTest : public AttributeDialogsTest {};

// Pattern, Y spacing, angle and colour are changed, and everything else in the record has to come
// back as it was: the X spacing, the corners, the pen code and the codes.
TEST_F(HatchDialogTest, AHatchingOpensOnItsValuesAndTakesBackOnlyThem)
{
    const EntityRecord old = HatchRecord(1);
    CChangeHatDlg dialog(HatchAttributesOf(old), services_);
    EXPECT_TRUE(dialog.PatternRadio(1)->isChecked());
    EXPECT_EQ(dialog.SpacingYEdit()->text().toStdString(), "100");
    EXPECT_EQ(dialog.SpacingXEdit()->text().toStdString(), "150");
    EXPECT_EQ(dialog.AngleEdit()->text().toStdString(), "0");
    dialog.PatternRadio(3)->click();
    dialog.SpacingYEdit()->setText("45.5");
    dialog.AngleEdit()->setText("123.45678");
    // The colour has to be queued before the click, because the click asks the services for it at
    // once.
    services_.QueueColour(kRed);
    dialog.ColourButton()->click();
    Render(dialog, "change_hat_dlg");
    ASSERT_TRUE(PressOk(dialog));

    const Recreation r = HatchRecreation(old, dialog.Fields());
    EXPECT_EQ(r.input.kind, EK_HATCH);
    EXPECT_EQ(r.input.subkind, 3);
    EXPECT_EQ(r.input.penCode, 3);
    EXPECT_EQ(r.colour, kRed);
    // The angle keeps all the digits a float can hold, and the untouched X spacing of 150 stays in
    // second place.
    EXPECT_EQ(r.values, (std::vector<float>{45.5f, 150, 123.45678f, kX, kY, kX + 910, kY + 910}));
    EXPECT_EQ(r.codes, std::vector<std::int16_t>(old.codes.begin(), old.codes.end()));

    // Pattern 5 has no radio, so the dialog falls back to the first one.
    CChangeHatDlg unknown(HatchAttributesOf(HatchRecord(5)), services_);
    EXPECT_TRUE(unknown.PatternRadio(0)->isChecked());
}

// The X spacing is checked before the Y spacing and the angle comes last. The steps build on each
// other: each edit stays in place for the next press of OK.
TEST_F(HatchDialogTest, ABadFieldBeepsInItsOrderAndAFlatSpacingSaysWhy)
{
    CChangeHatDlg dialog(HatchAttributesOf(HatchRecord(0)), services_);
    const struct {
        QLineEdit* edit;
        const char* text;
        QLineEdit* focus;
        const char* message;  // empty: a beep alone
    } steps[] = {
        {dialog.SpacingYEdit(), "", dialog.SpacingYEdit(), ""},
        {dialog.SpacingXEdit(), "", dialog.SpacingXEdit(), ""},  // X before the empty Y
        {dialog.SpacingXEdit(), "0", dialog.SpacingXEdit(), "横間隔の入力に誤りがあります！"},
        {dialog.SpacingXEdit(), "10", dialog.SpacingYEdit(), ""},
        {dialog.SpacingYEdit(), "-5", dialog.SpacingYEdit(), "縦間隔の入力に誤りがあります！"},
        {dialog.SpacingYEdit(), "5", dialog.AngleEdit(), ""},
    };
    // The exponent form is refused as an angle. It is wrong from the start but is reported only in
    // the last step, once both spacings are good.
    dialog.AngleEdit()->setText("1e3");
    dialog.show();
    // A widget has the focus only while its window is the active one, so the window is activated
    // and the events are run before the focus checks.
    dialog.activateWindow();
    QApplication::processEvents();
    std::size_t beeps = 0;
    std::vector<std::string> messages;
    for (const auto& step : steps) {
        step.edit->setText(QString::fromUtf8(step.text));
        EXPECT_FALSE(PressOk(dialog)) << step.text;
        // A refusal gives exactly one beep, whether or not a message comes with it.
        EXPECT_EQ(services_.BeepCount(), ++beeps) << step.text;
        EXPECT_TRUE(step.focus->hasFocus()) << step.text;
        if (*step.message) messages.push_back(step.message);
    }
    // The whole list is compared, so a message shown in a step that expects a beep alone would
    // fail here.
    EXPECT_EQ(services_.MessageTexts(), messages);
    // A negative angle is accepted, unlike a negative spacing.
    dialog.AngleEdit()->setText("-30");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Fields().spacingX, 10.0f);
    EXPECT_EQ(dialog.Fields().spacingY, 5.0f);
    EXPECT_EQ(dialog.Fields().angle, -30.0f);
}

TEST_F(HatchDialogTest, ThePreviewDrawsEachPatternInItsSquare)
{
    CChangeHatDlg dialog(HatchAttributesOf(HatchRecord(0)), services_);
    // The preview is grabbed anew at each probe, so it shows the pattern that is checked at that
    // moment.
    const auto dark = [&](int x, int y) {
        return qGray(dialog.Preview()->grab().toImage().pixel(x, y)) < 128;
    };
    // Pattern 3 is told from the plain grid of pattern 2 by its staggered joints: the upright at x
    // 33 is there at y 40 but missing at y 20, where the one at x 51 is drawn.
    const struct {
        int pattern;
        bool column, row, brickUpper, brickLower;  // at (33, 40), (25, 48), (51, 20), (33, 20)
    } cases[] = {
        {0, true, false, true, true},
        {1, false, true, false, false},
        {2, true, true, true, true},
        {3, true, true, true, false},
    };
    for (const auto& c : cases) {
        dialog.PatternRadio(c.pattern)->click();
        EXPECT_EQ(dark(33, 40), c.column) << c.pattern;
        EXPECT_EQ(dark(25, 48), c.row) << c.pattern;
        EXPECT_EQ(dark(51, 20), c.brickUpper) << c.pattern;
        EXPECT_EQ(dark(33, 20), c.brickLower) << c.pattern;
        EXPECT_TRUE(dark(15, 50)) << "the frame";
    }
    // Pattern 3 was the last one clicked, so that is the picture saved.
    Render(*dialog.Preview(), "change_hat_dlg_brick");
}

}  // namespace
