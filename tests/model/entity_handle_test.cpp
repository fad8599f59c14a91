// Handles kept across every way records enter and leave the list, each
// checked against a walk of the list: a handle finds its record exactly while
// the record is linked in the list (marked for removal or not), never once it
// is in the undo chain, handed out, freed or cleared. The sanitizer build
// checks that no freed record is read on the way.
#include "model/entity_handle.h"
#include "model/snap/snap_point_list.h"
#include "platform/scripted_user_services.h"

#include "entity_list_support.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

// The record of the list with this serial, by a walk.
EntityRecord* WalkFor(const EntityList& list, std::uint64_t serial)
{
    for (EntityRecord* r = list.first(); r; r = r->next) {
        if (r->serial == serial) return r;
    }
    return nullptr;
}

std::vector<EntityRecord*> RecordsOf(EntityRecord* head)
{
    std::vector<EntityRecord*> records;
    for (EntityRecord* r = head; r; r = r->next) records.push_back(r);
    return records;
}

TEST(EntityHandle, FindsItsRecordOnlyWhileTheRecordIsInTheList)
{
    EntityList list;
    SnapPointList snaps;
    ScriptedUserServices ui;
    AddLine(list, 0);
    EntityRecord* line = AddLine(list, 1);
    const EntityHandle handle(line);
    EXPECT_EQ(handle.Find(list), line);

    line->state = ES_MARKED_FOR_REMOVAL;
    EXPECT_EQ(handle.Find(list), line);  // still linked
    list.CollectMarked();
    EXPECT_EQ(handle.Find(list), nullptr);  // in the undo chain
    list.Undo(ui);
    EXPECT_EQ(handle.Find(list), line);  // back at the end
    list.Undo(ui);
    list.CommitOperation(snaps);  // freed
    EXPECT_EQ(handle.Find(list), nullptr);

    const EntityHandle kept(AddLine(list, 2));
    EntityList other;
    EXPECT_EQ(kept.Find(other), nullptr);
    list.Clear();
    EXPECT_EQ(kept.Find(list), nullptr);
    EXPECT_EQ(EntityHandle().Find(list), nullptr);
}

TEST(EntityHandle, AgreesWithAWalkOfTheListThroughRandomEdits)
{
    std::mt19937 random(21);
    const auto below = [&](std::size_t n) { return n == 0 ? 0 : std::size_t(random() % n); };
    EntityList list;
    SnapPointList snaps;
    ScriptedUserServices ui;
    std::vector<std::pair<EntityHandle, std::uint64_t>> handles;
    std::size_t found = 0, notFound = 0;
    float tag = 0;
    const auto anyOf = [&](EntityRecord* head) -> EntityRecord* {
        const std::vector<EntityRecord*> records = RecordsOf(head);
        return records.empty() ? nullptr : records[below(records.size())];
    };
    const auto addSome = [&] {
        EntityRecord* firstAdded = nullptr;
        for (std::size_t i = 0, n = 1 + below(3); i < n; ++i) {
            EntityRecord* added = below(2) ? AddLine(list, ++tag) : AddFamily(list, ++tag, int(below(4)));
            if (!firstAdded) firstAdded = added;
        }
        return firstAdded;
    };
    const auto markSome = [&] {
        for (EntityRecord* r = list.first(); r; r = r->next) {
            if (below(5) == 0) r->state = ES_MARKED_FOR_REMOVAL;
        }
    };

    for (int step = 0; step < 4000; ++step) {
        switch (below(16)) {
            case 0:
            case 1:
                addSome();
                break;
            case 2:
                list.CommitOperation(snaps);
                list.MarkOperationStart(addSome(), ui);
                break;
            case 3:
                markSome();  // found while still linked
                break;
            case 4:
                list.CollectMarked();
                break;
            case 5:
                list.PurgeMarked(snaps);
                break;
            case 6: {
                // As the area table moves records to the end: handed out, then
                // appended again or dropped.
                DetachedRecords taken = list.UnlinkMarked();
                if (below(2)) {
                    for (auto& record : taken) {
                        record->state = ES_NORMAL;
                        list.AppendRecord(std::move(record));
                    }
                }
                break;
            }
            case 7:
                list.MoveToUndo(anyOf(list.first()));
                break;
            case 8:
                list.MoveSingleToUndo(anyOf(list.first()));
                break;
            case 9:
                list.CommitOperation(snaps);
                markSome();
                list.CollectMarked();
                list.MarkReplacement(addSome());
                break;
            case 10:
            case 11:
                list.Undo(ui);
                break;
            case 12:
                list.CommitOperation(snaps);
                break;
            case 13:
                if (below(20) == 0) below(2) ? list.FreeAll() : list.Clear();
                break;
            default: {
                // A handle on a record in the list, out of it in the undo
                // chain, or on nothing.
                EntityRecord* held = below(4) ? anyOf(list.first()) : anyOf(list.undoChain());
                std::pair<EntityHandle, std::uint64_t> kept{EntityHandle(held), held ? held->serial : 0};
                if (handles.size() < 40) {
                    handles.push_back(kept);
                } else {
                    handles[below(handles.size())] = kept;
                }
                break;
            }
        }
        for (const auto& [handle, serial] : handles) {
            EntityRecord* walked = serial ? WalkFor(list, serial) : nullptr;
            ASSERT_EQ(handle.Find(list), walked) << "step " << step;
            ++(walked ? found : notFound);
        }
    }
    // Both answers were met often.
    EXPECT_GT(found, 10000u);
    EXPECT_GT(notFound, 10000u);
    list.CommitOperation(snaps);
}

}  // namespace
