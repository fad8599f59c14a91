/*
 * Checks what an entity list keeps, refuses and numbers when records enter it as new elements, as
 * stored ones or as children of an owner, and what is left after everything is freed. Nearly every
 * test builds its own list, adds through one of the three entry calls and reads the result back
 * through the last record, the category counters or a walk of the links. An entry call answers 0
 * when it appended a record and 1 when it refused, and a refusal must leave both list and counters
 * as they were. The last test reads a list shared by the whole program instead.
 */
#include "model/entity_list.h"

#include "entity_list_support.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Four codes to match the default count of the input helpers below. A shorter array would be
// refused for kinds that keep their codes.
constexpr std::array<std::int16_t, 4> kCodes = {10, 20, 11, 22};
// Finite and small, so that a new element of the kinds used here passes the drawing-area check and
// a refusal can only come from what the test itself changes.
constexpr std::array<float, 4> kValues = {1, 2, 3, 4};

// Names no category or sequence, because for a new element the list derives both from the kind and
// its own counters.
EntityInput Input(std::int16_t kind, std::int16_t count = 4)
{
    return {kind, 0, 0, 0, 0, 0, count};
}

// Unlike a new element, a stored one brings its category and sequence along, and the list must
// take them over as given.
StoredEntityHeader Stored(std::int16_t kind, std::int16_t category, std::int16_t sequence,
                          std::int16_t count = 4)
{
    return {kind, 0, 0, 0, 0, 0, count, category, sequence};
}

// The two flags tell whether a record of the kind keeps its codes and its values; the category is
// the one the list should choose by itself.
struct KindCase {
    std::int16_t kind;
    std::int16_t category;
    bool codes;
    bool values;
};

