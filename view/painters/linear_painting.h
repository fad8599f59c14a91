// What the painters of points, lines, curves, outline bands and circles
// share: where a world point lands on the device context, the screen pen of
// the draw target, and the bound beyond which a figure is cut to the device
// context's clip box before it is drawn.
#pragma once

#include "geometry/point2.h"
#include "platform/device_context.h"
#include "platform/figure_clipping.h"
#include "view/painters/entity_pen.h"
#include "view/painters/target_points.h"
#include "view/state/view_state.h"

#include <cstdint>
#include <span>
#include <vector>

// A figure reaching further than this (in units of the device context)
// beyond the device context's surface is cut to the surface widened by
// kFarFigureCutMargin before it is drawn, so that neither the rasteriser
// nor the printed dash runs (cut one pixel at a time) meet a figure of
// millions of pixels. Anything within the bound is drawn as it is. The cut
// is the surface's, not the clip's, so that a dashed figure keeps its dash
// phase in a repaint of part of the window or of one band of it.
inline constexpr double kFarFigureReach = 1 << 20;
inline constexpr double kFarFigureCutMargin = 1024;  // beyond any pen's width
ClipBox TargetClipBox(const DeviceContext& dc);
ClipBox TargetSurfaceBox(const DeviceContext& dc);

// How far a mitred join may reach from its corner, in pen widths: the
// mitre limit of 10, which Qt measures from the pen's edge, half a width
// out, and the rounding of a narrow pen's spike: 12.
inline constexpr int kMitreReach = 12;
// True when a figure within `bounds` (units of the device context), drawn
// with a pen reaching `margin` beyond them, cannot touch the context's clip
// box: it is left out, which spares the device the work of a figure that
// shows nowhere.
bool MissesClipBox(const DeviceContext& dc, const ClipBox& bounds, double margin);
bool MissesClipBox(const DeviceContext& dc, const IntRect& bounds, double margin);
// True when a figure within `bounds` (units of the device context) cannot
// show: it lies beyond kFarFigureCutMargin of the clip box, farther than any
// pen reaches. Such a figure is left out before its points are made.
bool MissesTarget(const DeviceContext& dc, const ClipBox& bounds);
// The same against the context's clip box as asked for already.
bool MissesTarget(const ClipBox& clipBox, const ClipBox& bounds);

// MoveTo the start of every piece and LineTo its other points, on a device
// context or an EntityStroke.
template <typename Stroke>
void TracePieces(Stroke& stroke, std::span<const PolylinePiece> pieces)
{
    for (const PolylinePiece& piece : pieces) {
        stroke.MoveTo(Rounded(piece.points.front()));
        for (std::size_t i = 1; i < piece.points.size(); ++i) stroke.LineTo(Rounded(piece.points[i]));
    }
}

// Strokes the polyline through the world points. One that reaches further
// than kFarFigureReach beyond the clip box is cut to it first, in double
// precision, so that its visible part keeps its direction (logical
// coordinates saturate) and printed dashes are counted out only near the
// page; its dashes then start afresh where it enters.
void StrokeWorldPolyline(const ViewState& view, DeviceContext& dc, EntityStroke& stroke,
                         std::span<const Point2> world, int deviceFlag);

// The screen pen of the endless lines and the spline, whose width follows
// the draw target d (m_drawTarget): 2d, 4d, 8d for line types 5, 6, 7; one
// pixel for the dotted and dashed types 1 to 4; for any other type one pixel
// while d is below 2 and d pixels from then on. Styles as ScreenPenOf.
PenSpec DrawTargetScreenPen(std::int16_t penCode, int drawMode, COLORREF colour, int drawTarget);
