/*
 * Picks the entities to draw and hands each one to the painter that the kind table gives for it.
 * The single-entity routines pass a draw mode of the caller's or the normal one, and device flag
 * 1. The walks use each entity's own state as draw mode and pass the caller's flag on. Both follow
 * the drawing's linked list in order, so where entities overlap the later one is painted on top.
 * The pass predicates hold the choice by category and kind, and the floor and layer test is made
 * apart from them.
 */
#include "view/painters/entity_dispatch.h"

#include "model/entity_list.h"
#include "model/global_settings.h"
#include "model/snap/snap_point_list.h"
#include "view/painters/entity_painters.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// Being in this list is needed besides having a painter: a symbol member of a kind left out, such
// as EK_LEADER_TEXT, is skipped even though the dispatch table could draw it.
constexpr std::int16_t kSymbolMemberKinds[] = {EK_POINT,  EK_LINE,       EK_HORIZONTAL_LINE, EK_VERTICAL_LINE,
                                               EK_SPLINE, EK_FREE_CURVE, EK_WIDE_LINE,       EK_CIRCLE,
                                               EK_ARC,    EK_TEXT,       EK_DIMENSION,       EK_SOLID_FILL,
                                               EK_HATCH,  EK_IMAGE,      EK_POLYGON};
constexpr std::int16_t kRoomChildKinds[] = {
    EK_LINE, EK_HORIZONTAL_LINE, EK_VERTICAL_LINE, EK_SPLINE,     EK_FREE_CURVE, EK_WIDE_LINE,
    EK_TEXT, EK_LEADER_TEXT,     EK_DIMENSION,     EK_SOLID_FILL, EK_HATCH,      EK_IMAGE};

bool IsOneOf(std::span<const std::int16_t> kinds, std::int16_t kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A dimmed layer counts as shown here; painters that call ResolvedDrawMode turn the normal mode
// into the dimmed one themselves.
bool IsShown(const ViewState& view, const EntityRecord& entity)
{
    return view.GetLayerDisplayMode(entity.floor, entity.layer) != kDisplayHidden;
}

void Paint(EntityPainter painter, const ViewState& view, DeviceContext& dc, const EntityRecord& entity,
           int drawMode, int deviceFlag)
{
    // The table lookups give null for a kind without a row, so such an entity is passed over here.
    if (painter) painter(view, dc, entity, drawMode, deviceFlag);
}

// The figure of a symbol owner itself: doors and windows, selected stairs
// and marker-only fittings, pillars. True when the kind is one of them.
bool DrawSymbolOwner(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode)
{
    // This test has to come before the fitting test: sub-kinds 5 and 6 are fitting kinds too and
    // would otherwise reach the view's painter. True is returned even when nothing is selected, so
    // that the caller does not go on to DrawEntity.
    if (ShowsOnlyMarkers(entity)) {
        if (entity.state == ES_SELECTED) DrawMarkersAtPoints(view, dc, entity, 1);
        return true;
    }
    if (IsFittingKind(entity.kind) || entity.kind == EK_PILLAR) {
        Paint(ViewPainterOf(entity.kind), view, dc, entity, drawMode, 1);
        return true;
    }
    return false;
}

// The link to the next entity is read after the visit, so a visitor must leave the visited entity
// in place. A return inside a visitor skips that one entity and does not end the walk.
template <typename Visit>
void ForEachEntity(const ViewState& view, Visit visit)
{
    if (!view.m_drawing) return;
    for (const EntityRecord* e = view.m_drawing->first(); e; e = e->next) visit(*e);
}

}  // namespace

void DrawEntity(const ViewState& view, DeviceContext& dc, const EntityRecord* entity, int drawMode)
{
    if (entity) Paint(DispatchPainterOf(entity->kind), view, dc, *entity, drawMode, 1);
}

void DrawEntityAnyKind(const ViewState& view, DeviceContext& dc, const EntityRecord* entity, int drawMode)
{
    if (!entity || !IsShown(view, *entity)) return;
    if (DrawSymbolOwner(view, dc, *entity, drawMode)) return;
    // These kinds have rows only in the view's table; DrawEntity would look them up in the
    // dispatch table, find null and draw nothing.
    switch (entity->kind) {
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
        case EK_WALL:
            Paint(ViewPainterOf(entity->kind), view, dc, *entity, drawMode, 1);
            return;
        default:
            DrawEntity(view, dc, entity, drawMode);
    }
}

void DrawEntityWithSymbolParts(const ViewState& view, DeviceContext& dc, const EntityRecord* entity,
                               int drawMode)
{
    if (!entity || !IsShown(view, *entity)) return;
    // The result is ignored on purpose of order alone: the owner's figure goes first and its
    // members over it, and an owner without a figure still gets its members drawn.
    DrawSymbolOwner(view, dc, *entity, drawMode);
    DrawSymbolChildren(view, dc, entity, drawMode);
}

void DrawSymbolChildren(const ViewState& view, DeviceContext& dc, const EntityRecord* parent, int drawMode)
{
    if (!parent) return;
    ForEachEntity(view, [&](const EntityRecord& e) {
        // Members are found by their parent pointer anywhere in the list. The CAD-drawing mode is
        // not asked, so solid fills are drawn here in that mode too.
        if (e.parent != parent || e.category != CATEGORY_SYMBOL || !IsOneOf(kSymbolMemberKinds, e.kind))
            return;
        if (IsShown(view, e)) Paint(DispatchPainterOf(e.kind), view, dc, e, drawMode, 1);
    });
}

