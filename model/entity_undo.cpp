// The one-step undo of EntityList: the toggle, the closing of an operation and
// the operations that move records into and out of the undo chain.
#include "model/entity_list.h"
#include "model/entity_list_observer.h"
#include "model/snap/snap_point_list.h"
#include "platform/user_services.h"

#include <algorithm>
#include <unordered_set>

void EntityList::Undo(UserServices& ui)
{
    if (!first_ || nothingToUndo_) return;
    switch (undoState_) {
        case UNDO_ADDED: {
            EntityRecord* start = UnitToTakeBack();
            // A chain still held after an error report would be overwritten here.
            DropPendingUndo();
            undoChain_ = CutFrom(start);
            undoState_ = UNDO_DETACHED;
            NotifyRun(false, undoChain_);
            break;
        }
        case UNDO_DETACHED:
            if (!undoChain_) {
                ui.ShowMessage("001:やり直しエラー！");
                undoState_ = UNDO_ADDED;
                return;
            }
            Reattach(undoChain_);
            undoState_ = UNDO_REATTACHED;
            NotifyRun(true, undoChain_);
            break;
        case UNDO_REATTACHED:
            CutFrom(undoChain_);
            undoState_ = UNDO_DETACHED;
            NotifyRun(false, undoChain_);
            break;
        case UNDO_REPLACED:
            if (!operationStart_) {
                ui.ShowMessage("002:やり直しエラー！");
                undoState_ = UNDO_ADDED;
                return;
            }
            if (!operationStart_->prev) {
                ui.ShowMessage("003:やり直しエラー！");
                undoState_ = UNDO_ADDED;
                return;
            }
            CutFrom(operationStart_);
            Reattach(undoChain_);
            undoState_ = UNDO_REPLACE_UNDONE;
            NotifyRun(false, operationStart_);
            NotifyRun(true, undoChain_);
            break;
        case UNDO_REPLACE_UNDONE:
            // The new records go back after the record the old ones hang after.
            CutFrom(undoChain_);
            Reattach(operationStart_);
            undoState_ = UNDO_REPLACED;
            NotifyRun(false, undoChain_);
            NotifyRun(true, operationStart_);
            break;
        default:
            break;
    }
}

EntityList::UndoRuns EntityList::RunsMovedByUndo() const
{
    switch (undoState_) {
        case UNDO_DETACHED:
            return {undoChain_, nullptr};
        case UNDO_REATTACHED:
            return {nullptr, undoChain_};
        case UNDO_REPLACED:
            return {undoChain_, operationStart_};
        case UNDO_REPLACE_UNDONE:
            return {operationStart_, undoChain_};
        default:
            return {};
    }
}

EntityRecord* EntityList::UnitToTakeBack() const
{
    // The whole family of the last record, up to its outermost owner: a
    // dimension placed as a member of a part has children of its own, and
    // taking back only the dimension would leave the rest of the part.
    // Parent links are followed a bounded number of times, so that a cycle
    // made by a damaged drawing cannot hang the program.
    constexpr int kMaxFamilyDepth = 8;
    const EntityRecord* owner = last_;
    for (int depth = 0; depth < kMaxFamilyDepth && owner->parent; ++depth) owner = owner->parent;

    // The earlier of that owner and the first record the last operation added;
    // either counts only while it is still in the list. The walk back ends
    // once it has met both: in a large drawing they lie near its end.
    EntityRecord* start = last_;
    bool ownerMet = false;
    bool operationMet = operationStart_ == nullptr;
    for (EntityRecord* r = last_; r && !(ownerMet && operationMet); r = r->prev) {
        if (r == owner) ownerMet = true;
        if (r == operationStart_) operationMet = true;
        if (r == owner || r == operationStart_) start = r;
    }
    return start;
}

void EntityList::CommitOperation(SnapPointList& snapPoints)
{
    std::vector<EntityRecord*> freed;
    for (EntityRecord* head : {DetachedRun(), parked_}) {
        for (EntityRecord* r = head; r; r = r->next) freed.push_back(r);
    }
    ClearParentLinksTo(freed);
    FreeChain(DetachedRun(), &snapPoints);
    FreeChain(parked_, &snapPoints);
    parked_ = nullptr;
    ResetUndo();
    // The step just closed is final: until the next change there is nothing
    // to take back, and taking back the last record would take a part of it.
    nothingToUndo_ = true;
}

void EntityList::CollectMarked()
{
    DropPendingUndo();
    ChainCollected(UnlinkMarkedRecords());
}

void EntityList::CollectMarked(std::span<EntityRecord* const> marked)
{
    DropPendingUndo();
    std::vector<EntityRecord*> moved;
    for (EntityRecord* r : marked) {
        if (r && r->state == ES_MARKED_FOR_REMOVAL && Contains(r)) Unlink(moved, r);
    }
    ChainCollected(moved);
}

void EntityList::ChainCollected(const std::vector<EntityRecord*>& moved)
{
    if (moved.empty()) return;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EntityRecord* r = moved[i];
        r->state = ES_NORMAL;
        r->prev = i > 0 ? moved[i - 1] : nullptr;
        r->next = i + 1 < moved.size() ? moved[i + 1] : nullptr;
    }
    StartChain(moved.front(), moved.back());
    Notify(false, moved);
}

