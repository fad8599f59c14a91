/*
 * Draws a room's tatami lines in black through a device context. DrawTatamiLayout measures the
 * room and chooses a layout, and DrawTatamiLines draws it; a room without bounds or a layout draws
 * nothing. Line ends are relative to the room, so each passes through ToLogical before it reaches
 * the context.
 */
#include "symbols/tatami_drawing.h"

#include "geometry/dash_line.h"
#include "model/global_settings.h"

#include <cmath>

namespace {

IntPoint ToLogical(const TatamiView& view, const OutlineBounds& bounds, float x, float y)
{
    return view.worldToLogical({static_cast<double>(bounds.minX + x), static_cast<double>(bounds.minY + y)});
}

// The table width times the resolution, rounded to the nearest pixel: 0.3 at 20 pixels per mm
// gives 6.
int PrintedTatamiPenWidth(float printerPixelsPerMm)
{
    // A tatami pen number outside the table counts as pen 0.
    const std::size_t pen = g_tatamiPen >= 0 && static_cast<std::size_t>(g_tatamiPen) < kPenCount
                                ? static_cast<std::size_t>(g_tatamiPen)
                                : 0;
    return static_cast<int>(std::lround(g_penWidths[pen] * printerPixelsPerMm));
}

}  // namespace

void DrawTatamiLayout(const TatamiView& view, DeviceContext& dc, const EntityRecord& room, bool deviceFlag)
{
    OutlineBounds bounds;
    if (!GetOutlineBounds(room, bounds)) return;
    if (const auto layout = ChooseTatamiLayout(bounds))
        DrawTatamiLines(view, dc, layout->lines, bounds, deviceFlag);
}

void DrawTatamiLines(const TatamiView& view, DeviceContext& dc, std::span<const TatamiLine> lines,
                     const OutlineBounds& bounds, bool deviceFlag)
{
    if (dc.IsPrinting()) {
        const PenSpec previous = dc.SelectPen(MakeGeometricPen(
            PrintedTatamiPenWidth(view.printerPixelsPerMm), RGB(0, 0, 0), PenEndCap::Flat, PenJoin::Miter));
        // The lines only collect in the path here; StrokePath draws them with the pen selected at
        // that moment, so the old pen must not return earlier.
        dc.BeginPath();
        CDashLine dash(dc);
        for (const TatamiLine& line : lines) {
            dash.MoveTo(ToLogical(view, bounds, line.x1, line.y1));
            dash.LineTo(ToLogical(view, bounds, line.x2, line.y2));
        }
        dc.EndPath();
        dc.StrokePath();
        dc.SelectPen(previous);
        return;
    }
    const PenSpec previous = dc.SelectPen(MakePen(PenStyle::Solid, view.drawTarget, RGB(0, 0, 0)));
    for (const TatamiLine& line : lines) {
        IntPoint from = ToLogical(view, bounds, line.x1, line.y1);
        IntPoint to = ToLogical(view, bounds, line.x2, line.y2);
        // Applies to this branch alone; printed lines stay in logical units whatever the flag
        // says.
        if (deviceFlag && view.preparedDc != nullptr) {
            from = view.preparedDc->LPtoDP(from);
            to = view.preparedDc->LPtoDP(to);
        }
        dc.MoveTo(from);
        dc.LineTo(to);
    }
    dc.SelectPen(previous);
}
