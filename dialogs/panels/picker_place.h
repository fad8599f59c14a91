// Where the general-tool picker opens so that it leaves in sight what the
// user needs: its mode's numeric-entry box and the drawing.
#pragma once

#include <QRect>

// What a picker must leave in sight as it opens, in screen coordinates: the
// operation bar (where it is, or where it appears, as a picker's mode shows
// its box), the middle of the drawing, and the screen's free area.
struct PickerSurroundings {
    QRect operationBar;
    QPoint drawingCentre;
    QRect screen;
};

// Where a picker of frame `wanted` (at its remembered place, title bar
// included) opens, always within the screen: there when it covers neither
// the operation bar nor the drawing's centre; else the first of these places
// that, moved onto the screen, covers neither: below the bar; beside the
// centre on the side of the remembered place, then on the other side (each
// below the bar); below the centre. Where none does, beside the centre on
// the remembered side.
QPoint PickerPlace(QRect wanted, const PickerSurroundings& around);
