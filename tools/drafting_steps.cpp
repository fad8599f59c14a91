/*
 * Turns mouse positions into drawing points, and new elements into painted records. A click takes
 * the snap point stored in the tool while g_snapMarkerKind is nonzero, and otherwise picks an
 * element. The markers are inverting figures: drawing one twice at the same place erases it, so
 * g_snapMarkerKind has to match what is on screen. Adding an element runs through the refusals,
 * then the list, then the paint.
 */
#include "tools/drafting_steps.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "model/snap_point.h"
#include "platform/qt/qt_device_context.h"
#include "tools/draw_tool.h"
#include "tools/inverting_draw.h"
#include "view/entity_dispatch.h"
#include "view/quendol_view.h"
#include "view/shared_tool_state.h"

namespace {

// The pick reports (0, 0) for an element without a point of its own; no
// drawing reaches this far left (its user origin lies at x 160160).
constexpr float kNoOwnPointBelowX = 100.0f;

MarkerShape ShapeOfSnapKind(std::int16_t kind)
{
    return kind == SK_INTERSECTION ? MarkerShape::IntersectionCircle : MarkerShape::SnapSquare;
}

}  // namespace

ClickPoint PickedClickPoint(const CQuendolView& v, IntPoint p, int filter)
{
    ClickPoint click{v.LogicalToWorld(p.x, p.y), p};
    WorldPoint found;
    if (!v.PickEntity(filter, p.x, p.y, found.x, found.y)) return click;
    // A pick reported at (0, 0) has x 0, below 100, so the click keeps its own point; x 160160
    // passes.
    if (found.x < kNoOwnPointBelowX) {
        click.pickedWithoutPoint = true;
        return click;
    }
    return {found, v.WorldToLogical(found.x, found.y)};
}

ClickPoint SnappedClickPoint(const CDrawTool& tool, const CQuendolView& v, IntPoint p, int filter)
{
    // The marker wins over the filter: its point is taken whatever kinds the caller admits.
    if (g_snapMarkerKind != 0) return {tool.m_snapPoint, tool.m_markerPoint};
    return PickedClickPoint(v, p, SnapPickFilter(filter));
}

void MoveSnapMarker(CDrawTool& tool, CQuendolView& v, IntPoint p)
{
    if (g_snapEnabled == 0) {
        WipeSnapMarker(tool, v);
        return;
    }
    WorldPoint found;
    const std::int16_t kind = v.FindNearestSnapPoint(p.x, p.y, found.x, found.y);
    if (g_snapMarkerKind == 0) {
        if (kind <= 0) return;
        // The point is set before DrawMarker, which is not handed one.
        tool.m_markerPoint = v.WorldToLogical(found.x, found.y);
        tool.DrawMarker(v, ShapeOfSnapKind(kind));
        tool.m_snapPoint = found;
        g_snapMarkerKind = kind;
        return;
    }
    // The marker stays on its own point only: another point of the same kind
    // moves it too, or a click would take a point the cursor has left.
    if (kind == g_snapMarkerKind && found == tool.m_snapPoint) return;
    WipeSnapMarker(tool, v);
}

void WipeSnapMarker(CDrawTool& tool, CQuendolView& v)
{
    if (g_snapMarkerKind == 0) return;
    // Drawing the same shape again at the same m_markerPoint inverts the pixels back, so neither
    // may change while the marker shows.
    tool.DrawMarker(v, tool.m_markerShape);
    g_snapMarkerKind = 0;
}

void ToggleCrossMarker(CDrawTool& tool, CQuendolView& v, IntPoint logical)
{
    InvertingDraw draw(v, PenStyle::Solid, tool.m_rubberColour);
    const IntPoint at = draw.Device(logical);
    tool.DrawCrossMarker(draw.Dc(), at.x, at.y);
}

Recreation NewDraftingElement(const CQuendolView& v, std::int16_t kind, std::vector<std::int16_t> codes,
                              std::vector<float> values)
{
    Recreation element;
    element.route = RecreationRoute::List;
    // The last field counts the values, so it is read before they are moved out below: a line's
    // four coordinates give 4.
    element.input = {kind,
                     0,
                     0,
                     CurrentPenCode(),
                     std::int16_t(v.m_currentFloor),
                     std::int16_t(v.m_currentLayer),
                     std::int16_t(values.size())};
    element.codes = std::move(codes);
    element.values = std::move(values);
    element.colour = g_penColour;
    return element;
}

EntityRecord* AddDraftingElement(CDrawTool& tool, CQuendolView& v, const Recreation& element)
{
    CQuendol2Doc& document = v.GetDocument();
    document.m_entities.CommitOperation(document.m_snapPoints);
    return AddToOpenStep(tool, v, element);
}

EntityRecord* AddToOpenStep(CDrawTool& tool, CQuendolView& v, const Recreation& element)
{
    CQuendol2Doc& document = v.GetDocument();
    UserServices& ui = document.GetUserServices();
    // Protection is tested first, so an element refused here brings up no second message about the
    // drawing area.
    if (RefuseWhenProtected(document.m_protection, ui)) return nullptr;
    // The list would refuse it without a word.
    if (!RecreationStorable(element)) {
        ui.ShowMessage(kOutsideDrawingAreaMessage);
        return nullptr;
    }
    // A null from AddRecreation skips the paint and goes back to the caller like a refusal.
    EntityRecord* added = AddRecreation(document, element);
    // The element itself: the list's last may be a child it brought.
    if (added) PaintUnderFeedback(tool, v, *added, kDrawNormal);
    return added;
}

void PaintUnderFeedback(CDrawTool& tool, CQuendolView& v, const EntityRecord& element, int drawMode)
{
    // g_snapMarkerKind itself is left alone, since the marker is back on screen when this returns.
    const bool marked = g_snapMarkerKind != 0;
    if (marked) tool.DrawMarker(v, tool.m_markerShape);
    DrawEntity(v, *v.ClientDc(), &element, drawMode);
    if (marked) tool.DrawMarker(v, tool.m_markerShape);
}
