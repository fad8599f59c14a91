// The passes of the paint that walk the drawing for the floor-plan members:
// rooms, walls and symbols. Together with DrawAllEntities they lay fills
// under everything, walls over room fills, openings and pillars into the
// walls, and the symbol lines on top. The floor below the current one is
// shown beneath it: it goes through all the passes first, so that its
// dimmed walls never cover what is drawn on the current floor.
#include "model/entity_list.h"
#include "platform/fetch_hint.h"
#include "view/painters/entity_dispatch.h"
#include "view/painters/entity_painters.h"
#include "view/place_index/place_index.h"
#include "view/state/view_state.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <vector>

namespace {

bool IsRoom(std::int16_t kind)
{
    return kind == EK_ROOM_RECT || kind == EK_ROOM_POLYGON;
}

// The passes of one floor, in the order they paint.
enum Pass : unsigned {
    kPorchRooms,         // a room keeps its room type (0 porch type) in its pen code
    kPorchRoomChildren,  // DrawAllRoomChildren pass 0
    kOtherRooms,
    kOtherRoomChildren,  // pass 1
    kWalls,
    kSymbols,        // doors and windows, pillars, marker-only symbols
    kSymbolMembers,  // DrawSymbolEntities
    kPlain,          // DrawAllEntities, kinds it paints
    kPassesPerFloor
};

// How many records on a walk asks for while it reads one: at fit all a walk
// reads more records than the caches hold, each once.
constexpr std::size_t kAhead = 8;

// Asks for the whole of a record a walk is about to read: a record spans
// two or three cache lines, and its kind, floor and layer or its values
// may lie on any of them.
inline void PrefetchRecord(const EntityRecord* e)
{
    FetchToRead(e);
    FetchToRead(reinterpret_cast<const char*>(e) + sizeof(EntityRecord) / 2);
    FetchToRead(reinterpret_cast<const char*>(e) + sizeof(EntityRecord) - 1);
}

// The floor below is painted first, then the floors painted over it.
constexpr unsigned kFloors = 2;

// The shown entities in list order, each with the passes it belongs to (one
// bit per floor and pass), sorted out in one walk of the drawing: a repaint
// of a large drawing reads each entity once to find its passes, not once in
// every pass, and keeps one list of them rather than one for each pass. An
// entity may belong to several.
struct PassEntities {
    std::vector<EntityRecord*> entities;
    std::vector<std::uint16_t> passes;
    std::array<std::size_t, kFloors * kPassesPerFloor> counts{};

