// The stored points of SnapPointList: owners, keys, flags, the points handed
// out and the walk of the whole list. Registration, the figures and the
// crossings found where they are asked for are in snap_point_crossings.cpp.
#include "model/snap/snap_point_list.h"

#include "geometry/plane_geometry.h"
#include "model/feature_points.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>
#include <type_traits>
#include <utility>

SnapPointList::~SnapPointList() = default;

// --- Slots, points and keys.

std::uint32_t SnapPointList::FindSlot(const EntityRecord* record) const
{
    // A null record has no slot, so callers may ask without testing first.
    return record ? slotByRecord_.Find(record) : kNone;
}

std::uint32_t SnapPointList::SlotOf(EntityRecord* record)
{
    const std::uint32_t slot = FindSlot(record);
    return slot != kNone ? slot : NewSlot(record);
}

// Does not look for an existing slot: SlotOf has already looked, and Add skips the look-up when
// registeringSlotIsNew_ is set. A freed slot is used again before the table grows.
std::uint32_t SnapPointList::NewSlot(EntityRecord* record)
{
    std::uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[slot] = Slot{};
    slots_[slot].record = record;
    slotByRecord_.Insert(record, slot);
    return slot;
}

void SnapPointList::FreeSlot(std::uint32_t slot)
{
    Slot& s = slots_[slot];
    // The points go first, while the slot still tells where its run and its extras are.
    FreePoints(slot);
    if (s.figure != kNone) ForgetFigure(s.figure);
    // The map entry is found by the record kept in the slot, so it must go before the slot is
    // reset below.
    slotByRecord_.Erase(s.record);
    pointsOf_.erase(slot);
    s = Slot{};
    freeSlots_.push_back(slot);
}

std::vector<SnapPointList::Extra>* SnapPointList::ExtrasOf(std::uint32_t slot)
{
    // The look-up is not checked, so hasExtras must be true exactly while extras_ has an entry for
    // the slot: StorePoint sets both and FreePoints clears both.
    return slots_[slot].hasExtras ? &extras_.find(slot)->second : nullptr;
}

const std::vector<SnapPointList::Extra>* SnapPointList::ExtrasOf(std::uint32_t slot) const
{
    return slots_[slot].hasExtras ? &extras_.find(slot)->second : nullptr;
}

// Gives back the ids of the owner's points but keeps its slot. Each point leaves the grid, its
// proxy and the live count together, and its id waits in freePoints_ for NewPointId.
void SnapPointList::FreePoints(std::uint32_t slot)
{
    Slot& s = slots_[slot];
    const auto free = [&](std::uint32_t id) {
        Point& p = points_[id];
        // The points of an owner out of the list left the grid in OwnersLeftList, or were not put
        // in by StorePoint.
        if (!s.outOfList) grid_.Erase(id, p.x, p.y);
        DropProxy(id);
        p.slot = kNone;
        freePoints_.push_back(id);
        --livePoints_;
    };
    for (std::uint32_t i = 0; i < s.runSize; ++i) free(s.runBegin + i);
    if (std::vector<Extra>* extras = ExtrasOf(slot)) {
        for (const Extra& e : *extras) {
            free(e.point);
            extraIndex_.Erase(e.point);
        }
        extras_.erase(slot);
    }
    s.runSize = 0;
    s.hasExtras = false;
    Changed();
}

// The key of a run point is not stored but worked out from its place: with runBegin 10, runSize 3
// and runMajor 7, point 11 has major 7 and rank 1. The subtraction is unsigned, so point 9 wraps
// round to a huge number, fails the test and is looked up among the extras.
SnapPointList::Key SnapPointList::KeyOf(std::uint32_t point) const
{
    const Slot& s = slots_[points_[point].slot];
    if (point - s.runBegin < s.runSize) return (Key(s.runMajor) << 32) | (point - s.runBegin);
    return (*ExtrasOf(points_[point].slot))[extraIndex_.Find(point)].key;
}

std::uint32_t SnapPointList::NewPointId()
{
    // While placing is deferred no freed id is used again, so the points added meanwhile all have
    // ids past those that were there before.
    if (!freePoints_.empty() && !deferPlacing_) {
        const std::uint32_t id = freePoints_.back();
        freePoints_.pop_back();
        return id;
    }
    points_.emplace_back();
    return static_cast<std::uint32_t>(points_.size() - 1);
}

