// The clicks that collect a fitting's points, and the commit that adds it.
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "symbols/opening_edge_walk.h"
#include "tools/floorplan/tategu_prompts.h"
#include "tools/floorplan/tategu_tool.h"
#include "tools/framework/grid_cursor.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <algorithm>
#include <vector>

void CTateguTool::StorePoint(int i, WorldPoint p)
{
    m_x[std::size_t(i)] = p.x;
    m_y[std::size_t(i)] = p.y;
}

bool CTateguTool::TakeStartClick(CQuendolView& v, const GridClick& click)
{
    if (g_clickCount == 0) {
        StorePoint(0, click.world);
        m_anchor = m_current = click.logical;
        g_rubberBandShown = 0;
        g_clickCount = 1;
        Prompt(v, kFittingEndPrompt);
        return true;
    }
    // A fitting has length: a later click on its start adds nothing.
    return SameWholeMillimetre(click.world, {m_x[0], m_y[0]});
}

void CTateguTool::AddThreeClickFitting(CQuendolView& v, IntPoint p, std::int16_t kind, std::int16_t subkind)
{
    const GridClick click = SnapClickToGrid(v, p);
    if (TakeStartClick(v, click)) return;
    const int n = g_clickCount;
    if (n == 1) {
        StorePoint(1, click.world);
        g_clickCount = 2;
        EraseRubberLine(v);
        m_orientation = -1;
        Prompt(v, kFittingDirectionPrompt);
        return;
    }
    // The direction click, once the mouse has chosen a direction.
    if (m_orientation == -1) return;
    WipeGridMarker(*this, v);
    Prompt(v, kFittingStartPrompt);
    ErasePreview(v);
    const float values[] = {m_x[0], m_y[0], m_x[1], m_y[1]};
    Commit(v,
           {kind, subkind, std::int16_t(m_orientation), g_allowForWallThickness,
            std::int16_t(v.m_currentFloor), std::int16_t(v.m_currentLayer), 4},
           values);
    m_openingComplete = 0;
    m_orientation = -1;
    g_clickCount = 0;
}

void CTateguTool::AddTwoClickFitting(CQuendolView& v, IntPoint p)
{
    const GridClick click = SnapClickToGrid(v, p);
    if (TakeStartClick(v, click)) return;
    const int n = g_clickCount;
    // With two points from the distance dialog the click only confirms them.
    if (n == 1) StorePoint(1, click.world);
    Prompt(v, kFittingStartPrompt);
    EraseRubberLine(v);
    g_clickCount = 0;
    WipeGridMarker(*this, v);
    const FittingVariant variant = Variant();
    const float values[] = {m_x[0], m_y[0], m_x[1], m_y[1]};
    Commit(v,
           {variant.kind, variant.subkind, 0, g_allowForWallThickness, std::int16_t(v.m_currentFloor),
            std::int16_t(v.m_currentLayer), 4},
           values);
    m_openingComplete = 0;
    m_orientation = -1;
}

void CTateguTool::AddOpeningPoint(CQuendolView& v, IntPoint p)
{
    const GridClick click = SnapClickToGrid(v, p);
    const int n = g_clickCount;
    if (n == 0) m_openingComplete = 0;
    // A click on the last point completes the path, also when it holds its
    // 39 points already: only a new point is one too many.
    if (n >= 2 && SameWholeMillimetre(click.world, {m_x[std::size_t(n - 1)], m_y[std::size_t(n - 1)]})) {
        m_openingComplete = 1;
        Prompt(v, kOpeningSidePrompt);
        EraseRubberLine(v);
        m_anchor = m_current = click.logical;
        return;
    }
    if (n == 1 && SameWholeMillimetre(click.world, {m_x[0], m_y[0]})) return;
    if (n >= kMaxOpeningPoints) {
        v.GetDocument().GetUserServices().ShowMessage(kTooManyCorners);
        return;
    }
    StorePoint(n, click.world);
    Prompt(v, kOpeningNextPointPrompt);
    if (n >= 1) {
        EraseRubberLine(v);
        DrawPolylineSegment(v, n - 1);
    }
    m_anchor = m_current = click.logical;
    g_rubberBandShown = 0;
    g_clickCount = n + 1;
}

void CTateguTool::AddOpening(CQuendolView& v, std::int16_t kind, std::int16_t subkind)
{
    // Refused until the mouse has chosen a side: there is none to store.
    if (m_orientation == -1) return;
    Prompt(v, kFittingStartPrompt);
    ErasePreview(v);
    // The marker at the cursor would lie under the new band's lines.
    WipeGridMarker(*this, v);
    DrawClickedPolyline(v);
    const int n = std::min(g_clickCount, kMaxClickedPoints);
    std::vector<float> values;
    values.reserve(std::size_t(2 * n));
    for (int i = 0; i < n; ++i) values.insert(values.end(), {m_x[std::size_t(i)], m_y[std::size_t(i)]});
    Commit(v,
           {kind, subkind, std::int16_t(m_orientation), g_allowForWallThickness,
            std::int16_t(v.m_currentFloor), std::int16_t(v.m_currentLayer), std::int16_t(2 * n)},
           values);
    m_openingComplete = 0;
    m_orientation = -1;
    g_clickCount = 0;
}

void CTateguTool::Commit(CQuendolView& v, const EntityInput& input, std::span<const float> values)
{
    CQuendol2Doc& document = v.GetDocument();
    // A protected drawing refuses the fitting with its message; the operation
    // ends all the same.
    if (!document.OpenStepFor({input, {}, values, {}, g_wallWidth, GeneratedFigures::Symbol})) return;
    if (!document.AddEntity(input, 0, g_memberDefaultValue, values, g_wallWidth)) return;
    // The fitting, or its last child's owner: the fitting too.
    const EntityRecord* fitting = document.m_entities.last();
    if (fitting->parent) fitting = fitting->parent;
    DrawEntityWithSymbolParts(v, *v.ClientDc(), fitting, kDrawNormal);
}
