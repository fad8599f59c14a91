// Registration and crossings of SnapPointList: the records registration
// meets (figures, numbered in list order), the crossings found near a
// searched position, and the storing of crossings when they are handed out,
// listed or about to lose one of their figures.
#include "model/snap/snap_point_list.h"

#include "geometry/plane_geometry.h"
#include "model/record_pool.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Cells are a power of two in size, chosen for a drawing read in one go so
// that a cell holds about this many points or figures: a search looks at
// the few cells about the cursor, registration meets the figures of a cell
// one by one.
constexpr double kPointsPerCell = 32.0;
constexpr double kFiguresPerCell = 8.0;
constexpr double kSmallestCell = 32.0;
constexpr double kLargestCell = 4096.0;
constexpr std::size_t kCompactAbove = 4096;
// A search pairs figures in a square about the position this many times
// smaller than the best distance of the points stored, then in squares this
// many times larger each, until the best crossing lies within one.
constexpr double kFirstSquare = 256.0;
constexpr double kSquareGrowth = 4.0;
// The cells of a search cost at most this share of pairing every two figures
// of the square of the best distance, and this much for each of its figures;
// past that, they are paired every two.
constexpr double kCellsShare = 0.0625;
constexpr double kCellsPerFigure = 64.0;
constexpr std::size_t kPairedAtOnce = 32;
// The reaches of a search are kept for the next one up to this many.
constexpr std::size_t kKeptReaches = 1 << 16;

// Counts coordinates and their bounds, to size the cells.
struct Extent {
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -x0, y1 = -x0;
    std::size_t count = 0;

    void Add(double x0_, double y0_, double x1_, double y1_)
    {
        // Far-out or endless figures say nothing of the drawing's density.
        constexpr double kFar = 1e9;
        if (!(std::fabs(x0_) < kFar && std::fabs(y0_) < kFar && std::fabs(x1_) < kFar &&
              std::fabs(y1_) < kFar))
            return;
        x0 = std::min(x0, x0_);
        y0 = std::min(y0, y0_);
        x1 = std::max(x1, x1_);
        y1 = std::max(y1, y1_);
        ++count;
    }
    // The cell side that spreads the counted things about `perCell` to a cell;
    // 0 when there is nothing to go by.
    double Cell(double perCell) const
    {
        if (count < 1000) return 0.0;
        const double area = std::max(x1 - x0, 1.0) * std::max(y1 - y0, 1.0);
        const double side = std::sqrt(area * perCell / double(count));
        return std::clamp(std::exp2(std::round(std::log2(side))), kSmallestCell, kLargestCell);
    }
};

// At least as many points as AddOwnPoints gives the element.
std::size_t MostOwnPoints(const EntityRecord& e)
{
    const std::size_t n = e.values.size();
    switch (e.kind) {
        case EK_POINT:
        case EK_PILLAR:
            return 1;
        case EK_LINE:
        case EK_FITTING_SWING:
        case EK_FITTING_FRAME:
        case EK_FITTING_PROJECTING:
        case EK_FITTING_END_MARKS:
        case EK_FITTING_STRIP:
            return 3;
        case EK_SPLINE:
        case EK_POLYGON:
        case EK_FITTING_POLYLINE:
        case EK_STAIRS_A:
        case EK_STAIRS_B:
        case EK_WALL:
            return n / 2;
        case EK_FREE_CURVE:
            return 2;
        case EK_WIDE_LINE:
            return n;
        case EK_CIRCLE:
        case EK_IMAGE:
            return 4;
        case EK_ARC:
            return 6;
        default:
            return 0;
    }
}

}  // namespace

// The best candidate of a search: a stored point, or a crossing of a lazy pair.
struct SnapPointList::Best {
    double distance = 0.0;
    bool found = false;
    Key key = 0;
    std::uint32_t stored = kNone;
    LazyCrossing lazy;
};

// --- Figures.

bool SnapPointList::IsKnownFigure(const EntityRecord* record) const
{
    const std::uint32_t slot = FindSlot(record);
    return slot != kNone && slots_[slot].figure != kNone;
}