// Stores a point in one of two ways. Points of an owner that arrive in succession form a run with
// consecutive ids, whose keys follow from their places; any other point becomes an extra with its
// key beside it. The high half of the key is its major and the low half its rank.
std::uint32_t SnapPointList::StorePoint(std::uint32_t slot, Key key, float x, float y, std::int16_t kind,
                                        std::int16_t flag)
{
    Slot& s = slots_[slot];
    const auto major = static_cast<std::uint32_t>(key >> 32);
    const auto rank = static_cast<std::uint32_t>(key);
    std::uint32_t id = kNone;
    // A run can grow only while nothing lies behind it. With runBegin 40 and runSize 2 the next
    // point joins as id 42 if points_ holds 42 entries; if another owner has taken 42, it becomes
    // an extra.
    const bool runAtEnd = s.runBegin + s.runSize == points_.size();
    if (s.runSize == 0 && !s.hasExtras && rank == 0) {
        // The first point of the owner opens its run at the end.
        id = static_cast<std::uint32_t>(points_.size());
        points_.emplace_back();
        s.runBegin = id;
        s.runMajor = major;
        s.runSize = 1;
    } else if (s.runSize > 0 && s.runSize < kLongestRun && runAtEnd && major == s.runMajor &&
               rank == s.runSize) {
        id = static_cast<std::uint32_t>(points_.size());
        points_.emplace_back();
        ++s.runSize;
    } else {
        id = NewPointId();
        // This makes the owner's list when it has none, and the flag must follow at once, since
        // ExtrasOf relies on it.
        std::vector<Extra>& extras = extras_[slot];
        slots_[slot].hasExtras = true;
        // The size before the push is the position the new extra is about to take; KeyOf reads the
        // key back through it.
        extraIndex_.Insert(id, static_cast<std::uint32_t>(extras.size()));
        extras.push_back({id, key});
    }
    Point& p = points_[id];
    p.x = x;
    p.y = y;
    p.slot = slot;
    p.kind = kind;
    // An owner out of the list may still gain points, such as crossings stored late. They stay
    // disabled and out of the grid until OwnersReturnedToList takes them in.
    p.flag = s.outOfList ? SNAP_DISABLED : flag;
    ++livePoints_;
    hasSentinel_ = true;
    if (!s.outOfList && !deferPlacing_) grid_.Insert(id, x, y);
    Changed();
    return id;
}

// A new version tells BuildWalk that the walk it built before no longer matches the stored points.
void SnapPointList::Changed()
{
    ++version_;
}

// Returns 0 when the point is stored, and 1 when there is no owner or memory runs out. The key
// decides the point's place in the walk. If major_ is 7 and A adds two points, they get major 8
// with ranks 0 and 1; a point of B then gets major 9, and a further one of A gets major 10 and
// becomes an extra.
int SnapPointList::Add(float x, float y, std::int16_t kind, EntityRecord* owner)
{
    if (!owner) return 1;
    try {
        std::uint32_t slot = kNone;
        if (owner == registering_) {
            // The slot is sought once for the element being registered, at its first point; an
            // element that gives no points takes no slot here.
            if (registeringSlot_ == kNone)
                registeringSlot_ = registeringSlotIsNew_ ? NewSlot(owner) : SlotOf(owner);
            slot = registeringSlot_;
        } else {
            slot = SlotOf(owner);
        }
        const Slot& s = slots_[slot];
        Key key = 0;
        if (owner == registering_) {
            // Points of the element being registered share its major and are ranked in the order
            // they are added.
            key = (Key(registeringMajor_) << 32) | registeringRank_++;
        } else if (lastAddedExtends_ && s.runSize > 0 && s.runBegin + s.runSize == points_.size() &&
                   lastAdded_ == ((Key(s.runMajor) << 32) | (s.runSize - 1))) {
            // The owner's previous point was the last point added: this one
            // follows it in its run.
            key = lastAdded_ + 1;
        } else {
            key = Key(++major_) << 32;
        }
        StorePoint(slot, key, x, y, kind, SNAP_SEARCHABLE);
        lastAdded_ = key;
        // After a point added by registration the next plain Add must not carry on its ranks, so
        // it takes a major of its own.
        lastAddedExtends_ = owner != registering_;
    } catch (const std::bad_alloc&) {
        return 1;
    }
    return 0;
}

