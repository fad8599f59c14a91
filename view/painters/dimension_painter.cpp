// The end marks of a dimension (kind 50). Its lines, arc and value texts are
// child records that the line, arc and text painters draw.
#include "model/dimension_marks.h"
#include "view/painters/arrowhead_painter.h"
#include "view/painters/entity_draw_mode.h"
#include "view/painters/entity_painters.h"
#include "view/painters/entity_pen.h"

void DrawDimensionEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                         int deviceFlag)
{
    const DimensionMarks marks = DimensionMarksOf(entity);
    if (marks.marks.empty()) return;
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const int penNumber = SplitPenCode(entity.penCode).penNumber;
    for (const DimensionMark& mark : marks.marks) {
        DrawArrowhead(view, dc, mark.kind, marks.dotSize, marks.arrowSize, float(mark.tip.x),
                      float(mark.tip.y), float(mark.from.x), float(mark.from.y), drawMode, deviceFlag,
                      entity.colour, penNumber);
    }
}
