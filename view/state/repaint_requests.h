// The window's repaints asked for by the back buffer's contexts since the
// window was last painted. A tool's feedback asks at every mouse move, often
// for pixels within a rectangle already asked for and not yet shown (the
// snap marker at the cursor, on the line the feedback just drew; a line
// moved back toward its anchor): those asks are left out, since asking Qt
// costs more than drawing the few pixels. The one rectangle kept is the
// largest asked for: every rectangle asked for is in Qt's region, so what
// lies within it is shown at the next paint.
#pragma once

#include <QRect>

class QWidget;

class RepaintRequests {
public:
    explicit RepaintRequests(QWidget& window) : window_(window) {}
    RepaintRequests(const RepaintRequests&) = delete;
    RepaintRequests& operator=(const RepaintRequests&) = delete;

    // Asks for a repaint of `rect` (window units) unless one is pending.
    void Request(const QRect& rect);
    // The window is being painted: every ask so far is answered.
    void Painted() { largest_ = QRect(); }

private:
    QWidget& window_;
    QRect largest_;
};