void SnapPointList::NewFigure(std::uint32_t slot)
{
    if (figureOrder_ + 1 >= kMostFigureOrders) Renumber();
    std::uint32_t id = kNone;
    if (freeFigures_.empty() || deferPlacing_) {
        id = static_cast<std::uint32_t>(figures_.size());
        figures_.emplace_back();
        stamps_.push_back(0);
    } else {
        id = freeFigures_.back();
        freeFigures_.pop_back();
    }
    Figure& figure = figures_[id];
    figure = Figure{};
    figure.slot = slot;
    figure.order = ++figureOrder_;
    figure.kind = slots_[slot].record->kind;
    slots_[slot].figure = id;
    if (!deferPlacing_) {
        SnapReach reach;
        SnapReachOf(*slots_[slot].record, reach);
        index_.Insert(id, reach);
    }
}

void SnapPointList::ForgetFigure(std::uint32_t figure)
{
    Figure& f = figures_[figure];
    index_.Remove(figure);
    if (f.major != 0) --registeredFigures_;
    slots_[f.slot].figure = kNone;
    f = Figure{};
    freeFigures_.push_back(figure);
}

// Numbers the known figures 1, 2, ... again once the numbers run out, after
// storing every crossing: a crossing's key holds the distance between the
// numbers of its two figures.
void SnapPointList::Renumber()
{
    StoreEveryPair();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> byOrder;
    for (std::uint32_t id = 0; id < figures_.size(); ++id) {
        if (figures_[id].slot != kNone) byOrder.emplace_back(figures_[id].order, id);
    }
    std::sort(byOrder.begin(), byOrder.end());
    figureOrder_ = 0;
    for (const auto& [order, id] : byOrder) figures_[id].order = ++figureOrder_;
}

std::int16_t SnapPointList::CrossingFlag(const Figure& owner, std::uint32_t pairMajor) const
{
    return pairMajor <= owner.flagMajor ? owner.crossingFlag : SNAP_SEARCHABLE;
}

std::uint64_t SnapPointList::PairId(std::uint32_t laterMajor, std::uint32_t earlierOrder)
{
    return (std::uint64_t(laterMajor) << 32) | earlierOrder;
}

SnapPointList::Key SnapPointList::CrossingKey(std::uint32_t major, std::uint32_t distance, std::size_t rank)
{
    return (Key(major) << 32) | kCrossingRanks | (Key(distance) << 5) | Key(rank);
}

bool SnapPointList::IsLazyPair(const Figure& later, const Figure& earlier) const
{
    return later.major > storedMajor_ && earlier.order < later.order && later.major <= earlier.leftAfter &&
           KindsCanCross(later.kind, earlier.kind) &&
           (storedPairs_.size() == 0 ||
            storedPairs_.Find(PairId(later.major, earlier.order)) == FlatKeyMap::kNone);
}

std::uint32_t SnapPointList::StorePair(std::uint32_t later, std::uint32_t earlier, std::size_t wanted)
{
    const Figure& l = figures_[later];
    const Figure& e = figures_[earlier];
    PairCrossings pair;
    CrossPair(*slots_[l.slot].record, *slots_[e.slot].record, pair);
    const std::uint32_t owner = pair.owner == CrossingOwner::Earlier ? earlier : later;
    const std::uint32_t major = l.major, distance = l.order - e.order;
    const std::uint32_t ownerSlot = figures_[owner].slot;
    const std::int16_t flag = CrossingFlag(figures_[owner], major);
    std::uint32_t found = kNone;
    for (std::size_t k = 0; k < pair.count; ++k) {
        const std::uint32_t id =
            StorePoint(ownerSlot, CrossingKey(major, distance, k), float(pair.points[k].x),
                       float(pair.points[k].y), SK_INTERSECTION, flag);
        if (k == wanted) found = id;
    }
    return found;
}

