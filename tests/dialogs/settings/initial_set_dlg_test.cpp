// The pen settings dialog: its two pages on the working copy, the page switch
// that keeps every edit, the factory settings and the refusals that keep it
// open.
#include "dialogs/settings/initial_set_dlg.h"
#include "dialogs/colour_button.h"
#include "dialogs/number_fields.h"
#include "dialogs/pen_combo_box.h"
#include "dialogs/settings/init_pen_dlg.h"
#include "dialogs/settings/init_room_pen_dlg.h"
#include "model/global_settings.h"
#include "platform/scripted_user_services.h"
#include "support/dialog_script.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kWallRow = 0;
constexpr int kStairsRow = 4;
constexpr int kEquipRow = 5;

class InitialSetDlgTest : public ::testing::Test {
protected:
    // Eight different widths let a width label tell which pen it belongs to: pen 2 gives 0.3 and
    // pen 5 gives 0.6. Wall and stairs start on different pens, so a row tied to the wrong slot
    // shows up.
    InitialSetDlgTest()
    {
        record_ = FirstRunSettingsRecord();
        record_.penWidths = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
        record_.penColours.fill(0x00102030);
        record_.memberPens[kWallPenSlot].pen = 2;
        record_.memberPens[kStairsPenSlot].pen = 5;
    }

    SettingsRecord record_;
    ScriptedUserServices services_;
};

TEST_F(InitialSetDlgTest, PagesShowTheRecordAndASwitchKeepsEveryEdit)
{
    CInitialSetDlg dialog(record_, services_);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("ペン番号設定"));
    EXPECT_EQ(dialog.Tabs()->tabText(0), QString::fromUtf8("ペン属性設定"));
    EXPECT_EQ(dialog.Tabs()->tabText(1), QString::fromUtf8("部材ペン番号設定"));
    CInitPenDlg& pens = *dialog.PenPage();
    EXPECT_EQ(pens.WidthField(2)->text(), "0.3");
    EXPECT_EQ(pens.ColourButton(7)->Colour(), 0x00102030u);

    pens.WidthField(5)->setText("1.25");
    services_.QueueColour(0x000000FF);
    pens.ColourButton(1)->click();
    // Leaving the pen page stores its fields in the working copy, and the member page then draws
    // its labels from that copy. The stairs row uses pen 5, so it must show the width typed above
    // and not the record's 0.6.
    dialog.Tabs()->setCurrentIndex(1);
    CInitRoomPenDlg& members = *dialog.MemberPenPage();
    EXPECT_EQ(members.PenCombo(kWallRow)->currentIndex(), 2);
    EXPECT_EQ(members.PenCombo(kStairsRow)->currentIndex(), 5);
    // 1.25 is exact in binary, so rounding it to one decimal is a tie, and the expected text ends
    // in the even digit, 1.2. The label is rounded but the stored width is not, as the check on
    // penWidths[5] shows.
    EXPECT_EQ(members.WidthLabel(kStairsRow)->text(), QString::fromUtf8("1.2 ㎜ "));  // the width just typed
    // Setting the index from code is enough to refresh the label: pen 3 has width 0.4.
    members.PenCombo(kEquipRow)->setCurrentIndex(3);
    EXPECT_EQ(members.WidthLabel(kEquipRow)->text(), QString::fromUtf8("0.4 ㎜ "));

    dialog.Tabs()->setCurrentIndex(0);
    EXPECT_EQ(pens.WidthField(5)->text(), "1.25");
    EXPECT_EQ(pens.ColourButton(1)->Colour(), 0x000000FFu);
    dialog.Tabs()->setCurrentIndex(1);
    EXPECT_EQ(members.PenCombo(kEquipRow)->currentIndex(), 3);

    // OK is given from the member page, so the result has to join the pen page's edits, stored at
    // an earlier switch, with the combo choices now in front.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_settings.penWidths[5], 1.25f);
    EXPECT_EQ(dialog.m_settings.penColours[1], 0x000000FFu);
    EXPECT_EQ(dialog.m_settings.memberPens[kEquipPenSlot].pen, 3);
    EXPECT_EQ(dialog.m_settings.memberPens[kWallPenSlot].pen, 2);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(InitialSetDlgTest, MemberPenListsShowThePenColoursInForce)
{
    const auto before = g_penColours;
    // The record holds 0x00102030 for each pen, so finding 0x00ABCDEF in the combo proves that the
    // list colours come from the global array and not from the record being edited.
    g_penColours[3] = 0x00ABCDEF;
    CInitialSetDlg dialog(record_, services_);
    EXPECT_EQ(dialog.MemberPenPage()->PenCombo(kWallRow)->ItemColour(3), 0x00ABCDEFu);
    EXPECT_EQ(dialog.MemberPenPage()->PenCombo(kWallRow)->count(), 8);
    g_penColours = before;
}