void SnapPointList::RemoveAll()
{
    // Every structure goes as a few large blocks; no point is visited.
    const auto release = [](auto& container) {
        // Swapping with an empty temporary gives the memory back, which clearing the container
        // need not do.
        std::remove_reference_t<decltype(container)>().swap(container);
    };
    release(points_);
    release(freePoints_);
    livePoints_ = 0;
    slotByRecord_.Clear();
    release(slots_);
    release(freeSlots_);
    release(extras_);
    extraIndex_.Clear();
    release(figures_);
    release(freeFigures_);
    registeredFigures_ = 0;
    grid_.Clear();
    index_.Clear();
    storedPairs_.Clear();
    storedMajor_ = 0;
    major_ = 0;
    figureOrder_ = 0;
    lastAdded_ = 0;
    lastAddedExtends_ = false;
    registering_ = nullptr;
    lastCaught_ = nullptr;
    hasSentinel_ = false;
    release(fresh_);
    // The points handed out live in here, so pointers to them do not outlast this call.
    release(proxies_);
    release(freeProxies_);
    proxyByPoint_.Clear();
    release(walk_);
    // The version counts on instead of starting again, and the walk gets a number it does not
    // reach, so the next BuildWalk starts afresh.
    walkVersion_ = ~std::uint64_t(0);
    ++version_;
    release(pointsOf_);
    release(stamps_);
    stamp_ = 0;
    release(near_);
}

void SnapPointList::RemoveOwnedBy(const EntityRecord* element)
{
    // Done before the slot is looked up, so that the pointer is dropped even for an element that
    // has no points stored.
    if (element == lastCaught_) lastCaught_ = nullptr;
    const std::uint32_t slot = FindSlot(element);
    if (slot == kNone) return;
    const std::uint32_t figure = slots_[slot].figure;
    // The crossings the element gave the figures it met stay theirs; those
    // it owns go with it.
    if (figure != kNone) StorePairsOf(figure, Pairs::NotOwned);
    // This must come last: it forgets the figure whose pairs have just been stored.
    FreeSlot(slot);
}

// Packs the stored points once more than half of them are free: each owner's
// points become one run again, in key order.
void SnapPointList::Compact()
{
    PlaceDeferred();
    std::vector<Point> packed;
    packed.reserve(livePoints_);
    // Maps each old id to its new one, and a free point to kNone. With one owner at 0 and 1, the
    // next at 4 and 5, and 2 and 3 free, the new ids are 0, 1, 2 and 3.
    std::vector<std::uint32_t> moved(points_.size(), kNone);
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        Slot& s = slots_[slot];
        if (!s.record) continue;
        const std::uint32_t begin = static_cast<std::uint32_t>(packed.size());
        for (std::uint32_t i = 0; i < s.runSize; ++i) {
            moved[s.runBegin + i] = static_cast<std::uint32_t>(packed.size());
            packed.push_back(points_[s.runBegin + i]);
        }
        s.runBegin = begin;
        // Extras are packed right behind the run of their owner but stay extras, since their keys
        // do not follow from their places.
        if (std::vector<Extra>* extras = ExtrasOf(slot)) {
            for (Extra& e : *extras) {
                moved[e.point] = static_cast<std::uint32_t>(packed.size());
                packed.push_back(points_[e.point]);
                e.point = moved[e.point];
            }
        }
    }
    // Only the point ids have changed; each extra keeps its position in its owner's list.
    extraIndex_.Clear();
    for (const auto& [slot, extras] : extras_) {
        for (std::uint32_t i = 0; i < extras.size(); ++i) extraIndex_.Insert(extras[i].point, i);
    }
    // Clearing the grid also resets its cell size, so the size is kept here and set again while
    // the grid is still empty.
    const double cell = grid_.CellSize();
    grid_.Clear();
    grid_.SetCellSize(cell);
    points_ = std::move(packed);
    freePoints_ = {};
    for (std::uint32_t id = 0; id < points_.size(); ++id) {
        const Point& p = points_[id];
        if (!slots_[p.slot].outOfList) grid_.Insert(id, p.x, p.y);
    }
    // The proxies themselves stay where they are, so pointers handed out remain good; only the ids
    // they refer to change. A proxy in use belongs to a live point, because FreePoints drops the
    // others, so its new id is known.
    proxyByPoint_.Clear();
    for (std::uint32_t i = 0; i < proxies_.size(); ++i) {
        Proxy& proxy = proxies_[i];
        if (proxy.stored == kNone) continue;
        proxy.stored = moved[proxy.stored];
        proxyByPoint_.Insert(proxy.stored, i);
    }
    ++version_;
}

