// The equipment colour dialog: its buttons show and set the paint colours in
// force at once, the second colours of four categories are not shown, and the
// factory button sets all 24.
#include "dialogs/settings/init_setubi_dlg.h"
#include "dialogs/colour_button.h"
#include "formats/settings/settings_file.h"
#include "model/global_settings.h"
#include "platform/scripted_user_services.h"
#include "support/dialog_script.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

class InitSetubiDlgTest : public ::testing::Test {
protected:
    // The colour arrays are globals shared with other tests, so they are saved here and put back
    // in TearDown. The two different fills show which of the arrays an edit reached.
    void SetUp() override
    {
        saved1_ = g_equipPaintColour1;
        saved2_ = g_equipPaintColour2;
        g_equipPaintColour1.fill(0x00111111);
        g_equipPaintColour2.fill(0x00222222);
    }
    void TearDown() override
    {
        g_equipPaintColour1 = saved1_;
        g_equipPaintColour2 = saved2_;
    }

    std::array<COLORREF, 12> saved1_{};
    std::array<COLORREF, 12> saved2_{};
    ScriptedUserServices services_;
};

TEST_F(InitSetubiDlgTest, ShowsTheColoursInForceWithTheSecondColourOfFourCategoriesHidden)
{
    // Buttons go in pairs, the first colour of category n at 2n and the second at 2n + 1, so
    // element 5 of the second array appears on button 11.
    g_equipPaintColour2[5] = 0x00ABCDEF;
    CInitSetubiDlg dialog(services_);
    // A Qt widget counts as visible once its window is shown, so without this call each isVisible
    // check below would give false.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("設備ペイント色初期設定"));
    EXPECT_EQ(dialog.ColourButton(11)->Colour(), 0x00ABCDEFu);
    for (int category = 0; category < 12; ++category) {
        // The second colours of categories 3, 7, 10 and 11 are hidden, that is buttons 7, 15, 21
        // and 23. The buttons still exist and can be asked for by index.
        const bool second = category != 3 && category != 7 && category != 10 && category != 11;
        EXPECT_TRUE(dialog.ColourButton(2 * category)->isVisible()) << category;
        EXPECT_EQ(dialog.ColourButton(2 * category + 1)->isVisible(), second) << category;
    }
    std::vector<QString> captions;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) captions.push_back(group->title());
    ASSERT_EQ(captions.size(), 12u);
    // Captions count from one and categories from zero, so element 7 carries the full-width number
    // eight.
    EXPECT_EQ(captions[7], QString::fromUtf8("８．汎用　ペイント色"));
    EXPECT_EQ(captions[8], QString::fromUtf8("９．木　ペイント色"));
}

TEST_F(InitSetubiDlgTest, AChosenColourAndTheFactoryColoursActOnTheGlobalsAtOnce)
{
    CInitSetubiDlg dialog(services_);
    // One colour is queued for two clicks. The click on button 11 uses it up, and the later click
    // on button 0 finds none, which acts as a cancelled colour dialog and leaves the global as it
    // was.
    services_.QueueColour(0x00345678);
    dialog.ColourButton(11)->click();  // the table's second colour
    EXPECT_EQ(g_equipPaintColour2[5], 0x00345678u);
    EXPECT_EQ(g_equipPaintColour1[5], 0x00111111u);
    EXPECT_EQ(dialog.ColourButton(10)->Colour(), 0x00111111u);
    dialog.ColourButton(0)->click();  // the colour dialog cancelled
    EXPECT_EQ(g_equipPaintColour1[0], 0x00111111u);

    dialog.OnFactorySettings();
    EXPECT_EQ(g_equipPaintColour1, kFirstRunEquipColours1);
    EXPECT_EQ(g_equipPaintColour2, kFirstRunEquipColours2);
    // Category 3 has its second colour hidden, yet the factory settings write it too.
    EXPECT_EQ(g_equipPaintColour2[3], 0xFFFFFFu);
    // Button 17 is the second colour of category 8, since 2 * 8 + 1 = 17. It shows that the
    // buttons are refreshed along with the globals.
    EXPECT_EQ(dialog.ColourButton(17)->Colour(), 0x009980u);

    AnswerNextDialog<CInitSetubiDlg>([](CInitSetubiDlg& shown) { Press(shown, "キャンセル"); });
    EXPECT_FALSE(RunInitSetubiDlg(services_, nullptr));
    AnswerNextDialog<CInitSetubiDlg>([](CInitSetubiDlg& shown) { Press(shown, "設　定"); });
    EXPECT_TRUE(RunInitSetubiDlg(services_, nullptr));
}

}  // namespace
