// The stairs picker's width as the user meets it in the main window: a width
// that is no number, left by a click into the view, is refused once the
// button is up, and the field shows the width the click drew with.
#include "panel_fixture.h"

#include "dialogs/panels/strairs_dlg.h"

namespace {

using StairsWidthTest = PanelFixture;

TEST_F(StairsWidthTest, ARefusedWidthGivesWayToTheWidthInForce)
{
    struct WidthAtPress : PressTool {
        using PressTool::PressTool;
        void OnLButtonDown(CQuendolView& view, unsigned flags, IntPoint p) override
        {
            widths.push_back(g_stairsWidth);
            PressTool::OnLButtonDown(view, flags, p);
        }
        std::vector<float> widths;
    };
    tools_.push_back(std::make_unique<WidthAtPress>(4));
    auto& stairs = static_cast<WidthAtPress&>(*tools_.back());
    ASSERT_TRUE(frame_->SendCommand(kCmdToolStairs));
    auto* picker = qobject_cast<CStrairsDlg*>(frame_->Popup(4));
    ASSERT_NE(picker, nullptr);
    QApplication::setActiveWindow(picker);
    QLineEdit* width = picker->WidthEdit();
    width->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(width->hasFocus());
    width->selectAll();
    QTest::keyClicks(width, "abc");

    Activate(frame_.get());
    QTest::mousePress(ViewPort(), Qt::LeftButton, {}, {300, 200});
    QCoreApplication::processEvents();
    EXPECT_TRUE(services_.Messages().empty());  // not while the button is down
    QTest::mouseRelease(ViewPort(), Qt::LeftButton, {}, {300, 200});
    QCoreApplication::processEvents();

    EXPECT_EQ(stairs.widths, std::vector<float>{910.0f});
    EXPECT_EQ(g_stairsWidth, 910.0f);
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"1 から 9999 までの数値を入力してください。"});
    EXPECT_EQ(width->text(), QString("910"));
    EXPECT_EQ(width->selectedText(), QString("910"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(picker));
    EXPECT_TRUE(width->hasFocus());
}

}  // namespace
