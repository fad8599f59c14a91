/*
 * Draws one end mark with a pen, and for a dot a brush, that are selected here and put back
 * afterwards. Positions go from world to logical coordinates first, and on to device coordinates
 * only when the flag asks for it. Sizes are looked up in mark units and turned into pixels for the
 * target.
 */
#include "view/painters/arrowhead_painter.h"

#include "model/global_settings.h"
#include "view/figures/end_mark_geometry.h"
#include "view/painters/entity_pen.h"

#include <cstdint>

namespace {

// A mark unit is a third of a millimetre on paper, so that printed marks keep
// their size at any printer resolution.
constexpr float kUnitsPerMm = 3.0f;

// On the screen a unit is one pixel. In print, 6 units at 12 pixels per mm give 6 * 12 / 3 = 24
// pixels, any fraction cut off.
int UnitsToPixels(int units, const DeviceContext& dc, const ViewState& view)
{
    return dc.IsPrinting() ? int(float(units) * view.m_printerPixelsPerMm / kUnitsPerMm) : units;
}

}  // namespace

void DrawArrowhead(const ViewState& view, DeviceContext& dc, int markKind, int dotSizeIndex,
                   int arrowSizeIndex, float tipX, float tipY, float fromX, float fromY, int drawMode,
                   int deviceFlag, COLORREF colour, int penNumber)
{
    if (markKind < kMarkDot || markKind > kMarkReversedArrow) return;
    const auto toDevice = [&](IntPoint p) { return deviceFlag ? view.LogicalToDevice(p) : p; };
    const COLORREF shown = view.GetDisplayColour(drawMode, colour);
    // Checked before the narrowing to 16 bits, which would turn 65537 into a valid 1.
    if (penNumber < 0 || penNumber >= int(g_penWidths.size())) penNumber = 0;
    const int width = dc.IsPrinting() ? PrintedPenWidth(std::int16_t(penNumber), view.m_printerPixelsPerMm)
                                      : view.m_drawTarget;
    const PenSpec previousPen = dc.SelectPen(MakePen(PenStyle::Solid, width, shown));

    const IntPoint tip = view.WorldToLogical(tipX, tipY);
    if (markKind == kMarkDot) {
        const BrushSpec previousBrush = dc.SelectBrush({BrushStyle::Solid, shown});
        const int r = UnitsToPixels(DotRadiusUnits(dotSizeIndex), dc, view);
        const IntPoint centre = toDevice(tip);
        dc.Ellipse({centre.x - r, centre.y - r, centre.x + r, centre.y + r});
        dc.SelectBrush(previousBrush);
    } else {
        const int length = UnitsToPixels(BarbLengthUnits(arrowSizeIndex), dc, view);
        // Barbs are laid out in logical coordinates and only their finished points go through
        // toDevice.
        for (const IntPoint end : BarbEnds(markKind, tip, view.WorldToLogical(fromX, fromY), length)) {
            dc.MoveTo(toDevice(tip));
            dc.LineTo(toDevice(end));
        }
    }
    dc.SelectPen(previousPen);
}