// --- Own points.

void SnapPointList::AddOwnPoints(EntityRecord& element)
{
    // Derives the points from the element's values and passes them to Add one after another, so
    // that they can form a single run. An element with too few values for its kind gives no
    // points.
    const auto& v = element.values;
    const auto add = [&](Point2 p, std::int16_t kind) { Add(float(p.x), float(p.y), kind, &element); };
    const auto segment = [&](Point2 first, Point2 second, std::int16_t firstKind, std::int16_t secondKind,
                             std::int16_t middleKind) {
        add(first, firstKind);
        // A second kind of 0 leaves the second end out, for a chain in which the next segment
        // gives that point as its first.
        if (secondKind != 0) add(second, secondKind);
        Point2 middle;
        if (SegmentMiddle(first, second, middle)) add(middle, middleKind);
    };
    switch (element.kind) {
        case EK_POINT:
        case EK_PILLAR:
            if (v.size() >= 2) Add(v[0], v[1], SK_POSITION, &element);
            break;
        case EK_LINE:
        case EK_FITTING_SWING:
        case EK_FITTING_FRAME:
        case EK_FITTING_PROJECTING:
        case EK_FITTING_END_MARKS:
        case EK_FITTING_STRIP:
            if (v.size() >= 4)
                segment(StoredPoint(element, 0), StoredPoint(element, 1), SK_FIRST_END, SK_SECOND_END,
                        SK_MIDDLE);
            break;
        case EK_SPLINE:
        case EK_POLYGON:
        case EK_FITTING_POLYLINE:
        case EK_STAIRS_A:
        case EK_STAIRS_B:
        case EK_WALL:
            for (std::size_t i = 0; i < StoredPointCount(element); ++i)
                add(StoredPoint(element, i), SK_FIRST_END);
            break;
        case EK_FREE_CURVE:
            if (v.size() < 2) break;
            Add(v[0], v[1], SK_CURVE_FIRST, &element);
            // Rounding the size down to an even number finds the last whole pair: with 7 values it
            // is at 4 and 5, and the odd value at 6 is passed over.
            Add(v[v.size() / 2 * 2 - 2], v[v.size() / 2 * 2 - 1], SK_CURVE_LAST, &element);
            break;
        // Ten values are five points, the last repeating the first: the loop runs for i = 0, 2, 4
        // and 6 and gives four vertices, each followed by the middle of its side if there is one.
        case EK_WIDE_LINE:
            // The ring's last point repeats its first and gives no vertex of its own.
            for (std::size_t i = 0; i + 3 < v.size(); i += 2)
                segment({v[i], v[i + 1]}, {v[i + 2], v[i + 3]}, SK_BAND_VERTEX, 0, SK_BAND_MIDDLE);
            break;
        case EK_CIRCLE:
            if (v.size() < 3) break;
            Add(v[0] - v[2], v[1], SK_LEFTMOST, &element);
            Add(v[0] + v[2], v[1], SK_RIGHTMOST, &element);
            Add(v[0], v[1] - v[2], SK_LOWEST, &element);
            Add(v[0], v[1] + v[2], SK_HIGHEST, &element);
            break;
        case EK_ARC:
            AddArcPoints(element);
            break;
        case EK_IMAGE:
            if (v.size() < 4) break;
            Add(v[0], v[1], SK_IMAGE_X1Y1, &element);
            Add(v[0], v[3], SK_IMAGE_X1Y2, &element);
            Add(v[2], v[3], SK_IMAGE_X2Y2, &element);
            Add(v[2], v[1], SK_IMAGE_X2Y1, &element);
            break;
        default:
            // Endless lines, texts, dimensions, rooms, symbols and the rest have
            // no points of their own (the endless lines still cross).
            break;
    }
}

