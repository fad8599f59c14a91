/*
 * Checks the life of the splash window: how it is placed, which command-line switches suppress it,
 * and how a timeout, a click, a key or a modal window removes it. Input is sent synchronously as
 * Qt events, so its effect can be checked on the next line, and PressProbe tells whether a press
 * got past the splash window. Modal windows block their caller, so a ModalClicker must exist
 * before one opens; its timer fires inside the modal event loop and records what it finds for the
 * test to check afterwards. g_splashWnd is the shared state that tells whether a splash window
 * exists.
 */
#include "app_fixture.h"

#include "platform/qt/qt_user_services.h"
#include "resources/command_ids.h"
#include "view/window/quendol_view.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

// Counts the mouse and key presses that reach a widget.
class PressProbe : public QObject {
public:
    // Qt runs event filters on the application object before those on a widget, so a press
    // swallowed at application level is not counted here.
    explicit PressProbe(QWidget* widget) { widget->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) ++presses;
        // Returning false lets the event go on to the widget, so the probe counts without changing
        // behaviour.
        return false;
    }
};

void Click(QWidget* widget, Qt::MouseButton button)
{
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// The key goes straight to the widget with no shortcut override before it; the shortcut test sends
// that event itself.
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
    // The condition is tested before the first wait, and running out of time is not reported, so
    // the caller must check the condition again. The short sleep keeps the loop from using a full
    // processor core.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// Acts on the first modal window that comes up: notes whether the splash
// window was still there, runs beforeClick, and clicks the window's only
// button once. A window that the click leaves open is closed, so that the
// fault fails the test instead of hanging it.
class ModalClicker : public QObject {
public:
    explicit ModalClicker(std::function<void()> beforeClick = {}) : beforeClick_(std::move(beforeClick))
    {
        connect(&timer_, &QTimer::timeout, this, &ModalClicker::Tick);
        timer_.start(10);
    }

    // The results stay false if no modal window appears, so tests assert sawModal before reading
    // the others.
    bool sawModal = false;
    bool splashWasThere = false;
    bool closedByOneClick = false;

private:
    void Tick()
    {
        // With no modal window, or one that is not a QDialog, the timer keeps running and the next
        // tick looks again.
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal == nullptr) return;
        // Stopped first, because the callback and the click may run events, and a second tick
        // would act on the window twice.
        timer_.stop();
        sawModal = true;
        // Noted before the callback runs, since the callback may bring a splash window back.
        splashWasThere = g_splashWnd != nullptr;
        if (beforeClick_) beforeClick_();
        const auto buttons = modal->findChildren<QPushButton*>();
        // With no button or several, nothing is clicked; the window then counts as not closed and
        // is dismissed below.
        if (buttons.size() == 1) Click(buttons[0], Qt::LeftButton);
        closedByOneClick = !modal->isVisible();
        if (!closedByOneClick) modal->done(QDialog::Rejected);
    }

    std::function<void()> beforeClick_;
    QTimer timer_;
};

using SplashTest = AppFixture;

TEST_F(SplashTest, ShownOverTheMainWindowAfterStartUp)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(g_splashWnd, nullptr);
    EXPECT_TRUE(g_splashWnd->isVisible());
    EXPECT_TRUE(g_splashWnd->isWindow());
    EXPECT_TRUE(g_splashWnd->windowFlags() & Qt::FramelessWindowHint);
    // It has the main frame as parent and is still a top-level window of its own, hence both this
    // check and isWindow().
    EXPECT_EQ(g_splashWnd->parentWidget(), app_->GetMainFrame());
    EXPECT_EQ(g_splashWnd->geometry().center(), app_->GetMainFrame()->screen()->availableGeometry().center());
}

TEST_F(SplashTest, EmbeddingAndAutomationStartsShowNone)
{
    // Either prefix, slash or hyphen, must work, and the last entry shows that case does not
    // matter.
    for (const char* argument : {"/Embedding", "-Embedding", "/Automation", "-Automation", "-embedding"}) {
        ASSERT_TRUE(Start({argument})) << argument;
        EXPECT_EQ(g_splashWnd, nullptr) << argument;
        EXPECT_EQ(g_showSplash, 0) << argument;
        app_.reset();
    }
}

