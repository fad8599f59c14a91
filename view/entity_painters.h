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
// Kind 20 with a plain one-pixel pen in the display colour, until the line
// painter with pen codes, clipping and markers takes its place.
void DrawLineEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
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
// Selection markers at every snap point the entity owns, but for
// intersections and the quadrant points of arcs (entity_snap_markers.cpp).
void DrawSnapMarkers(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int deviceFlag);
