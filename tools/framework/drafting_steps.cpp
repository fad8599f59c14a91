#include "tools/framework/drafting_steps.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "model/entity_list.h"
#include "model/global_settings.h"
#include "model/snap/snap_point.h"
#include "platform/qt/qt_device_context.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/inverting_draw.h"
#include "tools/framework/tool_prompts.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <memory>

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
    click.element = v.PickEntity(filter, p.x, p.y, found.x, found.y);
    if (!click.element) return click;
    if (found.x < kNoOwnPointBelowX) {
        click.pickedWithoutPoint = true;
        return click;
    }
    click.world = found;
    click.logical = v.WorldToLogical(found.x, found.y);
    return click;
}

ClickPoint SnappedClickPoint(const CDrawTool& tool, const CQuendolView& v, IntPoint p, int filter)
{
    if (g_snapMarkerKind != 0) return {tool.m_snapPoint, tool.m_markerPoint};
    return PickedClickPoint(v, p, SnapPickFilter(filter));
}

EntityRecord* PickedElementOrBeep(CQuendolView& v, IntPoint p, int filter)
{
    WorldPoint found;
    EntityRecord* picked = v.PickEntity(filter, p.x, p.y, found.x, found.y);
    if (!picked) RefuseWithBeep(v);
    return picked;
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
    tool.DrawMarker(v, tool.m_markerShape);
    g_snapMarkerKind = 0;
}

void ToggleCrossMarker(CDrawTool& tool, CQuendolView& v, IntPoint logical)
{
    InvertingDraw draw(v, PenStyle::Solid, tool.m_rubberColour);
    const IntPoint at = draw.Device(logical);
    tool.DrawCrossMarker(draw.Dc(), at.x, at.y);
}

void StartFigureAt(CDrawTool& tool, CQuendolView& v, const ClickPoint& click, const std::string& prompt)
{
    tool.m_x[0] = click.world.x;
    tool.m_y[0] = click.world.y;
    tool.m_anchor = tool.m_current = click.logical;
    ToggleCrossMarker(tool, v, tool.m_anchor);
    g_clickCount = 1;
    ShowToolPrompt(v, prompt);
}

Recreation NewDraftingElement(const CQuendolView& v, std::int16_t kind, std::vector<std::int16_t> codes,
                              std::vector<float> values)
{
    Recreation element;
    element.route = RecreationRoute::List;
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
    return AddingStep(tool, v).Add(element);
}

AddingStep::AddingStep(CDrawTool& tool, CQuendolView& v) : tool_(tool), view_(v) {}

EntityRecord* AddingStep::Add(const Recreation& element)
{
    CQuendol2Doc& document = view_.GetDocument();
    if (const std::optional<std::string> refusal = DraftingRefusal(document, element)) {
        // A protected drawing refuses each element with its message; the
        // drawing area is told of once for the whole click.
        const bool outside = *refusal == kOutsideDrawingAreaMessage;
        if (!outside || !toldOutside_) document.GetUserServices().ShowMessage(*refusal);
        toldOutside_ = toldOutside_ || outside;
        return nullptr;
    }
    if (!first_) document.m_entities.CommitOperation(document.m_snapPoints);
    EntityRecord* added = AddRecreation(document, element);
    // The element itself: the list's last may be a child it brought.
    if (added) PaintUnderFeedback(tool_, view_, *added, kDrawNormal);
    if (!first_) first_ = added;
    return added;
}

void AddingStep::Finish()
{
    CQuendol2Doc& document = view_.GetDocument();
    if (first_) document.m_entities.MarkOperationStart(first_, document.GetUserServices());
}

std::optional<std::string> DraftingRefusal(const CQuendol2Doc& document, const Recreation& element)
{
    if (std::optional<std::string> refusal = ProtectionRefusal(document.m_protection)) return refusal;
    // The list would refuse some of these without a word; and nothing is
    // drawn where no drawing reaches, such as the far crossing of two lines
    // that are nearly parallel.
    if (!RecreationStorable(document, element)) return kOutsideDrawingAreaMessage;
    return std::nullopt;
}

void PaintUnderFeedback(CDrawTool& tool, CQuendolView& v, const EntityRecord& element, int drawMode)
{
    const EntityRecord* const one[] = {&element};
    PaintUnderFeedback(tool, v, one, drawMode);
}

void PaintUnderFeedback(CDrawTool& tool, CQuendolView& v, std::span<const EntityRecord* const> elements,
                        int drawMode)
{
    if (elements.empty()) return;
    const bool marked = g_snapMarkerKind != 0;
    if (marked) tool.DrawMarker(v, tool.m_markerShape);
    {
        const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
        for (const EntityRecord* element : elements) {
            // A dimension shows through its children, which follow it in the list.
            if (element->kind == EK_DIMENSION && drawMode == kDrawNormal) {
                DrawEntityWithChildren(v, *dc, element);
            } else {
                DrawEntity(v, *dc, element, drawMode);
            }
        }
    }
    if (marked) tool.DrawMarker(v, tool.m_markerShape);
}
