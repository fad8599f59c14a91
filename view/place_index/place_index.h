// The entities of a list placed by where they are: by where each can paint
// on the screen (paint_reach.h) and where a pick can hit it (pick_reach.h),
// one box holding both. A repaint finds the entities that may show in its
// window, and a pick those it may hit near the cursor, by reading the boxes
// of that part of the world alone: close up, what a repaint or a pick reads
// follows what is there, in whatever order the drawing was made.
//
// Each box goes into a grid of levels whose cells double in size from one
// to the next, in the finest whose cells are at least as large as the box,
// in the one cell that holds its lower left corner, with its class of reach
// in pixels (a power of two, at most twice its own); a query looks in each
// level at the cells its window, widened by one cell and by the level's
// largest reach in pixels, meets, passes over those whose boxes together
// miss it, and looks at each box widened by its own class. Boxes over the
// whole plane are kept aside and always looked at. The grid is flat arrays:
// the cells' keys in row order, where each cell's slots start and its boxes
// together, and the slots cell after cell, class after class, each a box in
// byte units of its cell (a 127th of its side), its class, and beside the
// entry's number the box of where a pick can hit it alone and the figure in
// that box: 13 bytes, and 8 for the record, for each entry. Each cell also
// holds its pick boxes together. A pick reads these, and passes over a text
// whose ink may reach far around it, a room that no pick can hit, or a line
// whose box it meets far from the line, without reading the record.
//
// The index follows the list in place (EntityList::ChangesSince): a record
// that left the list is forgotten, one rewritten in place is looked at again
// and placed with the loose ones, and records appended at the end are looked
// at one by one; what an edit costs follows the records it touched. Once
// the changes are many beside what the index was built with, or the list is
// emptied, or the wall width that openings are cut with changes, it is built
// anew. A query answers in list order.
#pragma once

#include "geometry/point2.h"
#include "model/record_slot_table.h"
#include "view/place_index/paint_reach.h"
#include "view/place_index/pick_reach.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

class EntityList;
struct EntityRecord;
struct ListChange;

class PlaceIndex {
public:
    // Brings the index up to date with `list`; `wallWidth` as PaintReachOf takes it.
    void Update(const EntityList& list, double wallWidth);
    // The entries: the records of the list at the last Update.
    std::size_t Size() const { return entities_.size(); }
    // The entities of the list (at the last Update) whose ink may reach the
    // window, in list order. Only reads the index: the bands of a repaint
    // ask at once, each for its own window.
    std::vector<EntityRecord*> MayShow(const PaintWindow& window) const;
    // The entities that a pick at the cursor with the tolerance may hit, in
    // list order.
    std::vector<EntityRecord*> MayPick(Point2 cursor, double tolerance) const;
    // Where the records that left the list, joined it or were rewritten
    // since the last call could paint before and can paint now (the boxes
    // the index held and holds for them), or everywhere: when the index was
    // built anew meanwhile, or the changes were many. What a repaint after
    // an edit must cover.
    struct Changed {
        bool everywhere = false;
        std::vector<PaintReach> reaches;
    };
    Changed TakeChanged();
    // The tolerance of the `look`-th of the nearer looks that a pick with
    // that tolerance takes first: the first one within which the drawing's
    // density puts an entity or so, each further one twice the one before,
    // while they are well under the pick's and few; else 0 (no look worth
    // taking).
    double NearerTolerance(double tolerance, int look = 0) const;

private:
    // A box in the cell that holds its lower left corner: its sides in
    // 1/kUnitsPerCell of the cell's side from the cell's lower left corner,
    // rounded outwards.
    struct CellBox {
        std::uint8_t minX = 0, minY = 0, maxX = 0, maxY = 0;
    };
    // The cells of one cell size.
    struct Level {
        double cellSize = 0.0;
        // The classes of reach in pixels of its boxes, from the least; the
        // last is the largest.
        std::vector<float> classes;
        std::int64_t rowMin = 0, rowMax = -1, columnMin = 0, columnMax = -1;
        std::vector<std::uint64_t> keys;     // row by row, column by column
        std::vector<std::uint32_t> starts;   // where each cell's slots start, and the end
        std::vector<CellBox> cellBoxes;      // each cell's boxes together
        std::vector<CellBox> cellPickBoxes;  // each cell's pick boxes together
        // The first key at or after each cell of the rows and columns that
        // hold keys, row by row, and the end; empty when those cells are many
        // beside the keys.
        std::vector<std::uint32_t> firstKeys;
    };

