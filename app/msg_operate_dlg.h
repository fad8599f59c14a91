// The operation-message window on the "メッセージ" toolbar, in which every
// tool writes its current prompt: blue for a normal prompt, red for a warning,
// in the mapped "ＭＳゴシック" face. A prompt stays until the next one.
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

    int Alert() const { return m_alert; }
    // The prompt as shown, UTF-8.
    QString Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_alert = 0;
    std::string m_text;  // CP932, at most 127 bytes
};
