#include "dialogs/panels/picker_place.h"

#include <algorithm>

namespace {

// The gap a picker leaves to the bar and the centre it moves away from.
constexpr int kPickerGap = 8;

// The start of a span of `length` moved into [low, high] where it fits, else
// at low.
int WithinSpan(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

}  // namespace

QPoint PickerPlace(QRect wanted, const PickerSurroundings& around)
{
    QRect place = wanted;
    if (place.intersects(around.operationBar)) place.moveTop(around.operationBar.bottom() + 1 + kPickerGap);
    if (place.contains(around.drawingCentre)) {
        if (wanted.center().x() <= around.drawingCentre.x()) {
            place.moveRight(around.drawingCentre.x() - kPickerGap);
        } else {
            place.moveLeft(around.drawingCentre.x() + kPickerGap);
        }
    }
    if (around.screen.isValid()) {
        place.moveLeft(WithinSpan(place.left(), place.width(), around.screen.left(), around.screen.right()));
        place.moveTop(WithinSpan(place.top(), place.height(), around.screen.top(), around.screen.bottom()));
    }
    return place.topLeft();
}
