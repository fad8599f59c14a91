// The steps that every drafting and editing tool takes alike, called from
// its own handlers: the point a click takes, the snap marker that follows the
// cursor, the cross at a clicked point, and the adding of a new element.
#pragma once

#include "model/entity_record.h"
#include "tools/entity_recreation.h"
#include "view/entity_picking.h"
#include "view/view_coordinates.h"

#include <cstdint>
#include <vector>

class CDrawTool;
class CQuendolView;

// --- The point of a click.
struct ClickPoint {
    WorldPoint world;
    IntPoint logical;
    // The pick found an element but no point of its own on it: it reported
    // a point left of x 100 mm, where no drawing lies (its (0, 0)). The click
    // took its own point instead.
    bool pickedWithoutPoint = false;
};
// The point found on the element nearest to the click that the filter
// admits (no element for kPickNothing), with its logical position; else the
// click's own point.
ClickPoint PickedClickPoint(const CQuendolView& v, IntPoint p, int filter);
// The point of a click: the snap point of the marker on screen
// (g_snapMarkerKind, m_snapPoint at m_markerPoint), else PickedClickPoint
// with the filter (every kind unless told) while snapping is on and nothing
// while it is off.
ClickPoint SnappedClickPoint(const CDrawTool& tool, const CQuendolView& v, IntPoint p,
                             int filter = kPickAnyKind);

// --- The snap marker at the cursor (an inverting figure: a square of +-4
// pixels, a circle for an intersection).
// One mouse move's step: with no marker on screen, a snap point within
// reach of the cursor gets one (m_markerPoint, m_snapPoint and
// g_snapMarkerKind follow it); a marker on screen stays while that same
// point is the one within reach, and is wiped by the first move that finds
// another or none, so that the next move draws the new one. With snapping
// off, no marker is drawn and one still shown is wiped.
void MoveSnapMarker(CDrawTool& tool, CQuendolView& v, IntPoint p);
// Wipes the marker when one is on screen.
void WipeSnapMarker(CDrawTool& tool, CQuendolView& v);

// The cross at a clicked point (logical), inverting in the rubber colour:
// the same call again wipes it.
void ToggleCrossMarker(CDrawTool& tool, CQuendolView& v, IntPoint logical);

// --- New elements.
// A new element of `kind` with the pen code and colour of the general-tool
// picker, on the view's current floor and layer; subkind and attr 0.
Recreation NewDraftingElement(const CQuendolView& v, std::int16_t kind, std::vector<std::int16_t> codes,
                              std::vector<float> values);
// The adding step of one element, an undo step of its own: the previous undo
// step is closed (even when the element is then refused); a protected
// drawing refuses it with its message, and so does an element that the
// drawing could not store (a value outside the drawing area:
// kOutsideDrawingAreaMessage). Otherwise it is added with its snap points,
// the drawing marked modified, and painted at once. The element added, or
// null when it was refused: the caller's click then goes on as it would,
// without it.
EntityRecord* AddDraftingElement(CDrawTool& tool, CQuendolView& v, const Recreation& element);
// The same within the undo step the caller opened (CommitOperation), for a
// click that adds several elements as one step.
EntityRecord* AddToOpenStep(CDrawTool& tool, CQuendolView& v, const Recreation& element);

// Paints the element at once in the draw mode, under the inverting figures
// on screen: the snap marker is lifted off for the paint and put back, so
// that wiping it later leaves the element's pixels as they are.
void PaintUnderFeedback(CDrawTool& tool, CQuendolView& v, const EntityRecord& element, int drawMode);
