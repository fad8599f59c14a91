// The operation-message window on the "メッセージ" toolbar, in which every
// tool writes its current prompt: blue for a normal prompt, red for a warning,
// in the mapped "ＭＳゴシック" face. A prompt stays until the next one, and
// shows whole: the window is as wide as the widest prompt it was given.
#pragma once

#include <QFrame>

#include <string>
#include <string_view>

// The prompt as the window keeps it: CP932, at most 127 bytes, cut on a whole
// character (a cut inside a double-byte character would leave half of it).
std::string CutPrompt(std::string_view utf8);

class CMsgOperateDlg : public QFrame {
    Q_OBJECT
public:
    explicit CMsgOperateDlg(QWidget* parent = nullptr);

    // The prompt protocol: sets the alert flag (0 normal, 1 warning) and the
    // text (UTF-8; empty leaves the window blank) and repaints at once, also
    // when called outside a paint event, so the prompt shows before a long
    // operation that follows it.
    void ShowPrompt(std::string_view utf8, int alert = 0);
    // Widens the window, when it must, to show the prompt (UTF-8) whole, as
    // its font draws it. The frame gives it the prompts of the program's
    // tables at the start, so that the bar does not move as they show.
    void Hold(std::string_view utf8);

    int Alert() const { return m_alert; }
    // The prompt as shown, UTF-8.
    QString Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Widens the window to show the text (as cut) whole.
    void Widen(const QString& text);

    int m_alert = 0;
    std::string m_text;  // CP932, at most 127 bytes
};