TEST(EntityListAdd, EachKindGetsItsCategoryAndArrays)
{
    // The last four rows are numbers the list gives no arrays: they are still accepted, as plain
    // records of category 0.
    const KindCase cases[] = {
        {EK_POINT, 0, true, true},
        {EK_MODULE, 0, true, true},
        {EK_LINE, 0, true, true},
        {EK_HORIZONTAL_LINE, 0, true, true},
        {EK_VERTICAL_LINE, 0, true, true},
        {EK_SPLINE, 0, true, true},
        {EK_RESERVED_25, 0, true, true},
        {EK_FREE_CURVE, 0, false, true},
        {EK_WIDE_LINE, 0, true, true},
        {EK_CIRCLE, 0, true, true},
        {EK_ARC, 0, true, true},
        {EK_RESERVED_32, 0, true, true},
        {EK_RESERVED_33, 0, true, true},
        {EK_TEXT, 0, true, true},
        {EK_LEADER_TEXT, 0, true, true},
        {EK_PART_GROUP, 3, true, true},
        {EK_SOLID_FILL, 0, true, true},
        {EK_HATCH, 0, true, true},
        {EK_IMAGE, 0, true, true},
        {EK_POLYGON, 0, false, true},
        {EK_ROOM_RECT, 1, true, true},
        {EK_ROOM_POLYGON, 1, true, true},
        {EK_FITTING_SWING, 2, false, true},
        {EK_FITTING_STRIP, 2, false, true},
        {EK_FITTING_POLYLINE, 2, false, true},
        {EK_STAIRS_A, 2, false, true},
        {EK_STAIRS_B, 2, false, true},
        {EK_EQUIPMENT, 2, false, true},
        {EK_PILLAR, 2, false, true},
        {EK_WALL, 2, false, true},
        {EK_AREA_TABLE, 2, false, true},
        {23, 0, false, false},
        {0, 0, false, false},
        {-5, 0, false, false},
        {300, 0, false, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh list for each row keeps the counters at 1, so an owner of any category must get
        // sequence 1 whatever rows ran before it.
        EntityList list;
        ASSERT_EQ(list.AddEntity(Input(c.kind), kCodes, RGB(1, 2, 3), kValues), 0);
        const EntityRecord& r = *list.last();
        EXPECT_EQ(r.category, c.category);
        EXPECT_EQ(r.sequence, c.category == 0 ? 0 : 1);
        // The count is kept as given even where the arrays are dropped, so it must not be used as
        // the length of codes or values without looking at their sizes.
        EXPECT_EQ(r.valueCount, 4);
        EXPECT_EQ(r.codes.size(), c.codes ? 4u : 0u);
        EXPECT_EQ(r.values.size(), c.values ? 4u : 0u);
        EXPECT_EQ(r.colour, RGB(1, 2, 3));
        EXPECT_EQ(r.state, 0);
        EXPECT_EQ(r.parent, nullptr);
        EXPECT_EQ(r.memberValue, 0.0f);
    }
}

// A counter holds the next number to give, starting at 1: the first room takes 1 and leaves 2.
// Plain lines take 0 and move nothing.
TEST(EntityListAdd, CountersNumberOwnersOfEachCategory)
{
    EntityList list;
    list.AddEntity(Input(EK_ROOM_RECT), kCodes, 0, kValues);
    EXPECT_EQ(list.last()->sequence, 1);
    EXPECT_EQ(list.categoryCounter(1), 2);
    list.AddEntity(Input(EK_LINE), kCodes, 0, kValues);
    EXPECT_EQ(list.last()->category, 0);
    EXPECT_EQ(list.last()->sequence, 0);
    list.AddEntity(Input(EK_WALL), kCodes, 0, kValues);
    list.AddEntity(Input(EK_PILLAR), kCodes, 0, kValues);
    list.AddEntity(Input(EK_PART_GROUP), kCodes, 0, kValues);
    EXPECT_EQ(list.last()->sequence, 1);
    EXPECT_EQ(list.categoryCounter(1), 2);
    // Wall and pillar share category 2, so they took 1 and 2 and left 3, while the part group
    // counted separately in category 3.
    EXPECT_EQ(list.categoryCounter(2), 3);
    EXPECT_EQ(list.categoryCounter(3), 2);
    EXPECT_EQ(Tags(list).size(), 5u);
}

TEST(EntityListAdd, TextsAndFonts)
{
    EntityList list;
    const std::array<std::int16_t, 5> textCodes = {10, 20, 30, 40, 50};
    const std::array<float, 5> textValues = {0, 0, 300, 200, 0};
    list.AddEntity(Input(EK_TEXT, 5), textCodes, 0, textValues, "abc");
    EXPECT_EQ(list.last()->text, "abc");
    // Font names are held as CP932 bytes, so the UTF-8 literal has to be converted before it can
    // match the default face.
    EXPECT_EQ(list.last()->fontName, Utf8ToCp932("ＭＳゴシック"));

    list.AddEntity(Input(EK_LEADER_TEXT, 4), kCodes, 0, kValues, "x", "\x82\x6c\x82\x72\x96\xbe\x92\xa9");
    // A name that is given replaces the default and comes back byte for byte.
    EXPECT_EQ(list.last()->fontName, "\x82\x6c\x82\x72\x96\xbe\x92\xa9");

    // A text without text is an empty text, never a failure.
    EXPECT_EQ(list.AddEntity(Input(EK_TEXT, 4), kCodes, 0, kValues), 0);
    EXPECT_EQ(list.last()->text, "");

    list.AddEntity(Input(EK_IMAGE), kCodes, 0, kValues, "/tmp/a.png", "font");
    EXPECT_EQ(list.last()->text, "/tmp/a.png");
    // An image uses the text for its path but drops the font name, even when one is passed.
    EXPECT_EQ(list.last()->fontName, "");

    list.AddEntity(Input(EK_LINE), kCodes, 0, kValues, "ignored", "ignored");
    EXPECT_EQ(list.last()->text, "");
    EXPECT_EQ(list.last()->fontName, "");
}

TEST(EntityListAdd, CopiesOnlyTheCountedValues)
{
    EntityList list;
    const std::array<float, 6> six = {1, 2, 3, 4, 5, 6};
    const std::array<std::int16_t, 6> codes = {10, 20, 11, 22, 10, 20};
    // The arrays may be longer than the count: of six values the first four are kept. The polygon
    // passes its codes too, yet keeps none of them.
    ASSERT_EQ(list.AddEntity(Input(EK_POLYGON, 4), codes, 0, six), 0);
    EXPECT_TRUE(list.last()->codes.empty());
    EXPECT_EQ(list.last()->values, (std::vector<float>{1, 2, 3, 4}));
}

TEST(EntityListAdd, RefusesCountsTheArraysDoNotHold)
{
    EntityList list;
    const std::array<float, 3> three = {1, 2, 3};
    // The count says 4 and only three values are there, so copying by the count would read past
    // the end of the array.
    EXPECT_EQ(list.AddEntity(Input(EK_ROOM_RECT), kCodes, 0, three), 1);  // values short
    EXPECT_EQ(list.AddEntity(Input(EK_ROOM_RECT), std::span<const std::int16_t>{}, 0, kValues),
              1);                                                      // codes short
    EXPECT_EQ(list.AddEntity(Input(EK_WALL, -2), {}, 0, kValues), 1);  // negative count
    EXPECT_EQ(list.first(), nullptr);
    // Still 1 after two refused rooms: a number is taken only once the record is accepted,
    // otherwise refusals would leave gaps in the numbering.
    EXPECT_EQ(list.categoryCounter(1), 1);
    EXPECT_EQ(list.categoryCounter(2), 1);
    // Value-only kinds need no codes; kinds without arrays need nothing.
    EXPECT_EQ(list.AddEntity(Input(EK_WALL), {}, 0, kValues), 0);
    // Nothing is copied for this kind, so neither a count of 1000 without arrays nor a negative
    // one is a reason to refuse.
    EXPECT_EQ(list.AddEntity(Input(23, 1000), {}, 0, {}), 0);
    EXPECT_EQ(list.AddEntity(Input(23, -1), {}, 0, {}), 0);
}

TEST(EntityListStored, CountersEndAboveEveryStoredSequence)
{
    EntityList list;
    // The gap between 2 and 5 shows that the counter follows the highest sequence, not the number
    // of records: it ends at 5 + 1 = 6, where counting would give 4.
    for (std::int16_t seq : {1, 2, 5}) {
        ASSERT_EQ(
            list.AddStoredEntity(Stored(EK_ROOM_RECT, 1, seq), kCodes, 0, kValues, {}, {}, 2400, 120, 12.5f),
            0);
        EXPECT_EQ(list.last()->sequence, seq);
        EXPECT_EQ(list.last()->parent, nullptr);
    }
    EXPECT_EQ(list.categoryCounter(1), 6);
    // A lower sequence read later does not lower the counter.
    list.AddStoredEntity(Stored(EK_WALL, 2, 3), {}, 0, kValues, {}, {}, 0, 0, 0);
    list.AddStoredEntity(Stored(EK_WALL, 2, 1), {}, 0, kValues, {}, {}, 0, 0, 0);
    EXPECT_EQ(list.categoryCounter(2), 4);
    EXPECT_EQ(list.categoryCounter(3), 1);

    list.AddEntity(Input(EK_ROOM_RECT), kCodes, 0, kValues);
    // The new room continues above the stored ones, so it cannot share a sequence with any of
    // them.
    EXPECT_EQ(list.last()->sequence, 6);

    const EntityRecord& room = *list.first();
    // The three trailing arguments of the stored call land in the member, width and area values,
    // in that order.
    EXPECT_EQ(room.memberValue, 2400.0f);
    EXPECT_EQ(room.widthValue, 120.0f);
    EXPECT_EQ(room.areaValue, 12.5f);
}

// Every way into the list refuses the values a stored drawing would not bring
// back, so that what the list holds survives saving and opening.
// A new element must lie in the drawing area (LiesInDrawingArea), whatever
// adds it; one read back from a stored drawing is kept while its values are
// numbers, so that a drawing opens with what it holds.
TEST(EntityListAdd, NewElementsLieInTheDrawingAreaAndStoredOnesNeedOnlyBeNumbers)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::int16_t kind;
        std::array<float, 4> values;
        int added;   // AddEntity and AddChildEntity
        int stored;  // AddStoredEntity
    };
    // Values that are not finite fail both ways in, while finite ones out of range fail only for
    // new elements. The limits are not symmetric: 1e8 passes but -1e8 does not, and the point
    // fails by its -2e7, as 5e7 is below the upper limit.
    const Case cases[] = {
        {EK_LINE, {0, 0, 2e8f, 0}, 1, 0},
        {EK_LINE, {0, -1e8f, 0, 0}, 1, 0},
        {EK_LINE, {0, 0, 0, nan}, 1, 1},
        {EK_LINE, {-9999999.0f, 0, 1e8f, 0}, 0, 0},
        {EK_DIMENSION, {0, 0, 0, 2e8f}, 1, 0},
        {EK_DIMENSION, {1, 2, 3, 4}, 0, 0},
        // The measured value (code 10) need only be finite: an area of 200 m2.
        {EK_DIMENSION, {2e8f, 2, 3, 4}, 0, 0},
        {EK_DIMENSION, {inf, 2, 3, 4}, 1, 1},
        {EK_DIMENSION, {1, 2e8f, 3, 4}, 1, 0},
        {EK_LINE, {2e8f, 0, 0, 0}, 1, 0},  // a line's first value is a coordinate
        {EK_HORIZONTAL_LINE, {-9999999.0f, 0, 9999999.0f, 0}, 0, 0},
        {EK_POINT, {5e7f, -2e7f, 0, 0}, 1, 0},  // every kind lies in the area
        {EK_CIRCLE, {0, 0, 2e8f, 0}, 1, 0},
        {EK_CIRCLE, {0, nan, 1, 0}, 1, 1},
        {EK_POLYGON, {0, 0, inf, 0}, 1, 1},
        {EK_POLYGON, {0, 0, 1e13f, 0}, 1, 0},
        {EK_WALL, {0, 0, 2e8f, 0}, 1, 0},
        {EK_WALL, {-inf, 0, 0, 0}, 1, 1},
        {23, {nan, nan, nan, nan}, 0, 0},  // a kind without arrays keeps no values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << ": " << c.values[0] << ", " << c.values[1] << ", "
                                          << c.values[2] << ", " << c.values[3]);
        EntityList list;
        // The predicate must give the same answer as the list, so that callers can ask it
        // beforehand.
        EXPECT_EQ(LiesInDrawingArea(ElementValues{c.kind, 0, CATEGORY_PLAIN, kCodes, c.values}),
                  c.added == 0);
        EXPECT_EQ(list.AddStoredEntity(Stored(c.kind, 0, 0), kCodes, 0, c.values, {}, {}, 0, 0, 0), c.stored);
        EXPECT_EQ(list.AddEntity(Input(c.kind), kCodes, 0, c.values), c.added);
        // Appended last so that it is the parent of the child added next; its own values are
        // always accepted.
        list.AddEntity(Input(EK_EQUIPMENT), {}, 0, kValues);
        EXPECT_EQ(
            list.AddChildEntity(CATEGORY_SYMBOL, Input(c.kind), kCodes, 0, c.values, {}, {}, list.last()),
            c.added);
        // One owner, one record if the stored call passed, and two if the new ones did. A line
        // reaching 2e8 gives 1 + 1 + 0 = 2, a line with a NaN only 1, and an accepted one 4.
        EXPECT_EQ(Tags(list).size(), 1u + (c.stored == 0) + 2u * (c.added == 0));
    }
}

