// The commit that replaces the selection, on a document: what stays, the
// refusals, and the one undo step.
#include "tools/editing/selection_replacement.h"

#include "document/document_fixture.h"
#include "support/drawing_builder.h"

#include <algorithm>
#include <functional>

namespace {

class SelectionReplacement : public DocumentFixture {
protected:
    EntityRecord* Dimension(std::int16_t subkind, std::vector<float> values)
    {
        EntityRecord* before = Doc().m_entities.last();
        DrawingBuilder(Doc().m_entities).Add(EK_DIMENSION, subkind, std::move(values));
        return before->next;
    }
    void SelectFamily(EntityRecord* owner)
    {
        owner->state = ES_SELECTED;
        for (EntityRecord* e : ChildrenOf(owner)) e->state = ES_SELECTED;
    }
};

TEST_F(SelectionReplacement, ADimensionTooShortForItsLayoutStaysWithItsMembers)
{
    // An angle dimension needs 16 values; this one holds 13.
    std::vector<float> values(13, 100.0f);
    EntityRecord* shortDimension = Dimension(6, values);
    const std::vector<EntityRecord*> members = ChildrenOf(shortDimension);
    EntityRecord* line = DrawingBuilder(Doc().m_entities).Line(0, 0, 100, 0);
    SelectFamily(shortDimension);
    line->state = ES_SELECTED;

    const ReplacementResult result = MoveSelection(Doc(), 10, 0, false);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(shortDimension->state, ES_NORMAL);
    EXPECT_EQ(shortDimension->values, values);
    EXPECT_EQ(ChildrenOf(shortDimension), members);
    for (EntityRecord* e : members) EXPECT_EQ(e->state, ES_NORMAL);
    // The line moved.
    EXPECT_EQ(Doc().m_entities.last()->values, (std::vector<float>{10, 0, 110, 0}));
}

TEST_F(SelectionReplacement, AHorizontalDimensionsAngleComesIntoTheCircle)
{
    std::vector<float> values(15, 0.0f);
    values[2] = -90;
    EntityRecord* dimension = Dimension(1, values);
    SelectFamily(dimension);
    const ReplacementResult result = MoveSelection(Doc(), 10, 0, false);
    ASSERT_NE(result.firstAdded, nullptr);
    EXPECT_EQ(result.firstAdded->kind, EK_DIMENSION);
    EXPECT_EQ(result.firstAdded->values[2], 270);
    EXPECT_EQ(result.firstAdded->category, dimension->category);
}

// In CAD-drawing mode a wall on the edge two rooms share, selected with its
// outline lines, moved or reshaped: the outline is the one switching the mode
// off and on builds, and none of the old lines is left as a line of its own.
TEST_F(SelectionReplacement, InCadDrawingModeTheOutlineFollowsAWallOnARoomEdge)
{
    GripDrag shorten;
    shorten.grabbed = {1820, 1820};
    shorten.drop = {1820, 910};
    const struct Case {
        const char* name;
        std::function<ReplacementResult(CQuendol2Doc&)> edit;
        std::vector<float> wall;
    } cases[] = {
        {"move", [](CQuendol2Doc& d) { return MoveSelection(d, 455, 0, true); }, {2275, 0, 2275, 1820}},
        {"grip", [&](CQuendol2Doc& d) { return ReshapeSelection(d, shorten, true); }, {1820, 0, 1820, 910}},
    };
    for (const Case& c : cases) {
        SetUp();
        AddRectRoom(0, 0, 1820, 1820);
        AddRectRoom(1820, 0, 1820, 1820);
        SelectFamily(AddWall({1820, 0, 1820, 1820}));
        Doc().ToggleCadDrawing();
        const auto lines = [&] {
            std::vector<std::pair<const EntityRecord*, std::vector<float>>> all;
            for (const EntityRecord* e : Elements()) {
                if (e->kind == EK_LINE) all.emplace_back(e->parent, e->values);
            }
            std::ranges::sort(all);
            return all;
        };
        const ReplacementResult result = c.edit(Doc());
        ASSERT_NE(result.firstAdded, nullptr) << c.name;
        EXPECT_EQ(result.firstAdded->values, c.wall) << c.name;
        const auto edited = lines();
        EXPECT_TRUE(std::ranges::none_of(edited, [](const auto& line) { return line.first == nullptr; }))
            << c.name;
        Doc().ToggleCadDrawing();
        Doc().ToggleCadDrawing();
        EXPECT_EQ(lines(), edited) << c.name;
        g_cadDrawingMode = 0;
        TearDown();
    }
}

// A 2階 wall over a 1階 one, shortened by its grip in CAD-drawing mode: the
// outline of 1階 stays as it was, and every line stays on the floor of what
// it outlines.
TEST_F(SelectionReplacement, InCadDrawingModeAGripEditOnOneFloorLeavesTheOtherFloorsOutline)
{
    for (const std::int16_t floor : {0, 1}) {
        AddRectRoom(0, 0, 1820, 1820, floor);
        AddRectRoom(1820, 0, 1820, 1820, floor);
    }
    AddWall({1820, 0, 1820, 1820}, 150.0f, 0);
    SelectFamily(AddWall({1820, 0, 1820, 1820}, 150.0f, 1));
    Doc().ToggleCadDrawing();
    const auto lines = [&](std::int16_t floor) {
        std::vector<std::pair<const EntityRecord*, std::vector<float>>> all;
        for (const EntityRecord* e : Elements()) {
            if (e->kind == EK_LINE && e->floor == floor) all.emplace_back(e->parent, e->values);
        }
        std::ranges::sort(all);
        return all;
    };
    const auto lower = lines(0);
    ASSERT_FALSE(lower.empty());

    GripDrag shorten;
    shorten.grabbed = {1820, 1820};
    shorten.drop = {1820, 910};
    const ReplacementResult result = ReshapeSelection(Doc(), shorten, true);
    ASSERT_NE(result.firstAdded, nullptr);
    EXPECT_EQ(result.firstAdded->values, (std::vector<float>{1820, 0, 1820, 910}));
    EXPECT_EQ(lines(0), lower);
    const auto upper = lines(1);
    EXPECT_TRUE(
        std::ranges::any_of(upper, [&](const auto& line) { return line.first == result.firstAdded; }));
    for (const auto& [owner, values] : upper) {
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->floor, 1);
    }
    g_cadDrawingMode = 0;
}