void EntityList::MoveToUndo(EntityRecord* owner)
{
    if (!owner || !owner->prev || !owner->next || !Contains(owner)) return;
    EntityRecord* tail = owner;
    while (tail->next && tail->next->parent == owner) tail = tail->next;
    DropPendingUndo();
    for (const EntityRecord* r = owner; r != tail->next; r = r->next) Departs(r);
    owner->prev->next = tail->next;
    if (tail->next) {
        tail->next->prev = owner->prev;
    } else {
        last_ = owner->prev;
    }
    owner->prev = nullptr;
    tail->next = nullptr;
    StartChain(owner, tail);
    NotifyRun(false, owner);
}

void EntityList::MoveSingleToUndo(EntityRecord* record)
{
    if (!record || !Contains(record)) return;
    DropPendingUndo();
    Unlink(record);
    record->prev = record->next = nullptr;
    StartChain(record, record);
    NotifyRun(false, record);
}

void EntityList::MarkOperationStart(EntityRecord* firstAdded, UserServices& ui)
{
    if (operationStart_) {
        ui.Beep();
        ui.ShowMessage("011:入換えエラー！");
        return;
    }
    if (!firstAdded || !InTail(firstAdded)) return;
    DropPendingUndo();
    operationStart_ = firstAdded;
}

void EntityList::MarkReplacement(EntityRecord* firstNew)
{
    if (undoState_ != UNDO_DETACHED || !undoChain_ || !firstNew || !InTail(firstNew)) return;
    operationStart_ = firstNew;
    undoState_ = UNDO_REPLACED;
}

void EntityList::PurgeMarked(SnapPointList& snapPoints)
{
    const std::vector<EntityRecord*> removed = UnlinkMarkedRecords();
    ClearParentLinksTo(removed);
    for (EntityRecord* r : removed) {
        snapPoints.RemoveOwnedBy(r);
        delete r;
    }
}

DetachedRecords EntityList::UnlinkMarked()
{
    const std::vector<EntityRecord*> removed = UnlinkMarkedRecords();
    // The records are out of the drawing: nothing left in it names them as owner.
    ClearParentLinksTo(removed);
    DetachedRecords handedOver;
    handedOver.reserve(removed.size());
    for (EntityRecord* r : removed) {
        r->prev = r->next = nullptr;
        handedOver.emplace_back(r);
    }
    if (observer_ && !removed.empty()) observer_->RecordsHandedOut(removed);
    return handedOver;
}

std::vector<EntityRecord*> EntityList::UnlinkMarkedRecords()
{
    std::vector<EntityRecord*> removed;
    for (EntityRecord* r = first_; r;) {
        EntityRecord* next = r->next;
        if (r->state == ES_MARKED_FOR_REMOVAL) Unlink(removed, r);
        r = next;
    }
    return removed;
}

void EntityList::Unlink(std::vector<EntityRecord*>& removed, EntityRecord* record)
{
    // The pending step cannot name a record that is gone from the list.
    if (record == operationStart_ || record == undoChain_) DropPendingUndo();
    Unlink(record);
    removed.push_back(record);
}

void EntityList::ClearParentLinksTo(const std::vector<EntityRecord*>& removed)
{
    // Only a record that can own members is looked for, walking the list.
    if (std::none_of(removed.begin(), removed.end(),
                     [](const EntityRecord* r) { return CanOwnMembers(r->kind); }))
        return;
    // A child left behind must not keep naming an owner that is freed or
    // handed away.
    const std::unordered_set<const EntityRecord*> gone(removed.begin(), removed.end());
    for (EntityRecord* head : {first_, DetachedRun()}) {
        for (EntityRecord* r = head; r; r = r->next) {
            if (!r->parent || !gone.contains(r->parent)) continue;
            r->parent = nullptr;
            // A member on its own is painted as a figure of its own.
            if (head == first_) NoteRewritten(*r);
        }
    }
}

void EntityList::StartChain(EntityRecord* head, EntityRecord* tail)
{
    nothingToUndo_ = false;
    undoChain_ = head;
    undoChainTail_ = tail;
    operationStart_ = nullptr;
    undoState_ = UNDO_DETACHED;
}

EntityRecord* EntityList::DetachedRun() const
{
    switch (undoState_) {
        case UNDO_ADDED:  // a chain is held here only after an error report
        case UNDO_DETACHED:
        case UNDO_REPLACED:
            return undoChain_;
        case UNDO_REPLACE_UNDONE:
            return operationStart_;
        default:
            return nullptr;
    }
}

void EntityList::DropPendingUndo()
{
    if (EntityRecord* run = DetachedRun()) {
        EntityRecord* tail = run;
        while (tail->next) tail = tail->next;
        tail->next = parked_;
        parked_ = run;
    }
    ResetUndo();
}

void EntityList::ResetUndo()
{
    undoChain_ = undoChainTail_ = operationStart_ = nullptr;
    undoState_ = UNDO_ADDED;
}

void EntityList::Notify(bool attached, std::span<EntityRecord* const> records) const
{
    if (!observer_ || records.empty()) return;
    if (attached) {
        observer_->RecordsAttached(records);
    } else {
        observer_->RecordsDetached(records);
    }
}

void EntityList::NotifyRun(bool attached, EntityRecord* head) const
{
    if (!observer_) return;
    std::vector<EntityRecord*> records;
    for (EntityRecord* r = head; r; r = r->next) records.push_back(r);
    Notify(attached, records);
}
