// The splash window: a picture of the program shown over the main window when
// the program starts, until its timer runs out, the user presses a key or a
// mouse button, or a modal window appears, whichever comes first. It is shown
// once per run.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class CSplashWnd;

// The splash window while it exists, else null.
extern CSplashWnd* g_splashWnd;
// Whether the splash window is to be shown at all; cleared by a start that
// the command line marks as embedding or automation.
extern int g_showSplash;

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMilliseconds = 3000;

    // Shows the splash window over owner when it is wanted and none exists.
    static void ShowSplashScreen(QWidget* owner);
    // The picture the window shows.
    static QPixmap DrawPicture();

    ~CSplashWnd() override;

    // Removes the window at once and repaints the owner straight away, so that
    // the part it covered does not wait for the next paint.
    void Dismiss();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit CSplashWnd(QWidget* owner);
    void CentreOnOwner();

    QPointer<QWidget> owner_;
    QPixmap picture_;
    QTimer timer_;
};