void SnapPointList::StorePairsOf(std::uint32_t figure, Pairs which)
{
    PlaceDeferred();
    const SnapElementIndex::Box box = index_.BoxOf(figure);
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    std::vector<std::uint32_t> partners;
    index_.ForEachNear(SnapReach::OfBox(box.x0, box.y0, box.x1, box.y1), [&](std::uint32_t id) {
        if (stamps_[id] == stamp_) return;
        stamps_[id] = stamp_;
        if (id != figure && box.Meets(index_.BoxOf(id))) partners.push_back(id);
    });
    for (std::uint32_t partner : partners) {
        const bool laterIsFigure = figures_[figure].order > figures_[partner].order;
        const std::uint32_t later = laterIsFigure ? figure : partner;
        const std::uint32_t earlier = laterIsFigure ? partner : figure;
        if (which == Pairs::AsLater && !laterIsFigure) continue;
        if (!IsLazyPair(figures_[later], figures_[earlier])) continue;
        const CrossingOwner owner = OwnerOfCrossings(figures_[later].kind, figures_[earlier].kind);
        const bool ownedByFigure = (owner == CrossingOwner::Added) == laterIsFigure;
        if (which == Pairs::Owned && !ownedByFigure) continue;
        if (which == Pairs::NotOwned && ownedByFigure) {
            // Freed with the figure; the list only learns whether it ever held a point.
            if (!hasSentinel_) {
                PairCrossings pair;
                CrossPair(*slots_[figures_[later].slot].record, *slots_[figures_[earlier].slot].record, pair);
                hasSentinel_ = pair.count > 0;
            }
            continue;
        }
        StorePair(later, earlier);
        if (which == Pairs::Owned) RememberStored(later, earlier);
    }
}

void SnapPointList::RememberStored(std::uint32_t later, std::uint32_t earlier)
{
    storedPairs_.Insert(PairId(figures_[later].major, figures_[earlier].order), 1);
}

void SnapPointList::StoreEveryPair()
{
    if (storedMajor_ == major_) return;
    PlaceDeferred();
    for (std::uint32_t id = 0; id < figures_.size(); ++id) {
        const Figure& f = figures_[id];
        if (f.slot == kNone || f.major <= storedMajor_) continue;
        const SnapElementIndex::Box box = index_.BoxOf(id);
        if (++stamp_ == 0) {
            std::fill(stamps_.begin(), stamps_.end(), 0);
            stamp_ = 1;
        }
        std::vector<std::uint32_t> earlier;
        index_.ForEachNear(SnapReach::OfBox(box.x0, box.y0, box.x1, box.y1), [&](std::uint32_t other) {
            if (stamps_[other] == stamp_) return;
            stamps_[other] = stamp_;
            if (other != id && box.Meets(index_.BoxOf(other))) earlier.push_back(other);
        });
        for (std::uint32_t other : earlier) {
            if (IsLazyPair(figures_[id], figures_[other])) StorePair(id, other);
        }
    }
    storedMajor_ = major_;
    storedPairs_.Clear();
}

// --- Registration.

std::uint32_t SnapPointList::CatchUp(EntityRecord& element, bool& metElement)
{
    fresh_.clear();
    bool metLast = false;
    for (EntityRecord* r = &element; r; r = r->prev) {
        if (r == lastCaught_) {
            metLast = true;
            break;
        }
        if (!allNew_ && IsKnownFigure(r)) break;
        fresh_.push_back(r);
    }
    metElement = !fresh_.empty() && fresh_.front() == &element;
    std::uint32_t elementSlot = kNone;
    for (auto it = fresh_.rbegin(); it != fresh_.rend(); ++it) {
        EntityRecord* record = *it;
        std::uint32_t slot = allNew_ ? kNone : FindSlot(record);
        // A record new to the list that already owns points out of the list
        // sits where a record handed out of the list and freed used to be:
        // those points are not its own.
        if (slot != kNone && slots_[slot].outOfList) {
            FreeSlot(slot);
            slot = kNone;
        }
        if (IsSnapFigure(*record)) {
            if (slot == kNone) slot = NewSlot(record);
            NewFigure(slot);
        }
        if (record == &element) elementSlot = slot;
    }
    // Every record up to the element is known now; one that lies further on
    // stays the mark.
    if (metLast || !lastCaught_ || !element.next) lastCaught_ = &element;
    return elementSlot;
}

