#include "app_fixture.h"

#include "resources/command_ids.h"
#include "view/quendol_view.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>

namespace {

// Counts the mouse and key presses that reach a widget.
class PressProbe : public QObject {
public:
    explicit PressProbe(QWidget* widget) { widget->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) ++presses;
        return false;
    }
};

void Click(QWidget* widget, Qt::MouseButton button)
{
    const QPointF at(20, 20);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void PressKey(QWidget* widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Runs the event loop until done() or the time is up.
template <typename Done>
void WaitUntil(Done done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

using SplashTest = AppFixture;

TEST_F(SplashTest, ShownOverTheMainWindowAfterStartUp)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(g_splashWnd, nullptr);
    EXPECT_TRUE(g_splashWnd->isVisible());
    EXPECT_TRUE(g_splashWnd->isWindow());
    EXPECT_TRUE(g_splashWnd->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(g_splashWnd->parentWidget(), app_->GetMainFrame());
    EXPECT_EQ(g_splashWnd->geometry().center(), app_->GetMainFrame()->screen()->availableGeometry().center());
}

TEST_F(SplashTest, EmbeddingAndAutomationStartsShowNone)
{
    for (const char* argument : {"/Embedding", "-Embedding", "/Automation", "-Automation", "-embedding"}) {
        ASSERT_TRUE(Start({argument})) << argument;
        EXPECT_EQ(g_splashWnd, nullptr) << argument;
        EXPECT_EQ(g_showSplash, 0) << argument;
        app_.reset();
    }
}

TEST_F(SplashTest, GoesAwayWhenItsTimeIsUp)
{
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(Start());
    QPointer<CSplashWnd> splash = g_splashWnd;
    ASSERT_FALSE(splash.isNull());

    WaitUntil([] { return g_splashWnd == nullptr; }, 10000);

    EXPECT_EQ(g_splashWnd, nullptr);
    EXPECT_GE(clock.elapsed(), CSplashWnd::kShowMilliseconds * 9 / 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashTest, FirstClickRemovesItAndIsSwallowed)
{
    ASSERT_TRUE(Start());
    CQuendolView* view = app_->GetMainFrame()->GetView();
    PressProbe probe(view);

    Click(view, Qt::RightButton);
    EXPECT_EQ(g_splashWnd, nullptr);
    EXPECT_EQ(probe.presses, 0);

    Click(view, Qt::LeftButton);
    EXPECT_EQ(probe.presses, 1);
}

TEST_F(SplashTest, FirstKeyRemovesItAndIsSwallowed)
{
    ASSERT_TRUE(Start());
    CQuendolView* view = app_->GetMainFrame()->GetView();
    PressProbe probe(view);

    PressKey(view, Qt::Key_A);
    EXPECT_EQ(g_splashWnd, nullptr);
    EXPECT_EQ(probe.presses, 0);

    PressKey(view, Qt::Key_A);
    EXPECT_EQ(probe.presses, 1);
}

TEST_F(SplashTest, ClaimsTheFirstKeyBeforeAnyShortcutSeesIt)
{
    ASSERT_TRUE(Start());
    CMainFrame& frame = *app_->GetMainFrame();
    // An accepted shortcut override makes Qt deliver the key as a key press
    // (which the splash window then swallows) instead of running a shortcut.
    QKeyEvent beforeShortcuts(QEvent::ShortcutOverride, Qt::Key_F5, Qt::NoModifier);
    beforeShortcuts.ignore();
    QApplication::sendEvent(&frame, &beforeShortcuts);
    EXPECT_TRUE(beforeShortcuts.isAccepted());
    EXPECT_NE(g_splashWnd, nullptr);

    PressKey(&frame, Qt::Key_F5);
    ASSERT_EQ(g_splashWnd, nullptr);
    QKeyEvent afterwards(QEvent::ShortcutOverride, Qt::Key_F5, Qt::NoModifier);
    afterwards.ignore();
    QApplication::sendEvent(&frame, &afterwards);
    EXPECT_FALSE(afterwards.isAccepted());
}

}  // namespace
