/*
 * Turns an entity's pen code into a pen and draws a figure with it. SplitPenCode feeds the screen
 * and the printer branch alike, and EntityStroke picks one by whether its device context is
 * printing. Its constructor sets up the pen or opens a path, the drawing calls add pieces, and the
 * destructor strokes any path and puts the old pen and background mode back, so a printed figure
 * appears only when the object ends.
 */
#include "view/painters/entity_pen.h"

#include "model/global_settings.h"
#include "view/state/view_state.h"

#include <array>
#include <utility>

namespace {

constexpr int kFirstThickType = 5;
constexpr int kLastThickType = 7;

bool IsThick(int lineType)
{
    return lineType >= kFirstThickType && lineType <= kLastThickType;
}

// Screen styles of line types 0..4.
constexpr std::array<PenStyle, 5> kScreenStyles = {PenStyle::Solid, PenStyle::Dot, PenStyle::Dash,
                                                   PenStyle::DashDot, PenStyle::DashDotDot};
constexpr std::array<int, 3> kScreenThickWidths = {2, 4, 8};

}  // namespace

// Code 63 gives line type 6 and pen 3. A negative code gives a remainder of zero or below, so its
// pen becomes 0, while its line type stays as divided and counts as solid.
PenCodeParts SplitPenCode(std::int16_t penCode)
{
    PenCodeParts parts{penCode / 10, penCode % 10};
    if (parts.penNumber < 0 || parts.penNumber >= int(g_penWidths.size())) parts.penNumber = 0;
    return parts;
}

PenStyle ScreenLineStyle(int lineType)
{
    return lineType >= 0 && lineType < int(kScreenStyles.size()) ? kScreenStyles[std::size_t(lineType)]
                                                                 : PenStyle::Solid;
}

PenSpec ScreenPenOf(std::int16_t penCode, int drawMode, COLORREF colour)
{
    const int type = SplitPenCode(penCode).lineType;
    // Type 6 takes index 6 - 5 = 1, hence 4 pixels; the pen number plays no part.
    if (IsThick(type)) return MakePen(PenStyle::Solid, kScreenThickWidths[type - kFirstThickType], colour);
    return MakePen(drawMode != -1 ? ScreenLineStyle(type) : PenStyle::Solid, 0, colour);
}

int PrintedPenWidth(std::int16_t penCode, float printerPixelsPerMm)
{
    const PenCodeParts parts = SplitPenCode(penCode);
    const float mm = IsThick(parts.lineType) ? g_thickLineWidths[parts.lineType - kFirstThickType]
                                             : g_penWidths[parts.penNumber];
    // Adding 0.5 before the cut rounds to nearest: 0.35 mm at 11.8 pixels per mm is 4.13, so 4.
    return int(printerPixelsPerMm * mm + 0.5f);
}

std::vector<int> PrintedDashRuns(int lineType, float printerPixelsPerMm)
{
    // Cut, not rounded: 11.8 pixels per mm give u = 11, and a dashed line runs 33 on, 11 off.
    const int u = int(printerPixelsPerMm);
    switch (lineType) {
        case 1:
            return {u, u};
        case 2:
            return {3 * u, u};
        case 3:
            return {3 * u, u, u, u};
        case 4:
            return {3 * u, u, u, u, u, u};
        default:
            return {};
    }
}

EntityStroke::EntityStroke(DeviceContext& dc, const ViewState& view, std::int16_t penCode, int drawMode,
                           COLORREF colour)
    : dc_(dc),
      printing_(dc.IsPrinting()),
      // On the screen the pen is selected at once, and the one it replaces kept.
      previousPen_(printing_ ? dc.GetPen() : dc.SelectPen(ScreenPenOf(penCode, drawMode, colour))),
      previousBkMode_(dc.GetBkMode())
{
    if (!printing_) {
        dc_.SetBkMode(BackgroundMode::Transparent);
        return;
    }
    printPen_ = MakeGeometricPen(PrintedPenWidth(penCode, view.m_printerPixelsPerMm), colour, PenEndCap::Flat,
                                 PenJoin::Miter);
    runs_ = PrintedDashRuns(SplitPenCode(penCode).lineType, view.m_printerPixelsPerMm);
    dc_.BeginPath();
    // A solid type leaves dash_ empty, which sends the drawing calls straight to the device
    // context.
    if (!runs_.empty()) {
        dash_.emplace(dc_);
        dash_->SetPattern(runs_);
    }
}

EntityStroke::~EntityStroke()
{
    if (printing_) {
        // The path must be closed before it can be stroked, and the stroke uses the pen selected
        // at that moment.
        dc_.EndPath();
        dc_.SelectPen(printPen_);
        dc_.StrokePath();
    }
    dc_.SelectPen(std::move(previousPen_));
    dc_.SetBkMode(previousBkMode_);
}

void EntityStroke::MoveTo(IntPoint p)
{
    if (dash_)
        dash_->MoveTo(p);
    else
        dc_.MoveTo(p);
}

void EntityStroke::LineTo(IntPoint p)
{
    if (dash_)
        dash_->LineTo(p);
    else
        dc_.LineTo(p);
}

void EntityStroke::PolyBezierTo(IntPoint control1, IntPoint control2, IntPoint end)
{
    if (dash_) {
        dash_->PolyBezierTo(control1, control2, end);
        return;
    }
    const IntPoint points[] = {control1, control2, end};
    dc_.PolyBezierTo(points);
}

void EntityStroke::Polyline(std::span<const IntPoint> points)
{
    // front() and subspan(1) need at least one point; a single point only moves the position.
    if (points.empty()) return;
    MoveTo(points.front());
    for (const IntPoint& p : points.subspan(1)) LineTo(p);
}