// A stored record comes back as it was stored: an empty font name stays
// empty (a new text gets the default face), and a reserved kind, of which a
// drawing keeps the count alone, keeps that count.
TEST(EntityListStored, KeepsAnEmptyFontNameAndTheCountOfAReservedKind)
{
    const std::array<std::int16_t, 5> textCodes = {10, 20, 30, 40, 50};
    const std::array<float, 5> textValues = {0, 0, 300, 200, 0};
    EntityList list;
    ASSERT_EQ(list.AddStoredEntity(Stored(EK_TEXT, 0, 0, 5), textCodes, 0, textValues, "a", {}, 0, 0, 0), 0);
    EXPECT_EQ(list.last()->fontName, "");
    ASSERT_EQ(list.AddStoredEntity(Stored(EK_LEADER_TEXT, 0, 0, 4), kCodes, 0, kValues, "a", {}, 0, 0, 0), 0);
    EXPECT_EQ(list.last()->fontName, "");
    ASSERT_EQ(list.AddEntity(Input(EK_TEXT, 5), textCodes, 0, textValues, "a", {}), 0);
    EXPECT_EQ(list.last()->fontName, kDefaultFontName);

    for (std::int16_t kind : {EK_RESERVED_25, EK_RESERVED_32, EK_RESERVED_33}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(list.AddStoredEntity(Stored(kind, 0, 0, 300), {}, 0, {}, {}, {}, 0, 0, 0), 0);
        EXPECT_EQ(list.last()->valueCount, 300);
        EXPECT_TRUE(list.last()->values.empty());
        // Values given with the count are kept; the count may not outgrow them elsewhere.
        ASSERT_EQ(list.AddStoredEntity(Stored(kind, 0, 0, 4), kCodes, 0, kValues, {}, {}, 0, 0, 0), 0);
        EXPECT_EQ(list.last()->values, std::vector<float>(kValues.begin(), kValues.end()));
        // The same count without arrays is refused for a spline, so the exception holds for the
        // reserved kinds and not for each kind that keeps values.
        EXPECT_EQ(list.AddStoredEntity(Stored(EK_SPLINE, 0, 0, 300), {}, 0, {}, {}, {}, 0, 0, 0), 1);
    }
}

