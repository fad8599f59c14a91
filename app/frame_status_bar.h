// The status bar of the main window: seven panes, the message pane (the
// prompt of the command under the pointer), the cursor's X and Y in
// millimetres, and the kana, caps lock, num lock and scroll lock indicators.
#pragma once

#include <QStatusBar>

#include <array>
#include <cstdint>
#include <string>

class QLabel;

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
};
// The lock keys in the modifier state of an X11 key event: Lock is caps
// lock, and Mod2 is where X servers put num lock. X11 has no fixed place for
// scroll lock or kana, whose panes therefore stay blank.
LockKeys LockKeysOfX11State(std::uint32_t state);

class FrameStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit FrameStatusBar(QWidget* parent = nullptr);

    // Panes 1 and 2: the texts the view makes ("X :%7.0f", "Y :%7.0f").
    void ShowCursorPosition(const std::string& x, const std::string& y);
    QString PaneText(int pane) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Pane { kX, kY, kKana, kCaps, kNum, kScroll, kIndicatorCount };
    void ShowLockKeys(LockKeys keys);

    std::array<QLabel*, kIndicatorCount> indicators_{};
};
