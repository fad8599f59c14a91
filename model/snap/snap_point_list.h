// The drawing's snap points: the points each element of the entity list owns,
// in registration order, headed by a sentinel (no owner, kind 0, flag 1) once
// the first point is added.
//
// Registering an element adds its own points by kind and makes it known with
// the earlier records of the entity list, met walking back from its
// predecessor; their crossings (kind 14) belong to the element the pair table
// names, which may be the earlier one. The own points are stored; the
// crossings are found where they are asked for: a search computes those of the
// figures near the searched position, and a crossing is stored only when it is
// handed out, when the points of its owner are listed, or when one of its two
// figures comes back to the list, is handed out of it or is freed (its owner
// then keeps it, as the plain walk does). A figure out of the list (in the
// undo chain) stays known with its place, so that its crossings with the
// figures it met are found as before; taking many records out costs no
// crossing. Every answer is the one that walking the fully registered list
// would give, ties going to the point registered first.
//
// The list must hear of records that leave the entity list: through
// RemoveOwnedBy before a record is freed, through OwnersLeftList /
// OwnersReturnedToList when records move to and from the undo chain (see
// SnapUndoLink), and through OwnersHandedOut for records whose new holder may
// free them unheard. Points of a record out of the list are never offered by
// a search, and the record takes part in no new crossing. Records are not to
// change their values once registered (a change is a new record), nor while
// they are out of the list.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"
#include "model/flat_key_map.h"
#include "model/record_slot_table.h"
#include "model/snap/snap_crossing_cells.h"
#include "model/snap/snap_crossings.h"
#include "model/snap/snap_element_index.h"
#include "model/snap/snap_point.h"
#include "model/snap/snap_point_grid.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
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

    // The sentinel, or null when the list is empty; follow SnapPoint::next
    // through every point, crossings included, in registration order. The
    // walk stores every crossing there is: it is for tests and tools that
    // really walk them all, not for searching.
    const SnapPoint* first();
    const SnapPoint* last();
    // Points other than the sentinel, every crossing counted (stores them).
    std::size_t size();

    // Appends one point; the first point of an empty list is preceded by the
    // sentinel. Returns 0, or 1 when the owner is null or memory runs out
    // (nothing appended).
    int Add(float x, float y, std::int16_t kind, EntityRecord* owner);
    // Registers an element right after it was appended to the entity list:
    // its own points, then its crossings with every earlier record.
    void RegisterEntity(EntityRecord& element);
    // RegisterEntity for each element in turn, in one go: the elements are in
    // list order and in the list (records may follow them), as a drawing
    // read from a file is. The points and their order are those of the calls
    // one by one; the indexes are built once, sized in advance.
    void RegisterInBulk(std::span<EntityRecord* const> elements);
    // Frees every point the element owns; call it before the element is
    // freed. The element takes part in no later crossing; the crossings it
    // gave other elements stay theirs.
    void RemoveOwnedBy(const EntityRecord* element);
    // Frees every point, the sentinel included, at once.
    void RemoveAll();

    // The own points of an element by its kind, stored as they are found:
    // the part of registration that RegisterEntity does at once.
    void AddOwnPoints(EntityRecord& element);
    void AddArcPoints(EntityRecord& arc);
    // Stores at once the crossings of a new element and an earlier one, as
    // the plain walk of the list does: the row of the pair table (CrossPair),
    // owned by the element the table names; nothing for pairs it leaves out.
    // Registration never calls it: the list works the same rows out through
    // CrossPair only where its crossings are asked for (searched, handed
    // out, listed or stored, as told above). It is the walk that tests and
    // benchmarks hold the list to.
    void AddIntersections(EntityRecord& added, EntityRecord& earlier);

    // The point nearest to (x, y) strictly within `radius` that `accept`
    // takes (by default: flag 0), ties to the point registered first; exactly
    // the point a walk of the list would find. The sentinel and points of
    // records out of the entity list are never offered, nor points of kind 14
    // when `crossings` says so. `accept` is shown each candidate as a point of
    // its own, valid during the call only. A crossing handed out is stored.
    SnapHit FindNearest(double x, double y, double radius);
    SnapHit FindNearest(double x, double y, double radius, const SnapPointFilter& accept,
                        SnapCrossings crossings = SnapCrossings::Offered);
    // The points an element owns, in registration order, its crossings stored
    // first. The span holds until the element's points change or elements are
    // registered, and the points until they are freed.
    std::span<const SnapPoint* const> PointsOf(const EntityRecord* owner);
    // The points an element owns apart from crossings, as they are stored, in
    // registration order (prev and next null). Reads only, so that the bands
    // of a repaint may ask at once while nothing changes the list.
    std::vector<SnapPoint> OwnPointsOf(const EntityRecord* owner) const;

    // Flags. A point of a record out of the entity list stays disabled.
    void SetFlag(const SnapPoint* point, std::int16_t flag);
    void SetOwnerFlags(const EntityRecord* owner, std::int16_t flag);
    // Every owned point takes the flag of its owner's state
    // (FlagOfOwnerState; disabled for an owner out of the list), so that the
    // points of elements on their way out are skipped.
    void TakeOwnerStates();
    // The same for the points of these owners alone.
    void TakeOwnerStates(std::span<const EntityRecord* const> owners);

    // Records that left the entity list for the undo chain, kept alive and
    // unchanged until they come back or RemoveOwnedBy hears of them (their
    // crossings are read from them meanwhile), and records that came back,
    // whose points take the flag of their state.
    void OwnersLeftList(std::span<EntityRecord* const> records);
    void OwnersReturnedToList(std::span<EntityRecord* const> records);
    // Records that left the list for a holder who may free them unheard (as
    // UnlinkMarked hands them out): their crossings are stored at once, and
    // nothing reads them again.
    void OwnersHandedOut(std::span<EntityRecord* const> records);

