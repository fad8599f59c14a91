// The seam between the view's paint passes and the painters of the entity
// kinds: every pass and every single-entity call reaches a painter through
// the one table in entity_painter_table.cpp, by the entity's kind.
//
// A painter draws one entity on a device context and keeps no state:
//   painter(view, dc, entity, drawMode, deviceFlag)
// - view: the mapping (WorldToLogical; world lengths scale by m_scale /
//   m_zoom), LogicalToDevice, GetLayerDisplayMode, GetDisplayColour,
//   m_visibleRect (clip to it when not printing), m_printing,
//   m_printerPixelsPerMm, m_drawTarget, and the drawing's snap points for
//   the markers of selected entities.
// - drawMode: kDrawNormal, kDrawHighlighted, kDrawDimmed, kDrawSelected,
//   kDrawReference or kDrawWipe (view_state.h). With kDrawNormal a painter
//   asks GetLayerDisplayMode and draws dimmed when that says kDisplayDimmed;
//   its colour is GetDisplayColour(drawMode, entity colour).
// - deviceFlag: 0 when dc is the view's prepared context (draw logical points
//   as they are), 1 when it is a plain client context (convert every logical
//   point with view.LogicalToDevice first).
// - dc.IsPrinting(): print pens and widths instead of screen pens.
// A painter selects its own pens and brushes and puts the previous ones back;
// it never changes the raster operation, so that a tool's inverting feedback
// works through it.
#pragma once

#include "model/entity_record.h"
#include "platform/device_context.h"
#include "view/state/view_state.h"

#include <cstdint>
#include <span>

using EntityPainter = void (*)(const ViewState& view, DeviceContext& dc, const EntityRecord& entity,
                               int drawMode, int deviceFlag);

// Which routines reach a kind's painter.
enum class PainterReach {
    // DrawEntity and the passes over plain, room and symbol members.
    Dispatch,
    // Rooms, doors and windows, pillars and walls: only the view's own passes
    // and DrawEntityAnyKind call these, never DrawEntity.
    View,
};

struct KindPainter {
    std::int16_t kind;
    PainterReach reach;
    EntityPainter paint;
};

// Every row of the table, one per painted kind.
std::span<const KindPainter> KindPainters();
// The painter that DrawEntity and the member passes use for `kind`, or null:
// such a kind draws nothing there.
EntityPainter DispatchPainterOf(std::int16_t kind);
// The view's own painter of a room, door or window, pillar or wall kind, or null.
EntityPainter ViewPainterOf(std::int16_t kind);

// --- The painters the table names.
// Lines (20) in their pen code's pen, on the screen only the part within
// m_visibleRect (nothing when none of it is); a selected line of its own or of
// a placed part shows markers at the ends drawn.
void DrawLineEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                    int deviceFlag);

// --- Texts, leader texts and dimensions.
// Kind 40: the stored cp932 string at the text's top-left corner (turned with
// the text), in a font of the text's height and width (text style 0: width
// per half-width character = width / 2; other styles: twice as high as wide),
// its face through the face map (an empty name is the default face) and its
// angle as escapement, over a transparent background (not while copying to a
// metafile); a room label (category 1) first in white one pixel right of and
// below, as a halo.
void DrawTextEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                    int deviceFlag);
// Kind 41: the text as kind 40 in text style 0, then its leader in its pen
// code (one pixel wide on the screen) through (x1, y1), (x2, y2) and, for a
// shape (subkind / 10) other than 0, (x3, y3), with the end mark of kind
// subkind % 10 (sizes 1) at (x1, y1). A record with fewer values than its
// shape needs shows its text without a leader.
void DrawLeaderTextEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                          int deviceFlag);
// Kind 50: only the end marks, by the mark code (code 14): at both ends of
// the dimension line and on both sides of each inner point; one at point 0
// for perimeters and radii; at both ends of the arc, along it, for angles;
// none for areas, for a record with fewer than two points or with a point
// code beyond point 40.
void DrawDimensionEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                         int deviceFlag);
// --- The view's painters of the floor-plan elements (floor_plan_painters.cpp),
// reached only by the view's passes and DrawEntityAnyKind.
// Rooms (110, 111): the fill by the fill option, a balcony's half a wall
// beyond its outline, a rectangular tatami room's mats. Drawn in its own
// colour for draw modes 0 (not when shown dimmed) and 3, wiped for -1, not
// at all for the others.
void DrawRoom(const ViewState& view, DeviceContext& dc, const EntityRecord& room, int drawMode,
              int deviceFlag);
// Walls (160): the band of the wall width and its outline; markers at the
// corners of a selected wall.
void DrawWall(const ViewState& view, DeviceContext& dc, const EntityRecord& wall, int drawMode,
              int deviceFlag);
// Doors and windows (120 to 125) on the current floor: the opening cut white
// into the wall band; markers at its ends when selected. No draw mode.
void DrawFitting(const ViewState& view, DeviceContext& dc, const EntityRecord& fitting, int drawMode,
                 int deviceFlag);
// Pillars (150) on the current floor: the footprint blanked white. No draw mode.
void DrawPillar(const ViewState& view, DeviceContext& dc, const EntityRecord& pillar, int drawMode,
                int deviceFlag);
// --- Areas (area_painters.cpp): polygons and polylines (90), solid fills
// (70), hatchings (71) and placed images (80).
// The polyline through all points in the pen code's pen; thick line types on
// the screen with square ends and mitred corners. Selected: a marker on
// every point but the last.
void DrawPolygonEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                       int deviceFlag);
// The boundary filled, outline included, in the display colour: a circle as
// an ellipse, else a polygon in the context's fill mode with each arc
// stepped every 6 degrees.
void DrawSolidFillEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                         int deviceFlag);
// The hatch lines of the pattern in the sub-kind, cut by the boundary, with
// a solid pen m_drawTarget pixels wide.
void DrawHatchEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                     int deviceFlag);
// The picture of the file in the entity's text stretched over its corners,
// faded when dimmed (nothing for a missing or unreadable file); highlighted,
// selected or wiped, a box in the draw mode's colour. Selected: markers at
// its snap points.
void DrawImageEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                     int deviceFlag);

// --- Points, lines, curves, outline bands, circles and arcs.
// Points (10): a disc with a square over it, 3 pixels across (in print
// two thirds of a millimetre for sub-kind 0), in a solid pen.
void DrawPointEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                     int deviceFlag);
// Endless lines (21 horizontal, 22 vertical): across the whole canvas.
void DrawEndlessLineEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                           int deviceFlag);
// Splines (24): the uniform cubic B-spline through the clicked points;
// markers at the control points when selected.
void DrawSplineEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                      int deviceFlag);
// Free curves (26): the polyline through the stored points.
void DrawFreeCurveEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                         int deviceFlag);
// Room outline bands (27), by the room type in the sub-kind: a porch-type
// room's outline; a balcony-type room's two thin rings half the wall width
// outside and inside it; a normal or tatami room's band of the wall width
// with those rings on its edges. Markers at the corners and edge middles.
void DrawWideLineEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                        int deviceFlag);
// Circles (30) and arcs (31); in print a full circle as four Beziers with
// millimetre dashes. Markers at the snap points of a selected one of its own.
void DrawCircleEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                      int deviceFlag);
