#include "app/frame_status_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr std::uint32_t kX11LockMask = 1u << 1;
constexpr std::uint32_t kX11Mod2Mask = 1u << 4;

// The texts of the indicator panes; each pane is as wide as its text. The
// lock panes show their text only while the key is on.
const char* const kPaneTexts[] = {"X:          0", "Y:          0", "カナ", "CAP", "NUM", "SCRL"};

}  // namespace

LockKeys LockKeysOfX11State(std::uint32_t state)
{
    return {(state & kX11LockMask) != 0, (state & kX11Mod2Mask) != 0};
}

FrameStatusBar::FrameStatusBar(QWidget* parent) : QStatusBar(parent)
{
    for (int pane = 0; pane < kIndicatorCount; ++pane) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Room for a seven-digit coordinate beside the label.
        const QString widest =
            pane <= kY ? QString("X :%1").arg(-9999999) : QString::fromUtf8(kPaneTexts[pane]);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 8);
        addPermanentWidget(label);
        indicators_[pane] = label;
    }
    indicators_[kX]->setText(kPaneTexts[kX]);
    indicators_[kY]->setText(kPaneTexts[kY]);
    // Key events carry the X11 modifier state only on the xcb platform.
    if (QGuiApplication::platformName() == "xcb") qApp->installEventFilter(this);
}

void FrameStatusBar::ShowCursorPosition(const std::string& x, const std::string& y)
{
    indicators_[kX]->setText(QString::fromStdString(x));
    indicators_[kY]->setText(QString::fromStdString(y));
}

QString FrameStatusBar::PaneText(int pane) const
{
    if (pane == 0) return currentMessage();
    return pane > 0 && pane <= kIndicatorCount ? indicators_[pane - 1]->text() : QString();
}

bool FrameStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        ShowLockKeys(LockKeysOfX11State(static_cast<QKeyEvent*>(event)->nativeModifiers()));
    return QStatusBar::eventFilter(watched, event);
}

void FrameStatusBar::ShowLockKeys(LockKeys keys)
{
    indicators_[kCaps]->setText(keys.capsLock ? kPaneTexts[kCaps] : "");
    indicators_[kNum]->setText(keys.numLock ? kPaneTexts[kNum] : "");
}