    // Builds the index anew from every record of the list.
    void Rebuild(const EntityList& list);
    // Forgets the records that left the list, then places again those
    // rewritten in place that it still holds.
    void Follow(std::span<const ListChange> changes);
    // Looks at the records after the last one it holds that is still in the
    // list. False when walking back from the list's end never met that one.
    bool CatchUp(const EntityList& list);
    void Append(EntityRecord& entity);
    void Forget(const EntityRecord* record);
    void PlaceAgain(const EntityRecord* record);
    // The box the index holds for the entry: its box in the cells (rounded
    // out to the cell's units, the reach in pixels of its class), or its
    // loose reach; none for an entry that paints nowhere.
    PaintReach HeldReach(std::uint32_t entry) const;
    void NoteChanged(const PaintReach& reach);
    // Whether the entry's box in the cells is no longer where it is: it is
    // loose since it was rewritten.
    bool Moved(std::uint32_t entry) const
    {
        return entry / 64 < moved_.size() && (moved_[entry / 64] >> (entry % 64) & 1u) != 0;
    }
    // Lays out the levels over the reaches of every entry (and where a pick
    // can hit each); those that no cell can hold become loose.
    void Place(const std::vector<PaintReach>& reaches, const std::vector<PickReach>& picks);
    // False, adding nothing, for a reach over nowhere.
    bool AddLoose(const PaintReach& reach, std::uint32_t entry);
    // A query: its window, in single precision rounded outwards for the
    // loose entries, and the entries it takes.
    struct Query {
        const PaintWindow& window;
        float left, bottom, right, top, perPixel;
        // A pick's square, around the cursor: the cells' pick boxes answer.
        bool pick;
        Point2 cursor;
        double tolerance;
        std::vector<std::uint32_t> taken;
        void Take(std::uint32_t entry) { taken.push_back(entry); }
    };
    // Takes the entries of the level's slots, or the loose entry, whose
    // reach meets the query's window.
    struct LevelWindow;
    void TakeLevel(const Level& level, const LevelWindow& window, Query& query) const;
    void TakeLoose(std::size_t loose, Query& query) const;
    // The entries the query takes, in list order.
    std::vector<EntityRecord*> Find(Query& query) const;

    const EntityList* list_ = nullptr;
    std::uint64_t revision_ = 0;
    std::uint64_t changesSeen_ = 0;           // the list's changeCount() when the index last looked
    const EntityRecord* lastSeen_ = nullptr;  // the list's last record when the index last looked
    double wallWidth_ = std::numeric_limits<double>::quiet_NaN();

    // Entry i: the list's i-th record when the index was built, then the
    // records appended in turn; null for one that has left the list since.
    std::vector<EntityRecord*> entities_;
    static const EntityRecord* RecordOfEntry(EntityRecord* const& entity) { return entity; }
    // The entry of each record the index holds, made at the first change
    // that is not an append: a drawing that is only opened and looked at
    // does without it.
    RecordSlotTable<EntityRecord*, &RecordOfEntry> entryOf_{entities_};
    bool entryOfMade_ = false;
    // Made with entryOf_: where each entry's box is held, its slot in the
    // cells, or kLoose and its place among the loose entries, or kNowhere.
    static constexpr std::uint32_t kLoose = 0x80000000u;
    static constexpr std::uint32_t kNowhere = 0xFFFFFFFFu;
    std::vector<std::uint32_t> heldAt_;
    // A bit for each entry placed in the cells that was rewritten since.
    std::vector<std::uint64_t> moved_;
    // Entries when the index was built, and entries appended, forgotten or
    // placed again since.
    std::size_t builtWith_ = 0;
    std::size_t changed_ = 0;
    // What TakeChanged hands out next.
    Changed changedSince_;
    // Entries per unit of area where the drawing is, when it was built.
    double entriesPerArea_ = 0.0;

    std::vector<Level> levels_;
    // The slots of the levels' cells, level after level, cell after cell:
    // each box, its class and its entry.
    std::vector<CellBox> boxes_;
    std::vector<std::uint8_t> slotClasses_;  // in its level's classes
    // A slot's entry beside where a pick can hit it, in the box's units
    // (kNoPickBox for nowhere), and the figure in that box: what a pick reads
    // of a slot, together.
    static constexpr CellBox kNoPickBox{255, 255, 0, 0};
    static constexpr int kEntryBits = 29;
    static constexpr std::uint32_t kEntryMask = (std::uint32_t(1) << kEntryBits) - 1;
    struct Slot {
        CellBox pickBox;
        std::uint32_t entryAndFigure = 0;  // the figure in the bits above the entry
        std::uint32_t Entry() const { return entryAndFigure & kEntryMask; }
        PickReach::Figure Figure() const { return PickReach::Figure(entryAndFigure >> kEntryBits); }
    };
    std::vector<Slot> slots_;
    // Entries looked at one by one: reaches over the whole plane, too large
    // or too far for the cells, and those appended or rewritten since the
    // index was built.
    std::vector<PaintReach> loose_;
    std::vector<std::uint32_t> looseEntries_;
};
