// The move tool's re-creations of each kind under a move, copy or mirror:
// the values, codes and header each rule writes, and the fate of members.
#include "tools/editing/placed_copies.h"

#include "model/global_settings.h"
#include "platform/cp932.h"
#include "tools/editing/moved_copies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hand-made records go one at a time through PlacedEditOf with a turning or mirroring placement,
// and the recreation that comes back is compared with worked-out numbers. Record fills in a header
// whose floor and layer differ from those of the placements, which shows where the copy takes them
// from. Made is the short way for entities that must be re-created, while tests about fates call
// PlacedEditOf directly. No drawing list is involved: a member simply points at an owner record
// local to the test, and that owner's state helps decide the member's fate.
EntityRecord Record(std::int16_t kind, std::int16_t subkind, std::vector<float> values,
                    std::vector<std::int16_t> codes = {}, std::int16_t attr = 0)
{
    EntityRecord e;
    e.kind = kind;
    e.subkind = subkind;
    e.attr = attr;
    e.penCode = 12;
    e.colour = 0x00ff00;
    e.floor = 2;
    e.layer = 5;
    // Kept equal to the number of values; the count is 16 bits wide, which the longest record
    // here, 6000 values, still fits.
    e.valueCount = std::int16_t(values.size());
    e.values.assign(values.begin(), values.end());
    e.codes.assign(codes.begin(), codes.end());
    return e;
}

