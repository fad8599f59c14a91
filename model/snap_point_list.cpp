/*
 * Keeps snap points as a doubly linked chain of heap nodes, with each owner's points also listed
 * in a slot found by the owner's address. Registering an element first brings the element index up
 * to date, then adds the element's own points, then its crossings with the earlier elements the
 * index offers. Searches go to the grid alone, so the chain, the owner slots, the grid and the
 * point count have to change together whenever points come or go. Records that leave the entity
 * list keep their nodes but lose their grid places until they return.
 */
#include "model/snap_point_list.h"

#include "geometry/plane_geometry.h"
#include "model/snap_crossings.h"

#include <cmath>
#include <new>

namespace {

// The address itself is the key, so a new record allocated where an old one was freed finds the
// old one's entry; RegisterEntity has to allow for that.
std::uint64_t RecordKey(const EntityRecord* record)
{
    return std::uint64_t(reinterpret_cast<std::uintptr_t>(record));
}

}  // namespace

// The chain owns the nodes through raw pointers, while the owner slots and the grid only point at
// them, so nothing else would free them.
SnapPointList::~SnapPointList()
{
    RemoveAll();
}

SnapPointList::Owner* SnapPointList::FindOwner(const EntityRecord* record)
{
    const std::uint32_t slot = ownerSlots_.Find(RecordKey(record));
    return slot == FlatKeyMap::kNone ? nullptr : &owners_[slot];
}

const SnapPointList::Owner* SnapPointList::FindOwner(const EntityRecord* record) const
{
    const std::uint32_t slot = ownerSlots_.Find(RecordKey(record));
    return slot == FlatKeyMap::kNone ? nullptr : &owners_[slot];
}

// Reuses a freed slot before growing the vector. The reference holds only until another owner is
// made, as growth may move every slot.
SnapPointList::Owner& SnapPointList::OwnerOf(const EntityRecord* record)
{
    if (Owner* owner = FindOwner(record)) return *owner;
    std::uint32_t slot = 0;
    if (freeOwners_.empty()) {
        slot = std::uint32_t(owners_.size());
        owners_.emplace_back();
    } else {
        slot = freeOwners_.back();
        freeOwners_.pop_back();
    }
    ownerSlots_.Insert(RecordKey(record), slot);
    owners_[slot].record = record;
    return owners_[slot];
}

// Forgets the slot only: the caller must already have unlinked the owner's points, because their
// list is lost here. The slot number has to be looked up before the reset, which nulls the record
// it is found by.
void SnapPointList::EraseOwner(Owner& owner)
{
    const std::uint32_t slot = ownerSlots_.Find(RecordKey(owner.record));
    ownerSlots_.Erase(RecordKey(owner.record));
    owner = Owner{};
    freeOwners_.push_back(slot);
}

SnapPoint* SnapPointList::Append(float x, float y, std::int16_t kind, EntityRecord* owner, std::int16_t flag)
{
    // The non-throwing form lets running out of memory come back as null, with the chain and the
    // numbering untouched.
    SnapPoint* point = new (std::nothrow) SnapPoint;
    if (!point) return nullptr;
    point->owner = owner;
    point->kind = kind;
    point->flag = flag;
    point->x = x;
    point->y = y;
    // Numbers only grow, even across RemoveAll, so a lower one means registered earlier; the grid
    // settles equal distances by it. In a fresh list the sentinel takes 0 and the first real point
    // 1.
    point->order = nextOrder_++;
    point->prev = last_;
    if (last_) {
        last_->next = point;
    } else {
        first_ = point;
    }
    last_ = point;
    return point;
}

// Mends the chain and frees the node, nothing more. Callers adjust the count and the owner's list,
// and must take the point out of the grid beforehand, since the grid reads its coordinates to find
// the cell.
void SnapPointList::Unlink(const SnapPoint* point)
{
    SnapPoint* node = const_cast<SnapPoint*>(point);  // every node is ours
    if (node->prev) {
        node->prev->next = node->next;
    } else {
        first_ = node->next;
    }
    if (node->next) {
        node->next->prev = node->prev;
    } else {
        last_ = node->prev;
    }
    delete node;
}

