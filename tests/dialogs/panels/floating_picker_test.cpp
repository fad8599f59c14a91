/*
 * Checks where a floor-plan picker opens and how it goes away. PickerOrigin is tested alone on a
 * table of positions, and the parameterised tests then build each kind from 1 to 5 through the
 * factory with the fixture's frame as parent. The remembered position lives in g_pickerX and
 * g_pickerY: opening reads it and a move writes it, so moving one picker decides where the next
 * one opens. QPointer tells a hidden picker from a destroyed one, because it turns null when its
 * widget is deleted.
 */
#include "picker_fixture.h"

#include "dialogs/panels/floating_picker.h"
#include "dialogs/panels/picker_factory.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

TEST(PickerOriginTest, AnXBeyondTheScreenOpensAt100)
{
    struct Case {
        int pickerX, screenWidth, x;
    };
    // An x equal to the screen width is kept, and 1025 on a width of 1024 is the first to become
    // 100. A negative x passes unchanged.
    const Case cases[] = {
        {40, 1024, 40}, {1024, 1024, 1024}, {1025, 1024, 100}, {2000, 1024, 100}, {-50, 1024, -50}};
    for (const Case& c : cases) {
        const IntPoint origin = PickerOrigin(c.pickerX, 80, c.screenWidth);
        EXPECT_EQ(origin, (IntPoint{c.x, 80})) << c.pickerX;
    }
}

// The five floor-plan pickers, made as the main window's factory makes them.
class FloatingPickerTest : public PickerFixture, public ::testing::WithParamInterface<int> {
protected:
    QPointer<QWidget> OpenKind(int kind)
    {
        QWidget* picker = MakePickerFactory(services_)(kind, frame_.get());
        EXPECT_NE(picker, nullptr) << kind;
        if (picker != nullptr) picker->show();
        return picker;
    }
    // The event goes straight to the picker, so the test needs neither focus nor an active window.
    static void Press(QWidget& picker, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&picker, &press);
    }
};

TEST_P(FloatingPickerTest, OpensAtTheRememberedPositionAndRemembersAMove)
{
    g_pickerX = 2000;
    g_pickerY = 150;
    QPointer<QWidget> picker = OpenKind(GetParam());
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->isWindow());
    EXPECT_EQ(picker->parentWidget(), frame_.get());
    EXPECT_EQ(picker->geometry().topLeft(), QPoint(100, 150));
    // Opening is not a move of the user's: the far position stays remembered.
    EXPECT_EQ(g_pickerX, 2000);

    // The client area's position is stored, not the frame's.
    picker->move(300, 220);
    const QPoint moved = picker->geometry().topLeft();
    EXPECT_EQ(QPoint(g_pickerX, g_pickerY), moved);
    // move() places the window frame while geometry() leaves the frame out, so the client area may
    // lie right of and below the requested point by the frame's thickness.
    EXPECT_GE(moved.x(), 300);
    EXPECT_GE(moved.y(), 220);
    // The next picker, of whatever kind, opens there.
    QPointer<QWidget> next = OpenKind(GetParam() % 5 + 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->geometry().topLeft(), moved);
}

TEST_P(FloatingPickerTest, EscHidesTheCloseBoxDestroys)
{
    QPointer<QWidget> picker = OpenKind(GetParam());
    ASSERT_TRUE(picker);
    Press(*picker, Qt::Key_Escape);
    EXPECT_FALSE(picker->isVisible());
    // A deleteLater() waits for its event. Delivering such events now means that a picker still
    // there afterwards was only hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(picker);

    picker->show();
    EXPECT_TRUE(picker->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull());
}

TEST_P(FloatingPickerTest, EnterHidesOnlyThePillarPicker)
{
    QPointer<QWidget> picker = OpenKind(GetParam());
    ASSERT_TRUE(picker);
    Press(*picker, Qt::Key_Return);
    // Kind 2 is the one expected to be hidden.
    EXPECT_EQ(picker->isVisible(), GetParam() != 2);
}

INSTANTIATE_TEST_SUITE_P(PickerKinds, FloatingPickerTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
