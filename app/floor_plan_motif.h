// The small house floor plan that the program's icon and splash picture show:
// rooms, a tatami room, doors with their swing and windows, drawn in one
// colour over whatever is already there.
#pragma once

class QColor;
class QPainter;
class QRectF;

// Draws the plan as large as fits into area, centred, keeping its proportions.
void PaintFloorPlanMotif(QPainter& painter, const QRectF& area, const QColor& colour);
