// The text tool's in-place box in the program's main window, with the keys
// and the input method as the window system delivers them: the box comes to
// the click with the focus, Enter adds its text and a right click drops it, a
// Japanese text typed through the input method goes into the drawing as
// CP932 and comes back into the box, and the line edit's own keys (Ctrl+A,
// Ctrl+Z, Alt+Backspace, Delete) edit the text without touching the drawing
// or its undo step.
#include "started_app_fixture.h"

#include "dialogs/panels/pop_entity_dlg.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "resources/command_ids.h"
#include "view/state/shared_tool_state.h"
#include "view/window/in_place_text_box.h"
#include "view/window/quendol_view.h"

#include <QInputMethodEvent>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

class TextBoxAppTest : public StartedAppFixture {
protected:
    void SetUp() override
    {
        StartedAppFixture::SetUp();
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        Frame().CommandAction(kCmdToolGeneral)->trigger();
        auto* picker = qobject_cast<CPopEntityDlg*>(Frame().Popup(8));
        ASSERT_NE(picker, nullptr);
        QTest::mouseClick(picker->ToolButton(5), Qt::LeftButton);
        ASSERT_EQ(g_currentToolId, 14);
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        g_textHeight = g_textWidth = 300.0f;
    }
    InPlaceTextBox& Box() { return *View().TextEdit(); }
    EntityList& List() { return Doc().m_entities; }

    // A click at a window point, the cursor brought there first.
    void ClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseMove(Port(), at);
        QTest::mouseClick(Port(), button, {}, at);
    }
    std::vector<const EntityRecord*> Texts()
    {
        std::vector<const EntityRecord*> texts;
        for (const EntityRecord* e = List().first(); e; e = e->next)
            if (e->kind == EK_TEXT) texts.push_back(e);
        return texts;
    }
    // Every record of the drawing and of the pending undo step, and the step.
    struct Drawing {
        std::vector<std::uint64_t> records;
        std::vector<std::uint64_t> undoChain;
        const EntityRecord* operationStart;
        int undoState;
        bool operator==(const Drawing&) const = default;
    };
    Drawing Now()
    {
        Drawing d{{}, {}, List().operationStart(), List().undoState()};
        for (const EntityRecord* e = List().first(); e; e = e->next) d.records.push_back(e->serial);
        for (const EntityRecord* e = List().undoChain(); e; e = e->next) d.undoChain.push_back(e->serial);
        return d;
    }
    // The text typed through the input method: composed, shown, committed.
    void Compose(const QString& reading, const QString& committed)
    {
        QInputMethodEvent composing(reading, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                                           reading.size(), 1, QVariant())});
        QCoreApplication::sendEvent(&Box(), &composing);
        preedit_ = Box().grab().toImage();
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QCoreApplication::sendEvent(&Box(), &commit);
    }

    QImage preedit_;
};

TEST_F(TextBoxAppTest, TheBoxComesWithTheFocusEnterAddsItsTextAndARightClickDropsIt)
{
    // A click off the grid takes the grid point the pick finds; the box
    // stands on the click when the click is on one.
    const QPoint centre = Port()->rect().center();
    const IntPoint scroll = View().GetScrollPosition();
    const WorldPoint near = View().LogicalToWorld(centre.x() + scroll.x, centre.y() + scroll.y);
    WorldPoint grid;
    View().SnapToGrid(near.x, near.y, grid.x, grid.y);
    const IntPoint device = View().LogicalToDevice(View().WorldToLogical(grid.x, grid.y));
    const QPoint at(device.x, device.y);
    ClickAt(at);
    EXPECT_EQ(QApplication::focusWidget(), &Box());
    EXPECT_EQ(Box().geometry().bottomLeft(), at);
    QTest::keyClicks(&Box(), "ABC");
    QTest::keyClick(&Box(), Qt::Key_Return);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0]->text, "ABC");
    EXPECT_FALSE(Box().IsPlaced());
    EXPECT_EQ(QApplication::focusWidget(), &View());

    ClickAt(at + QPoint(0, 100));
    QTest::keyClicks(&Box(), "XY");
    ClickAt(at + QPoint(0, 100), Qt::RightButton);
    EXPECT_FALSE(Box().IsPlaced());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(TextBoxAppTest, AJapaneseTextGoesThroughTheInputMethodIntoTheDrawingAndBack)
{
    const QPoint at = Port()->rect().center();
    ClickAt(at);
    const QImage empty = Box().grab().toImage();
    Compose("にほんごのもじ", "日本語の文字");
    EXPECT_TRUE(preedit_ != empty) << "the text being composed is shown in the box";
    EXPECT_EQ(Box().text(), "日本語の文字");
    QTest::keyClick(&Box(), Qt::Key_Return);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0]->text, Utf8ToCp932("日本語の文字"));

    // A click on the text opens it in the box again.
    ClickAt(at + QPoint(8, -8));
    EXPECT_EQ(Box().text(), "日本語の文字");
    EXPECT_EQ(QApplication::focusWidget(), &Box());
}

TEST_F(TextBoxAppTest, TheLineEditsOwnKeysEditTheTextAndLeaveTheDrawingAndItsUndoStep)
{
    const QPoint at = Port()->rect().center();
    ClickAt(at);
    QTest::keyClicks(&Box(), "first");
    QTest::keyClick(&Box(), Qt::Key_Return);
    ASSERT_EQ(Texts().size(), 1u);

    ClickAt(at + QPoint(0, 120));
    QTest::keyClicks(&Box(), "abc");
    const Drawing before = Now();
    QTest::keyClick(&Box(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Box().selectedText(), "abc");
    QTest::keyClick(&Box(), Qt::Key_Delete);
    EXPECT_EQ(Box().text(), "");
    QTest::keyClick(&Box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Box().text(), "abc");
    QTest::keyClick(&Box(), Qt::Key_End);
    QTest::keyClicks(&Box(), "de");
    QTest::keyClick(&Box(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_NE(Box().text(), "abcde");
    EXPECT_TRUE(Box().text().startsWith("abc"));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), &Box());
    EXPECT_EQ(g_editActive, 1);
}

TEST_F(TextBoxAppTest, EditUndoFromTheMenuEndsTheInputFirst)
{
    const QPoint at = Port()->rect().center();
    ClickAt(at);
    QTest::keyClicks(&Box(), "first");
    QTest::keyClick(&Box(), Qt::Key_Return);
    ClickAt(at + QPoint(0, 120));
    QTest::keyClicks(&Box(), "second");

    ChooseFromMenu("編集", kCmdEditUndo);

    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(Box().IsPlaced());
    EXPECT_EQ(g_editActive, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(Texts().empty());
}

}  // namespace