// An arc that makes a full turn gets the four points of a circle. Any other gets its two ends and
// those quadrant points that lie on it.
void SnapPointList::AddArcPoints(EntityRecord& arc)
{
    const std::optional<ArcEnds> ends = ArcEndsOf(arc);
    if (!ends) return;
    const auto& v = arc.values;
    // Only the whole part of the angles counts in the test for a full turn: 0.4 and 360.2 are
    // compared as 0 and 360.
    const double start = std::trunc(double(v[3]));
    const double end = std::trunc(double(v[4]));
    const Point2 centre{v[0], v[1]};
    const double radius = v[2];
    const Point2 quadrants[4] = {{centre.x - radius, centre.y},
                                 {centre.x + radius, centre.y},
                                 {centre.x, centre.y - radius},
                                 {centre.x, centre.y + radius}};
    const auto add = [&](Point2 p, std::int16_t kind) { Add(float(p.x), float(p.y), kind, &arc); };
    if (start == end || (start == 0 && end == 360) || (start == 360 && end == 0)) {
        // The quadrants stand in the order left, right, lowest, highest, and the kinds from
        // SK_LEFTMOST on must follow one another in the same order, as the kind is found by adding
        // i.
        for (std::int16_t i = 0; i < 4; ++i) add(quadrants[i], std::int16_t(SK_LEFTMOST + i));
        return;
    }
    add(ends->start, SK_ARC_START);
    add(ends->end, SK_ARC_END);
    const int direction = arc.subkind == 1 ? 1 : -1;
    for (const Point2& q : quadrants) {
        // A result of 0 is the one that lets the quadrant point in.
        if (PointOnArc(q, ends->start, ends->end, centre, radius, direction) == 0) add(q, SK_ARC_QUADRANT);
    }
}

// --- Crossings stored as the plain walk stores them.

void SnapPointList::AddIntersections(EntityRecord& added, EntityRecord& earlier)
{
    // CrossPair finds the points and also says which of the two elements owns them. The crossings
    // are stored under that one alone, so they go when it is removed.
    PairCrossings pair;
    CrossPair(added, earlier, pair);
    EntityRecord& owner = pair.owner == CrossingOwner::Earlier ? earlier : added;
    for (std::size_t i = 0; i < pair.count; ++i)
        Add(float(pair.points[i].x), float(pair.points[i].y), SK_INTERSECTION, &owner);
}

// --- Flags.

void SnapPointList::SetFlag(const SnapPoint* point, std::int16_t flag)
{
    if (!point || !point->owner) return;  // the sentinel keeps its flag
    const std::uint32_t slot = FindSlot(point->owner);
    // Points out of the list stay disabled whatever is asked; their flags are set anew when the
    // owner returns.
    if (slot == kNone || slots_[slot].outOfList) return;
    // The point as stored (listing the owner's points stores its crossings);
    // every point listed is the first member of its Proxy.
    for (const SnapPoint* p : PointsOf(point->owner)) {
        // The order is the point's key, which tells it apart from the owner's other points.
        if (p->order != point->order) continue;
        const std::uint32_t stored = reinterpret_cast<const Proxy*>(p)->stored;
        // The flag is held twice, in the stored point and in its proxy, so each change must reach
        // both.
        points_[stored].flag = flag;
        RefreshProxy(stored);
        return;
    }
}

void SnapPointList::SetOwnerFlags(const EntityRecord* owner, std::int16_t flag)
{
    const std::uint32_t slot = FindSlot(owner);
    if (slot == kNone || slots_[slot].outOfList) return;
    Slot& s = slots_[slot];
    const auto set = [&](std::uint32_t id) {
        points_[id].flag = flag;
        RefreshProxy(id);
    };
    for (std::uint32_t i = 0; i < s.runSize; ++i) set(s.runBegin + i);
    if (std::vector<Extra>* extras = ExtrasOf(slot)) {
        for (const Extra& e : *extras) set(e.point);
    }
    // Crossings not stored yet have no point to mark, so the figure itself notes the flag,
    // together with the major reached at this moment.
    if (s.figure != kNone) {
        figures_[s.figure].crossingFlag = flag;
        figures_[s.figure].flagMajor = major_;
    }
}

std::int16_t FlagOfOwnerState(std::int16_t state)
{
    return state == ES_MARKED_FOR_REMOVAL ? SNAP_DISABLED : SNAP_SEARCHABLE;
}

void SnapPointList::TakeOwnerStates()
{
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot].record) TakeOwnerState(slot);
    }
    // One pass over the proxies brings them all up to date, in place of a look-up for each point
    // as in the overload for chosen owners.
    for (Proxy& proxy : proxies_) {
        if (proxy.stored != kNone) proxy.point.flag = points_[proxy.stored].flag;
    }
}

