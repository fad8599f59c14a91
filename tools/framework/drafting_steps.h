// The steps that every drafting and editing tool takes alike, called from
// its own handlers: the point a click takes, the snap marker that follows the
// cursor, the cross at a clicked point, and the adding of a new element.
#pragma once

#include "model/entity_record.h"
#include "tools/framework/entity_recreation.h"
#include "view/picking/entity_picking.h"
#include "view/state/view_coordinates.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CDrawTool;
class CQuendol2Doc;
class CQuendolView;

// --- The point of a click.
struct ClickPoint {
    WorldPoint world;
    IntPoint logical;
    // The pick found an element but no point of its own on it: it reported
    // a point left of x 100 mm, where no drawing lies (its (0, 0)). The click
    // took its own point instead.
    bool pickedWithoutPoint = false;
    // The element the pick found; null for a marker's point or a click on
    // nothing.
    EntityRecord* element = nullptr;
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

// The element nearest to the click that the filter admits, whatever the snap
// switch and the marker say: a figure chosen, not a point snapped to. None
// (told by a beep) when there is none.
EntityRecord* PickedElementOrBeep(CQuendolView& v, IntPoint p, int filter);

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

// The first point of a figure drawn by clicks: clicked point 0, the anchor
// and end of its rubber band, marked by the cross; one point is counted
// (g_clickCount 1) and the prompt for the next step written.
void StartFigureAt(CDrawTool& tool, CQuendolView& v, const ClickPoint& click, const std::string& prompt);

// --- New elements.
// A new element of `kind` with the pen code and colour of the general-tool
// picker, on the view's current floor and layer; subkind and attr 0.
Recreation NewDraftingElement(const CQuendolView& v, std::int16_t kind, std::vector<std::int16_t> codes,
                              std::vector<float> values);
// The adding step of one element, an undo step of its own: a protected
// drawing refuses it with its message, and so does an element that may not
// lie in a drawing (RecreationStorable, as the document's add services refuse
// it: kOutsideDrawingAreaMessage), and the previous undo step then stays whole
// for Undo. Otherwise the previous step is closed and the element added with
// its snap points, the drawing marked modified, and painted at once. The
// element added, or null when it was refused: the caller's click then goes
// on as it would, without it.
EntityRecord* AddDraftingElement(CDrawTool& tool, CQuendolView& v, const Recreation& element);
// The undo step of a click that adds several elements: each is refused or
// added as by AddDraftingElement (the message of elements outside the
// drawing area shown once for the step), and the previous step is closed by
// the first one taken, so that a click whose elements are all refused leaves
// it whole for Undo. Finish makes the elements taken one step that one Undo
// takes back (EntityList::MarkOperationStart).
class AddingStep {
public:
    AddingStep(CDrawTool& tool, CQuendolView& v);
    EntityRecord* Add(const Recreation& element);
    void Finish();
    // The first element taken, or null.
    EntityRecord* First() const { return first_; }

private:
    CDrawTool& tool_;
    CQuendolView& view_;
    EntityRecord* first_ = nullptr;
    bool toldOutside_ = false;
};
// The message with which the adding step would refuse the element, or
// nothing when it would add it: for a click that changes the drawing only
// where its new element is taken.
std::optional<std::string> DraftingRefusal(const CQuendol2Doc& document, const Recreation& element);

// Paints the element at once in the draw mode, under the inverting figures
// on screen: the snap marker is lifted off for the paint and put back, so
// that wiping it later leaves the element's pixels as they are.
void PaintUnderFeedback(CDrawTool& tool, CQuendolView& v, const EntityRecord& element, int drawMode);
// The same for several elements, through one context and one lift of the
// marker.
void PaintUnderFeedback(CDrawTool& tool, CQuendolView& v, std::span<const EntityRecord* const> elements,
                        int drawMode);
