/*
 * Checks the stairs picker against the globals it edits: the type, the subtype, the side kept in
 * g_pickerItem, the wall flag and the width. Opening holds the four switches to 0 or 1, and a
 * click on a control writes its setting at once. The width is different: it is taken only when
 * editing of the field finishes, and a refused text is reported through services_ and replaced by
 * the width in force.
 */
#include "picker_fixture.h"

#include "dialogs/panels/strairs_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

using StairsPickerTest = PickerFixture;

// The four settings are switches: anything but 0 and 1 (the equipment
// picker leaves its item in g_pickerItem) opens as 0.
TEST_F(StairsPickerTest, OpeningHoldsTheSwitchesTo0Or1)
{
    struct Case {
        std::int16_t given, opened;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{7, 0}, Case{-1, 0}}) {
        // Each of the four settings takes its turn with the given value, through a pointer to the
        // global.
        for (std::int16_t* setting :
             {&g_stairsType, &g_stairsSubtype, &g_pickerItem, &g_allowForWallThickness}) {
            // All four go back to 1 first, which also undoes what the previous picker stored, and
            // only then does the setting under test get its value. In the other order the value
            // would be overwritten.
            g_stairsType = g_stairsSubtype = g_pickerItem = g_allowForWallThickness = 1;
            *setting = c.given;
            CStrairsDlg* picker = Open<CStrairsDlg>(services_);
            EXPECT_EQ(*setting, c.opened) << c.given;
            // Buttons are numbered subtype + 2 * type, so type 1 with subtype 0 is button 2. The
            // globals are read after opening and so hold the corrected values.
            EXPECT_TRUE(picker->ShapeButton(g_stairsSubtype + 2 * g_stairsType)->isChecked());
            EXPECT_TRUE(picker->SideRadio(g_pickerItem)->isChecked());
            EXPECT_EQ(picker->WallCheck()->isChecked(), g_allowForWallThickness == 1);
            delete picker;
        }
    }
}

TEST_F(StairsPickerTest, EveryControlWritesAtOnce)
{
    CStrairsDlg& picker = *Open<CStrairsDlg>(services_);
    EXPECT_EQ(picker.WidthEdit()->text(), QString("910"));
    struct Shape {
        int position;
        std::int16_t type, subtype;
    };
    for (const Shape s : {Shape{3, 1, 1}, Shape{0, 0, 0}, Shape{2, 1, 0}, Shape{1, 0, 1}}) {
        picker.ShapeButton(s.position)->click();
        EXPECT_EQ(g_stairsType, s.type) << s.position;
        EXPECT_EQ(g_stairsSubtype, s.subtype) << s.position;
    }
    picker.SideRadio(1)->click();
    EXPECT_EQ(g_pickerItem, 1);
    picker.SideRadio(0)->click();
    EXPECT_EQ(g_pickerItem, 0);
    picker.WallCheck()->click();
    EXPECT_EQ(g_allowForWallThickness, 0);
    picker.WallCheck()->click();
    EXPECT_EQ(g_allowForWallThickness, 1);
}

// A refused width leaves the width in force, which the field then shows.
TEST_F(StairsPickerTest, TheWidthTakes1To9999WhenTheFieldIsLeft)
{
    CStrairsDlg& picker = *Open<CStrairsDlg>(services_);
    // The rows run in order on one picker, so a refused text is expected to leave the width of the
    // last accepted row: "0" leaves 1 and "12a" leaves 9999. An accepted text stays as typed,
    // which is why " 1 " keeps its spaces.
    struct Case {
        const char* text;
        float width;          // g_stairsWidth afterwards
        const char* shown;    // the field afterwards
        const char* message;  // "" for none
    };
    const char* const range = "1 から 9999 までの数値を入力してください。";
    const Case cases[] = {
        {"1200", 1200.0f, "1200", ""},   {" 1 ", 1.0f, " 1 ", ""},          {"0", 1.0f, "1", range},
        {"9999", 9999.0f, "9999", ""},   {"10000", 9999.0f, "9999", range}, {"-1", 9999.0f, "9999", range},
        {"12a", 9999.0f, "9999", range}, {"", 9999.0f, "9999", range},      {"455.5", 455.5f, "455.5", ""},
        {"abc", 455.5f, "455.5", range},
    };
    for (const Case& c : cases) {
        // services_ collects the messages of all rows, so the count is noted here and only the
        // texts added after it are compared.
        const std::size_t shown = services_.MessageTexts().size();
        picker.WidthEdit()->setText(QString::fromUtf8(c.text));
        // setText does not emit editingFinished, so the signal that leaving the field would give
        // is emitted by hand.
        emit picker.WidthEdit()->editingFinished();
        QCoreApplication::processEvents();
        EXPECT_EQ(g_stairsWidth, c.width) << c.text;
        EXPECT_EQ(picker.WidthEdit()->text(), QString::fromUtf8(c.shown)) << c.text;
        const std::vector<std::string> texts = services_.MessageTexts();
        const std::vector<std::string> added(texts.begin() + std::ptrdiff_t(shown), texts.end());
        EXPECT_EQ(added,
                  *c.message == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.text;
    }
}

// The field loses the focus when the picker's window goes, after the
// picker itself has gone: nothing is read from it then.
TEST_F(StairsPickerTest, APickerDestroyedWhileTheWidthIsTypedReadsNothing)
{
    // A field can only take the focus in a shown, active window, so the frame is shown and the
    // picker activated before setFocus.
    frame_->show();
    CStrairsDlg* picker = Open<CStrairsDlg>(services_);
    QApplication::setActiveWindow(picker);
    picker->WidthEdit()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(picker->WidthEdit()->hasFocus());
    // 1234 lies within the range, so the 910 expected after the deletion shows that the text was
    // never taken.
    picker->WidthEdit()->setText("1234");
    delete picker;
    EXPECT_EQ(g_stairsWidth, 910.0f);
    EXPECT_TRUE(services_.MessageTexts().empty());
}

}  // namespace