void SnapPointList::TakeOwnerStates(std::span<const EntityRecord* const> owners)
{
    for (const EntityRecord* owner : owners) {
        const std::uint32_t slot = FindSlot(owner);
        if (slot == kNone) continue;
        TakeOwnerState(slot);
        const Slot& s = slots_[slot];
        for (std::uint32_t i = 0; i < s.runSize; ++i) RefreshProxy(s.runBegin + i);
        if (const std::vector<Extra>* extras = ExtrasOf(slot)) {
            for (const Extra& e : *extras) RefreshProxy(e.point);
        }
    }
}

void SnapPointList::TakeOwnerState(std::uint32_t slot)
{
    Slot& s = slots_[slot];
    // A record out of the list may have been freed by whoever took it: its
    // state is not read.
    const std::int16_t flag = s.outOfList ? SNAP_DISABLED : FlagOfOwnerState(s.record->state);
    for (std::uint32_t i = 0; i < s.runSize; ++i) points_[s.runBegin + i].flag = flag;
    if (std::vector<Extra>* extras = ExtrasOf(slot)) {
        for (const Extra& e : *extras) points_[e.point].flag = flag;
    }
    if (s.figure != kNone) {
        figures_[s.figure].crossingFlag = flag;
        figures_[s.figure].flagMajor = major_;
    }
}

// Takes the owners' points out of the searches without freeing them: they are disabled and leave
// the grid, but keep their ids and keys so that OwnersReturnedToList can bring them back. A record
// already out, or named twice, is passed over.
void SnapPointList::OwnersLeftList(std::span<EntityRecord* const> records)
{
    // The points leave the grid together.
    std::vector<SnapPointGrid::Placed> leaving;
    for (EntityRecord* record : records) {
        if (record == lastCaught_) lastCaught_ = nullptr;
        const std::uint32_t slot = FindSlot(record);
        if (slot == kNone) continue;
        Slot& s = slots_[slot];
        if (s.outOfList) continue;
        const auto disable = [&](std::uint32_t id) {
            Point& p = points_[id];
            p.flag = SNAP_DISABLED;
            // The position is copied as stored, since the grid finds the cell of a point from it.
            leaving.push_back({id, p.x, p.y});
            RefreshProxy(id);
        };
        for (std::uint32_t i = 0; i < s.runSize; ++i) disable(s.runBegin + i);
        if (std::vector<Extra>* extras = ExtrasOf(slot)) {
            for (const Extra& e : *extras) disable(e.point);
        }
        s.outOfList = true;
        // Its crossings with the figures it met stay to be found: those of
        // its partners by searches, its own when it comes back or is listed.
        if (s.figure != kNone) figures_[s.figure].leftAfter = major_;
    }
    grid_.EraseMany(leaving);
}

void SnapPointList::OwnersHandedOut(std::span<EntityRecord* const> records)
{
    // The order matters: StoreDepartedPairs takes only records already marked as out of the list.
    // Afterwards their crossings are stored and their figures forgotten.
    OwnersLeftList(records);
    StoreDepartedPairs(records);
}

void SnapPointList::StoreDepartedPairs(std::span<EntityRecord* const> records)
{
    // The figures are taken in rows of cells, so that neighbours meet the
    // index and the records while these are still at hand; the points stored
    // are the same in any order. A pair of two of them is stored once, by the
    // first; the second no longer meets it.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> departed;
    const double cell = index_.BaseCell();
    // Turns a coordinate into a cell number that sorts correctly as an unsigned one. Flipping the
    // top bit puts negative cells first: -1 becomes 0x7FFFFFFF, 0 becomes 0x80000000 and 1 becomes
    // 0x80000001.
    const auto cellOf = [&](float coordinate) {
        // Far out, endless or not a number: the first or last cell.
        const double number = std::floor(coordinate / cell);
        return std::uint32_t(std::int32_t(number > -1e9 ? std::min(number, 1e9) : -1e9)) ^ 0x80000000u;
    };
    for (const EntityRecord* record : records) {
        const std::uint32_t slot = FindSlot(record);
        if (slot == kNone || !slots_[slot].outOfList || slots_[slot].figure == kNone) continue;
        const std::uint32_t figure = slots_[slot].figure;
        const SnapElementIndex::Box& box = index_.BoxOf(figure);
        // The row is in the high half, so sorting goes row by row and, within a row, from left to
        // right.
        departed.emplace_back((std::uint64_t(cellOf(box.y0)) << 32) | cellOf(box.x0), figure);
    }
    std::sort(departed.begin(), departed.end());
    for (const auto& [place, figure] : departed) {
        // The pairs must be stored while the figure is still known; once forgotten, it can no
        // longer be met by the figures after it.
        StorePairsOf(figure, Pairs::All);
        ForgetFigure(figure);
    }
}

