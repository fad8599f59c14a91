// The drawing's snap points: a list of SnapPoint nodes in registration order,
// each owned by an element of the entity list, headed by a sentinel (no
// owner, kind 0, flag 1) once the first point is added.
//
// Registering an element adds its own points by kind and then its
// intersections (kind 14) with the earlier records of the entity list, met
// walking back from its predecessor; an intersection belongs to the element
// the pair table names, which may be the earlier one. An index of the
// elements and a grid of the points give the answers that walking the whole
// list would give, at the cost of looking only near the figure or the point.
//
// The list must hear of records that leave the entity list: through
// RemoveOwnedBy before a record is freed, and through OwnersLeftList /
// OwnersReturnedToList when records move to and from the undo chain (see
// SnapUndoLink). Points of a record out of the list are never offered by a
// search, and the record takes part in no new intersection.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"
#include "model/flat_key_map.h"
#include "model/snap_element_index.h"
#include "model/snap_point.h"
#include "model/snap_point_grid.h"

#include <cstdint>
#include <span>
#include <vector>

// The flag of a point whose owner is in the list in `state`: disabled (-1)
// when the owner is marked for removal, else searchable (0). An element
// that is picked, highlighted or selected stays something to snap to, and a
// selected one keeps its grips.
std::int16_t FlagOfOwnerState(std::int16_t state);

class SnapPointList {
public:
    SnapPointList() = default;
    ~SnapPointList();
    SnapPointList(const SnapPointList&) = delete;
    SnapPointList& operator=(const SnapPointList&) = delete;

    // The sentinel, or null when the list is empty; follow SnapPoint::next.
    const SnapPoint* first() const { return first_; }
    const SnapPoint* last() const { return last_; }
    // Points other than the sentinel.
    std::size_t size() const { return size_; }

    // Appends one point; the first point of an empty list is preceded by the
    // sentinel. Returns 0, or 1 when the owner is null or memory runs out
    // (nothing appended).
    int Add(float x, float y, std::int16_t kind, EntityRecord* owner);
    // Registers an element right after it was appended to the entity list:
    // its own points, then its intersections with every earlier record.
    void RegisterEntity(EntityRecord& element);
    // Frees every point the element owns; call it before the element is
    // freed. The element takes part in no later intersection.
    void RemoveOwnedBy(const EntityRecord* element);
    // Frees every node, the sentinel included.
    void RemoveAll();

    // The steps of RegisterEntity. The own points of an element by its kind:
    void AddOwnPoints(EntityRecord& element);
    void AddArcPoints(EntityRecord& arc);
    // The row of the pair table for a new element and an earlier one
    // (nothing for pairs the table leaves out):
    void AddIntersections(EntityRecord& added, EntityRecord& earlier);
    // The pair functions; the points belong to the element named first where
    // it is not const.
    void AddLineIntersections(EntityRecord& newLine, const EntityRecord& earlierLine);
    void AddLineCircleIntersections(EntityRecord& line, const EntityRecord& circle);
    void AddLineFreeCurveIntersections(EntityRecord& line, const EntityRecord& curve);
    void AddLineSplineIntersections(EntityRecord& line, const EntityRecord& spline);
    void AddCircleIntersections(EntityRecord& newCircle, const EntityRecord& earlierCircle);
    void AddCircleFreeCurveIntersections(const EntityRecord& circle, EntityRecord& curve);
    void AddCircleSplineIntersections(const EntityRecord& circle, EntityRecord& spline);

    // The point nearest to (x, y) strictly within `radius` that `accept`
    // takes (by default: flag 0), ties to the point registered first; exactly
    // the point a walk of the list would find. The sentinel and points of
    // records out of the entity list are never offered.
    SnapHit FindNearest(double x, double y, double radius) const;
    SnapHit FindNearest(double x, double y, double radius, const SnapPointFilter& accept) const;
    // The points an element owns, in registration order.
    std::span<const SnapPoint* const> PointsOf(const EntityRecord* owner) const;

    // Flags. A point of a record out of the entity list stays disabled.
    void SetFlag(const SnapPoint* point, std::int16_t flag);
    void SetOwnerFlags(const EntityRecord* owner, std::int16_t flag);
    // Every owned point takes the flag of its owner's state
    // (FlagOfOwnerState; disabled for an owner out of the list), so that the
    // points of elements on their way out are skipped.
    void TakeOwnerStates();

    // Records that left the entity list without being freed (the undo chain,
    // or handed out by UnlinkMarked) and records that came back, whose points
    // take the flag of their state.
    void OwnersLeftList(std::span<EntityRecord* const> records);
    void OwnersReturnedToList(std::span<EntityRecord* const> records);

private:
    struct Owner {
        const EntityRecord* record = nullptr;  // null while the slot is free
        std::vector<const SnapPoint*> points;
        bool outOfList = false;
    };

    Owner* FindOwner(const EntityRecord* record);
    const Owner* FindOwner(const EntityRecord* record) const;
    Owner& OwnerOf(const EntityRecord* record);  // made when missing
    void EraseOwner(Owner& owner);

    SnapPoint* Append(float x, float y, std::int16_t kind, EntityRecord* owner, std::int16_t flag);
    void Unlink(const SnapPoint* point);
    void AddPoints(EntityRecord& owner, std::int16_t kind, const std::vector<Point2>& points);
    void AddSegmentPoints(EntityRecord& element, std::int16_t firstKind, std::int16_t middleKind);

    SnapPoint* first_ = nullptr;
    SnapPoint* last_ = nullptr;
    std::size_t size_ = 0;
    std::uint64_t nextOrder_ = 0;
    // The owners of points, in slots reused once freed, and where each
    // record's slot is.
    std::vector<Owner> owners_;
    std::vector<std::uint32_t> freeOwners_;
    FlatKeyMap ownerSlots_;
    SnapPointGrid grid_;
    SnapElementIndex elements_;
};
