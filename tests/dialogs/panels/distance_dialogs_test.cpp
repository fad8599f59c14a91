// The two distance dialogs of the door and window tool: their texts, the
// fields starting at 0, and a refused entry keeping the dialog open. Both
// are rendered as the test artefacts kaikou_dlg.png and kaikou2_dlg.png.
#include "dialogs/panels/distance_fields.h"
#include "dialogs/panels/kaikou2_dlg.h"
#include "dialogs/panels/kaikou_dlg.h"
#include "platform/scripted_user_services.h"
#include "support/test_artefacts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Labels come first and push buttons after them, each group in the order findChildren walks the
// children, so the expected lists below follow that order and not the layout on screen.
std::vector<std::string> TextsOf(const QWidget& dialog)
{
    std::vector<std::string> texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts.push_back(button->text().toStdString());
    return texts;
}

QPushButton* Button(const QWidget& dialog, const char* text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8(text)) return button;
    return nullptr;
}

// Shows the dialog as the active window, so that its fields can take the focus.
void Open(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    // Showing and activating only queue work. Running the events here lets the window become
    // active, which hasFocus() in the tests depends on.
    QApplication::processEvents();
}

TEST(DistanceDialogsTest, TheFittingDialogShowsItsTwoFieldsAt0AndTakesThemOnOk)
{
    ScriptedUserServices services;
    CKaikouDlg dialog(services);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "建具距離指定");
    EXPECT_EQ(TextsOf(dialog),
              (std::vector<std::string>{"始端からの距離", "㎜", "建具長さ", "㎜", "実　行", "キャンセル"}));
    EXPECT_EQ(dialog.StartDistanceField()->text(), "0");
    EXPECT_EQ(dialog.LengthField()->text(), "0");
    // grab() renders a widget that has not been shown yet, so the picture holds the untouched
    // start state.
    dialog.grab().save(TestArtefactPath("kaikou_dlg.png"));

    Open(dialog);
    dialog.StartDistanceField()->setText("450");
    dialog.LengthField()->setText("1800");
    // click() runs the connected handlers before it returns, so the result and the members can be
    // read straight away.
    Button(dialog, "実　行")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // 450 and 1800 are whole numbers that a float holds exactly, so plain equality is enough.
    EXPECT_EQ(dialog.m_startDistance, 450.0f);
    EXPECT_EQ(dialog.m_length, 1800.0f);
    EXPECT_TRUE(services.Messages().empty());
}

TEST(DistanceDialogsTest, ABadLengthKeepsTheDialogOpenWithTheFocusOnTheField)
{
    ScriptedUserServices services;
    CKaikouDlg dialog(services);
    Open(dialog);
    // One above the upper limit of 9999999. The start distance keeps its valid 0, so the refusal
    // can only come from the length.
    dialog.LengthField()->setText("10000000");
    Button(dialog, "実　行")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(services.MessageTexts(),
              std::vector<std::string>{"0 から 9999999 までの数値を入力してください。"});
    EXPECT_TRUE(dialog.LengthField()->hasFocus());
    // The whole refused entry is selected, so the next key typed replaces it.
    EXPECT_EQ(dialog.LengthField()->selectedText(), "10000000");

    // Cancel closes the dialog although the refused text is still in the field.
    Button(dialog, "キャンセル")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DistanceDialogsTest, TheOpeningDialogRefuses100Walls)
{
    ScriptedUserServices services;
    Ckaikou2Dlg dialog(services);
    EXPECT_EQ(TextsOf(dialog), (std::vector<std::string>{"始端からの距離", "㎜", "長さ（終壁から）", "㎜",
                                                         "壁またぎ数", "実　行", "キャンセル"}));
    EXPECT_EQ(dialog.WallsField()->text(), "0");
    dialog.grab().save(TestArtefactPath("kaikou2_dlg.png"));

    Open(dialog);
    dialog.StartDistanceField()->setText("600");
    dialog.LengthField()->setText("900");
    // Both distances are valid and 100 is one past the limit of 99, so the single message must be
    // about the wall count.
    dialog.WallsField()->setText("100");
    Button(dialog, "実　行")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"0 から 99 までの整数を入力してください。"});
    EXPECT_TRUE(dialog.WallsField()->hasFocus());

    // The same dialog is tried again with the largest count allowed. Only this field is changed,
    // so the 600 and 900 read below also show that the refusal left the other entries alone.
    dialog.WallsField()->setText("99");
    Button(dialog, "実　行")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_startDistance, 600.0f);
    EXPECT_EQ(dialog.m_lengthFromEndWall, 900.0f);
    EXPECT_EQ(dialog.m_wallsSpanned, 99);
}

}  // namespace
