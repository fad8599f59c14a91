// What the paint passes, the painters of the entity kinds, picking and the
// tools read of the view: its coordinate mapping, the floor and layer on
// show with the display states of the others, the colours of the draw modes,
// and the drawing it shows. CQuendolView is one (the widget derives from
// it); tests of painters make a plain one.
//
// The fields keep the view's names and types. Members are defined in the
// files of their concept: conversions in view_state.cpp, display modes and
// colours in display_modes.cpp.
#pragma once

#include "formats/native/drawing_header_block.h"
#include "platform/colour.h"
#include "platform/device_context.h"
#include "view/state/view_coordinates.h"

#include <array>
#include <cstdint>
#include <memory>

class EntityList;
class PlaceIndex;
class SnapPointList;
struct EntityRecord;

inline constexpr std::int32_t kFloorCount = 3;

// The world rectangle shown in the window (written by every paint pass); the
// line painters clip to it on the screen.
struct VisibleRect {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

// Display modes (GetLayerDisplayMode).
inline constexpr int kDisplayHidden = 0;
inline constexpr int kDisplayCurrentLayer = 1;
inline constexpr int kDisplayDimmed = 2;
inline constexpr int kDisplayOwnColours = 3;

// Draw modes, the fourth argument of every painter.
inline constexpr int kDrawWipe = -1;   // in the background colour
inline constexpr int kDrawNormal = 0;  // dimmed when the floor or layer is shown dimmed
inline constexpr int kDrawHighlighted = 1;
inline constexpr int kDrawDimmed = 2;
inline constexpr int kDrawSelected = 3;
inline constexpr int kDrawReference = 4;  // drawn like selected

class ViewState {
public:
    // --- Coordinates (view_coordinates.h gives the formulas).
    ViewTransform Transform() const { return {m_scale, m_zoom, m_originX, m_originY, m_extentY}; }
    void SetTransform(const ViewTransform& t);
    IntPoint WorldToLogical(float wx, float wy) const { return ::WorldToLogical(Transform(), wx, wy); }
    WorldPoint LogicalToWorld(int lx, int ly) const;
    // Logical to device units: the LPtoDP of the view's prepared client
    // context (the scroll position taken off); unchanged without one.
    IntPoint LogicalToDevice(IntPoint logical) const
    {
        return m_preparedDc ? m_preparedDc->LPtoDP(logical) : logical;
    }
    // The on-screen size of one module (g_moduleSize).
    int PixelsPerModule() const;

    // --- Display (display_modes.cpp).
    // 0 hidden, 1 the current layer, 2 shown dimmed, 3 shown in its own
    // colours, for an entity on `floor` and `layer`.
    int GetLayerDisplayMode(std::int16_t floor, std::int16_t layer) const;
    // True for the floor directly below the current one, which is shown
    // beneath the current floor's entities.
    bool IsFloorBelow(std::int16_t floor) const;
    // The colour a painter uses for `colour` in `drawMode`.
    COLORREF GetDisplayColour(int drawMode, COLORREF colour) const;

    // --- Grid snap (grid_snap.cpp). With the grid on, a point within half a
    // grid step (module / divisor) of a grid point in x and in y goes to it:
    // 1 and the grid point in the outs. Else 0 and the point unchanged (a
    // coordinate exactly halfway is not snapped).
    int SnapToGrid(float x, float y, float& outX, float& outY) const;

    // --- Picking (entity_picking.cpp) and snapping (snap_search.cpp), at a
    // logical point. The entity nearest to the cursor within 10 logical
    // units that the kind filter admits (PickFilterAdmits), with the point
    // found on it, or null and (0, 0): entities marked for removal, on a
    // hidden floor and layer or, with m_currentLayerOnly, off the current
    // floor and layer are never picked. The distance is the larger of the two
    // axis distances; of equal ones the first in list order stays. A text,
    // fill or hatching under the cursor, and with the grid on the module
    // record near a grid point, end the pick at once; an image under the
    // cursor takes over what was found before it.
    EntityRecord* PickEntity(int filter, int lx, int ly, float& wx, float& wy) const;
    // The snap kind of the searchable snap point nearest to the cursor, with
    // its position in the outs, when it lies within 10 logical units; 0 when
    // it lies farther; -1 when none lies within 100 mm.
    std::int16_t FindNearestSnapPoint(int lx, int ly, float& wx, float& wy) const;
    // The selected entity (state 3) whose grip lies nearest to the cursor,
    // within 200 mm and then 10 logical units, with the grip's position and
    // snap kind; null when none.
    EntityRecord* FindSelectedSnapPoint(int lx, int ly, float& wx, float& wy, std::int16_t& kind) const;

