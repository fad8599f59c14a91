// The numeric-input dialog and the view's command "数値入力..." that runs it:
// the label of the tool's step, the number handed to the tool as a click,
// Cancel, and the click count that survives the dialog.
#include "panel_fixture.h"

#include "dialogs/panels/input_num_dlg.h"
#include "view/routing/numeric_input.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// The blanks inside and after the labels are part of the expected text. Kinds run from 0 to 5, and
// a number outside that range gets the label of kind 0.
TEST(NumericInputLabel, FollowsTheKindAndFallsBackToLength)
{
    const char* const labels[] = {"長さ入力 （mm）",  "半径入力 （mm）", "開始角度  (°) ",
                                  "角度 (開始角度±)", "傾斜角度  (°) ",  "縦長さ （mm）"};
    for (std::int16_t kind = 0; kind < 6; ++kind) EXPECT_STREQ(NumericInputLabel(kind), labels[kind]) << kind;
    for (const std::int16_t other : {-1, 6, 7, 300})
        EXPECT_STREQ(NumericInputLabel(other), labels[0]) << other;
}

// With the same tool the number can mean something else after each click: tool 12 in sub-mode 3
// gives kinds 1, 2 and 3 after one, two and three clicks. Combinations without a meaning of their
// own, such as tool 10, give 0, a length.
TEST(NumericInputKind, ComesFromTheToolItsSubModeAndTheClicks)
{
    const struct {
        std::int32_t tool, subMode, clicks;
        std::int16_t kind;
    } cases[] = {
        {12, 0, 1, 1}, {12, 0, 0, 1}, {12, 3, 1, 1}, {12, 3, 2, 2}, {12, 3, 3, 3},
        {12, 4, 2, 2}, {12, 4, 4, 0}, {12, 2, 1, 0}, {13, 2, 1, 1}, {13, 2, 2, 4},
        {13, 2, 3, 0}, {13, 0, 1, 0}, {10, 0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumericInputKind(c.tool, c.subMode, c.clicks), c.kind)
            << c.tool << " " << c.subMode << " " << c.clicks;
}

class NumericInputTest : public PanelFixture {
protected:
    // Runs the command; `answer` acts on the dialog once it is up.
    void RunWith(std::function<void(CInputNumDlg&)> answer)
    {
        bool answered = false;
        // The command does not return while the modal dialog is up, so the answer is queued
        // beforehand. The zero timer then fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CInputNumDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answered = true;
            answer(*dialog);
        });
        ASSERT_TRUE(frame_->SendCommand(kCmdNumericInput));
        // Shows that the dialog really came up; without this check a command that did nothing
        // would pass.
        EXPECT_TRUE(answered);
    }
    // Looks for the button by its role, so the tests depend neither on the captions nor on the
    // order of the buttons.
    static void Press(CInputNumDlg& dialog, QDialogButtonBox::ButtonRole role)
    {
        for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
            if (dialog.findChild<QDialogButtonBox*>()->buttonRole(button) == role) button->click();
    }
};

TEST_F(NumericInputTest, OkHandsTheNumberToTheToolAsAClick)
{
    PressTool& polygon = Tool(13);
    // Tool 13 in sub-mode 2 after two clicks is kind 4 in the table above, which explains the tilt
    // angle label expected below.
    g_currentToolId = 13;
    g_toolSubMode = 2;
    g_clickCount = 2;
    QString label;
    RunWith([&](CInputNumDlg& dialog) {
        label = dialog.Label()->text();
        EXPECT_EQ(dialog.windowTitle(), "数値入力");
        EXPECT_EQ(dialog.Field()->text(), "0");
        dialog.Field()->setText("12.5");
        g_clickCount = 0;  // whatever happens meanwhile, the count comes back
        Press(dialog, QDialogButtonBox::AcceptRole);
    });
    EXPECT_EQ(label, "傾斜角度  (°) ");
    // The tool receives one call of slot 5 at a fixed point. The number itself travels in
    // g_typedNumber, with g_numberTyped telling the tool that it was typed.
    EXPECT_EQ(polygon.calls, (std::vector<SlotCall>{{5, 0, {100, 100}}}));
    EXPECT_EQ(g_typedNumber, 12.5f);
    EXPECT_EQ(g_numberTyped, 1);
    EXPECT_EQ(g_clickCount, 2);
}

TEST_F(NumericInputTest, ANonNumberIsRefusedAndCancelCallsTheCancelSlot)
{
    PressTool& circle = Tool(12);
    g_currentToolId = 12;
    g_toolSubMode = 3;
    g_clickCount = 1;
    // A value other than the field's starting 0, so that an unwanted write on Cancel would show.
    g_typedNumber = 7.0f;
    RunWith([&](CInputNumDlg& dialog) {
        EXPECT_EQ(dialog.Label()->text(), "半径入力 （mm）");
        // A decimal comma makes this no number. The dialog stays open after the refusal, so the
        // same answer can go on to press Cancel.
        dialog.Field()->setText("12,5");
        Press(dialog, QDialogButtonBox::AcceptRole);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{"数値を入力してください。"});
        g_clickCount = 5;
        Press(dialog, QDialogButtonBox::RejectRole);
    });
    // Slot 10 alone was called, so neither the refused OK nor the Cancel reached the tool as a
    // click.
    EXPECT_EQ(circle.Slots(), std::vector<int>{10});
    EXPECT_EQ(g_clickCount, 1);
    EXPECT_EQ(g_typedNumber, 7.0f);
    EXPECT_EQ(g_numberTyped, 0);
}

TEST_F(NumericInputTest, TheDialogLabelsKindsItDoesNotKnowAsALength)
{
    CInputNumDlg dialog(7, services_, frame_.get());
    EXPECT_EQ(dialog.Label()->text(), "長さ入力 （mm）");
    // The unknown kind is kept as given; only the label falls back.
    EXPECT_EQ(dialog.m_kind, 7);
    const auto buttons = dialog.findChild<QDialogButtonBox*>()->buttons();
    QStringList captions;
    for (QAbstractButton* button : buttons) captions << button->text();
    // QDialogButtonBox arranges its buttons by the conventions of the platform, so the captions
    // are sorted before they are compared.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"実 行", "ｷｬﾝｾﾙ"}));
}

}  // namespace
