// The numeric-entry boxes in the operation bar as the user meets them: values
// taken as a field is left, also by a click into the view before the tool
// sees it; refusals after the click; Enter and Esc; enabled fields; the box
// kept across modes that share it and filled again from the settings.
#include "panel_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

namespace {

class OperationBoxWidgetTest : public PanelFixture {
protected:
    // The general tool of a kind in a mode, chosen in the picker, and the
    // main window active again with the box's field focused.
    void Choose(int toolKind, int mode = 0)
    {
        if (!Picker()) GeneralTools();
        ASSERT_NE(Picker(), nullptr);
        Picker()->ToolButton(toolKind)->click();
        if (mode != 0) Picker()->ModeList()->setCurrentRow(mode);
        Activate(frame_.get());
    }
    void Focus(QWidget* field)
    {
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
    }
    void ClickView(QPoint at = {300, 200})
    {
        QTest::mousePress(ViewPort(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(ViewPort(), Qt::LeftButton, {}, at);
    }
};

TEST_F(OperationBoxWidgetTest, AClickIntoTheViewTakesTheFieldBeforeTheToolSeesIt)
{
    PressTool& move = Tool(18);
    Choose(9);
    ASSERT_EQ(frame_->CurrentOperationBoxKind(), 10);
    EXPECT_EQ(Box()->objectName(), "COpeMoveBox");
    Focus(Edit(1171));
    QTest::keyClicks(Edit(1171), "45");
    EXPECT_EQ(g_moveAngle, 0.0f);  // typing takes nothing yet

    ClickView();
    EXPECT_EQ(move.moveAngleAtPress, std::vector<float>{45.0f});
    EXPECT_EQ(move.Slots(), (std::vector<int>{3, 5}));
    EXPECT_TRUE(frame_->GetView()->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(OperationBoxWidgetTest, ARefusalWaitsForTheClickThenTheFieldShowsTheValueInForce)
{
    PressTool& move = Tool(18);
    Choose(9);
    Focus(Edit(1171));
    Edit(1171)->setText("400");
    QTest::mousePress(ViewPort(), Qt::LeftButton, {}, {300, 200});
    QCoreApplication::processEvents();
    EXPECT_TRUE(services_.Messages().empty());  // not while the button is down
    QTest::mouseRelease(ViewPort(), Qt::LeftButton, {}, {300, 200});
    QCoreApplication::processEvents();
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"-360 から 360 までの数値を入力してください。"});
    EXPECT_EQ(move.Slots(), (std::vector<int>{3, 5}));  // the click was not swallowed
    EXPECT_EQ(g_moveAngle, 0.0f);
    // The field shows the angle in force again, ready to be typed over.
    EXPECT_TRUE(Edit(1171)->hasFocus());
    EXPECT_EQ(Edit(1171)->text(), "0");
    EXPECT_EQ(Edit(1171)->selectedText(), "0");

    // The view does not keep the mouse: the next click reaches the tool too.
    Edit(1171)->setText("-30");
    ClickView({320, 220});
    EXPECT_EQ(move.Slots(), (std::vector<int>{3, 5, 3, 5}));
    EXPECT_EQ(g_moveAngle, -30.0f);
    QCoreApplication::processEvents();
    EXPECT_EQ(services_.Messages().size(), 1u);
}

TEST_F(OperationBoxWidgetTest, TheRefusalOfABoxThatWentMeanwhileIsDropped)
{
    Tool(18);
    Choose(9);
    Focus(Edit(1171));
    Edit(1171)->setText("400");
    QTest::mousePress(ViewPort(), Qt::LeftButton, {}, {300, 200});
    ASSERT_TRUE(frame_->GetView()->hasFocus());  // the field was left and refused
    Picker()->ToolButton(1)->click();            // another tool: the box goes
    EXPECT_EQ(Box(), nullptr);
    QTest::mouseRelease(ViewPort(), Qt::LeftButton, {}, {300, 200});
    QCoreApplication::processEvents();
    EXPECT_TRUE(services_.Messages().empty());
    EXPECT_EQ(g_moveAngle, 0.0f);
}

TEST_F(OperationBoxWidgetTest, EnterAndEscTakeNothingAndReachNoCommand)
{
    PressTool& line = Tool(10);
    Choose(1, 4);
    ASSERT_EQ(frame_->CurrentOperationBoxKind(), 3);
    OperationBoxWidget* box = Box();
    // Keys of the whole window would see them otherwise.
    QAction windowKeys(frame_.get());
    windowKeys.setShortcuts({Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter});
    int windowKeysRun = 0;
    QObject::connect(&windowKeys, &QAction::triggered, [&] { ++windowKeysRun; });
    frame_->addAction(&windowKeys);
    Focus(Edit(1129));
    Edit(1129)->setText("33");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(Edit(1129), key);
    EXPECT_EQ(windowKeysRun, 0);
    EXPECT_EQ(g_lineAngle, 0.0f);
    EXPECT_EQ(Box(), box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(Edit(1129)->hasFocus());
    EXPECT_EQ(Edit(1129)->text(), "33");
    EXPECT_TRUE(line.calls.empty());  // no Enter command (slot 1) for the tool
    // Tab leaves the field: that takes it.
    QTest::keyClick(Edit(1129), Qt::Key_Tab);
    EXPECT_EQ(g_lineAngle, 33.0f);
}

TEST_F(OperationBoxWidgetTest, MouseChecksAndCornerModesEnableTheirFields)
{
    g_shapeByMouse = 1;
    Choose(4, 2);
    ASSERT_EQ(frame_->CurrentOperationBoxKind(), 8);
    for (const int id : {1158, 1159, 1161, 1162}) EXPECT_FALSE(Box()->Control(id)->isEnabled()) << id;
    for (const int id : {1157, 1160, 1156}) EXPECT_TRUE(Box()->Control(id)->isEnabled()) << id;
    // The tools' Tab gives the focus to the first field that takes typing.
    frame_->GetView()->Neighbours().focusOperationBox();
    EXPECT_TRUE(Edit(1157)->hasFocus());
    static_cast<QCheckBox*>(Box()->Control(1156))->click();
    EXPECT_EQ(g_shapeByMouse, 0);
    for (const int id : {1158, 1159, 1161, 1162}) EXPECT_TRUE(Box()->Control(id)->isEnabled()) << id;

    g_cornerMode = 2;
    Choose(8);
    ASSERT_EQ(frame_->CurrentOperationBoxKind(), 9);
    EXPECT_TRUE(static_cast<QRadioButton*>(Box()->Control(1165))->isChecked());
    EXPECT_TRUE(Box()->Control(1166)->isEnabled());
    static_cast<QRadioButton*>(Box()->Control(1163))->click();
    EXPECT_EQ(g_cornerMode, 0);
    EXPECT_FALSE(Box()->Control(1166)->isEnabled());
    EXPECT_FALSE(Box()->Control(1169)->isEnabled());
    static_cast<QRadioButton*>(Box()->Control(1164))->click();
    EXPECT_EQ(g_cornerMode, 1);
    EXPECT_TRUE(Box()->Control(1166)->isEnabled());
}

TEST_F(OperationBoxWidgetTest, ModesThatShareABoxKeepItAndWhatWasTyped)
{
    Choose(6);
    OperationBoxWidget* box = Box();
    ASSERT_NE(box, nullptr);
    Edit(1190)->setText("123");
    Picker()->ModeList()->setCurrentRow(5);
    EXPECT_EQ(g_toolSubMode, 5);
    EXPECT_EQ(Box(), box);
    EXPECT_EQ(Edit(1190)->text(), "123");
    EXPECT_EQ(Prompt(), "直径を求める円・円弧を指示して下さい。");
    // Move and copy share theirs too.
    Choose(9);
    box = Box();
    Edit(1170)->setText("2");
    Picker()->ModeList()->setCurrentRow(1);
    EXPECT_EQ(Box(), box);
    EXPECT_EQ(Edit(1170)->text(), "2");
    // A mode without a box hides the bar.
    Picker()->ModeList()->setCurrentRow(2);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(BarShown());
}

TEST_F(OperationBoxWidgetTest, AReopenedBoxShowsTheSettings)
{
    Choose(6);
    Focus(Edit(1191));
    Edit(1191)->setText("2");
    auto* endMark = static_cast<QComboBox*>(Box()->Control(1433));
    Focus(endMark);  // leaves the decimals
    endMark->setCurrentIndex(3);
    Q_EMIT endMark->activated(3);
    EXPECT_EQ(g_dimDecimals, 2);
    EXPECT_EQ(g_endMarkKind, 3);
    Choose(1);  // no box
    EXPECT_FALSE(BarShown());
    Choose(6);
    EXPECT_EQ(Edit(1191)->text(), "2");
    EXPECT_EQ(static_cast<QComboBox*>(Box()->Control(1433))->currentIndex(), 3);
    EXPECT_EQ(Edit(1190)->text(), "200");
    // The leader-text box shows the end mark and text size the others set.
    g_textHeight = 250.0f;
    Choose(5, 1);
    ASSERT_EQ(frame_->CurrentOperationBoxKind(), 14);
    EXPECT_TRUE(static_cast<QRadioButton*>(Box()->Control(1218))->isChecked());
    EXPECT_EQ(Edit(1219)->text(), "250");
}

TEST_F(OperationBoxWidgetTest, EachBoxShowsItsTitleAndControls)
{
    for (int kind = 1; kind <= kOperationBoxKinds; ++kind) {
        SCOPED_TRACE(kind);
        frame_->ShowOperationBox(kind);
        ASSERT_NE(Box(), nullptr);
        const auto labels = Box()->findChildren<QLabel*>();
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.front()->text(), QString::fromUtf8(FindOperationBoxKind(kind)->title));
        for (const BoxField& field : FindBoxLayout(kind)->fields)
            EXPECT_NE(Box()->Control(field.id), nullptr);
    }
    frame_->ShowOperationBox(0);
}

}  // namespace