TEST_F(InitialSetDlgTest, FactorySettingsShowOnThePageOnShowAndCancelGivesNothing)
{
    // The result starts out holding a record, so the final check can pass only if the cancelled
    // run really returned nothing.
    std::optional<SettingsRecord> result = record_;
    AnswerNextDialog<CInitialSetDlg>([](CInitialSetDlg& dialog) {
        Press(dialog, "出荷時設定");
        EXPECT_EQ(dialog.PenPage()->WidthField(0)->text(), "0.13");
        EXPECT_EQ(dialog.PenPage()->WidthField(7)->text(), "1.5");
        EXPECT_EQ(dialog.PenPage()->ColourButton(1)->Colour(), 0xFF0000u);
        dialog.Tabs()->setCurrentIndex(1);
        // The record gives the stairs pen 5. Seeing pen 0 here shows that the button pressed on
        // the first page also reset the member pens, which were not in front at that time.
        EXPECT_EQ(dialog.MemberPenPage()->PenCombo(kStairsRow)->currentIndex(), 0);
        dialog.MemberPenPage()->PenCombo(kEquipRow)->setCurrentIndex(2);
        EXPECT_EQ(dialog.MemberPenPage()->WidthLabel(kEquipRow)->text(), QString::fromUtf8("0.3 ㎜ "));
        // The same button is now pressed with the member page in front, and it must take back the
        // pen 2 just chosen there.
        Press(dialog, "出荷時設定");
        EXPECT_EQ(dialog.MemberPenPage()->PenCombo(kEquipRow)->currentIndex(), 0);
        Press(dialog, "キャンセル");
    });
    result = RunInitialSetDlg(record_, services_, nullptr);
    EXPECT_FALSE(result);
}

TEST_F(InitialSetDlgTest, ARefusedWidthKeepsTheDialogOpenAndAPageSwitchGoesOn)
{
    // The expected text comes from the number reader itself, given the same bad input and a range
    // of 0 to 99, so the test does not repeat the wording.
    const std::string rangeMessage = ReadFloatField("100", NumberRange{0.0, 99.0}).refusal;
    CInitialSetDlg dialog(record_, services_);
    dialog.PenPage()->WidthField(1)->setText("0.9");
    dialog.PenPage()->WidthField(3)->setText("100");
    dialog.PenPage()->WidthField(4)->setText("2");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{rangeMessage});

    // The switch takes the widths before the refused one, keeps the others.
    dialog.Tabs()->setCurrentIndex(1);
    // Widths are taken in index order up to the first refusal. Pen 1 gets 0.9, pen 3 keeps 0.4
    // because "100" is out of range, and pen 4 keeps 0.5 although the "2" typed for it is valid.
    EXPECT_EQ(dialog.m_settings.penWidths[1], 0.9f);
    EXPECT_EQ(dialog.m_settings.penWidths[3], 0.4f);
    EXPECT_EQ(dialog.m_settings.penWidths[4], 0.5f);
    // The OK and the page switch each read the fields and report the same bad width once, which
    // makes two messages.
    EXPECT_EQ(services_.MessageTexts().size(), 2u);
    dialog.Tabs()->setCurrentIndex(0);
    // Coming back reloads the fields from the working copy, so the refused "100" gives way to the
    // stored 0.4.
    EXPECT_EQ(dialog.PenPage()->WidthField(3)->text(), "0.4");
}

}  // namespace