TEST(EntityListStored, RefusedRoomMovesNoCounter)
{
    EntityList list;
    const std::array<float, 2> two = {1, 2};
    EXPECT_EQ(list.AddStoredEntity(Stored(EK_ROOM_RECT, 1, 9), kCodes, 0, two, {}, {}, 0, 0, 0), 1);
    // Had the counter moved before the values were checked, it would stand at 10 here.
    EXPECT_EQ(list.categoryCounter(1), 1);
}

TEST(EntityListChild, TakesParentSequenceAndParameters)
{
    EntityList list;
    // Sequence 7 and the three parameters differ from what a new record would get, so the child
    // can only have them from its parent.
    list.AddStoredEntity(Stored(EK_EQUIPMENT, 2, 7), {}, 0, kValues, {}, {}, 500, 900, 1.5f);
    EntityRecord* parent = list.last();
    ASSERT_EQ(list.AddChildEntity(2, Input(EK_LINE), kCodes, RGB(9, 9, 9), kValues, {}, {}, parent), 0);
    const EntityRecord& child = *list.last();
    EXPECT_EQ(child.parent, parent);
    EXPECT_EQ(child.category, 2);
    EXPECT_EQ(child.sequence, 7);
    EXPECT_EQ(child.memberValue, 500.0f);
    EXPECT_EQ(child.widthValue, 900.0f);
    EXPECT_EQ(child.areaValue, 1.5f);
    EXPECT_EQ(child.colour, RGB(9, 9, 9));
    EXPECT_EQ(list.categoryCounter(2), 8);  // moved by the stored owner only

    // Another category, or no parent: a plain record.
    list.AddChildEntity(5, Input(EK_LINE), kCodes, 0, kValues, {}, {}, parent);
    EXPECT_EQ(list.last()->parent, nullptr);
    EXPECT_EQ(list.last()->category, 0);
    EXPECT_EQ(list.last()->sequence, 0);
    list.AddChildEntity(2, Input(EK_LINE), kCodes, 0, kValues, {}, {}, nullptr);
    EXPECT_EQ(list.last()->parent, nullptr);
    EXPECT_EQ(list.last()->category, 0);
    EXPECT_EQ(Tags(list).size(), 4u);
}

TEST(EntityListFree, FreeAllEmptiesAndRestartsCounters)
{
    EntityList list;
    // The helper adds its children with category 2, which a room does not have, so these two lines
    // enter as plain records beside the room. The family after it has real children, and with the
    // part group every counter has moved before the list is freed.
    AddFamily(list, 1, 2, EK_ROOM_RECT);
    AddFamily(list, 2, 2);
    list.AddEntity(Input(EK_PART_GROUP), kCodes, 0, kValues);
    list.FreeAll();
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.last(), nullptr);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(list.categoryCounter(c), 1);
    // Adding again shows that both ends of the list were reset: a stale last record would leave
    // the new line linked to freed memory.
    AddLine(list, 5);
    EXPECT_EQ(Tags(list), (std::vector<float>{5}));
}

// Reads the global list without clearing it first, so it holds only while nothing run earlier in
// the same process has left records or moved counters there.
TEST(EntityListFree, PartsListStartsEmpty)
{
    EXPECT_EQ(g_partsEntityList.first(), nullptr);
    EXPECT_EQ(g_partsEntityList.undoState(), 0);
    EXPECT_EQ(g_partsEntityList.categoryCounter(1), 1);
}

}  // namespace