void DrawRoomChildren(const ViewState& view, DeviceContext& dc, const EntityRecord* room, int drawMode)
{
    if (!room) return;
    ForEachEntity(view, [&](const EntityRecord& e) {
        if (e.parent != room || e.category != CATEGORY_ROOM || !IsOneOf(kRoomChildKinds, e.kind)) return;
        if (IsShown(view, e)) Paint(DispatchPainterOf(e.kind), view, dc, e, drawMode, 1);
    });
}

void DrawEntityWithChildren(const ViewState& view, DeviceContext& dc, const EntityRecord* entity)
{
    // The children's own floors and layers are not asked: they go with their owner.
    if (!entity || !IsShown(view, *entity)) return;
    DrawEntity(view, dc, entity, kDrawNormal);
    // The run ends at the first entity with another parent: with children A and B, then a
    // stranger, then child C, only A and B are drawn.
    for (const EntityRecord* e = entity->next; e && e->parent == entity; e = e->next)
        DrawEntity(view, dc, e, kDrawNormal);
}

void DrawAllEntities(const ViewState& view, DeviceContext& dc, int deviceFlag)
{
    ForEachEntity(view, [&](const EntityRecord& e) {
        if (InPlainPass(e) && IsShown(view, e))
            Paint(DispatchPainterOf(e.kind), view, dc, e, e.state, deviceFlag);
    });
}

void DrawSymbolEntities(const ViewState& view, DeviceContext& dc, int deviceFlag)
{
    ForEachEntity(view, [&](const EntityRecord& e) {
        if (InSymbolMemberPass(e) && IsShown(view, e))
            Paint(DispatchPainterOf(e.kind), view, dc, e, e.state, deviceFlag);
    });
}

void DrawAllRoomChildren(const ViewState& view, DeviceContext& dc, int deviceFlag, int pass)
{
    ForEachEntity(view, [&](const EntityRecord& e) {
        if (InRoomChildPass(e, pass) && IsShown(view, e))
            Paint(DispatchPainterOf(e.kind), view, dc, e, e.state, deviceFlag);
    });
}

bool InPlainPass(const EntityRecord& entity)
{
    return entity.category == CATEGORY_PLAIN || entity.category == CATEGORY_PART;
}

bool InSymbolMemberPass(const EntityRecord& entity)
{
    if (entity.category != CATEGORY_SYMBOL || !IsOneOf(kSymbolMemberKinds, entity.kind)) return false;
    // The mode is read at each call, so a change of g_cadDrawingMode takes effect at the next
    // walk.
    return entity.kind != EK_SOLID_FILL || g_cadDrawingMode != 1;
}

bool InRoomChildPass(const EntityRecord& entity, int pass)
{
    if (entity.category != CATEGORY_ROOM || !IsOneOf(kRoomChildKinds, entity.kind)) return false;
    // Both sides are compared as truth values: a parent with penCode 0 gives true, which matches
    // pass 0 only; penCode 3 gives false, which matches any pass other than 0.
    return !entity.parent || (entity.parent->penCode == 0) == (pass == 0);
}

bool ShowsOnlyMarkers(const EntityRecord& entity)
{
    // These doors and windows have no opening of their own to cut.
    const bool markerFitting = IsFittingKind(entity.kind) && (entity.subkind == 5 || entity.subkind == 6);
    return markerFitting || entity.kind == EK_STAIRS_A || entity.kind == EK_STAIRS_B;
}

void DrawMarkersAtPoints(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int deviceFlag)
{
    // Testing i + 1 keeps an odd last value from being read as half a pair: five values give two
    // markers. It also holds for an empty list, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < entity.values.size(); i += 2)
        DrawSnapMarker(view, entity.values[i], entity.values[i + 1], dc, deviceFlag);
}

void DrawSnapMarker(const ViewState& view, float x, float y, DeviceContext& dc, int deviceFlag)
{
    IntPoint p = view.WorldToLogical(x, y);
    if (deviceFlag) p = view.LogicalToDevice(p);
    const PenSpec previousPen = dc.SelectPen(MakePen(PenStyle::Solid, 1, RGB(0, 0, 0)));
    const BrushSpec previousBrush = dc.SelectBrush({BrushStyle::Solid, RGB(0, 255, 0)});
    // The offsets are added after the conversion, so the marker keeps its size at every zoom: p at
    // (100, 50) gives corners (97, 47) and (103, 53).
    dc.Rectangle({p.x - 3, p.y - 3, p.x + 3, p.y + 3});
    dc.SelectBrush(previousBrush);
    dc.SelectPen(previousPen);
}

void DrawSnapMarkers(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int deviceFlag)
{
    if (!view.m_snapPoints) return;
    // Crossings are not marked: the element's own points are read as stored,
    // which the bands of a repaint may do at once.
    for (const SnapPoint& p : view.m_snapPoints->OwnPointsOf(&entity))
        if (p.kind != SK_ARC_QUADRANT) DrawSnapMarker(view, p.x, p.y, dc, deviceFlag);
}

WorldPoint GetEntitySnapPoint(const ViewState& view, const EntityRecord* entity, std::int16_t snapKind)
{
    if (!entity || !view.m_snapPoints) return {};
    // The first match in the list's order wins. A snap point lying at the origin gives the same
    // result as no match.
    for (const SnapPoint* p : view.m_snapPoints->PointsOf(entity))
        if (p->kind == snapKind) return {p->x, p->y};
    return {};
}