void SnapPointList::RegisterEntity(EntityRecord& element)
{
    bool met = false;
    std::uint32_t slot = CatchUp(element, met);
    if (!met) slot = FindSlot(&element);
    const std::uint32_t figure = slot == kNone ? kNone : slots_[slot].figure;
    // Registered again while known: its crossings of the first time are
    // stored, the new ones come after them.
    if (figure != kNone && figures_[figure].major != 0) StorePairsOf(figure, Pairs::AsLater);
    const std::uint32_t major = ++major_;
    registering_ = &element;
    registeringSlot_ = slot;
    // Registering new records in bulk, a slot the walk did not make is none.
    registeringSlotIsNew_ = allNew_ && met && slot == kNone;
    registeringMajor_ = major;
    registeringRank_ = 0;
    AddOwnPoints(element);
    registering_ = nullptr;
    lastAddedExtends_ = false;
    if (figure != kNone) {
        if (figures_[figure].major == 0) ++registeredFigures_;
        figures_[figure].major = major;
    }
    ++version_;
    // Points freed and not reused (a new element's own points take new ones)
    // are packed away once they outnumber the points kept.
    if (!deferPlacing_ && freePoints_.size() > kCompactAbove && freePoints_.size() > livePoints_) Compact();
}

void SnapPointList::RegisterInBulk(std::span<EntityRecord* const> elements)
{
    if (elements.empty()) return;
    // The records the elements bring to the list, and how many slots they
    // need, in one walk back from the last element: the elements met on the
    // way, which lie in list order, are counted there too, and any not met
    // after it.
    std::size_t figures = 0, owners = 0, points = 0;
    Extent pointExtent, figureExtent;
    const auto countElement = [&](const EntityRecord& e) {
        if (!IsSnapFigure(e)) ++owners;
        points += MostOwnPoints(e);
        // Dimensions, fills and hatchings do not start with a point.
        if (e.kind == EK_DIMENSION || e.kind == EK_SOLID_FILL || e.kind == EK_HATCH) return;
        const auto& v = e.values;
        for (std::size_t i = 0; i + 1 < v.size() && i < 8; i += 2)
            pointExtent.Add(v[i], v[i + 1], v[i], v[i + 1]);
    };
    std::size_t notMet = elements.size();
    for (const EntityRecord* r = elements.back(); r && r != lastCaught_; r = r->prev) {
        if (notMet > 0 && r == elements[notMet - 1]) countElement(*elements[--notMet]);
        if (!IsSnapFigure(*r)) continue;
        ++figures;
        const auto& v = r->values;
        if (IsCrossingCircleKind(r->kind)) {
            figureExtent.Add(v[0] - std::fabs(v[2]), v[1] - std::fabs(v[2]), v[0] + std::fabs(v[2]),
                             v[1] + std::fabs(v[2]));
        } else {
            figureExtent.Add(std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]),
                             std::max(v[1], v[3]));
        }
    }
    for (std::size_t i = 0; i < notMet; ++i) countElement(*elements[i]);
    if (grid_.empty() && figures_.empty()) {
        // The cells fit the drawing's density: a drawing of lines 10 mm apart
        // gets small cells, a site plan large ones.
        if (const double cell = pointExtent.Cell(kPointsPerCell)) grid_.SetCellSize(cell);
        if (const double cell = figureExtent.Cell(kFiguresPerCell)) index_.SetBaseCell(cell);
    }
    slots_.reserve(slots_.size() + figures + owners);
    slotByRecord_.Reserve(slots_.size() + figures + owners);
    figures_.reserve(figures_.size() + figures);
    stamps_.reserve(figures_.size() + figures);
    index_.Reserve(figures_.size() + figures);
    points_.reserve(points_.size() + points);

    allNew_ = slots_.empty();
    deferPlacing_ = true;
    deferredPoints_ = points_.size();
    deferredFigures_ = figures_.size();
    // Homes in the slot table are spread at random: each is asked for a few
    // elements ahead, so that its memory has arrived when the slot goes in.
    constexpr std::size_t kFetchAhead = 16;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i + kFetchAhead < elements.size()) slotByRecord_.FetchHome(elements[i + kFetchAhead]);
        RegisterEntity(*elements[i]);
    }
    PlaceDeferred();
    deferPlacing_ = false;
    allNew_ = false;
}

