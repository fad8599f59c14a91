// A device context on the view's back buffer that shows what was drawn
// through it: when it ends, it asks the window for a repaint of the
// rectangle that holds every pixel it drew (QtDeviceContext::DrawnRect),
// and for nothing when it drew nothing or that rectangle is already asked
// for (RepaintRequests). A tool's feedback at a mouse move
// then copies its few pixels to the screen, not the whole window.
#pragma once

#include "platform/qt/qt_device_context.h"

#include <memory>

class RepaintRequests;

class BackBufferDc final : public QtDeviceContext {
public:
    // Draws on backBuffer, which the window of `repaints` shows from its
    // upper-left corner, one unit of the buffer to one unit of the window.
    BackBufferDc(QImage& backBuffer, IntPoint scrollPosition, std::shared_ptr<QtImagePainterSlot> painterSlot,
                 RepaintRequests& repaints);
    ~BackBufferDc() override;

    BackBufferDc(const BackBufferDc&) = delete;
    BackBufferDc& operator=(const BackBufferDc&) = delete;

private:
    RepaintRequests& repaints_;
};
