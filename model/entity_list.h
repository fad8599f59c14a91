// The drawing's elements as one doubly linked list of EntityRecord, with the
// one-step undo that works on the list itself: records an operation removed
// wait in a detached chain, records it added are remembered by where they
// start, and Undo swaps the two.
//
// Ownership: the list owns every record it links, every record of its
// detached chains, and records parked by an operation that dropped a pending
// undo step; each is deleted exactly once (by CommitOperation, PurgeMarked,
// FreeAll or Clear, or by the destructor). Nobody else deletes a record.
#pragma once

#include "model/drawing_area.h"
#include "model/entity_record.h"
#include "model/records_by_serial.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class EntityListObserver;
class SnapPointList;
class UserServices;

// Undo states (EntityList::undoState).
enum UndoState : int {
    UNDO_ADDED = 0,          // records were added, or nothing is pending
    UNDO_DETACHED = 1,       // undoChain holds records that are out of the list
    UNDO_REATTACHED = 2,     // the records of undoChain are back at the end of the list
    UNDO_REPLACED = 3,       // undoChain holds the old records; operationStart.. are the new ones
    UNDO_REPLACE_UNDONE = 4  // the old records are back; operationStart.. are detached
};

// A record that left the list, or was rewritten in place while in it, as
// the list's log of changes names it. Only its address is kept, and only to
// be compared: a record that left may be freed by now, and a record made
// later may have its address.
struct ListChange {
    const EntityRecord* record = nullptr;
    bool rewritten = false;  // else it left the list
};

// Records taken out of the list by UnlinkMarked; the caller owns them.
using DetachedRecords = std::vector<std::unique_ptr<EntityRecord>>;

class EntityList {
public:
    constexpr EntityList() = default;
    ~EntityList();
    EntityList(const EntityList&) = delete;
    EntityList& operator=(const EntityList&) = delete;

    EntityRecord* first() const { return first_; }
    EntityRecord* last() const { return last_; }
    EntityRecord* undoChain() const { return undoChain_; }
    EntityRecord* undoChainTail() const { return undoChainTail_; }
    EntityRecord* operationStart() const { return operationStart_; }
    int undoState() const { return undoState_; }
    // The record in the list with this serial number, or null (EntityHandle).
    // Records in the undo chain are out of the list and not found.
    EntityRecord* WithSerial(std::uint64_t serial) const { return bySerial_.Find(serial); }
    // The next sequence number of category 1, 2 or 3 (0 for any other category).
    int categoryCounter(int category) const;
    // How an index of the records follows the list. Records only ever join
    // it at its end; those that leave it and those rewritten in place are
    // logged (ChangesSince), so that an index takes the logged records out
    // or places them again, and then catches up with the records after the
    // last of its own that is still in the list, walking back from last().
    // The revision changes when the list is emptied (FreeAll, Clear): an
    // index of another revision, or one that has not seen changes the log
    // has let go of (it keeps the latest few thousand), starts over. No two
    // lists, and no two states of one list, share a non-zero revision; an
    // empty new list has 0.
    std::uint64_t revision() const { return revision_; }
    // The changes logged in this revision so far.
    std::uint64_t changeCount() const { return changeBase_ + changes_.size(); }
    // The changes logged since there were `count`, in the order they
    // happened; none when the log no longer holds them all.
    std::optional<std::span<const ListChange>> ChangesSince(std::uint64_t count) const;
    // A tool that rewrites the values of a record in the list in place (the
    // polyline tool's offset lines, a curve's pen) says so, so that indexes
    // place it again and the record is measured again (KeepMeasure).
    void NoteRewritten(EntityRecord& record)
    {
        KeepMeasure(record);
        Log(&record, true);
    }

    // Told of records that leave or rejoin the list (null: nobody).
    void SetObserver(EntityListObserver* observer) { observer_ = observer; }

    // --- Creation. Each returns 0 when the record was appended, 1 when nothing
    // was. For kinds that own arrays, `values` (and `codes` for the kinds with
    // group codes) must hold at least input.valueCount entries; a shorter array
    // or a negative count appends nothing, and so does an element that may
    // not lie in a drawing (LiesInDrawingArea). An empty `text` is an empty
    // text (kinds 40, 41, 80); an empty `fontName` gives "ＭＳゴシック" (40, 41)
    // to a new record.

    // A new top-level record of width `widthValue`; a dimension (50) is
    // followed by its children.
    int AddEntity(const EntityInput& input, std::span<const std::int16_t> codes, COLORREF colour,
                  std::span<const float> values, std::string_view text = {}, std::string_view fontName = {},
                  float widthValue = 0.0f);
    // A record read back from a stored drawing, with its stored category,
    // sequence and parameters. An empty font name stays empty. A reserved kind
    // (25, 32, 33), whose values a drawing does not keep, keeps its stored
    // count with the values given, if fewer. A drawing may hold what a
    // drawing can no longer take (another build stored it): only values that
    // are no finite numbers are refused here; the reader counts the others
    // (LiesInDrawingArea).
    int AddStoredEntity(const StoredEntityHeader& header, std::span<const std::int16_t> codes,
                        COLORREF colour, std::span<const float> values, std::string_view text,
                        std::string_view fontName, float memberValue, float widthValue, float areaValue);
    // A child of `parent` in category 1, 2 or 3, taking the parent's sequence
    // and parameters. Another category, or no parent, gives a plain record
    // (category 0, sequence 0, no parent).
    int AddChildEntity(std::int16_t category, const EntityInput& input, std::span<const std::int16_t> codes,
                       COLORREF colour, std::span<const float> values, std::string_view text,
                       std::string_view fontName, EntityRecord* parent);
    // How many children AddChildEntity refused since the list was made: a
    // generator's figures built in a scratch list came whole when it refused
    // none.
    std::size_t refusedChildren() const { return refusedChildren_; }
    // Appends a record built by a generator (the dimension children) as is,
    // measured (KeepMeasure).
    EntityRecord& AppendRecord(std::unique_ptr<EntityRecord> record);