private:
    // A point's place in registration order: the registration (or the point
    // added on its own) in the high half; in the low half the point's rank
    // among its own points, or for a crossing, after them, the walk-back
    // distance to the earlier figure and the point's rank within the pair.
    using Key = std::uint64_t;
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    static constexpr std::uint32_t kCrossingRanks = 0x80000000u;
    // Figures are numbered in list order below this, so that a crossing's
    // key holds the distance between two of them; past it they are numbered
    // again (after every crossing is stored).
    static constexpr std::uint32_t kMostFigureOrders = 1u << 26;

    // A stored point in 16 bytes. Its key is its run's (Slot) or, for a point
    // outside its owner's run, kept with the owner's other points.
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
        std::uint32_t slot = kNone;  // kNone while the point is free
        std::int16_t kind = 0;
        std::int16_t flag = 0;
    };
    struct Extra {
        std::uint32_t point;
        Key key;
    };
    // A record that owns points or takes part in crossings. The points it
    // registered together are one run of consecutive points with the keys
    // (runMajor, 0), (runMajor, 1), ...; any other point it owns is an extra.
    struct Slot {
        EntityRecord* record = nullptr;  // null while the slot is free
        std::uint32_t figure = kNone;    // while the record is a known figure
        std::uint32_t runBegin = 0;
        std::uint32_t runMajor = 0;
        std::uint16_t runSize = 0;
        bool hasExtras = false;  // its other points are listed in extras_
        bool outOfList = false;
    };
    static constexpr std::uint32_t kLongestRun = 0xFFFF;
    // A record of the list met by registration that takes part in crossings.
    struct Figure {
        std::uint32_t slot = kNone;  // kNone while the figure is free
        std::uint32_t order = 0;     // list order among the known figures
        std::uint32_t major = 0;     // its registration since it is known; 0: none
        // Crossings it owns that were registered up to flagMajor take crossingFlag.
        std::uint32_t flagMajor = 0;
        std::int16_t crossingFlag = 0;
        std::int16_t kind = 0;
        // While its record is out of the list: the last registration before
        // it left, the last that may pair with it.
        std::uint32_t leftAfter = kNone;
    };
    // A point handed out: the canonical SnapPoint of a stored point.
    struct Proxy {
        SnapPoint point;
        std::uint32_t stored = kNone;
    };
    // The best candidate of a search so far.
    struct Best;
    // A crossing found by a search and not stored.
    struct LazyCrossing {
        std::uint32_t later = kNone, earlier = kNone;
        std::size_t rank = 0;
    };

    static const EntityRecord* RecordOfSlot(const Slot& slot) { return slot.record; }

    // --- Slots, points and keys.
    std::uint32_t FindSlot(const EntityRecord* record) const;
    // Its points and crossings take the flag of its owner's state.
    void TakeOwnerState(std::uint32_t slot);
    std::uint32_t SlotOf(EntityRecord* record);  // made when missing
    std::uint32_t NewSlot(EntityRecord* record);
    void FreeSlot(std::uint32_t slot);
    void FreePoints(std::uint32_t slot);
    Key KeyOf(std::uint32_t point) const;
    // A new point of `slot` with `key`, in its run when the key follows it.
    std::uint32_t StorePoint(std::uint32_t slot, Key key, float x, float y, std::int16_t kind,
                             std::int16_t flag);
    std::uint32_t NewPointId();
    std::vector<Extra>* ExtrasOf(std::uint32_t slot);
    const std::vector<Extra>* ExtrasOf(std::uint32_t slot) const;
    void Changed();
    void Compact();
    void PlaceDeferred();

    // --- Figures.
    // Makes the element and the records before it known; the element's slot
    // when the walk met it, else kNone with `metElement` false.
    std::uint32_t CatchUp(EntityRecord& element, bool& metElement);
    void NewFigure(std::uint32_t slot);
    void ForgetFigure(std::uint32_t figure);
    void Renumber();
    bool IsKnownFigure(const EntityRecord* record) const;
    std::int16_t CrossingFlag(const Figure& owner, std::uint32_t pairMajor) const;
    // Whether the pair (later, earlier) of known figures has crossings not stored yet.
    bool IsLazyPair(const Figure& later, const Figure& earlier) const;
    static Key CrossingKey(std::uint32_t major, std::uint32_t distance, std::size_t rank);
    static std::uint64_t PairId(std::uint32_t laterMajor, std::uint32_t earlierOrder);
    // Stores the crossings of a lazy pair with their keys; the point of
    // rank `wanted` (if any) is returned. The pair stays lazy to IsLazyPair
    // until it is remembered as stored: callers after which one of its
    // figures is forgotten or registered again need not remember it (its id
    // never comes up again), which keeps storedPairs_ small.
    std::uint32_t StorePair(std::uint32_t later, std::uint32_t earlier, std::size_t wanted = kNone);
    void RememberStored(std::uint32_t later, std::uint32_t earlier);
    // Which lazy pairs of a figure StorePairsOf stores: all of them, those
    // whose crossings the figure owns, those whose crossings the other figure
    // owns, or those in which the figure is the later one.
    enum class Pairs { All, Owned, NotOwned, AsLater };
    void StorePairsOf(std::uint32_t figure, Pairs which);
    // Stores every crossing of the figures of records out of the list and
    // forgets the figures.
    void StoreDepartedPairs(std::span<EntityRecord* const> records);
    void StoreEveryPair();

    // --- Searching.
    template <typename Consider>
    void ConsiderCrossings(double x, double y, double within, Best& best, Consider&& consider);

    // --- Handing points out.
    const SnapPoint* ProxyOf(std::uint32_t point);
    void RefreshProxy(std::uint32_t point);
    void DropProxy(std::uint32_t point);
    void BuildWalk();
    // The points of a slot with their keys, in registration order.
    std::vector<std::pair<Key, std::uint32_t>> KeyedPointsOf(std::uint32_t slot) const;
    std::vector<Point> points_;
    std::vector<std::uint32_t> freePoints_;
    std::size_t livePoints_ = 0;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    RecordSlotTable<Slot, &RecordOfSlot> slotByRecord_{slots_};
    std::unordered_map<std::uint32_t, std::vector<Extra>> extras_;  // by slot
    FlatKeyMap extraIndex_;  // a point outside its owner's run -> its place among the extras
    std::vector<Figure> figures_;
    std::vector<std::uint32_t> freeFigures_;
    std::size_t registeredFigures_ = 0;
    SnapPointGrid grid_;
    SnapElementIndex index_;
    // Pairs stored one by one, and every pair registered up to storedMajor_.
    FlatKeyMap storedPairs_;
    std::uint32_t storedMajor_ = 0;

    std::uint32_t major_ = 0;        // the last registration or point added on its own
    std::uint32_t figureOrder_ = 0;  // the last figure order given
    // The last key given to a point added on its own, so that the next point
    // of the same owner can follow it in its run.
    Key lastAdded_ = 0;
    bool lastAddedExtends_ = false;
    // The element being registered and the next rank of its own points.
    EntityRecord* registering_ = nullptr;
    std::uint32_t registeringSlot_ = kNone;
    bool registeringSlotIsNew_ = false;
    std::uint32_t registeringMajor_ = 0;
    std::uint32_t registeringRank_ = 0;
    // The last element registered: every record before it is known.
    const EntityRecord* lastCaught_ = nullptr;
    bool hasSentinel_ = false;
    std::vector<EntityRecord*> fresh_;
    // While registering in bulk, the points and figures from these on wait to
    // be placed (PlaceDeferred), so that the grids are built once with the
    // room each cell needs; meanwhile nothing freed is reused.
    bool deferPlacing_ = false;
    std::size_t deferredPoints_ = 0;
    std::size_t deferredFigures_ = 0;
    // Registering in bulk onto an empty list: every record met is new.
    bool allNew_ = false;

    // Handed-out points and the walk, kept in step with the stored points.
    std::deque<Proxy> proxies_;
    std::vector<std::uint32_t> freeProxies_;
    FlatKeyMap proxyByPoint_;
    SnapPoint sentinel_{nullptr, nullptr, nullptr, SK_SENTINEL, SNAP_SENTINEL, 0.0f, 0.0f, 0};
    std::vector<const SnapPoint*> walk_;
    std::uint64_t walkVersion_ = ~std::uint64_t(0);
    std::uint64_t version_ = 0;  // changes with the set of stored points
    struct OwnerPoints {
        std::uint32_t runSize = 0;
        std::size_t extras = 0;
        std::uint32_t major = 0;
        std::vector<const SnapPoint*> points;
    };
    std::unordered_map<std::uint32_t, OwnerPoints> pointsOf_;
    // Scratch of the searches.
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
    std::vector<std::uint32_t> near_;
    std::vector<SnapReach> reaches_;
    SnapCrossingCells cells_;
};
