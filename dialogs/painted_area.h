// A widget that its dialog paints and answers the mouse for: the swatches
// and samples that the dialogs draw and hit-test themselves.
#pragma once

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <functional>

class PaintedArea : public QWidget {
public:
    using Paint = std::function<void(QPainter&)>;
    using Mouse = std::function<void(QMouseEvent&)>;

    PaintedArea(QSize size, Paint paint, Mouse mouse, QWidget* parent)
        : QWidget(parent), paint_(std::move(paint)), mouse_(std::move(mouse))
    {
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint_(painter);
    }
    void mousePressEvent(QMouseEvent* event) override { mouse_(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse_(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mouse_(*event); }

private:
    Paint paint_;
    Mouse mouse_;
};