void SnapPointList::PlaceDeferred()
{
    if (!deferPlacing_) return;
    grid_.InsertMany(
        [&](auto&& visit) {
            for (std::size_t id = deferredPoints_; id < points_.size(); ++id) {
                if (points_[id].slot != kNone && !slots_[points_[id].slot].outOfList)
                    visit(std::uint32_t(id));
            }
        },
        [&](std::uint32_t id) {
            return std::pair{points_[id].x, points_[id].y};
        });
    index_.InsertMany(
        [&](auto&& visit) {
            for (std::size_t id = deferredFigures_; id < figures_.size(); ++id) {
                if (figures_[id].slot != kNone) visit(std::uint32_t(id));
            }
        },
        [&](std::uint32_t id) {
            SnapReach reach;
            SnapReachOf(*slots_[figures_[id].slot].record, reach);
            return reach;
        });
    deferredPoints_ = points_.size();
    deferredFigures_ = figures_.size();
}

// --- Searching.

// The crossings not stored yet of the figures that reach into the square of
// half side `within` about (x, y), each offered to consider(px, py, keyOf,
// describe) as FindNearest offers its candidates; `best` is its best so far.
// They are looked for in squares growing from a small one about the position
// until the best crossing lies within the square, each split into cells where
// figures are many (SnapCrossingCells): where figures are dense, only the few
// about the position are paired.
template <typename Consider>
void SnapPointList::ConsiderCrossings(double x, double y, double within, Best& best, Consider&& consider)
{
    const SnapReach square = SnapReach::OfBox(x - within, y - within, x + within, y + within);
    const SnapElementIndex::Box box = SnapElementIndex::OuterBox(square);
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    std::vector<std::uint32_t>& near = near_;
    near.clear();
    index_.ForEachNear(square, [&](std::uint32_t id) {
        if (stamps_[id] == stamp_) return;
        stamps_[id] = stamp_;
        if (box.Meets(index_.BoxOf(id))) near.push_back(id);
    });
    PairCrossings pair;
    const auto cross = [&](std::uint32_t later, std::uint32_t earlier) {
        const Figure& l = figures_[later];
        const Figure& e = figures_[earlier];
        CrossPair(*slots_[l.slot].record, *slots_[e.slot].record, pair);
        const Figure& owner = pair.owner == CrossingOwner::Earlier ? e : l;
        // Points of a record out of the list are never offered.
        if (slots_[owner.slot].outOfList) return;
        const std::uint32_t distance = l.order - e.order;
        for (std::size_t k = 0; k < pair.count; ++k) {
            const bool kept = consider(
                float(pair.points[k].x), float(pair.points[k].y),
                [&] { return CrossingKey(l.major, distance, k); },
                [&](SnapPoint& c) {
                    c.owner = slots_[owner.slot].record;
                    c.kind = SK_INTERSECTION;
                    c.flag = CrossingFlag(owner, l.major);
                });
            if (kept) {
                best.stored = kNone;
                best.lazy = {later, earlier, k};
            }
        }
    };
    // Pairs every two of `count` figures, the figure at i being figureAt(i).
    const auto pairUp = [&](std::size_t count, auto&& figureAt) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t a = figureAt(i);
            for (std::size_t j = i + 1; j < count; ++j) {
                const std::uint32_t b = figureAt(j);
                const bool aIsLater = figures_[a].order > figures_[b].order;
                const std::uint32_t later = aIsLater ? a : b, earlier = aIsLater ? b : a;
                if (IsLazyPair(figures_[later], figures_[earlier]) &&
                    index_.BoxOf(later).Meets(index_.BoxOf(earlier))) {
                    cross(later, earlier);
                }
            }
        }
    };
    // The cells of all the squares may cost a share of pairing every two
    // figures of the largest (where few figures are spread out, far less
    // than their cells would).
    SnapCrossingCells& cells = cells_;
    const double n = double(near.size());
    double budget = n * n * kCellsShare + n * kCellsPerFigure;
    // The figures of the square of half side `half` come first in `near`, in
    // step with their reaches, and stay there as the square grows.
    std::vector<SnapReach>& reaches = reaches_;
    reaches.clear();
    const auto takeSquare = [&](double half) {
        const SnapElementIndex::Box part =
            SnapElementIndex::OuterBox(SnapReach::OfBox(x - half, y - half, x + half, y + half));
        for (std::size_t k = reaches.size(); k < near.size(); ++k) {
            if (!part.Meets(index_.BoxOf(near[k]))) continue;
            const std::uint32_t id = near[k];
            std::swap(near[k], near[reaches.size()]);
            SnapReachOf(*slots_[figures_[id].slot].record, reaches.emplace_back());
        }
    };
    const auto pairAll = [&] { pairUp(near.size(), [&](std::size_t i) { return near[i]; }); };
    if (near.size() <= kPairedAtOnce) {
        // Few figures are paired every two at once: cells would cost more.
        pairAll();
    }
    for (double half = within / kFirstSquare; near.size() > kPairedAtOnce;
         half = std::min(within, half * kSquareGrowth)) {
        takeSquare(half);
        // Where most figures of the whole square (wide ones, as circles)
        // reach into a small one already, the whole square costs little
        // more and is looked at at once.
        if (half < within && 2 * reaches.size() >= near.size()) {
            half = within;
            takeSquare(half);
        }
        cells.Start(x, y, half, reaches, budget);
        std::span<const std::uint32_t> cell;
        while (cells.Next(best.distance, cell))
            pairUp(cell.size(), [&](std::size_t i) { return near[cell[i]]; });
        budget -= cells.Worked();
        if (cells.GaveUp()) {
            // No cells keep these figures apart: every two of the whole
            // square are paired, once.
            pairAll();
            break;
        }
        if (half >= within || (best.found && cells.Covers(best.distance))) break;
    }
    // A search over most of a large drawing keeps no lasting memory for it.
    if (reaches.capacity() > kKeptReaches) std::vector<SnapReach>().swap(reaches);
}