int SnapPointList::Add(float x, float y, std::int16_t kind, EntityRecord* owner)
{
    if (!owner) return 1;
    if (!first_ && !Append(0.0f, 0.0f, SK_SENTINEL, nullptr, SNAP_SENTINEL)) return 1;
    try {
        Owner& entry = OwnerOf(owner);
        // Room is made before the node exists, so the push_back below cannot throw and leave a
        // node in the chain that its owner does not list.
        entry.points.reserve(entry.points.size() + 1);
        SnapPoint* point = Append(x, y, kind, owner, entry.outOfList ? SNAP_DISABLED : SNAP_SEARCHABLE);
        if (!point) return 1;
        entry.points.push_back(point);
        if (!entry.outOfList) grid_.Insert(point);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    ++size_;
    return 0;
}

void SnapPointList::RegisterEntity(EntityRecord& element)
{
    // The element must be known to the index before CrossingCandidates may be asked about it.
    for (EntityRecord* fresh : elements_.CatchUp(element)) {
        // A record new to the index that already owns points out of the list
        // sits where a record handed out of the list and freed used to be:
        // those points are not its own.
        Owner* stale = FindOwner(fresh);
        if (stale && stale->outOfList) {
            // These points left the grid when their owner left the list, so unlinking them is
            // enough.
            for (const SnapPoint* point : stale->points) Unlink(point);
            size_ -= stale->points.size();
            EraseOwner(*stale);
        }
    }
    // Own points get lower numbers than the crossings found in this registration, so an end point
    // wins a tie against one of those crossings at the same place.
    AddOwnPoints(element);
    for (EntityRecord* earlier : elements_.CrossingCandidates(element)) AddIntersections(element, *earlier);
}

void SnapPointList::RemoveOwnedBy(const EntityRecord* element)
{
    // Comes before the owner lookup because an element without points, such as an endless line
    // that crosses nothing, is still known to the index.
    elements_.Forget(element);
    Owner* owner = FindOwner(element);
    if (!owner) return;
    for (const SnapPoint* point : owner->points) {
        if (!owner->outOfList) grid_.Erase(point);
        Unlink(point);
    }
    size_ -= owner->points.size();
    EraseOwner(*owner);
}

// Owner slots and grid hold dangling pointers once the nodes are gone, and are cleared without
// following them. With the element index emptied too, the next registration meets the whole entity
// list as new.
void SnapPointList::RemoveAll()
{
    while (first_) {
        SnapPoint* next = first_->next;
        delete first_;
        first_ = next;
    }
    last_ = nullptr;
    size_ = 0;
    owners_.clear();
    freeOwners_.clear();
    ownerSlots_.Clear();
    grid_.Clear();
    elements_.Clear();
}

void SnapPointList::AddPoints(EntityRecord& owner, std::int16_t kind, const std::vector<Point2>& points)
{
    for (const Point2& p : points) Add(float(p.x), float(p.y), kind, &owner);
}

// The second end takes the kind numbered one above `firstKind`. The middle is left out when
// SegmentMiddle reports none.
void SnapPointList::AddSegmentPoints(EntityRecord& element, std::int16_t firstKind, std::int16_t middleKind)
{
    const auto& v = element.values;
    if (v.size() < 4) return;
    Add(v[0], v[1], firstKind, &element);
    Add(v[2], v[3], firstKind + 1, &element);
    Point2 middle;
    if (SegmentMiddle({v[0], v[1]}, {v[2], v[3]}, middle))
        Add(float(middle.x), float(middle.y), middleKind, &element);
}

void SnapPointList::AddOwnPoints(EntityRecord& element)
{
    const auto& v = element.values;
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
            AddSegmentPoints(element, SK_FIRST_END, SK_MIDDLE);
            break;
        case EK_SPLINE:
        case EK_POLYGON:
        case EK_FITTING_POLYLINE:
        case EK_STAIRS_A:
        case EK_STAIRS_B:
        case EK_WALL:
            AddPoints(element, SK_FIRST_END, StoredPoints(element));
            break;
        case EK_FREE_CURVE: {
            const std::vector<Point2> points = StoredPoints(element);
            // front() and back() below need at least one point. A curve of a single point yields
            // two snap points at the same place, one of each kind.
            if (points.empty()) break;
            AddPoints(element, SK_CURVE_FIRST, {points.front()});
            AddPoints(element, SK_CURVE_LAST, {points.back()});
            break;
        }
        case EK_WIDE_LINE: {
            // The ring's last point repeats its first and gives no vertex of its own.
            const std::vector<Point2> points = StoredPoints(element);
            // Five stored points, the fifth repeating the first, give four vertices, each followed
            // by the middle of the side that starts there. Writing the test as i + 1 < size also
            // keeps an empty ring from wrapping below zero.
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                AddPoints(element, SK_BAND_VERTEX, {points[i]});
                Point2 middle;
                if (SegmentMiddle(points[i], points[i + 1], middle))
                    AddPoints(element, SK_BAND_MIDDLE, {middle});
            }
            break;
        }
        case EK_CIRCLE:
            if (v.size() < 3) break;
            // Centre (100, 50) with radius 30 gives (70, 50), (130, 50), (100, 20) and (100, 80).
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

void SnapPointList::AddArcPoints(EntityRecord& arc)
{
    const auto& v = arc.values;
    if (v.size() < 5) return;
    // Only the full-circle test uses whole degrees: 0.4 and 360.7 become 0 and 360 and count as a
    // full turn. The end points further down are computed from the untruncated angles.
    const double start = std::trunc(double(v[3]));
    const double end = std::trunc(double(v[4]));
    const Point2 centre{v[0], v[1]};
    const double radius = v[2];
    // The order left, right, low, high must match the kinds counted up from SK_LEFTMOST in the
    // full-circle case.
    const Point2 quadrants[4] = {{centre.x - radius, centre.y},
                                 {centre.x + radius, centre.y},
                                 {centre.x, centre.y - radius},
                                 {centre.x, centre.y + radius}};
    if (start == end || (start == 0 && end == 360) || (start == 360 && end == 0)) {
        for (std::int16_t i = 0; i < 4; ++i) AddPoints(arc, std::int16_t(SK_LEFTMOST + i), {quadrants[i]});
        return;
    }
    Point2 first, second;
    ArcEndPoints(centre, radius, v[3], v[4], first, second);
    AddPoints(arc, SK_ARC_START, {first});
    AddPoints(arc, SK_ARC_END, {second});
    const int direction = arc.subkind == 1 ? 1 : -1;
    // A partial arc keeps just the extreme points its sweep covers, for which PointOnArc returns
    // 0; they share one kind, unlike those of a full circle.
    for (const Point2& q : quadrants) {
        if (PointOnArc(q, first, second, centre, radius, direction) == 0)
            AddPoints(arc, SK_ARC_QUADRANT, {q});
    }
}

// Argument order decides who owns the crossings: a line against a circle or curve, a curve against
// a circle, and the added element when both are lines or both circles. A circle added after a line
// thus gives its crossings to the earlier line, and they are freed with the line, not with the
// circle. Two curves, spline or free, give nothing.
void SnapPointList::AddIntersections(EntityRecord& added, EntityRecord& earlier)
{
    const bool earlierLine = IsCrossingLineKind(earlier.kind);
    const bool earlierCircle = IsCrossingCircleKind(earlier.kind);
    if (IsCrossingLineKind(added.kind)) {
        if (earlierLine) AddLineIntersections(added, earlier);
        if (earlierCircle) AddLineCircleIntersections(added, earlier);
        if (earlier.kind == EK_FREE_CURVE) AddLineFreeCurveIntersections(added, earlier);
        if (earlier.kind == EK_SPLINE) AddLineSplineIntersections(added, earlier);
    } else if (added.kind == EK_SPLINE) {
        if (earlierLine) AddLineSplineIntersections(earlier, added);
        if (earlierCircle) AddCircleSplineIntersections(earlier, added);
    } else if (added.kind == EK_FREE_CURVE) {
        if (earlierLine) AddLineFreeCurveIntersections(earlier, added);
        if (earlierCircle) AddCircleFreeCurveIntersections(earlier, added);
    } else if (IsCrossingCircleKind(added.kind)) {
        if (earlierLine) AddLineCircleIntersections(earlier, added);
        if (earlier.kind == EK_SPLINE) AddCircleSplineIntersections(added, earlier);
        if (earlier.kind == EK_FREE_CURVE) AddCircleFreeCurveIntersections(added, earlier);
        if (earlierCircle) AddCircleIntersections(added, earlier);
    }
}

void SnapPointList::AddLineIntersections(EntityRecord& newLine, const EntityRecord& earlierLine)
{
    AddPoints(newLine, SK_INTERSECTION, LineCrossings(newLine, earlierLine));
}

void SnapPointList::AddLineCircleIntersections(EntityRecord& line, const EntityRecord& circle)
{
    AddPoints(line, SK_INTERSECTION, LineCircleCrossings(line, circle));
}

void SnapPointList::AddLineFreeCurveIntersections(EntityRecord& line, const EntityRecord& curve)
{
    AddPoints(line, SK_INTERSECTION, LinePolylineCrossings(line, StoredPoints(curve), kFreeCurveCrossingCap));
}

void SnapPointList::AddLineSplineIntersections(EntityRecord& line, const EntityRecord& spline)
{
    AddPoints(line, SK_INTERSECTION, LineSplineCrossings(line, spline));
}

void SnapPointList::AddCircleIntersections(EntityRecord& newCircle, const EntityRecord& earlierCircle)
{
    AddPoints(newCircle, SK_INTERSECTION, CircleCrossings(newCircle, earlierCircle));
}

void SnapPointList::AddCircleFreeCurveIntersections(const EntityRecord& circle, EntityRecord& curve)
{
    AddPoints(curve, SK_INTERSECTION,
              CirclePolylineCrossings(circle, StoredPoints(curve), kFreeCurveCrossingCap));
}

void SnapPointList::AddCircleSplineIntersections(const EntityRecord& circle, EntityRecord& spline)
{
    AddPoints(spline, SK_INTERSECTION, CircleSplineCrossings(circle, spline));
}

SnapHit SnapPointList::FindNearest(double x, double y, double radius) const
{
    return FindNearest(x, y, radius, [](const SnapPoint& point) { return point.flag == SNAP_SEARCHABLE; });
}

SnapHit SnapPointList::FindNearest(double x, double y, double radius, const SnapPointFilter& accept) const
{
    // The grid holds neither the sentinel nor points of records out of the list.
    return grid_.Nearest(x, y, radius, accept);
}

// The span looks into the owner's own vector, so it holds only until that owner gains points or is
// erased. An unknown owner gives an empty span.
std::span<const SnapPoint* const> SnapPointList::PointsOf(const EntityRecord* owner) const
{
    const Owner* found = FindOwner(owner);
    if (!found) return {};
    return found->points;
}

void SnapPointList::SetFlag(const SnapPoint* point, std::int16_t flag)
{
    if (!point || !point->owner) return;  // the sentinel keeps its flag
    const Owner* owner = FindOwner(point->owner);
    // Owners out of the list are refused so that their points stay disabled.
    if (!owner || owner->outOfList) return;
    const_cast<SnapPoint*>(point)->flag = flag;
}

void SnapPointList::SetOwnerFlags(const EntityRecord* owner, std::int16_t flag)
{
    const Owner* found = FindOwner(owner);
    if (!found || found->outOfList) return;
    for (const SnapPoint* point : found->points) const_cast<SnapPoint*>(point)->flag = flag;
}

void SnapPointList::TakeOwnerStates()
{
    for (const Owner& owner : owners_) {
        // A freed slot has a null record, which must be skipped before the state is read.
        if (!owner.record) continue;
        // A record out of the list may have been freed by whoever took it:
        // its state is not read.
        const std::int16_t flag = owner.outOfList ? SNAP_DISABLED : owner.record->state;
        for (const SnapPoint* point : owner.points) const_cast<SnapPoint*>(point)->flag = flag;
    }
}

void SnapPointList::OwnersLeftList(std::span<EntityRecord* const> records)
{
    for (EntityRecord* record : records) {
        // Done even for a record without points, which could otherwise still be offered as a
        // crossing candidate.
        elements_.Forget(record);
        Owner* owner = FindOwner(record);
        // A second call for the same record changes nothing, as its points have already left the
        // grid.
        if (!owner || owner->outOfList) continue;
        owner->outOfList = true;
        // The nodes stay in the chain and in the count with their numbers, so points that return
        // later keep their old rank in ties.
        for (const SnapPoint* point : owner->points) {
            const_cast<SnapPoint*>(point)->flag = SNAP_DISABLED;
            grid_.Erase(point);
        }
    }
}

void SnapPointList::OwnersReturnedToList(std::span<EntityRecord* const> records)
{
    // The records are back at the end of the list; the element index meets
    // them again at the next registration.
    for (EntityRecord* record : records) {
        Owner* owner = FindOwner(record);
        if (!owner || !owner->outOfList) continue;
        // Has to be cleared before the next registration: the index sees the record as new then,
        // and RegisterEntity would free its points as stale if it were still marked out.
        owner->outOfList = false;
        for (const SnapPoint* point : owner->points) {
            const_cast<SnapPoint*>(point)->flag = record->state;
            grid_.Insert(point);
        }
    }
}