// The turn of the move box's example: scale 2 and 90 degrees about (0, 0),
// the base landing on (100, 0); floor 1, layer 3.
Placement Turned(float scale = 2.0f, float angle = 90.0f)
{
    Placement p = TransformPlacement({0, 0}, {100, 0}, scale, angle);
    p.floor = 1;
    p.layer = 3;
    return p;
}
// Axis 0 mirrors left-right about x = 1000, so x becomes 2000 - x and y stays; axis 1 mirrors
// about y = 1000, so y becomes 2000 - y and x stays.
Placement Mirrored(int axis)
{
    Placement p = MirrorPlacement({1000, 1000}, axis);
    p.floor = 1;
    p.layer = 3;
    return p;
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// With another fate the failure is recorded and the test goes on with whatever recreation the edit
// holds.
Recreation Made(const EntityRecord& e, const Placement& p)
{
    SelectionEdit edit = PlacedEditOf(e, p);
    EXPECT_EQ(edit.fate, EditFate::Recreate) << e.kind;
    return edit.recreation;
}

void ExpectValues(const std::vector<float>& got, const std::vector<float>& expected, float tolerance = 0.01f)
{
    // Guards the indexing below. It leaves this helper only, so a caller that indexes the values
    // itself needs its own size check.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], tolerance) << "value " << i;
}

TEST(PlacedCopies, TheMoveBoxsTurnAndScaleMapAPointAboutTheBase)
{
    // (10, 0) doubled is (20, 0), turned by 90 degrees (0, 20), and with the base landing on (100,
    // 0) it ends at (100, 20).
    const Recreation r = Made(Record(EK_POINT, 0, {10, 0}, {10, 20}), Turned());
    ExpectValues(r.values, {100, 20});
    EXPECT_EQ(r.codes, (std::vector<std::int16_t>{10, 20}));
    // The view's floor and layer, the old pen and colour; a plain entity.
    EXPECT_EQ(r.input.floor, 1);
    // The record says floor 2 and layer 5, pen 12; the first two must give way to the placement's,
    // the pen must not.
    EXPECT_EQ(r.input.layer, 3);
    EXPECT_EQ(r.input.penCode, 12);
    EXPECT_EQ(r.colour, 0x00ff00u);
    EXPECT_EQ(r.route, RecreationRoute::List);
}

TEST(PlacedCopies, MirrorsReflectInTheLineThroughTheBase)
{
    // The last code is 21 here and 22 in the result: the codes are written afresh for a line, not
    // taken over from the source. The ends keep their order, so 900 becomes 1100 and still comes
    // first.
    const EntityRecord line = Record(EK_LINE, 0, {900, 0, 1100, 50}, {10, 20, 11, 21});
    Recreation r = Made(line, Mirrored(0));
    ExpectValues(r.values, {1100, 0, 900, 50});
    EXPECT_EQ(r.codes, (std::vector<std::int16_t>{10, 20, 11, 22}));
    ExpectValues(Made(Record(EK_POINT, 0, {1200, 50}), Mirrored(0)).values, {800, 50});
    ExpectValues(Made(Record(EK_POINT, 0, {5, 1200}), Mirrored(1)).values, {5, 800});
}

TEST(PlacedCopies, TextAnglesTurnIntoTheCircleAndKeepTheirFont)
{
    struct Case {
        float stored, expected;
    };
    // Adding 90 gives 390, 80 and 360. The first is brought back to 30, but 360 itself stays 360
    // and does not become 0.
    for (const Case c : {Case{300, 30}, Case{-10, 80}, Case{270, 360}}) {
        EntityRecord text = Record(EK_TEXT, 0, {0, 0, 300, 150, c.stored}, {10, 20, 30, 40, 50});
        text.text = "ABC";
        text.fontName = "Mincho";
        const Recreation r = Made(text, Turned(0.5f, 90.0f));
        EXPECT_FLOAT_EQ(r.values[4], c.expected) << c.stored;
        EXPECT_FLOAT_EQ(r.values[2], 150.0f);
        EXPECT_FLOAT_EQ(r.values[3], 75.0f);
        EXPECT_EQ(r.fontName, "Mincho");
        EXPECT_EQ(r.text, "ABC");
    }
    // A mirrored text keeps its angle and size; only its point moves.
    const Recreation m = Made(Record(EK_TEXT, 0, {1200, 0, 300, 150, 30}), Mirrored(0));
    ExpectValues(m.values, {800, 0, 300, 150, 30});
}

TEST(PlacedCopies, ArcsTurnWithTheirDirectionAndMirrorTheOtherWayRound)
{
    const EntityRecord arc = Record(EK_ARC, 1, {0, 0, 100, 0, 90}, {10, 20, 40, 50, 51});
    // Start and end both grow by the turn, 0 to 90 and 90 to 180, and the direction held in the
    // subkind stays 1.
    const Recreation turned = Made(arc, Turned(1.0f, 90.0f));
    ExpectValues(turned.values, {100, 0, 100, 90, 180});
    EXPECT_EQ(turned.input.subkind, 1);

    // The centre lies on the mirror line and so stays put, leaving only the angles to change: a
    // becomes 180 - a, so 0 turns into 180 and 90 stays 90. The start remains the start, which
    // makes the arc run the other way round, and the subkind goes from 1 to -1 to say so.
    const EntityRecord onAxis = Record(EK_ARC, 1, {1000, 0, 100, 0, 90}, {10, 20, 40, 50, 51});
    const Recreation mirrored = Made(onAxis, Mirrored(0));
    ExpectValues(mirrored.values, {1000, 0, 100, 180, 90});
    EXPECT_EQ(mirrored.input.subkind, -1);
    // Circles scale their radius.
    ExpectValues(Made(Record(EK_CIRCLE, 0, {10, 0, 100}), Turned(0.5f, 0)).values, {105, 0, 50});
}

TEST(PlacedCopies, LeaderTextsAreReadByPositionAndWrittenWithTheirLayoutsCodes)
{
    // The text tool's codes: the values are read by their position.
    const std::vector<std::int16_t> toolCodes = {10, 20, 30, 40, 50, 60, 61, 70, 71, 80, 81};
    struct Case {
        std::int16_t shape;
        std::vector<float> expectedText;  // mirrored left-right about x = 1000
    };
    // Leaders to the right from (1100, 0) over (1300, 100) and (1400, 100):
    // mirrored they run left, and the text ends half a height before the
    // leader's end ("AB": 2 characters of 100).
    for (const Case& c :
         {Case{0, {700 - 200 - 50, 50}}, Case{1, {600 - 200 - 50, 50}}, Case{2, {700 - 200 - 50, 150}}}) {
        SCOPED_TRACE(c.shape);
        EntityRecord leader = Record(EK_LEADER_TEXT, std::int16_t(c.shape * 10),
                                     {1300, 100, 100, 100, 0, 1100, 0, 1300, 100, 1400, 100}, toolCodes);
        leader.text = "AB";
        // Shape 0 keeps two leader points and drops the third from the source's eleven values; the
        // other shapes keep all three.
        const std::size_t count = c.shape == 0 ? 9 : 11;
        const Recreation m = Made(leader, Mirrored(0));
        ASSERT_EQ(m.values.size(), count);
        // Shapes 0 and 2 measure from the middle point, mirrored from 1300 to 700, and shape 1
        // from the last, mirrored from 1400 to 600. Off go 200 for the characters and 50 for the
        // gap. The y is half a height below the leader's 100 for shapes 0 and 1 and half a height
        // above it for shape 2.
        ExpectValues({m.values[0], m.values[1]}, c.expectedText);
        ExpectValues({m.values[5], m.values[6], m.values[7], m.values[8]}, {900, 0, 700, 100});
        const std::vector<std::int16_t> codes = {10, 20, 30, 40, 50, 40, 41, 50, 51, 60, 61};
        EXPECT_EQ(m.codes, std::vector<std::int16_t>(codes.begin(), codes.begin() + std::ptrdiff_t(count)));

        // Without a mirror the text needs no new place beside its leader: its anchor is mapped
        // like any point, 1300 * 2 + 100 = 2700, and both sizes double.
        const Recreation t = Made(leader, Turned(2.0f, 0.0f));
        ExpectValues({t.values[0], t.values[2], t.values[3], t.values[5]}, {2700, 200, 200, 2300});
    }
}

TEST(PlacedCopies, FillsAndHatchingsPlaceEveryFigureAndMirrorsReverseTheirArcs)
{
    // A counter-clockwise arc part (code 0) between two vertices.
    const std::vector<std::int16_t> fillCodes = {10, 20, 0, 0, 0, 0, 0, 10, 20};
    // The arc part takes five values: centre (1100, 0), radius 100 and start (1200, 0). Mirrored,
    // the centre is at 900 and the start at 800; the part's first code goes from 0 to 1, as the
    // arc now runs the other way.
    const EntityRecord fill =
        Record(EK_SOLID_FILL, 3, {1200, 0, 1100, 0, 100, 1200, 0, 1000, 100}, fillCodes);
    const Recreation m = Made(fill, Mirrored(0));
    ExpectValues(m.values, {800, 0, 900, 0, 100, 800, 0, 1000, 100});
    EXPECT_EQ(m.codes, (std::vector<std::int16_t>{10, 20, 1, 0, 0, 0, 0, 10, 20}));
    const Recreation t = Made(fill, Turned(2.0f, 0.0f));
    ExpectValues(t.values, {2500, 0, 2300, 0, 200, 2500, 0, 2100, 200});

    const std::vector<std::int16_t> hatchCodes = {7, 1, 2, 3, 4, 5, 6, 10, 20, 50, 50, 50};
    const EntityRecord hatch =
        Record(EK_HATCH, 0, {0, 100, 45, 1100, 0, 1300, 200, 1100, 0, 1200, 100, 50}, hatchCodes);
    // The box's corners mirror to x = 900 and 700 and are swapped, so that the smaller x comes
    // first again. The six codes after the first come back as 0, while those of the boundary are
    // kept.
    const Recreation h = Made(hatch, Mirrored(0));
    // The box ordered again; the pattern kept.
    ExpectValues(h.values, {0, 100, 45, 700, 0, 900, 200, 900, 0, 800, 100, 50});
    EXPECT_EQ(h.codes, (std::vector<std::int16_t>{7, 0, 0, 0, 0, 0, 0, 10, 20, 50, 50, 50}));
}

TEST(PlacedCopies, ALongFreeCurveIsPlacedWhole)
{
    std::vector<float> values;
    for (int i = 0; i < 3000; ++i) {
        values.push_back(float(i));
        values.push_back(0.0f);
    }
    const Recreation r = Made(Record(EK_FREE_CURVE, 0, values), Mirrored(0));
    ASSERT_EQ(r.values.size(), 6000u);
    // Value 5998 is the x of the last of the 3000 points, which shows that the curve was mapped to
    // its very end.
    EXPECT_FLOAT_EQ(r.values[5998], 2000.0f - 2999.0f);
}

TEST(PlacedCopies, ImagesKeepTheirSizeAndShowTheirPictureUnflipped)
{
    EntityRecord image = Record(EK_IMAGE, 0, {1100, 0, 1300, 100}, {10, 20, 11, 22});
    image.text = "plan.png";
    const Recreation m = Made(image, Mirrored(0));
    EXPECT_EQ(m.route, RecreationRoute::Image);
    ExpectValues(m.values, {700, 0, 900, 100});
    EXPECT_EQ(m.text, "plan.png");
    // Only the first corner is mapped: (1100, 0) goes to (100, 2200). The second is set from the
    // old size of 200 by 100, giving (300, 2300), so neither the scale nor the turn touches the
    // picture.
    ExpectValues(Made(image, Turned(2.0f, 90.0f)).values, {100, 2200, 300, 2300});
}

TEST(PlacedCopies, RoomsGetTheirAreaAndLabelForTheirNewOutline)
{
    const std::vector<float> ring = {0, 0, 1820, 0, 1820, 1820, 0, 1820, 0, 0};
    // Label flags 01: the tatami figure alone.
    const EntityRecord room = Record(EK_ROOM_RECT, 0, ring, PairCodes(ring.size()), 1);
    const Recreation r = Made(room, Turned(2.0f, 0.0f));
    EXPECT_EQ(r.route, RecreationRoute::Room);
    // The side of 1820 millimetres doubles to 3640, and 3.64 * 3.64 is 13.2496 square metres. The
    // area and the label have to be worked out from the placed outline; the source's own outline
    // would give a quarter of this.
    EXPECT_NEAR(r.areaValue, 13.2496f, 1e-4f);
    EXPECT_EQ(r.label, "8");
    EXPECT_EQ(r.input.floor, 1);
    ExpectValues({r.values[2], r.values[3]}, {100 + 3640, 0});
}

TEST(PlacedCopies, DoorsStairsAndEquipmentTurnOrSwapAsTheirKindsSay)
{
    const EntityRecord door = Record(EK_FITTING_SWING, 0, {1100, 0, 1300, 0}, {}, 0);
    // Orientation 0 becomes 3 under a left-right mirror and 1 under the other, so the axis matters
    // here; a turn leaves it alone, since the door's ends carry the turn.
    EXPECT_EQ(Made(door, Mirrored(0)).input.attr, 3);
    EXPECT_EQ(Made(door, Mirrored(1)).input.attr, 1);
    EXPECT_EQ(Made(door, Turned()).input.attr, 0);
    // The ends mirror to 900 and 700 and are then exchanged, so the door still runs from left to
    // right. The new orientation belongs to this order of ends.
    ExpectValues(Made(door, Mirrored(0)).values, {700, 0, 900, 0});
    // A frame opens no way: it keeps its orientation.
    EXPECT_EQ(Made(Record(EK_FITTING_FRAME, 0, {0, 0, 10, 0}, {}, 2), Mirrored(0)).input.attr, 2);

    const EntityRecord stairs = Record(EK_STAIRS_A, 0, {1100, 0, 1300, 0}, {}, 0);
    // Stairs know two values only, and a mirror about either axis swaps them: 0 becomes 1 here and
    // 1 becomes 0 below.
    EXPECT_EQ(Made(stairs, Mirrored(0)).input.attr, 1);
    EXPECT_EQ(Made(Record(EK_STAIRS_A, 0, {1100, 0}, {}, 1), Mirrored(1)).input.attr, 0);
    EXPECT_EQ(Made(stairs, Mirrored(0)).route, RecreationRoute::Symbol);

    const EntityRecord equipment = Record(EK_EQUIPMENT, 100, {10, 0, 90, 7, 7});
    // (10, 0) turned by 30 degrees is (8.66, 5), then shifted by 100 in x; the angle grows from 90
    // to 120, and the two trailing 7s are written as 0.
    const Recreation turned = Made(equipment, Turned(1.0f, 30.0f));
    EXPECT_EQ(turned.route, RecreationRoute::Fixture);
    ExpectValues(turned.values, {100 + 8.660254f, 5, 120, 0, 0});
    EXPECT_FLOAT_EQ(Made(equipment, Mirrored(0)).values[2], 90.0f);
}

TEST(PlacedCopies, MembersComeBackWithTheirOwnersAndPlacedPartsDissolve)
{
    EntityRecord stairs = Record(EK_STAIRS_A, 0, {0, 0, 100, 0});
    EntityRecord room = Record(EK_ROOM_RECT, 0, {0, 0, 10, 0, 10, 10, 0, 0});
    EntityRecord wall = Record(EK_WALL, 0, {0, 0, 100, 0});
    EntityRecord table = Record(EK_AREA_TABLE, 0, {0, 0, 100, 100});
    EntityRecord part = Record(EK_PART_GROUP, 1, {0, 0, 1, 0});
    // The owners must be marked as taking part, because a member is dropped only when its owner is
    // there to bring it back.
    stairs.state = room.state = wall.state = table.state = part.state = ES_HIGHLIGHTED;
    const auto member = [](EntityRecord& owner, std::int16_t kind, std::vector<float> values) {
        EntityRecord e = Record(kind, 0, std::move(values));
        e.parent = &owner;
        e.state = ES_HIGHLIGHTED;
        // Values other than 0, so that the freed part line at the end can show that both were
        // reset.
        e.category = 3;
        e.sequence = 4;
        return e;
    };
    const Placement p = Turned();
    EXPECT_EQ(PlacedEditOf(member(stairs, EK_POINT, {0, 0}), p).fate, EditFate::Drop);
    EXPECT_EQ(PlacedEditOf(member(room, EK_WIDE_LINE, {0, 0, 10, 0}), p).fate, EditFate::Drop);
    EXPECT_EQ(PlacedEditOf(member(room, EK_TEXT, {0, 0, 1, 1, 0}), p).fate, EditFate::Drop);
    EXPECT_EQ(PlacedEditOf(member(wall, EK_LINE, {0, 0, 10, 0}), p).fate, EditFate::Drop);
    // The group itself goes, while its line, asked about at the end, is re-created without an
    // owner.
    EXPECT_EQ(PlacedEditOf(part, p).fate, EditFate::Drop);
    // The area table and its members, and endless lines, stay untouched.
    EXPECT_EQ(PlacedEditOf(table, p).fate, EditFate::Keep);
    EXPECT_EQ(PlacedEditOf(member(table, EK_LINE, {0, 0, 10, 0}), p).fate, EditFate::Keep);
    EXPECT_EQ(PlacedEditOf(Record(EK_HORIZONTAL_LINE, 0, {0, 0, 10, 0}), p).fate, EditFate::Keep);
    // A member whose owner stays where it is stays with it.
    stairs.state = ES_NORMAL;
    EXPECT_EQ(PlacedEditOf(member(stairs, EK_POINT, {0, 0}), p).fate, EditFate::Keep);

    // The part is still highlighted, yet its line is not dropped as a stairs' point is: no group
    // will come back to own it, so it becomes a plain line.
    const Recreation freed = Made(member(part, EK_LINE, {0, 0, 10, 0}), p);
    EXPECT_EQ(freed.category, 0);
    EXPECT_EQ(freed.sequence, 0);
    EXPECT_EQ(freed.parent, nullptr);
}

// --- Dimensions.
EntityRecord Dimension(std::int16_t subkind, std::vector<float> values)
{
    // Passes no codes, so the ones the tests find in a copy come from the layout of its subkind.
    return Record(EK_DIMENSION, subkind, std::move(values));
}

TEST(PlacedDimensions, AScaledCopyKeepsItsMeasuredValueAndGrowsItsText)
{
    const EntityRecord d = Dimension(0, {1820, 150, 0, 1100, 11, 300, 300, 100, 100, 0, -300, 0, 0, 1820, 0});
    const Recreation r = Made(d, Turned(2.0f, 0.0f));
    // The line between the two points is now 3640 long, from 100 to 3740, but the measured value
    // stays at 1820 while the text size doubles from 150 to 300.
    EXPECT_FLOAT_EQ(r.values[0], 1820.0f);
    EXPECT_FLOAT_EQ(r.values[1], 300.0f);
    ExpectValues({r.values[11], r.values[12], r.values[13], r.values[14]}, {100, 0, 3740, 0});
    EXPECT_EQ(r.codes,
              (std::vector<std::int16_t>{10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51}));
}

TEST(PlacedDimensions, MirrorsOfEachSubkind)
{
    // Along a 45 degree line, mirrored left-right: -45 from its left end.
    const Recreation linear =
        Made(Dimension(0, {100, 150, 45, 1100, 11, 0, 0, 0, 0, 1000, 0, 1000, 0, 1100, 100}), Mirrored(0));
    // The ends (1000, 0) and (1100, 100) mirror to (1000, 0) and (900, 100). Taken from the left
    // one, the line falls by 100 over 100, hence -45 and not 135.
    EXPECT_NEAR(linear.values[2], -45.0f, 1e-4f);

    // A radius of 1500 with two decimals: "R1500.00", 8 characters of half
    // the size 100 wide, so its text starts 400 before the middle of the
    // line and stands a third of the size above it.
    const Recreation radius =
        Made(Dimension(4, {1500, 100, 0, 1120, 0, 0, 0, 0, 0, 0, 0, 1000, 0, 1000 + 3000, 0}), Mirrored(0));
    EXPECT_NEAR(radius.values[2], 0.0f, 1e-4f);
    // The line now runs from -2000 to 1000 with its middle at -500, so the text's x is -500 - 400
    // = -900.
    ExpectValues({radius.values[9], radius.values[10]}, {-2000 + 1500 - 400, 100.0f / 3.0f});

    // An angle from 0 to 90 about the axis: 90 to 180.
    const Recreation angle =
        Made(Dimension(6, {90, 100, 0, 0, 0, 0, 0, 0, 0, 1000, 0, 500, 0, 90, 1100, 100}), Mirrored(0));
    // An angle a becomes 180 - a, giving 180 and 90, and the pair is exchanged so the smaller
    // comes first. An arc keeps its order and changes its direction instead.
    ExpectValues({angle.values[12], angle.values[13]}, {90, 180});
    ExpectValues({angle.values[14], angle.values[15]}, {900, 100});

    // A chain of 3 points: 19 values, codes up to 60, 61.
    std::vector<float> chain(13, 0.0f);
    chain[1] = 100;
    for (const float x : {1100.0f, 0.0f, 1100.0f, 500.0f, 1100.0f, 900.0f}) chain.push_back(x);
    const Recreation vertical = Made(Dimension(2, chain), Mirrored(0));
    ASSERT_EQ(vertical.values.size(), 19u);
    EXPECT_EQ(vertical.codes.back(), 61);
    EXPECT_EQ(vertical.codes[17], 60);
    // From point 1 to point 0: straight down.
    EXPECT_NEAR(vertical.values[2], -90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(vertical.values[13], 900.0f);

    // One point only (a drawing may hold such): the angle stays.
    std::vector<float> lone(13, 0.0f);
    lone[2] = 90;
    lone.push_back(1100);
    lone.push_back(0);
    // With a single point there is no second one to take a direction from, so the stored 90 must
    // come through unchanged.
    EXPECT_FLOAT_EQ(Made(Dimension(2, lone), Mirrored(0)).values[2], 90.0f);
}

}  // namespace
