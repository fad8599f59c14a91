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

QRect OnScreen(QRect place, const QRect& screen)
{
    if (!screen.isValid()) return place;
    place.moveLeft(WithinSpan(place.left(), place.width(), screen.left(), screen.right()));
    place.moveTop(WithinSpan(place.top(), place.height(), screen.top(), screen.bottom()));
    return place;
}

bool LeavesInSight(const QRect& place, const PickerSurroundings& around)
{
    return !place.intersects(around.operationBar) && !place.contains(around.drawingCentre);
}

}  // namespace

QPoint PickerPlace(QRect wanted, const PickerSurroundings& around)
{
    QRect belowBar = wanted;
    if (belowBar.intersects(around.operationBar))
        belowBar.moveTop(around.operationBar.bottom() + 1 + kPickerGap);
    QRect leftOfCentre = belowBar;
    leftOfCentre.moveRight(around.drawingCentre.x() - kPickerGap);
    QRect rightOfCentre = belowBar;
    rightOfCentre.moveLeft(around.drawingCentre.x() + kPickerGap);
    const bool fromTheLeft = wanted.center().x() <= around.drawingCentre.x();
    const QRect nearSide = fromTheLeft ? leftOfCentre : rightOfCentre;
    const QRect farSide = fromTheLeft ? rightOfCentre : leftOfCentre;
    QRect belowCentre = belowBar;
    belowCentre.moveTop(around.drawingCentre.y() + kPickerGap);
    // A picker wider than the room on its side of the centre would cover
    // the centre again once moved onto the screen: the next place is tried.
    for (const QRect& place : {belowBar, nearSide, farSide, belowCentre}) {
        const QRect shown = OnScreen(place, around.screen);
        if (LeavesInSight(shown, around)) return shown.topLeft();
    }
    return OnScreen(nearSide, around.screen).topLeft();
}
