/*
 * Turns the end of a drawing context into a repaint request for what it drew.
 */
#include "view/window/back_buffer_dc.h"

#include "view/state/repaint_requests.h"

#include <utility>

BackBufferDc::BackBufferDc(QImage& backBuffer, IntPoint scrollPosition,
                           std::shared_ptr<QtImagePainterSlot> painterSlot, RepaintRequests& repaints)
    : QtDeviceContext(backBuffer, scrollPosition, std::move(painterSlot)), repaints_(repaints)
{
}

BackBufferDc::~BackBufferDc()
{
    // The base part still exists here, so its rectangle can be read.
    repaints_.Request(DrawnRect());
}