void SnapPointList::OwnersReturnedToList(std::span<EntityRecord* const> records)
{
    // The records are back at the end of the list, where registration meets
    // them again as new figures when it next catches up: the crossings of
    // their figures from before are stored now (their own still out of the
    // searches, taken back in with their other points below).
    StoreDepartedPairs(records);
    // This loop clears outOfList, which StoreDepartedPairs tests, so it has to come after that
    // call. It also enables the crossings that call has just stored for these owners.
    for (EntityRecord* record : records) {
        const std::uint32_t slot = FindSlot(record);
        if (slot == kNone || !slots_[slot].outOfList) continue;
        Slot& s = slots_[slot];
        s.outOfList = false;
        const auto enable = [&](std::uint32_t id) {
            Point& p = points_[id];
            // The state may be read again now that the record is back. One marked for removal gets
            // its points into the grid, but disabled.
            p.flag = FlagOfOwnerState(record->state);
            grid_.Insert(id, p.x, p.y);
            RefreshProxy(id);
        };
        for (std::uint32_t i = 0; i < s.runSize; ++i) enable(s.runBegin + i);
        if (std::vector<Extra>* extras = ExtrasOf(slot)) {
            for (const Extra& e : *extras) enable(e.point);
        }
    }
}

// --- Handing points out.

const SnapPoint* SnapPointList::ProxyOf(std::uint32_t point)
{
    // A point gets its proxy when it is first asked for and keeps it until it is freed, so asking
    // again gives the same address. The listings in pointsOf_ and walk_ hold these addresses, so
    // proxies_ must not move its elements as it grows.
    std::uint32_t index = proxyByPoint_.Find(point);
    if (index == FlatKeyMap::kNone) {
        if (freeProxies_.empty()) {
            index = static_cast<std::uint32_t>(proxies_.size());
            proxies_.emplace_back();
        } else {
            index = freeProxies_.back();
            freeProxies_.pop_back();
        }
        proxyByPoint_.Insert(point, index);
        Proxy& proxy = proxies_[index];
        const Point& p = points_[point];
        proxy.stored = point;
        // The links to the neighbours stay null until BuildWalk sets them.
        proxy.point =
            SnapPoint{nullptr, nullptr, slots_[p.slot].record, p.kind, p.flag, p.x, p.y, KeyOf(point)};
    }
    return &proxies_[index].point;
}

void SnapPointList::RefreshProxy(std::uint32_t point)
{
    // With no point handed out there is nothing to bring up to date, and the look-up is saved.
    if (proxyByPoint_.size() == 0) return;
    const std::uint32_t index = proxyByPoint_.Find(point);
    if (index != FlatKeyMap::kNone) proxies_[index].point.flag = points_[point].flag;
}

// The emptied proxy is kept for another point, so a pointer to a freed point must not be used any
// more: it may come to show a different one.
void SnapPointList::DropProxy(std::uint32_t point)
{
    if (proxyByPoint_.size() == 0) return;
    const std::uint32_t index = proxyByPoint_.Find(point);
    if (index == FlatKeyMap::kNone) return;
    proxyByPoint_.Erase(point);
    proxies_[index] = Proxy{};
    freeProxies_.push_back(index);
}

std::vector<std::pair<SnapPointList::Key, std::uint32_t>> SnapPointList::KeyedPointsOf(
    std::uint32_t slot) const
{
    const Slot& s = slots_[slot];
    std::vector<std::pair<Key, std::uint32_t>> keyed;
    keyed.reserve(s.runSize);
    for (std::uint32_t i = 0; i < s.runSize; ++i) keyed.emplace_back(KeyOf(s.runBegin + i), s.runBegin + i);
    if (const std::vector<Extra>* extras = ExtrasOf(slot)) {
        for (const Extra& e : *extras) keyed.emplace_back(e.key, e.point);
    }
    // The run is in key order already, but the extras need not be, and their keys may come before
    // those of the run.
    std::sort(keyed.begin(), keyed.end());
    return keyed;
}

