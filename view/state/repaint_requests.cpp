#include "view/state/repaint_requests.h"

#include <QWidget>

namespace {

qint64 AreaOf(const QRect& rect)
{
    return qint64(rect.width()) * rect.height();
}

}  // namespace

void RepaintRequests::Request(const QRect& rect)
{
    if (rect.isEmpty() || largest_.contains(rect)) return;
    window_.update(rect);
    // A hidden window or one whose updates are off keeps nothing: the next
    // ask goes to Qt again.
    if (!window_.isVisible() || !window_.updatesEnabled()) return;
    if (AreaOf(rect) > AreaOf(largest_)) largest_ = rect;
}