    // Runs paint(entity) for the entities of the pass on the floor, in list
    // order.
    template <typename Paint>
    void ForEach(unsigned floor, Pass pass, const Paint& paint) const
    {
        const unsigned bit = floor * kPassesPerFloor + pass;
        const std::uint16_t mask = std::uint16_t(1u << bit);
        // At fit all a pass of most entities reads more records than the
        // caches hold, each once: the record a few places on is asked for
        // while this one is painted.
        const bool dense = 2 * counts[bit] > entities.size();
        for (std::size_t i = 0, left = counts[bit]; left > 0; ++i) {
            if (dense && i + kAhead < entities.size()) PrefetchRecord(entities[i + kAhead]);
            if (!(passes[i] & mask)) continue;
            --left;
            paint(*entities[i]);
        }
    }
};
static_assert(kFloors * kPassesPerFloor <= 16);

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

// The passes of a shown entity of the floor's passes, as bits.
unsigned PassesOf(const EntityRecord& e, unsigned floor)
{
    unsigned passes = 0;
    const auto in = [&](bool member, Pass pass) {
        if (member) passes |= 1u << (floor * kPassesPerFloor + pass);
    };
    in(IsRoom(e.kind) && e.penCode == 0, kPorchRooms);
    in(InRoomChildPass(e, 0), kPorchRoomChildren);
    in(IsRoom(e.kind) && e.penCode != 0, kOtherRooms);
    in(InRoomChildPass(e, 1), kOtherRoomChildren);
    in(e.kind == EK_WALL, kWalls);
    in(ShowsOnlyMarkers(e) || IsFittingKind(e.kind) || e.kind == EK_PILLAR, kSymbols);
    in(InSymbolMemberPass(e), kSymbolMembers);
    in(InPlainPass(e) && DispatchPainterOf(e.kind), kPlain);
    return passes;
}

// Keeps the shown entities of `entities` with their passes.
PassEntities SortIntoPasses(const ViewState& view, std::vector<EntityRecord*> entities)
{
    PassEntities sorted;
    sorted.passes.resize(entities.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (i + kAhead < entities.size()) PrefetchRecord(entities[i + kAhead]);
        EntityRecord* const e = entities[i];
        if (view.GetLayerDisplayMode(e->floor, e->layer) == kDisplayHidden) continue;
        const unsigned passes = PassesOf(*e, view.IsFloorBelow(e->floor) ? 0 : 1);
        if (!passes) continue;
        for (unsigned bits = passes; bits; bits &= bits - 1) ++sorted.counts[std::countr_zero(bits)];
        entities[kept] = e;
        sorted.passes[kept++] = std::uint16_t(passes);
    }
    entities.resize(kept);
    sorted.passes.resize(kept);
    sorted.entities = std::move(entities);
    return sorted;
}

PassEntities SortIntoPasses(const ViewState& view, const DeviceContext& dc)
{
    if (!view.m_drawing) return {};
    if (const std::optional<PaintWindow> window = WindowOf(view, dc)) {
        // Only the entities that may show are read; the index keeps list order.
        view.PreparePlaceIndex();
        return SortIntoPasses(view, view.m_placeIndex->MayShow(*window));
    }
    std::vector<EntityRecord*> all;
    for (EntityRecord* e = view.m_drawing->first(); e; e = e->next) all.push_back(e);
    return SortIntoPasses(view, std::move(all));
}

// Each entity with its own state as draw mode, by the painters of the view
// (rooms, walls, doors and windows, pillars) or of the dispatch.
void PaintWithViewPainter(const ViewState& view, DeviceContext& dc, const EntityRecord& e)
{
    if (const EntityPainter paint = ViewPainterOf(e.kind)) paint(view, dc, e, e.state, view.m_redrawMode);
}
void PaintWithDispatchPainter(const ViewState& view, DeviceContext& dc, const EntityRecord& e)
{
    if (const EntityPainter paint = DispatchPainterOf(e.kind)) paint(view, dc, e, e.state, view.m_redrawMode);
}

void DrawRoomPasses(const ViewState& view, DeviceContext& dc, const PassEntities& sorted, unsigned floor)
{
    const auto viewPainter = [&](const EntityRecord& e) { PaintWithViewPainter(view, dc, e); };
    const auto dispatchPainter = [&](const EntityRecord& e) { PaintWithDispatchPainter(view, dc, e); };
    sorted.ForEach(floor, kPorchRooms, viewPainter);
    sorted.ForEach(floor, kPorchRoomChildren, dispatchPainter);
    sorted.ForEach(floor, kOtherRooms, viewPainter);
    sorted.ForEach(floor, kOtherRoomChildren, dispatchPainter);
}

void DrawWallPass(const ViewState& view, DeviceContext& dc, const PassEntities& sorted, unsigned floor)
{
    sorted.ForEach(floor, kWalls, [&](const EntityRecord& e) { PaintWithViewPainter(view, dc, e); });
}

// Doors and windows, pillars and the markers of selected stairs, then the
// members of every symbol.
void DrawSymbolPasses(const ViewState& view, DeviceContext& dc, const PassEntities& sorted, unsigned floor)
{
    sorted.ForEach(floor, kSymbols, [&](const EntityRecord& e) {
        if (!ShowsOnlyMarkers(e)) {
            PaintWithViewPainter(view, dc, e);
        } else if (e.state == ES_SELECTED) {
            DrawMarkersAtPoints(view, dc, e, view.m_redrawMode);
        }
    });
    sorted.ForEach(floor, kSymbolMembers,
                   [&](const EntityRecord& e) { PaintWithDispatchPainter(view, dc, e); });
}

}  // namespace

void ViewState::DrawRooms(DeviceContext& dc) const
{
    const PassEntities sorted = SortIntoPasses(*this, dc);
    for (unsigned floor = 0; floor < kFloors; ++floor) DrawRoomPasses(*this, dc, sorted, floor);
}

void ViewState::DrawWalls(DeviceContext& dc) const
{
    const PassEntities sorted = SortIntoPasses(*this, dc);
    for (unsigned floor = 0; floor < kFloors; ++floor) DrawWallPass(*this, dc, sorted, floor);
}

void ViewState::DrawSymbols(DeviceContext& dc) const
{
    const PassEntities sorted = SortIntoPasses(*this, dc);
    for (unsigned floor = 0; floor < kFloors; ++floor) DrawSymbolPasses(*this, dc, sorted, floor);
}

void ViewState::DrawDrawing(DeviceContext& dc) const
{
    const PassEntities sorted = SortIntoPasses(*this, dc);
    for (unsigned floor = 0; floor < kFloors; ++floor) {
        DrawRoomPasses(*this, dc, sorted, floor);
        DrawWallPass(*this, dc, sorted, floor);
        DrawSymbolPasses(*this, dc, sorted, floor);
        sorted.ForEach(floor, kPlain, [&](const EntityRecord& e) { PaintWithDispatchPainter(*this, dc, e); });
    }
}
