// The passes of the paint that walk the drawing for the floor-plan members:
// rooms, walls and symbols. Together with DrawAllEntities they lay fills
// under everything, walls over room fills, openings and pillars into the
// walls, and the symbol lines on top. The floor below the current one is
// shown beneath it: it goes through all the passes first, so that its
// dimmed walls never cover what is drawn on the current floor.
#include "model/entity_list.h"
#include "model/global_settings.h"
#include "view/entity_dispatch.h"
#include "view/entity_painters.h"
#include "view/place_index.h"
#include "view/view_state.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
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

// The passes of the floor below, then those of the floors painted over it.
using FloorPasses = std::array<PassEntities, 2>;

// The transform's single-precision rounding, and the ends of the clip box,
// moves a point by less than this.
constexpr double kWindowSlackPixels = 8.0;

// The world that the painters' figures can show in on `dc`: its clip box in
// the units the painters draw in (logical units, or device units with the
// device flag), taken back through the transform. None when every entity is
// to be painted: with culling off, and on a printer or a metafile, where
// pens and pages are not the screen's.
std::optional<PaintWindow> WindowOf(const ViewState& view, const DeviceContext& dc)
{
    if (!view.m_cullPainting || view.m_printing || view.m_copying || dc.IsPrinting()) return std::nullopt;
    if (!(view.m_scale > 0.0f && view.m_zoom > 0.0f)) return std::nullopt;
    const IntRect clip = dc.GetClipBox();
    const IntPoint shift = view.m_redrawMode ? view.LogicalToDevice({0, 0}) : IntPoint{0, 0};
    const double perPixel = double(view.m_zoom) / double(view.m_scale);
    // lx = trunc(s * wx / z + 0.5) - ox; ly = (H + oy) - trunc(s * wy / z + 0.5).
    const double left = double(clip.left) - shift.x + view.m_originX;
    const double right = double(clip.right) - shift.x + view.m_originX;
    const double top = double(view.m_extentY) + view.m_originY - (double(clip.top) - shift.y);
    const double bottom = double(view.m_extentY) + view.m_originY - (double(clip.bottom) - shift.y);
    PaintWindow window;
    window.minX = (std::min(left, right) - kWindowSlackPixels) * perPixel;
    window.maxX = (std::max(left, right) + kWindowSlackPixels) * perPixel;
    window.minY = (std::min(top, bottom) - kWindowSlackPixels) * perPixel;
    window.maxY = (std::max(top, bottom) + kWindowSlackPixels) * perPixel;
    // Screen pens widen with the draw target.
    window.worldPerPixel = perPixel * std::max(1, view.m_drawTarget);
    return window;
}

// Asks for the record a few places on while the walk reads this one: at fit
// all a walk reads more records than the caches hold, each once.
template <typename Records>
void PrefetchAhead(const Records& entities, std::size_t i)
{
    constexpr std::size_t kAhead = 8;
    if (i + kAhead < entities.size()) __builtin_prefetch(entities[i + kAhead]);
}

void SortInto(FloorPasses& floors, const ViewState& view, const EntityRecord* e)
{
    if (view.GetLayerDisplayMode(e->floor, e->layer) == kDisplayHidden) return;
    PassEntities& passes = floors[view.IsFloorBelow(e->floor) ? 0 : 1];
    if (IsRoom(e->kind)) (e->penCode == 0 ? passes.porchRooms : passes.otherRooms).push_back(e);
    if (InRoomChildPass(*e, 0)) passes.porchRoomChildren.push_back(e);
    if (InRoomChildPass(*e, 1)) passes.otherRoomChildren.push_back(e);
    if (e->kind == EK_WALL) passes.walls.push_back(e);
    if (ShowsOnlyMarkers(*e) || IsFittingKind(e->kind) || e->kind == EK_PILLAR) passes.symbols.push_back(e);
    if (InSymbolMemberPass(*e)) passes.symbolMembers.push_back(e);
    if (InPlainPass(*e) && DispatchPainterOf(e->kind)) passes.plain.push_back(e);
}

FloorPasses SortIntoPasses(const ViewState& view, const DeviceContext& dc)
{
    FloorPasses floors;
    if (!view.m_drawing) return floors;
    if (const std::optional<PaintWindow> window = WindowOf(view, dc)) {
        // Only the entities that may show are read; the index keeps list order.
        view.PreparePlaceIndex();
        const std::vector<EntityRecord*> showing = view.m_placeIndex->MayShow(*window);
        for (std::size_t i = 0; i < showing.size(); ++i) {
            PrefetchAhead(showing, i);
            SortInto(floors, view, showing[i]);
        }
        return floors;
    }
    for (const EntityRecord* e = view.m_drawing->first(); e; e = e->next) SortInto(floors, view, e);
    return floors;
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
    for (std::size_t i = 0; i < entities.size(); ++i) {
        PrefetchAhead(entities, i);
        const EntityRecord* e = entities[i];
        if (const EntityPainter paint = DispatchPainterOf(e->kind))
            paint(view, dc, *e, e->state, view.m_redrawMode);
    }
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

void ViewState::PreparePlaceIndex() const
{
    if (!m_drawing) return;
    if (!m_placeIndex) m_placeIndex = std::make_shared<PlaceIndex>();
    m_placeIndex->Update(*m_drawing, g_wallWidth);
}

void ViewState::DrawRooms(DeviceContext& dc) const
{
    for (const PassEntities& floor : SortIntoPasses(*this, dc)) DrawRoomPasses(*this, dc, floor);
}

void ViewState::DrawWalls(DeviceContext& dc) const
{
    for (const PassEntities& floor : SortIntoPasses(*this, dc)) PaintWithViewPainters(*this, dc, floor.walls);
}

void ViewState::DrawSymbols(DeviceContext& dc) const
{
    for (const PassEntities& floor : SortIntoPasses(*this, dc)) DrawSymbolPasses(*this, dc, floor);
}

void ViewState::DrawDrawing(DeviceContext& dc) const
{
    for (const PassEntities& floor : SortIntoPasses(*this, dc)) {
        DrawRoomPasses(*this, dc, floor);
        PaintWithViewPainters(*this, dc, floor.walls);
        DrawSymbolPasses(*this, dc, floor);
        PaintWithDispatchPainters(*this, dc, floor.plain);
    }
}