    // --- Freeing.
    // Frees the list's records and sets the category counters to 1. A pending
    // undo step cannot refer to freed records afterwards: it is dropped, and
    // records it held out of the list wait for the next CommitOperation/Clear.
    void FreeAll();
    // Frees everything the list holds, in and out of the list; no undo step is
    // pending afterwards.
    void Clear();

    // --- One-step undo.
    // The toggle; reports "001/002/003:やり直しエラー！" through `ui`. Records
    // that come back to the list come back in state 0, whatever state they
    // were given while they were out of it.
    void Undo(UserServices& ui);
    // What the last toggle moved, by the state it left: the run it took out
    // of the list and the run it brought back to the list's end, each a
    // chain to its end (null for none).
    struct UndoRuns {
        EntityRecord* out = nullptr;
        EntityRecord* in = nullptr;
    };
    UndoRuns RunsMovedByUndo() const;
    // Makes the last operation final: frees the records that are out of the
    // list, with their snap points; the records in the list stay. Undo then
    // takes back nothing until records are added or taken out of the list.
    void CommitOperation(SnapPointList& snapPoints);
    // Moves every record in state -1 into a new undo chain, in list order,
    // resetting their state to 0 (state 1; state 0 when none is marked).
    void CollectMarked();
    // The same when the caller knows which records it marked: those of
    // `marked` that are in the list and in state -1, in the order given (the
    // list's), without a walk of the list.
    void CollectMarked(std::span<EntityRecord* const> marked);
    // Moves an owner and the records directly after it whose parent is the
    // owner into a new undo chain; nothing unless the owner is in the list with
    // a record before and after it.
    void MoveToUndo(EntityRecord* owner);
    // Takes one record out of the list and makes it the whole undo chain.
    void MoveSingleToUndo(EntityRecord* record);
    // After adding several records at once: marks `firstAdded` as the start of
    // what Undo takes back (state 0). When a start is already set, beeps and
    // reports "011:入換えエラー！" and changes nothing.
    void MarkOperationStart(EntityRecord* firstAdded, UserServices& ui);
    // After a replacement (old records detached, new ones added from
    // `firstNew` on): state 3. Nothing when nothing was detached or added.
    void MarkReplacement(EntityRecord* firstNew);
    // Frees every record in state -1 with its snap points; not undoable.
    void PurgeMarked(SnapPointList& snapPoints);
    // After a change kept out of undo (CommitOperation first): Undo takes
    // back nothing until records are added or taken out of the list again.
    // Without it, Undo in state 0 would cut the last record's owner and all
    // that follows it, wherever that owner lies.
    void MarkNothingToUndo() { nothingToUndo_ = true; }
    // Takes every record in state -1 out of the list and hands it over.
    [[nodiscard]] DetachedRecords UnlinkMarked();

private:
    // A new revision: the log starts empty.
    void Touch();
    void Log(const EntityRecord* record, bool rewritten);
    // Takes a record that leaves the list out of the look-up by serial, and logs it.
    void Departs(const EntityRecord* record);
    // Whether the record, a live one, is in the list.
    bool Contains(const EntityRecord* record) const;
    bool InTail(const EntityRecord* record) const;
    void AppendWithChildren(std::unique_ptr<EntityRecord> record);
    void Link(EntityRecord* record);
    void Unlink(EntityRecord* record);
    EntityRecord* CutFrom(EntityRecord* start);
    void Reattach(EntityRecord* head);
    void StartChain(EntityRecord* head, EntityRecord* tail);
    EntityRecord* UnitToTakeBack() const;
    // The run of records the pending step holds out of the list, if any.
    EntityRecord* DetachedRun() const;
    // Ends the pending step without freeing: its detached run is parked.
    void DropPendingUndo();
    void ResetUndo();
    std::vector<EntityRecord*> UnlinkMarkedRecords();
    void Unlink(std::vector<EntityRecord*>& removed, EntityRecord* record);
    // The records unlinked, as the chain of a new undo step.
    void ChainCollected(const std::vector<EntityRecord*>& moved);
    void ClearParentLinksTo(const std::vector<EntityRecord*>& removed);
    void Notify(bool attached, std::span<EntityRecord* const> records) const;
    void NotifyRun(bool attached, EntityRecord* head) const;
    static void FreeChain(EntityRecord* head, SnapPointList* snapPoints);

    EntityRecord* first_ = nullptr;
    EntityRecord* last_ = nullptr;
    // Every record linked in the list, and no other.
    RecordsBySerial bySerial_;
    EntityRecord* undoChain_ = nullptr;
    EntityRecord* undoChainTail_ = nullptr;
    EntityRecord* operationStart_ = nullptr;
    int undoState_ = UNDO_ADDED;
    int categoryCounter_[3] = {1, 1, 1};
    // Records that were out of the list when an operation dropped the undo step
    // that held them; freed by the next CommitOperation or Clear.
    EntityRecord* parked_ = nullptr;
    EntityListObserver* observer_ = nullptr;
    std::uint64_t revision_ = 0;
    std::vector<ListChange> changes_;
    std::uint64_t changeBase_ = 0;  // the changes of this revision let go of before changes_[0]
    bool nothingToUndo_ = false;
    std::size_t refusedChildren_ = 0;
};

// The scratch list of the parts picker's preview.
extern EntityList g_partsEntityList;
