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
#include "view/view_state.h"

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