TEST_F(SplashTest, GoesAwayWhenItsTimeIsUp)
{
    // Started before the program, so the time measured includes the whole showing. The limit of
    // nine tenths leaves room for timers that fire early; Qt's coarse timers may do so by 5
    // percent.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(Start());
    QPointer<CSplashWnd> splash = g_splashWnd;
    ASSERT_FALSE(splash.isNull());

    WaitUntil([] { return g_splashWnd == nullptr; }, 10000);

    EXPECT_EQ(g_splashWnd, nullptr);
    EXPECT_GE(clock.elapsed(), CSplashWnd::kShowMilliseconds * 9 / 10);
    // A deferred delete is not sure to be carried out by processEvents, so it is forced here. The
    // QPointer then turns null only if the window was really destroyed, not merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST_F(SplashTest, FirstClickRemovesItAndIsSwallowed)
{
    ASSERT_TRUE(Start());
    CQuendolView* view = app_->GetMainFrame()->GetView();
    PressProbe probe(view);

    // The right button is used first to show that the left one is not required.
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
    // Qt events start out accepted, so without this the check below would pass even if nobody
    // handled the event.
    beforeShortcuts.ignore();
    QApplication::sendEvent(&frame, &beforeShortcuts);
    EXPECT_TRUE(beforeShortcuts.isAccepted());
    // Claiming the key does not remove the splash window; the key press that follows does.
    EXPECT_NE(g_splashWnd, nullptr);

    PressKey(&frame, Qt::Key_F5);
    ASSERT_EQ(g_splashWnd, nullptr);
    QKeyEvent afterwards(QEvent::ShortcutOverride, Qt::Key_F5, Qt::NoModifier);
    afterwards.ignore();
    QApplication::sendEvent(&frame, &afterwards);
    // With the splash window gone, the override is left unclaimed and shortcuts can work again.
    EXPECT_FALSE(afterwards.isAccepted());
}

TEST_F(SplashTest, AMessageAboutTheFileOnTheCommandLineClosesItAndOneClickOnOkClosesTheMessage)
{
    const QString missing = QString::fromStdString((Home() / "missing.qnd").string());
    QtUserServices desktop;
    // Made before InitInstance, which does not return until the message has been closed.
    ModalClicker clicker;

    EXPECT_FALSE(MakeApp(desktop).InitInstance({missing}));

    ASSERT_TRUE(clicker.sawModal);
    EXPECT_FALSE(clicker.splashWasThere);
    EXPECT_TRUE(clicker.closedByOneClick);
}

// A message as the running program shows it, over its main window.
void ShowMessageOverTheMainWindow(CQuendol2App& app)
{
    QtUserServices(app.GetMainFrame()).ShowMessage("図面を開けません。");
}

TEST_F(SplashTest, AModalWindowTakesItsOwnFirstClick)
{
    struct Row {
        const char* name;
        bool splashComesBackOverIt;
        std::function<void(CQuendol2App&)> openModal;
    };
    const Row rows[] = {
        {"message", false, ShowMessageOverTheMainWindow},
        {"about box", false, [](CQuendol2App& app) { app.OnAppAbout(); }},
        // However the splash window came to be over an open modal window,
        // the press on the modal window is not its to take.
        {"message under a splash", true, ShowMessageOverTheMainWindow},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(Start()) << row.name;
        ASSERT_NE(g_splashWnd, nullptr) << row.name;
        CMainFrame* frame = app_->GetMainFrame();
        ModalClicker clicker([&] {
            // Runs after splashWasThere has been noted, so that flag is expected to be false in
            // this row too.
            if (row.splashComesBackOverIt) CSplashWnd::ShowSplashScreen(frame);
        });

        row.openModal(*app_);

        ASSERT_TRUE(clicker.sawModal) << row.name;
        EXPECT_FALSE(clicker.splashWasThere) << row.name;
        EXPECT_TRUE(clicker.closedByOneClick) << row.name;
        // In the last row, the one click must both close the message and leave no splash window
        // behind.
        EXPECT_EQ(g_splashWnd, nullptr) << row.name;
        app_.reset();
        // Pending deletions are carried out now, so that no window of this row lives on into the
        // next start.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
