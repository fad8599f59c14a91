// The pen of an entity's pen code: line type t = penCode / 10 and pen number
// p = penCode % 10. On the screen a cosmetic pen in the line type's style
// (types 5, 6, 7 thick and solid); on the printer a geometric pen of the pen's
// printed width whose dots and dashes are measured in millimetres.
#pragma once

#include "geometry/dash_line.h"
#include "platform/colour.h"
#include "platform/device_context.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class ViewState;

struct PenCodeParts {
    int lineType = 0;
    int penNumber = 0;  // 0..7; a pen number outside that range is taken as 0
};

PenCodeParts SplitPenCode(std::int16_t penCode);

// The screen style of a line type: dotted and dashed for types 1 to 4,
// solid for any other.
PenStyle ScreenLineStyle(int lineType);

// The screen pen of a pen code: dotted and dashed types one pixel wide, types
// 5, 6 and 7 solid and 2, 4 and 8 pixels wide. A wipe (draw mode -1) is
// always solid, so that it covers the gaps too.
PenSpec ScreenPenOf(std::int16_t penCode, int drawMode, COLORREF colour);

// The printed width in device pixels: the pen's width in millimetres (the
// thick line types' own widths for types 5, 6, 7) at the printer's
// resolution, rounded.
int PrintedPenWidth(std::int16_t penCode, float printerPixelsPerMm);

// The printed on/off runs of a line type in device pixels, u = the whole
// pixels per millimetre: dotted u u, dashed 3u u, dash-dot 3u u u u,
// dash-dot-dot 3u u u u u u; empty (solid) for every other type.
std::vector<int> PrintedDashRuns(int lineType, float printerPixelsPerMm);

// Draws one figure of straight pieces and Beziers in the pen of a pen code.
// On the screen the pen is selected with a transparent background and every
// piece drawn at once; on the printer the figure is traced as a path (only
// the drawn runs of a dotted or dashed type) and stroked with a geometric pen
// with flat ends and mitred joins when the stroke ends. The device context's
// pen and background mode come back as they were.
class EntityStroke {
public:
    EntityStroke(DeviceContext& dc, const ViewState& view, std::int16_t penCode, int drawMode,
                 COLORREF colour);
    ~EntityStroke();
    EntityStroke(const EntityStroke&) = delete;
    EntityStroke& operator=(const EntityStroke&) = delete;

    void MoveTo(IntPoint p);
    void LineTo(IntPoint p);
    void PolyBezierTo(IntPoint control1, IntPoint control2, IntPoint end);
    // MoveTo the first point, LineTo the others.
    void Polyline(std::span<const IntPoint> points);

    bool Printing() const { return printing_; }

private:
    DeviceContext& dc_;
    bool printing_;
    PenSpec previousPen_;
    BackgroundMode previousBkMode_;
    PenSpec printPen_;
    std::vector<int> runs_;
    std::optional<CDashLine> dash_;
};
