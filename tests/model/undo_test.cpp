#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "platform/scripted_user_services.h"

#include "entity_list_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Tags_ = std::vector<float>;

// A drawing that starts with the module record (tag 0), as every document does;
// each record added through the fixture owns one snap point.
class UndoTest : public ::testing::Test {
protected:
    UndoTest()
    {
        list.SetObserver(&observer);
        const EntityInput module{EK_MODULE, 0, 0, 0, 0, 0, 3};
        const std::array<std::int16_t, 3> codes = {10, 20, 30};
        const std::array<float, 3> values = {0, 0, 910};
        list.AddEntity(module, codes, 0, values);
        Register(list.first());
    }
    ~UndoTest() override { list.CommitOperation(snaps); }

    // Gives `from` and the records after it their snap point.
    void Register(EntityRecord* from)
    {
        for (EntityRecord* r = from; r; r = r->next) RegisterPoint(snaps, r);
    }
    EntityRecord* Line(float tag)
    {
        EntityRecord* r = AddLine(list, tag);
        Register(r);
        return r;
    }
    EntityRecord* Family(float tag, int children, std::int16_t kind = EK_EQUIPMENT)
    {
        EntityRecord* r = AddFamily(list, tag, children, kind);
        Register(r);
        return r;
    }
    Tags_ PointTags()
    {
        Tags_ tags;
        for (const EntityRecord* owner : PointOwners(snaps)) tags.push_back(owner->values.at(0));
        std::sort(tags.begin(), tags.end());
        return tags;
    }
    std::vector<bool> Events() const
    {
        std::vector<bool> kinds;
        for (const auto& e : observer.events) kinds.push_back(e.attached);
        return kinds;
    }
    Tags_ EventTags(std::size_t i) const
    {
        Tags_ tags;
        for (const EntityRecord* r : observer.events.at(i).records) tags.push_back(r->values.at(0));
        return tags;
    }
    // Replaces the records tagged `oldTags` by new lines tagged `newTags`, as
    // the move tool does.
    void Replace(const Tags_& oldTags, const Tags_& newTags)
    {
        list.CommitOperation(snaps);
        for (EntityRecord* r = list.first(); r; r = r->next) {
            if (std::find(oldTags.begin(), oldTags.end(), r->values[0]) != oldTags.end()) r->state = -1;
        }
        list.CollectMarked();
        EntityRecord* firstNew = nullptr;
        for (float tag : newTags) {
            EntityRecord* r = Line(tag);
            if (!firstNew) firstNew = r;
        }
        list.MarkReplacement(firstNew);
    }

    EntityList list;
    SnapPointList snaps;
    ScriptedUserServices ui;
    RecordingObserver observer;
};

