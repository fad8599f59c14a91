// The passes of the paint that walk the drawing for the floor-plan members:
// rooms, walls and symbols. Together with DrawAllEntities they lay fills
// under everything, walls over room fills, openings and pillars into the
// walls, and the symbol lines on top.
#include "model/entity_list.h"
#include "view/entity_dispatch.h"
#include "view/entity_painters.h"
#include "view/view_state.h"

namespace {

bool IsRoom(std::int16_t kind)
{
    return kind == EK_ROOM_RECT || kind == EK_ROOM_POLYGON;
}

template <typename Visit>
void ForEachShown(const ViewState& view, Visit visit)
{
    if (!view.m_drawing) return;
    for (const EntityRecord* e = view.m_drawing->first(); e; e = e->next)
        if (view.GetLayerDisplayMode(e->floor, e->layer) != kDisplayHidden) visit(*e);
}

void PaintWithViewPainter(const ViewState& view, DeviceContext& dc, const EntityRecord& e)
{
    if (const EntityPainter paint = ViewPainterOf(e.kind)) paint(view, dc, e, e.state, view.m_redrawMode);
}

// A room keeps its room type (0 porch type) in its pen code.
void DrawRoomsOfType(const ViewState& view, DeviceContext& dc, bool porchType)
{
    ForEachShown(view, [&](const EntityRecord& e) {
        if (IsRoom(e.kind) && (e.penCode == 0) == porchType) PaintWithViewPainter(view, dc, e);
    });
}

}  // namespace

void ViewState::DrawRooms(DeviceContext& dc) const
{
    DrawRoomsOfType(*this, dc, true);
    DrawAllRoomChildren(*this, dc, m_redrawMode, 0);
    DrawRoomsOfType(*this, dc, false);
    DrawAllRoomChildren(*this, dc, m_redrawMode, 1);
}

void ViewState::DrawWalls(DeviceContext& dc) const
{
    ForEachShown(*this, [&](const EntityRecord& e) {
        if (e.kind == EK_WALL) PaintWithViewPainter(*this, dc, e);
    });
}

void ViewState::DrawSymbols(DeviceContext& dc) const
{
    ForEachShown(*this, [&](const EntityRecord& e) {
        if (ShowsOnlyMarkers(e)) {
            if (e.state == ES_SELECTED) DrawMarkersAtPoints(*this, dc, e, m_redrawMode);
        } else if (IsFittingKind(e.kind) || e.kind == EK_PILLAR) {
            PaintWithViewPainter(*this, dc, e);
        }
    });
    DrawSymbolEntities(*this, dc, m_redrawMode);
}
