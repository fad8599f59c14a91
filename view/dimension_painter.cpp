// The end marks of a dimension (kind 50). Its lines, arc and value texts are
// child records that the line, arc and text painters draw.
#include "geometry/plane_geometry.h"
#include "model/dimension_values.h"
#include "view/arrowhead_painter.h"
#include "model/dimension_mark_code.h"
#include "view/entity_draw_mode.h"
#include "view/entity_painters.h"
#include "view/entity_pen.h"

namespace {

// Dimension subkinds.
constexpr std::int16_t kHorizontal = 1;
constexpr std::int16_t kVertical = 2;
constexpr std::int16_t kPerimeter = 3;
constexpr std::int16_t kRadius = 4;
constexpr std::int16_t kLinesAngle = 6;
constexpr std::int16_t kArcAngle = 7;
constexpr std::int16_t kArea = 8;

constexpr int kMarkCode = 14;
constexpr int kArcCentre = 23;  // x, then y under 24
constexpr int kArcRadius = 25;
constexpr int kArcStart = 26;
constexpr int kArcEnd = 27;

// How far from an angle's arc end the point lies that orients its mark along
// the arc.
constexpr double kArcTangentReach = 1000.0;

}  // namespace

void DrawDimensionEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                         int deviceFlag)
{
    if (entity.subkind == kArea) return;
    const DimensionValues values = ReadDimensionValues(entity);
    if (values.codeOutOfRange) return;

    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const int penNumber = SplitPenCode(entity.penCode).penNumber;
    const DimensionMarkCode marks = SplitMarkCode(values.Code(kMarkCode));
    const auto mark = [&](int kind, Point2 tip, Point2 from) {
        DrawArrowhead(view, dc, kind, marks.dotSize, marks.arrowSize, float(tip.x), float(tip.y),
                      float(from.x), float(from.y), drawMode, deviceFlag, entity.colour, penNumber);
    };

    switch (entity.subkind) {
        case kPerimeter:
        case kRadius:
            mark(marks.firstEnd, values.LinePoint(0), values.LinePoint(1));
            return;
        case kLinesAngle:
        case kArcAngle: {
            const Point2 centre = values.PointAt(kArcCentre);
            Point2 start, end;
            ArcEndPoints(centre, values.Code(kArcRadius), values.Code(kArcStart), values.Code(kArcEnd), start,
                         end);
            // Both marks point along the arc, away from it; an arc too small
            // to give its ends a direction (radius below 0.5 mm) gets none.
            Point2 from;
            if (OffsetPointFromSegmentStart(start, centre, kArcTangentReach, -1, from) == 0)
                mark(marks.firstEnd, start, from);
            if (OffsetPointFromSegmentStart(end, centre, kArcTangentReach, 1, from) == 0)
                mark(marks.firstEnd, end, from);
            return;
        }
        default: {
            const bool chain = entity.subkind == kHorizontal || entity.subkind == kVertical;
            // A record with fewer than two points draws no marks.
            const int count = DimensionLinePointCount(entity.valueCount, chain);
            if (count == 0) return;
            const Point2 first = values.LinePoint(0), last = values.LinePoint(count - 1);
            mark(marks.firstEnd, first, last);
            mark(marks.secondEnd, last, first);
            // Each inner point of a chain gets two marks, back to back.
            for (int i = 1; i + 1 < count; ++i) {
                mark(marks.inner, values.LinePoint(i), values.LinePoint(i - 1));
                mark(marks.inner, values.LinePoint(i), values.LinePoint(i + 1));
            }
            return;
        }
    }
}
