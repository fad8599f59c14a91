// The painter of each entity kind. A kind without a row draws nothing: the
// module record, stairs, equipment, placed-part headers and the area table
// show only their child entities.
#include "view/painters/entity_painters.h"

#include <array>

namespace {

constexpr KindPainter kRows[] = {
    {EK_LINE, PainterReach::Dispatch, DrawLineEntity},
    // Texts, leader texts and the end marks of dimensions.
    {EK_TEXT, PainterReach::Dispatch, DrawTextEntity},
    {EK_LEADER_TEXT, PainterReach::Dispatch, DrawLeaderTextEntity},
    {EK_DIMENSION, PainterReach::Dispatch, DrawDimensionEntity},
    // The floor-plan elements.
    {EK_ROOM_RECT, PainterReach::View, DrawRoom},
    {EK_ROOM_POLYGON, PainterReach::View, DrawRoom},
    {EK_FITTING_SWING, PainterReach::View, DrawFitting},
    {EK_FITTING_FRAME, PainterReach::View, DrawFitting},
    {EK_FITTING_PROJECTING, PainterReach::View, DrawFitting},
    {EK_FITTING_POLYLINE, PainterReach::View, DrawFitting},
    {EK_FITTING_END_MARKS, PainterReach::View, DrawFitting},
    {EK_FITTING_STRIP, PainterReach::View, DrawFitting},
    {EK_PILLAR, PainterReach::View, DrawPillar},
    {EK_WALL, PainterReach::View, DrawWall},
    // Areas.
    {EK_SOLID_FILL, PainterReach::Dispatch, DrawSolidFillEntity},
    {EK_HATCH, PainterReach::Dispatch, DrawHatchEntity},
    {EK_IMAGE, PainterReach::Dispatch, DrawImageEntity},
    {EK_POLYGON, PainterReach::Dispatch, DrawPolygonEntity},
    // Points, lines, curves, outline bands, circles and arcs.
    {EK_POINT, PainterReach::Dispatch, DrawPointEntity},
    {EK_HORIZONTAL_LINE, PainterReach::Dispatch, DrawEndlessLineEntity},
    {EK_VERTICAL_LINE, PainterReach::Dispatch, DrawEndlessLineEntity},
    {EK_SPLINE, PainterReach::Dispatch, DrawSplineEntity},
    {EK_FREE_CURVE, PainterReach::Dispatch, DrawFreeCurveEntity},
    {EK_WIDE_LINE, PainterReach::Dispatch, DrawWideLineEntity},
    {EK_CIRCLE, PainterReach::Dispatch, DrawCircleEntity},
    {EK_ARC, PainterReach::Dispatch, DrawCircleEntity},
};

constexpr std::size_t kKindSlots = 256;  // every kind code is below this

using PainterSlots = std::array<EntityPainter, kKindSlots>;

constexpr PainterSlots SlotsOf(PainterReach reach)
{
    PainterSlots slots{};
    for (const KindPainter& row : kRows)
        if (row.reach == reach) slots[std::size_t(row.kind)] = row.paint;
    return slots;
}

constexpr PainterSlots kDispatchSlots = SlotsOf(PainterReach::Dispatch);
constexpr PainterSlots kViewSlots = SlotsOf(PainterReach::View);

EntityPainter Lookup(const PainterSlots& slots, std::int16_t kind)
{
    return kind >= 0 && std::size_t(kind) < kKindSlots ? slots[std::size_t(kind)] : nullptr;
}

}  // namespace

std::span<const KindPainter> KindPainters()
{
    return kRows;
}

EntityPainter DispatchPainterOf(std::int16_t kind)
{
    return Lookup(kDispatchSlots, kind);
}

EntityPainter ViewPainterOf(std::int16_t kind)
{
    return Lookup(kViewSlots, kind);
}
