/*
 * Draws the splash picture in code and shows it in a frameless window that lives until its timer
 * or a caller dismisses it. ShowSplashScreen makes the window; its constructor draws the picture
 * once, fixes the size, centres the window and starts the timer, and later paints only copy the
 * stored picture. g_splashWnd, shared with other code, is set on creation and cleared in Dismiss
 * or the destructor, whichever comes first.
 */
#include "app/splash_wnd.h"

#include "app/floor_plan_motif.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

CSplashWnd* g_splashWnd = nullptr;
// Zero at the start, so ShowSplashScreen makes no window until this is set.
int g_showSplash = 0;

namespace {

constexpr int kPictureWidth = 520;
constexpr int kPictureHeight = 320;

QFont PictureFont(int pixelSize, int weight, double letterSpacing = 0.0)
{
    QFont font("DejaVu Sans");
    // Sized in pixels, not points, so that the text fits the fixed picture coordinates at any
    // screen resolution setting.
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

}  // namespace

void CSplashWnd::ShowSplashScreen(QWidget* owner)
{
    if (g_showSplash == 0 || g_splashWnd != nullptr) return;
    g_splashWnd = new CSplashWnd(owner);
    g_splashWnd->show();
    // Paints at once, without waiting for the event loop to deliver the first paint.
    g_splashWnd->repaint();
}

QPixmap CSplashWnd::DrawPicture()
{
    QPixmap pixmap(kPictureWidth, kPictureHeight);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF frame(0, 0, kPictureWidth, kPictureHeight);

    // A blueprint: deep blue paper with a faint module grid.
    QLinearGradient paper(frame.topLeft(), frame.bottomRight());
    paper.setColorAt(0.0, QColor(0x1f, 0x4f, 0x86));
    paper.setColorAt(1.0, QColor(0x0c, 0x24, 0x44));
    // A new pixmap has undefined contents; this fill covers all of it.
    painter.fillRect(frame, paper);
    painter.setPen(QPen(QColor(255, 255, 255, 18), 1.0));
    for (int x = 20; x < kPictureWidth; x += 20)
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, kPictureHeight));
    for (int y = 20; y < kPictureHeight; y += 20)
        painter.drawLine(QPointF(0, y + 0.5), QPointF(kPictureWidth, y + 0.5));

    PaintFloorPlanMotif(painter, QRectF(300, 46, 192, 140), QColor(255, 255, 255, 235));

    painter.setPen(Qt::white);
    painter.setFont(PictureFont(42, QFont::Bold));
    painter.drawText(QPointF(34, 118), "Quendol2");
    painter.setPen(QColor(0xf2, 0xb1, 0x34));
    painter.drawLine(QPointF(36, 136), QPointF(246, 136));
    painter.setPen(QColor(0xd6, 0xe4, 0xf5));
    painter.setFont(PictureFont(15, QFont::Normal, 1.0));
    painter.drawText(QPointF(36, 162), "Version 2.0");

    // The maker's band along the bottom.
    const QRectF band(0, kPictureHeight - 62, kPictureWidth, 62);
    painter.fillRect(band, QColor(0, 0, 0, 70));
    painter.setPen(QColor(0xf2, 0xb1, 0x34));
    painter.drawLine(band.topLeft(), band.topRight());
    painter.setPen(Qt::white);
    painter.setFont(PictureFont(18, QFont::DemiBold, 5.0));
    painter.drawText(band.adjusted(36, 0, -24, 0), Qt::AlignVCenter | Qt::AlignLeft, "PELLAR KOVA");

    painter.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on the outermost pixels, such as columns 0
    // and 519, so that no edge is clipped.
    painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    return pixmap;
}

CSplashWnd::CSplashWnd(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      owner_(owner),
      picture_(DrawPicture())
{
    // The main window keeps the keyboard focus while the splash window covers it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt then skips erasing the background, so paintEvent must cover every pixel; the fixed size
    // equal to the picture's ensures it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(picture_.size());
    CentreOnOwner();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &CSplashWnd::Dismiss);
    timer_.start(kShowMilliseconds);
}

CSplashWnd::~CSplashWnd()
{
    // Reached without Dismiss when the owner, its parent, deletes it. After Dismiss the pointer
    // may already name a newer window, which must stay.
    if (g_splashWnd == this) g_splashWnd = nullptr;
}

void CSplashWnd::Dismiss()
{
    if (g_splashWnd == this) g_splashWnd = nullptr;
    timer_.stop();
    hide();
    // Deleted later: the event that dismisses the window may be on its way to it.
    deleteLater();
    if (owner_) owner_->repaint();
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void CSplashWnd::CentreOnOwner()
{
    // The owner is usually not shown yet; it will be shown maximised, so its
    // screen's work area is where it is going to be.
    QRect area;
    if (owner_ && owner_->isVisible()) {
        area = owner_->frameGeometry();
    } else {
        const QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen();
        if (screen) area = screen->availableGeometry();
    }
    // On a 1920 by 1040 area at the origin, (959, 519) less (259, 159) puts the corner at (700,
    // 360). With no area known, the window is not moved.
    if (!area.isEmpty()) move(area.center() - rect().center());
}