TEST_F(UndoTest, LineTogglesUntilTheNextEditMakesItFinal)
{
    Line(1);
    list.Undo(ui);
    EXPECT_EQ(Tags(list), Tags_{0});
    EXPECT_EQ(list.undoState(), UNDO_DETACHED);
    EXPECT_EQ(TagsFrom(list.undoChain()), Tags_{1});
    list.Undo(ui);
    EXPECT_EQ(Tags(list), (Tags_{0, 1}));
    EXPECT_EQ(list.undoState(), UNDO_REATTACHED);
    list.Undo(ui);
    EXPECT_EQ(Tags(list), Tags_{0});
    EXPECT_EQ(PointTags(), (Tags_{0, 1}));  // undo leaves the points to the observer
    EXPECT_EQ(Events(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(EventTags(1), Tags_{1});

    list.CommitOperation(snaps);
    EXPECT_EQ(Tags(list), Tags_{0});
    EXPECT_EQ(PointTags(), Tags_{0});
    EXPECT_EQ(list.undoState(), UNDO_ADDED);
    EXPECT_EQ(list.undoChain(), nullptr);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(UndoTest, AChangeKeptOutOfUndoLeavesNothingToTakeBackUntilTheNextEdit)
{
    EntityRecord* owner = Line(1);
    Line(2);
    // A line added for an earlier owner, outside any step.
    list.CommitOperation(snaps);
    EntityRecord* generated = Line(3);
    generated->parent = owner;
    list.MarkNothingToUndo();
    list.Undo(ui);
    list.CommitOperation(snaps);
    list.Undo(ui);
    EXPECT_EQ(Tags(list), (Tags_{0, 1, 2, 3}));
    EXPECT_TRUE(Events().empty());

    Line(4);
    list.Undo(ui);
    EXPECT_EQ(Tags(list), (Tags_{0, 1, 2, 3}));
    EXPECT_EQ(TagsFrom(list.undoChain()), Tags_{4});
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(UndoTest, FamilyLeavesAndReturnsAsOneUnit)
{
    Line(1);
    Family(2, 2, EK_ROOM_RECT);
    list.Undo(ui);
    EXPECT_EQ(Tags(list), (Tags_{0, 1}));
    EXPECT_EQ(EventTags(0), (Tags_{2, 2.1f, 2.2f}));
    list.Undo(ui);
    EXPECT_EQ(Tags(list), (Tags_{0, 1, 2, 2.1f, 2.2f}));
    EXPECT_EQ(list.last()->parent, list.last()->prev->parent);
}

TEST_F(UndoTest, NestedFamilyGoesBackFromItsOutermostOwner)
{
    // A part whose last member (a dimension, say) has children of its own.
    Line(1);
    EntityRecord* header = Family(2, 1, EK_PART_GROUP);
    EntityRecord* member = Family(3, 0, EK_DIMENSION);
    member->parent = header;
    const EntityInput child{EK_LINE, 0, 0, 0, 0, 0, 4};
    const std::array<float, 4> values = {3.5f, 0, 0, 0};
    list.AddChildEntity(CATEGORY_PART, child, kLineCodes, 0, values, {}, {}, member);
    list.Undo(ui);
    EXPECT_EQ(Tags(list), (Tags_{0, 1}));
    EXPECT_EQ(TagsFrom(list.undoChain()), (Tags_{2, 2.1f, 3, 3.5f}));
}

TEST_F(UndoTest, SeveralAdditionsGoBackFromTheFirstAdded)
{
    Line(1);
    list.CommitOperation(snaps);
    EntityRecord* header = Family(10, 9, EK_PART_GROUP);
    list.MarkOperationStart(header, ui);
    EXPECT_EQ(list.operationStart(), header);

    // A second start is refused with a beep and the message.
    list.MarkOperationStart(list.last(), ui);
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"011:入換えエラー！"});
    EXPECT_EQ(ui.BeepCount(), 1u);
    EXPECT_EQ(list.operationStart(), header);

    // Members without a parent link still go with the header.
    for (EntityRecord* r = header->next; r; r = r->next) r->parent = nullptr;
    list.Undo(ui);
    EXPECT_EQ(Tags(list), (Tags_{0, 1}));
    EXPECT_EQ(TagsFrom(list.undoChain()).size(), 10u);
    EXPECT_EQ(list.operationStart(), nullptr);
    list.Undo(ui);
    EXPECT_EQ(Tags(list).size(), 12u);
    list.CommitOperation(snaps);
    EXPECT_EQ(PointTags().size(), 12u);
}

TEST_F(UndoTest, AStepClosedWithNothingAddedIsNotTakenBackInPart)
{
    Line(1);
    list.CommitOperation(snaps);
    Line(2);
    EntityRecord* first = list.last();
    Line(3);
    list.MarkOperationStart(first, ui);
    // The next step closes this one and adds nothing: Undo takes back
    // neither the whole closed step nor its last line.
    list.CommitOperation(snaps);
    list.Undo(ui);
    EXPECT_EQ(Tags(list), (Tags_{0, 1, 2, 3}));
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(UndoTest, ReplacementSwapsOldAndNewRecords)
{
    Line(1), Line(2), Line(3), Line(9);
    Replace({1, 2, 3}, {11, 12, 13});
    EXPECT_EQ(list.undoState(), UNDO_REPLACED);
    EXPECT_EQ(Tags(list), (Tags_{0, 9, 11, 12, 13}));
    EXPECT_EQ(TagsFrom(list.undoChain()), (Tags_{1, 2, 3}));

    observer.events.clear();
    list.Undo(ui);
    EXPECT_EQ(list.undoState(), UNDO_REPLACE_UNDONE);
    EXPECT_EQ(Tags(list), (Tags_{0, 9, 1, 2, 3}));
    EXPECT_EQ(Events(), (std::vector<bool>{false, true}));
    EXPECT_EQ(EventTags(0), (Tags_{11, 12, 13}));
    EXPECT_EQ(EventTags(1), (Tags_{1, 2, 3}));
    list.Undo(ui);
    EXPECT_EQ(list.undoState(), UNDO_REPLACED);
    EXPECT_EQ(Tags(list), (Tags_{0, 9, 11, 12, 13}));
    EXPECT_EQ(EventTags(2), (Tags_{1, 2, 3}));
    EXPECT_EQ(EventTags(3), (Tags_{11, 12, 13}));
    for (const EntityRecord* r : observer.events[0].records) EXPECT_EQ(r->state, 0);
}

struct CommitCase {
    const char* name;
    int undos;  // after lines 1 and 2 were replaced by 11 and 12
    Tags_ list;
    Tags_ points;
};

class CommitAfterReplacement : public UndoTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitAfterReplacement, FreesExactlyWhatIsOutOfTheList)
{
    const CommitCase& c = GetParam();
    Line(1), Line(2), Line(9);
    Replace({1, 2}, {11, 12});
    for (int i = 0; i < c.undos; ++i) list.Undo(ui);
    list.CommitOperation(snaps);
    EXPECT_EQ(Tags(list), c.list);
    EXPECT_EQ(PointTags(), c.points);
    EXPECT_EQ(list.undoState(), UNDO_ADDED);
    EXPECT_EQ(list.undoChain(), nullptr);
    EXPECT_EQ(list.operationStart(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(States, CommitAfterReplacement,
                         ::testing::Values(CommitCase{"replaced", 0, {0, 9, 11, 12}, {0, 9, 11, 12}},
                                           CommitCase{"undone", 1, {0, 9, 1, 2}, {0, 1, 2, 9}},
                                           CommitCase{"redone", 2, {0, 9, 11, 12}, {0, 9, 11, 12}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoTest, CommitAfterRemovalAndAfterUndoneRemoval)
{
    Line(1), Line(2);
    list.CommitOperation(snaps);
    list.first()->next->state = -1;  // line 1
    list.CollectMarked();
    EXPECT_EQ(list.undoState(), UNDO_DETACHED);
    EXPECT_EQ(list.undoChain()->state, 0);
    list.Undo(ui);  // state 2: back at the end
    EXPECT_EQ(Tags(list), (Tags_{0, 2, 1}));
    list.CommitOperation(snaps);  // frees nothing
    EXPECT_EQ(Tags(list), (Tags_{0, 2, 1}));
    EXPECT_EQ(PointTags(), (Tags_{0, 1, 2}));

    list.last()->state = -1;
    list.CollectMarked();
    list.CommitOperation(snaps);  // state 1: the removed line is freed
    EXPECT_EQ(Tags(list), (Tags_{0, 2}));
    EXPECT_EQ(PointTags(), (Tags_{0, 2}));
}

TEST_F(UndoTest, CollectMarkedWithNothingMarkedLeavesNoChain)
{
    Line(1);
    list.CollectMarked();
    EXPECT_EQ(list.undoState(), UNDO_ADDED);
    EXPECT_EQ(list.undoChain(), nullptr);
    EXPECT_TRUE(observer.events.empty());
}

TEST_F(UndoTest, MoveToUndoTakesOnlyTheOwnersFamily)
{
    Line(1);
    EntityRecord* owner = Family(2, 2);
    Line(3);
    list.CommitOperation(snaps);
    list.MoveToUndo(owner->next->parent);
    EXPECT_EQ(Tags(list), (Tags_{0, 1, 3}));
    EXPECT_EQ(TagsFrom(list.undoChain()), (Tags_{2, 2.1f, 2.2f}));
    EXPECT_EQ(list.undoChain()->prev, nullptr);
    EXPECT_EQ(list.undoChainTail()->values[0], 2.2f);
    list.CommitOperation(snaps);
    EXPECT_EQ(Tags(list), (Tags_{0, 1, 3}));
    EXPECT_EQ(PointTags(), (Tags_{0, 1, 3}));
}

TEST_F(UndoTest, MoveToUndoIgnoresFirstLastAndForeignRecords)
{
    EntityRecord* line = Line(1);
    list.MoveToUndo(list.first());
    list.MoveToUndo(line);  // no successor
    EntityList other;
    EntityRecord* foreign = AddFamily(other, 5, 1);
    list.MoveToUndo(foreign);
    list.MoveToUndo(nullptr);
    EXPECT_EQ(Tags(list), (Tags_{0, 1}));
    EXPECT_EQ(list.undoState(), UNDO_ADDED);
    EXPECT_EQ(list.undoChain(), nullptr);
}

TEST_F(UndoTest, SingleRecordTakenOutComesBackAtTheEnd)
{
    EntityRecord* one = Line(1);
    Line(2);
    list.CommitOperation(snaps);
    list.MoveSingleToUndo(one);
    EXPECT_EQ(Tags(list), (Tags_{0, 2}));
    list.Undo(ui);
    EXPECT_EQ(Tags(list), (Tags_{0, 2, 1}));
}

TEST_F(UndoTest, ReplacementOfTheFirstRecordReportsAndLosesNothing)
{
    // A list without a module record (the parts preview): the new record has
    // no predecessor.
    EntityList parts;
    AddLine(parts, 1);
    parts.first()->state = -1;
    parts.CollectMarked();
    AddLine(parts, 2);
    parts.MarkReplacement(parts.last());
    parts.Undo(ui);
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"003:やり直しエラー！"});
    EXPECT_EQ(parts.undoState(), UNDO_ADDED);
    EXPECT_EQ(Tags(parts), Tags_{2});
    parts.Undo(ui);  // as after an addition
    EXPECT_EQ(Tags(parts), Tags_{});
    EXPECT_EQ(TagsFrom(parts.undoChain()), Tags_{2});
    parts.CommitOperation(snaps);  // frees both; the sanitizers see each freed once
    EXPECT_EQ(parts.undoChain(), nullptr);
}

TEST_F(UndoTest, PurgeFreesMarkedRecordsAndKeepsThePendingStep)
{
    Line(1), Line(2), Line(3);
    list.CommitOperation(snaps);
    list.last()->state = -1;
    list.CollectMarked();  // line 3 waits in the chain
    list.first()->next->state = -1;
    list.PurgeMarked(snaps);
    EXPECT_EQ(Tags(list), (Tags_{0, 2}));
    EXPECT_EQ(PointTags(), (Tags_{0, 2, 3}));
    list.Undo(ui);
    EXPECT_EQ(Tags(list), (Tags_{0, 2, 3}));
}

TEST_F(UndoTest, PurgingWhatThePendingStepNamesDropsTheStep)
{
    Line(1);
    Replace({1}, {11, 12});
    list.first()->next->state = -1;  // the first new record
    list.PurgeMarked(snaps);
    EXPECT_EQ(list.undoState(), UNDO_ADDED);
    EXPECT_EQ(list.operationStart(), nullptr);
    EXPECT_EQ(Tags(list), (Tags_{0, 12}));
    list.CommitOperation(snaps);  // the old line 1 is freed now
    EXPECT_EQ(PointTags(), (Tags_{0, 12}));
}

TEST_F(UndoTest, UnlinkedRecordsAreHandedOverAndForgotten)
{
    EntityRecord* table = Family(5, 2, EK_AREA_TABLE);
    Line(6);
    // Only the table is marked: its children stay, without an owner.
    table->state = -1;
    DetachedRecords taken = list.UnlinkMarked();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].get(), table);
    EXPECT_EQ(Tags(list), (Tags_{0, 5.1f, 5.2f, 6}));
    EXPECT_EQ(list.first()->next->parent, nullptr);
    EXPECT_EQ(EventTags(0), Tags_{5});
    snaps.RemoveOwnedBy(table);
}

TEST_F(UndoTest, EditsThatSkipTheCommitLeakNothing)
{
    // Each sequence leaves records out of the list without a commit between
    // steps; the sanitizers check that every record is freed exactly once.
    Line(1), Line(2), Line(3);
    list.first()->next->state = -1;
    list.CollectMarked();
    list.last()->state = -1;
    list.CollectMarked();  // the first chain is dropped, not lost
    EXPECT_EQ(TagsFrom(list.undoChain()), Tags_{3});
    Line(4);
    list.MarkReplacement(list.last());
    list.Undo(ui);
    list.MoveToUndo(list.first()->next);
    list.FreeAll();
    snaps.RemoveAll();  // as the document does with the drawing's points
    EXPECT_EQ(list.undoState(), UNDO_ADDED);
    list.Undo(ui);  // an empty list: nothing
    list.CommitOperation(snaps);
    EXPECT_EQ(PointTags(), Tags_{});
}

TEST(UndoClear, ClearFreesEveryRecordOnceInEveryState)
{
    ScriptedUserServices ui;
    for (int undos = 0; undos < 4; ++undos) {
        EntityList list;
        AddLine(list, 0);
        AddLine(list, 1);
        list.last()->state = -1;
        list.CollectMarked();
        AddLine(list, 2);
        list.MarkReplacement(list.last());
        for (int i = 0; i < undos; ++i) list.Undo(ui);
        list.Clear();
        EXPECT_EQ(list.first(), nullptr);
        EXPECT_EQ(list.undoChain(), nullptr);
        EXPECT_EQ(list.operationStart(), nullptr);
    }
}

// The log an index follows the list by: appending logs nothing, every
// record that leaves the list is logged however it leaves, a rewrite in
// place is logged, and emptying the list starts a new revision.
TEST(EntityListChanges, RecordsThatLeaveAndRecordsRewrittenAreLoggedInOrder)
{
    EntityList list;
    EXPECT_EQ(list.revision(), 0u);
    EntityRecord* a = AddLine(list, 1);
    const std::uint64_t first = list.revision();
    EXPECT_NE(first, 0u);
    AddLine(list, 2);
    EntityRecord* family = AddFamily(list, 3, 2);
    EXPECT_EQ(list.revision(), first);
    EXPECT_EQ(list.changeCount(), 0u);

    EntityRecord* b = a->next;
    const std::vector<const EntityRecord*> members = {family, family->next, family->next->next};
    std::uint64_t seen = 0;
    using Changes = std::vector<std::pair<const EntityRecord*, bool>>;
    const auto logged = [&] {
        Changes changes;
        const std::optional<std::span<const ListChange>> since = list.ChangesSince(seen);
        for (const ListChange& c : since.value()) changes.emplace_back(c.record, c.rewritten);
        seen = list.changeCount();
        return changes;
    };
    const auto left = [](const std::vector<const EntityRecord*>& records) {
        Changes changes;
        for (const EntityRecord* r : records) changes.emplace_back(r, false);
        return changes;
    };
    ScriptedUserServices ui;
    SnapPointList snaps;
    list.Undo(ui);  // the family taken back
    EXPECT_EQ(logged(), left(members));
    list.Undo(ui);  // and appended again: nothing to log
    EXPECT_EQ(logged(), Changes{});
    list.CommitOperation(snaps);
    a->state = ES_MARKED_FOR_REMOVAL;
    list.CollectMarked();
    EXPECT_EQ(logged(), left({a}));
    list.MoveToUndo(family);
    EXPECT_EQ(logged(), left(members));
    list.NoteRewritten(*b);
    EXPECT_EQ(logged(), (Changes{{b, true}}));
    EXPECT_EQ(list.revision(), first);
    // A count the log no longer holds, or one ahead of it, gives nothing.
    EXPECT_FALSE(list.ChangesSince(list.changeCount() + 1));
    for (int i = 0; i < 70000; ++i) list.NoteRewritten(*b);
    EXPECT_FALSE(list.ChangesSince(0));
    EXPECT_TRUE(list.ChangesSince(list.changeCount() - 1000));

    list.FreeAll();
    EXPECT_NE(list.revision(), first);
    EXPECT_EQ(list.changeCount(), 0u);
    // Another list never shows a revision this one had.
    EntityList other;
    AddLine(other, 1);
    EXPECT_NE(other.revision(), first);
    EXPECT_NE(other.revision(), list.revision());
}

}  // namespace