// Lists all points of an owner in key order, its crossings included. The span refers to the
// listing kept for the slot, so it holds only until that listing is rebuilt or erased.
std::span<const SnapPoint* const> SnapPointList::PointsOf(const EntityRecord* owner)
{
    const std::uint32_t slot = FindSlot(owner);
    if (slot == kNone) return {};
    // The owner's crossings are stored first, as they add to the extras counted below.
    if (slots_[slot].figure != kNone) StorePairsOf(slots_[slot].figure, Pairs::Owned);
    const Slot& s = slots_[slot];
    OwnerPoints& listed = pointsOf_[slot];
    const std::size_t extraCount = s.hasExtras ? ExtrasOf(slot)->size() : 0;
    // The listing kept from before is used again if the run, the extras and the major are as they
    // were when it was made. An empty one is always rebuilt, so that a new entry is not taken for
    // a finished listing.
    if (listed.runSize == s.runSize && listed.extras == extraCount && listed.major == major_ &&
        !listed.points.empty()) {
        return listed.points;
    }
    const std::vector<std::pair<Key, std::uint32_t>> keyed = KeyedPointsOf(slot);
    listed.points.clear();
    for (const auto& [key, point] : keyed) listed.points.push_back(ProxyOf(point));
    listed.runSize = s.runSize;
    listed.extras = extraCount;
    listed.major = major_;
    return listed.points;
}

void SnapPointList::BuildWalk()
{
    // Storing the crossings adds points and so changes the version; it must come before the test
    // of whether the last walk still holds.
    StoreEveryPair();
    if (walkVersion_ == version_) return;
    std::vector<std::pair<Key, std::uint32_t>> keyed;
    keyed.reserve(livePoints_);
    for (const Slot& s : slots_) {
        if (!s.record) continue;
        for (std::uint32_t i = 0; i < s.runSize; ++i)
            keyed.emplace_back((Key(s.runMajor) << 32) | i, s.runBegin + i);
    }
    for (const auto& [slot, extras] : extras_) {
        for (const Extra& e : extras) keyed.emplace_back(e.key, e.point);
    }
    // Runs and extras of all owners are gathered in no particular order; sorting by key gives the
    // order of the walk, by major and then by rank.
    std::sort(keyed.begin(), keyed.end());
    walk_.clear();
    // The sentinel stands before all points. StorePoint calls for it and FreePoints leaves it, so
    // a list whose points have all been removed still begins with it.
    if (hasSentinel_) walk_.push_back(&sentinel_);
    for (const auto& [key, id] : keyed) walk_.push_back(ProxyOf(id));
    for (std::size_t i = 0; i < walk_.size(); ++i) {
        // The links are set anew for the whole walk, since a proxy may still carry neighbours from
        // an earlier one.
        auto* p = const_cast<SnapPoint*>(walk_[i]);
        p->prev = i > 0 ? const_cast<SnapPoint*>(walk_[i - 1]) : nullptr;
        p->next = i + 1 < walk_.size() ? const_cast<SnapPoint*>(walk_[i + 1]) : nullptr;
    }
    walkVersion_ = version_;
}

// Gives copies and changes nothing: unlike PointsOf it stores no crossings, makes no proxies and
// leaves out crossings already stored. The links in the copies are null.
std::vector<SnapPoint> SnapPointList::OwnPointsOf(const EntityRecord* owner) const
{
    const std::uint32_t slot = FindSlot(owner);
    if (slot == kNone) return {};
    const Slot& s = slots_[slot];
    const std::vector<std::pair<Key, std::uint32_t>> keyed = KeyedPointsOf(slot);
    std::vector<SnapPoint> points;
    points.reserve(keyed.size());
    for (const auto& [key, id] : keyed) {
        const Point& p = points_[id];
        if (p.kind == SK_INTERSECTION) continue;
        points.push_back(SnapPoint{nullptr, nullptr, s.record, p.kind, p.flag, p.x, p.y, key});
    }
    return points;
}

const SnapPoint* SnapPointList::first()
{
    // The first call after a change may be costly, as it stores every crossing and sorts all
    // points.
    BuildWalk();
    return walk_.empty() ? nullptr : walk_.front();
}

const SnapPoint* SnapPointList::last()
{
    BuildWalk();
    return walk_.empty() ? nullptr : walk_.back();
}

std::size_t SnapPointList::size()
{
    // Crossings not stored yet must be counted too, so they are stored first. The sentinel is not
    // counted, so the walk may be one longer than this number.
    StoreEveryPair();
    return livePoints_;
}