TEST_F(SelectionReplacement, ACopyBeyondTheDrawingAreaRefusesTheWholeMoveOnce)
{
    EntityRecord* near = DrawingBuilder(Doc().m_entities).Line(0, 0, 100, 0);
    EntityRecord* far = DrawingBuilder(Doc().m_entities).Line(0, 0, 99999990.0f, 0);
    near->state = far->state = ES_SELECTED;
    const std::vector<EntityRecord*> before = Elements();
    const ReplacementResult result = MoveSelection(Doc(), 20, 0, false);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"図面で扱える範囲を超える座標を含むため、追加できません。"});
    EXPECT_EQ(Elements(), before);
    EXPECT_EQ(near->state, ES_NORMAL);
    EXPECT_EQ(far->state, ES_NORMAL);
}

TEST_F(SelectionReplacement, TheReplacementIsOneUndoStepAndTheSnapPointsFollowIt)
{
    EntityRecord* circle = DrawingBuilder(Doc().m_entities).Circle(500, 0, 100);
    Doc().m_snapPoints.RegisterEntity(*circle);
    circle->state = ES_SELECTED;
    const ReplacementResult result = MoveSelection(Doc(), 50, 0, false);
    ASSERT_NE(result.firstAdded, nullptr);
    SnapPointList& snaps = Doc().m_snapPoints;
    EXPECT_FALSE(snaps.FindNearest(400, 0, 1).point);
    EXPECT_TRUE(snaps.FindNearest(450, 0, 1).point);
    // The copy was made with the old circle out of the drawing: it has no
    // crossings with the place the circle left.
    EXPECT_FALSE(snaps.FindNearest(525, 96.8246, 1).point);
    for (const SnapPoint* p : snaps.PointsOf(result.firstAdded)) EXPECT_NE(p->kind, SK_INTERSECTION);
    EXPECT_EQ(Doc().m_entities.undoState(), UNDO_REPLACED);
    Doc().m_entities.Undo(services_);
    EXPECT_TRUE(snaps.FindNearest(400, 0, 1).point);
    EXPECT_FALSE(snaps.FindNearest(450, 0, 1).point);
}

