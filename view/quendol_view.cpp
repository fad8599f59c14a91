/*
 * Paints the widget plain white; the document is only held by reference.
 */
#include "view/quendol_view.h"

#include <QPaintEvent>
#include <QPainter>

CQuendolView::CQuendolView(CQuendol2Doc& document, QWidget* parent) : QWidget(parent), document_(document)
{
    // The view paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CQuendolView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The rectangle bounds the whole exposed region, which Qt no longer erases beforehand.
    painter.fillRect(event->rect(), Qt::white);
}