SnapHit SnapPointList::FindNearest(double x, double y, double radius)
{
    return FindNearest(x, y, radius, [](const SnapPoint& point) { return point.flag == SNAP_SEARCHABLE; });
}

SnapHit SnapPointList::FindNearest(double x, double y, double radius, const SnapPointFilter& accept,
                                   SnapCrossings crossings)
{
    if (!(radius > 0.0) || !std::isfinite(x) || !std::isfinite(y)) return {};
    Best best;
    best.distance = radius;
    SnapPoint candidate;
    // Keeps the candidate when it is strictly nearer than the best so far, or
    // as near and registered earlier, and `accept` takes it.
    const auto consider = [&](float px, float py, auto&& keyOf, auto&& describe) {
        if (std::fabs(px - x) > best.distance || std::fabs(py - y) > best.distance) return false;
        double distance = 0.0;
        PointDistance({px, py}, {x, y}, distance);
        if (!(distance <= best.distance)) return false;  // also drops a distance that is not a number
        const Key key = keyOf();
        if (distance == best.distance && (!best.found || best.key < key)) return false;
        describe(candidate);
        candidate.x = px;
        candidate.y = py;
        candidate.order = key;
        if (!accept(candidate)) return false;
        best.distance = distance;
        best.found = true;
        best.key = key;
        return true;
    };

    // Rounding may put a point whose distance comes out just below the radius
    // a hair outside the square of the radius: widen the square a little.
    const double reach = radius * (1.0 + 1e-9) + 1e-6;
    const bool offerCrossings = crossings == SnapCrossings::Offered;
    grid_.VisitNear(x, y, reach, [&](std::uint32_t id) {
        const Point& p = points_[id];
        if (!offerCrossings && p.kind == SK_INTERSECTION) return;
        const bool kept = consider(
            p.x, p.y, [&] { return KeyOf(id); },
            [&](SnapPoint& c) {
                c.owner = slots_[p.slot].record;
                c.kind = p.kind;
                c.flag = p.flag;
            });
        if (kept) {
            best.stored = id;
            best.lazy = {};
        }
    });

    // The crossings not stored yet, of the figures that reach into the square
    // of the best distance so far.
    if (offerCrossings && registeredFigures_ > 0 && major_ > storedMajor_)
        ConsiderCrossings(x, y, best.distance * (1.0 + 1e-9) + 1e-6, best, consider);

    if (!best.found) return {};
    // What is handed out is stored from now on, where walking the list finds it.
    std::uint32_t stored = best.stored;
    if (stored == kNone) {
        stored = StorePair(best.lazy.later, best.lazy.earlier, best.lazy.rank);
        RememberStored(best.lazy.later, best.lazy.earlier);
    }
    return {ProxyOf(stored), best.distance};
}