// The new records go to the end of the list in the order of the entities
// they are made of: each one's re-creation, then its edit's additions in
// their order, also when the entity stays or goes without a re-creation.
TEST_F(SelectionReplacement, TheNewRecordsFollowTheEntitiesTheyAreMadeOf)
{
    DrawingBuilder add(Doc().m_entities);
    EntityRecord* recreated = add.Line(0, 0, 10, 0);
    add.Line(0, 1, 10, 1);  // not selected: it stays where it is
    EntityRecord* kept = add.Line(0, 2, 10, 2);
    EntityRecord* dropped = add.Line(0, 3, 10, 3);
    EntityRecord* last = add.Line(0, 4, 10, 4);
    for (EntityRecord* e : {recreated, kept, dropped, last}) e->state = ES_SELECTED;
    std::vector<EntityRecord*> before = Elements();
    std::ranges::sort(before);
    // A line at y = `y` in place of the old one.
    const auto line = [](const EntityRecord& old, float y) {
        Recreation r = RecreationOf(old, RecreationRoute::List);
        r.codes = {10, 20, 11, 22};
        r.values = {0, y, 10, y};
        return r;
    };
    const SelectionRule rule = [&](const EntityRecord& e) {
        SelectionEdit edit;
        if (&e == recreated) edit = {EditFate::Recreate, line(e, 10), {line(e, 11), line(e, 12)}};
        if (&e == kept) edit.additions = {line(e, 20)};
        if (&e == dropped) edit.fate = EditFate::Drop;
        if (&e == last) edit = {EditFate::Recreate, line(e, 40), {}};
        return edit;
    };

    const ReplacementResult result = ReplaceSelection(Doc(), rule);
    std::vector<float> ys;
    for (const EntityRecord* e : Elements()) {
        if (e->kind == EK_LINE) ys.push_back(e->values[1]);
    }
    EXPECT_EQ(ys, (std::vector<float>{1, 2, 10, 11, 12, 20, 40}));
    ASSERT_NE(result.firstAdded, nullptr);
    EXPECT_EQ(result.firstAdded->values[1], 10);
    EXPECT_EQ(kept->state, ES_NORMAL);
    // One Undo takes them all back and brings the old lines back.
    Doc().m_entities.Undo(services_);
    std::vector<EntityRecord*> after = Elements();
    std::ranges::sort(after);
    EXPECT_EQ(after, before);
}

// An addition is refused as a re-creation is: beyond the drawing area the
// step changes nothing.
TEST_F(SelectionReplacement, AnAdditionBeyondTheDrawingAreaRefusesTheStep)
{
    EntityRecord* kept = DrawingBuilder(Doc().m_entities).Line(0, 0, 100, 0);
    kept->state = ES_SELECTED;
    const std::vector<EntityRecord*> before = Elements();
    const ReplacementResult result = ReplaceSelection(Doc(), [](const EntityRecord& e) {
        Recreation far = RecreationOf(e, RecreationRoute::List);
        far.codes = {10, 20, 11, 22};
        far.values = {0, 0, 200000000.0f, 0};
        return SelectionEdit{EditFate::Keep, {}, {far}};
    });
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(services_.MessageTexts().size(), 1u);
    EXPECT_EQ(Elements(), before);
    EXPECT_EQ(kept->state, ES_NORMAL);
}

}  // namespace
