/*
 * Ties a drawing context on the back buffer to its window: destroying the context requests an
 * update of the rectangle drawn, if any.
 */
#include "view/back_buffer_dc.h"

#include <QWidget>

#include <utility>

BackBufferDc::BackBufferDc(QImage& backBuffer, IntPoint scrollPosition,
                           std::shared_ptr<QtImagePainterSlot> painterSlot, QWidget& window)
    : QtDeviceContext(backBuffer, scrollPosition, std::move(painterSlot)), window_(window)
{
}

BackBufferDc::~BackBufferDc()
{
    const QRect drawn = DrawnRect();
    if (!drawn.isEmpty()) window_.update(drawn);
}
