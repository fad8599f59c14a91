// The passes of the paint that walk the drawing for the floor-plan members:
// rooms, walls and symbols. Together with DrawAllEntities they lay fills
// under everything, walls over room fills, openings and pillars into the
// walls, and the symbol lines on top.
#include "model/entity_list.h"
#include "view/entity_dispatch.h"
#include "view/entity_painters.h"
#include "view/view_state.h"

#include <span>
#include <vector>

namespace {

bool IsRoom(std::int16_t kind)
{
    return kind == EK_ROOM_RECT || kind == EK_ROOM_POLYGON;
}

// The shown entities of each pass in list order, sorted out in one walk of
// the drawing: a repaint of a large drawing reads each entity once to find
// its passes, not once in every pass. An entity may belong to several.
struct PassEntities {
    // A room keeps its room type (0 porch type) in its pen code.
    std::vector<const EntityRecord*> porchRooms;
    std::vector<const EntityRecord*> porchRoomChildren;  // DrawAllRoomChildren pass 0
    std::vector<const EntityRecord*> otherRooms;
    std::vector<const EntityRecord*> otherRoomChildren;  // pass 1
    std::vector<const EntityRecord*> walls;
    std::vector<const EntityRecord*> symbols;        // doors and windows, pillars, marker-only symbols
    std::vector<const EntityRecord*> symbolMembers;  // DrawSymbolEntities
    std::vector<const EntityRecord*> plain;          // DrawAllEntities, kinds it paints
};

PassEntities SortIntoPasses(const ViewState& view)
{
    PassEntities passes;
    if (!view.m_drawing) return passes;
    for (const EntityRecord* e = view.m_drawing->first(); e; e = e->next) {
        if (view.GetLayerDisplayMode(e->floor, e->layer) == kDisplayHidden) continue;
        if (IsRoom(e->kind)) (e->penCode == 0 ? passes.porchRooms : passes.otherRooms).push_back(e);
        if (InRoomChildPass(*e, 0)) passes.porchRoomChildren.push_back(e);
        if (InRoomChildPass(*e, 1)) passes.otherRoomChildren.push_back(e);
        if (e->kind == EK_WALL) passes.walls.push_back(e);
        if (ShowsOnlyMarkers(*e) || IsFittingKind(e->kind) || e->kind == EK_PILLAR)
            passes.symbols.push_back(e);
        if (InSymbolMemberPass(*e)) passes.symbolMembers.push_back(e);
        if (InPlainPass(*e) && DispatchPainterOf(e->kind)) passes.plain.push_back(e);
    }
    return passes;
}

void PaintWithViewPainters(const ViewState& view, DeviceContext& dc,
                           std::span<const EntityRecord* const> entities)
{
    for (const EntityRecord* e : entities)
        if (const EntityPainter paint = ViewPainterOf(e->kind))
            paint(view, dc, *e, e->state, view.m_redrawMode);
}

// Each entity with its own state as draw mode, as the dispatch walks paint.
void PaintWithDispatchPainters(const ViewState& view, DeviceContext& dc,
                               std::span<const EntityRecord* const> entities)
{
    for (const EntityRecord* e : entities)
        if (const EntityPainter paint = DispatchPainterOf(e->kind))
            paint(view, dc, *e, e->state, view.m_redrawMode);
}

void DrawRoomPasses(const ViewState& view, DeviceContext& dc, const PassEntities& passes)
{
    PaintWithViewPainters(view, dc, passes.porchRooms);
    PaintWithDispatchPainters(view, dc, passes.porchRoomChildren);
    PaintWithViewPainters(view, dc, passes.otherRooms);
    PaintWithDispatchPainters(view, dc, passes.otherRoomChildren);
}

// Doors and windows, pillars and the markers of selected stairs, then the
// members of every symbol.
void DrawSymbolPasses(const ViewState& view, DeviceContext& dc, const PassEntities& passes)
{
    for (const EntityRecord* e : passes.symbols) {
        if (ShowsOnlyMarkers(*e)) {
            if (e->state == ES_SELECTED) DrawMarkersAtPoints(view, dc, *e, view.m_redrawMode);
        } else if (const EntityPainter paint = ViewPainterOf(e->kind)) {
            paint(view, dc, *e, e->state, view.m_redrawMode);
        }
    }
    PaintWithDispatchPainters(view, dc, passes.symbolMembers);
}

}  // namespace

void ViewState::DrawRooms(DeviceContext& dc) const
{
    DrawRoomPasses(*this, dc, SortIntoPasses(*this));
}

void ViewState::DrawWalls(DeviceContext& dc) const
{
    PaintWithViewPainters(*this, dc, SortIntoPasses(*this).walls);
}

void ViewState::DrawSymbols(DeviceContext& dc) const
{
    DrawSymbolPasses(*this, dc, SortIntoPasses(*this));
}

void ViewState::DrawDrawing(DeviceContext& dc) const
{
    const PassEntities passes = SortIntoPasses(*this);
    DrawRoomPasses(*this, dc, passes);
    PaintWithViewPainters(*this, dc, passes.walls);
    DrawSymbolPasses(*this, dc, passes);
    PaintWithDispatchPainters(*this, dc, passes.plain);
}