    // --- Paint passes of the window's contents, with m_redrawMode as the
    // device flag (grid in view_grid.cpp, the others in paint_passes.cpp).
    // The grid: major lines every module, the two through the user origin
    // darker, and g_gridDivisor - 1 minor lines between them.
    void DrawGrid(DeviceContext& dc) const;
    // Each pass paints the floor below first and the other shown floors
    // over it.
    // Room fills and the room labels and bands: porch-type rooms first.
    void DrawRooms(DeviceContext& dc) const;
    // Every wall on a shown floor and layer.
    void DrawWalls(DeviceContext& dc) const;
    // Doors and windows, pillars and the markers of selected stairs, then
    // the members of every symbol.
    void DrawSymbols(DeviceContext& dc) const;
    // The three passes above and then DrawAllEntities, with the drawing
    // walked once: each pass takes its entities in list order, as a walk of
    // its own would. The floor below lies beneath the current one: all its
    // passes are painted before any of the current floor's.
    void DrawDrawing(DeviceContext& dc) const;
    // Brings the place index up to date with the drawing, as the passes and
    // the pick do before they read it: done first, the passes of the bands
    // of one repaint, painted at once, only read it.
    void PreparePlaceIndex() const;

    // --- The fields.
    std::int16_t m_copying = 0;   // 1 while painting into a metafile: no grid
    std::int16_t m_printing = 0;  // 1 once the paint pass has switched to the printer scale
    std::int32_t m_extentX = 0;   // the logical canvas; y is flipped against m_extentY
    std::int32_t m_extentY = 0;
    std::int32_t m_currentLayerOnly = 0;  // picking considers only the current floor and layer
    std::int32_t m_currentFloor = 0;      // 0..2
    std::int32_t m_currentLayer = 0;      // 0..19
    std::int32_t m_drawTarget = 1;        // 1 screen, 2 printer
    float m_scale = kBaseScale;
    float m_zoom = kBaseZoom;
    VisibleRect m_visibleRect;
    float m_printerPixelsPerMm = 1.0f;  // printer LOGPIXELSX / 25.4, set when printing
    std::int32_t m_gridOn = 1;
    std::int32_t m_originX = 0;  // logical offsets of the world on the canvas
    std::int32_t m_originY = 0;
    float m_worldWidth = kWorldWidth;  // bounds the grid
    float m_worldHeight = kWorldHeight;
    // 1 during a full redraw into a plain client context: painters then
    // convert every logical point with LogicalToDevice themselves.
    std::int32_t m_redrawMode = 0;
    std::int32_t m_eraseBackground = 0;  // the paint pass first fills the window
    COLORREF m_feedbackColour = 0xFF0000;
    COLORREF m_highlightColour = 0x0000FF;
    COLORREF m_backgroundColour = 0xFFFFFF;
    std::array<std::int8_t, kLayerCount> m_layerStates{};  // 1 dimmed, 2 own colours, else hidden
    std::int16_t m_otherFloorMode = 0;  // the floor below: 1 dimmed, 2 own colours, else hidden

    // The view's prepared client context, through which LogicalToDevice
    // converts; null: no conversion.
    const DeviceContext* m_preparedDc = nullptr;
    // The drawing on show; null in a view without one.
    const EntityList* m_drawing = nullptr;
    // Its snap points; a search stores the crossing it hands out.
    SnapPointList* m_snapPoints = nullptr;
    // The paint passes read only the entities whose ink may reach the
    // device context's clip box (place_index.h) on the screen; off, they
    // read every entity.
    bool m_cullPainting = true;
    // Where each entity of m_drawing can paint or be picked; made on the
    // first culled paint or pick and kept in step with the list by its
    // revision.
    mutable std::shared_ptr<PlaceIndex> m_placeIndex;
};
