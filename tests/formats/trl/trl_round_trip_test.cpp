// A drawing written as TRL and read back: what comes back, moved by one
// common offset, and what is lost.
#include "formats/trl/trl_test_support.h"

#include "formats/dxf_extents.h"
#include "formats/native/native_sample_drawing.h"
#include "model/value_axes.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace trl_test;

namespace {

// The kinds expected to come back as elements of their own. The round trip walks the written and
// the read list in step, so a kind the reader returns but this switch leaves out would put the two
// out of line.
bool IsRead(std::int16_t kind)
{
    switch (kind) {
        case EK_POINT:
        case EK_LINE:
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE:
        case EK_SPLINE:
        case EK_FREE_CURVE:
        case EK_CIRCLE:
        case EK_ARC:
        case EK_TEXT:
        case EK_LEADER_TEXT:
        case EK_DIMENSION:
        case EK_SOLID_FILL:
        case EK_HATCH:
        case EK_IMAGE:
        case EK_POLYGON:
            return true;
        default:
            return false;
    }
}

// The sample drawing, leader texts of shape 0 and not 0, a free curve of
// 1,600 points and dimensions of every subkind, a chain of six points.
void BuildDrawing(EntityList& list)
{
    native_sample::BuildElements(list);
    // The assertion leaves only this lambda, so a refused element fails the test while the rest of
    // the drawing is still built.
    const auto add = [&list](std::int16_t kind, std::int16_t subkind, std::vector<std::int16_t> codes,
                             std::vector<float> values, std::string_view text = {}) {
        ASSERT_EQ(list.AddEntity({kind, subkind, 0, 3, 0, 4, std::int16_t(values.size())}, codes, 0x112233,
                                 values, text),
                  0);
    };
    for (const std::int16_t shape : {0, 2})
        add(EK_LEADER_TEXT, shape, {10, 20, 30, 40, 50, 60, 61, 70, 71},
            {10, 20, 200, 200, 0, 500, 600, 700, 800}, "leader");
    // 3,200 values in a single element, with y running through 0 to 6 so that neighbouring points
    // differ.
    std::vector<float> curve;
    for (int i = 0; i < 1600; ++i) curve.insert(curve.end(), {float(i), float(i % 7)});
    add(EK_FREE_CURVE, 0, {}, curve);
    const std::vector<std::int16_t> linear = {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51};
    for (const std::int16_t subkind : {0, 4, 5})
        add(EK_DIMENSION, subkind, linear,
            {1000, 200, 0, 1120, 0, 300, 300, 100, 100, 0, 0, 0, 500, 1000, 500});
    // Thirteen fixed codes, the last two (21, 22) being the first point, then a pair for each
    // further point: 40/41, 50/51 and so on to 80/81. Their x values are multiples of 910, from
    // 910 to 4550.
    std::vector<std::int16_t> chain = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    std::vector<float> chainValues = {910, 200, 0, 1120, 0, 300, 300, 0, 100, 100, 0, 0, 0};
    for (int k = 0; k < 5; ++k) {
        chain.insert(chain.end(), {std::int16_t(40 + 10 * k), std::int16_t(41 + 10 * k)});
        chainValues.insert(chainValues.end(), {910.0f * float(k + 1), 0});
    }
    for (const std::int16_t subkind : {1, 2}) add(EK_DIMENSION, subkind, chain, chainValues);
    add(EK_DIMENSION, 3, {10, 11, 12, 13, 14, 21, 22, 23, 24, 40, 41, 42, 43},
        {10, 11, 12, 13, 14, 0, 0, 100, 0, 100, 100, 0, 100});
    for (const std::int16_t subkind : {6, 7})
        add(EK_DIMENSION, subkind, {10, 11, 12, 13, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 42, 43},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 500, 0, 90, 600, 100});
    add(EK_DIMENSION, 8, {10, 11, 12, 13, 21, 22}, {0, 0, 0, 0, 300, 300});
}

TEST(TrlRoundTripTest, ReadBackKeepsEveryWrittenDraftingElementUpToOneOffset)
{
    EntityList list;
    BuildDrawing(list);
    // Taken before writing, because the file's coordinates count from this box's lower corner; the
    // test later subtracts the same corner from what it expects.
    const DxfExtents origin = ComputeExtents(list);
    std::vector<const EntityRecord*> written;
    // A dimension's children are left out, as the writer does not store them and they are
    // generated anew on import.
    for (const EntityRecord* e = list.first(); e; e = e->next)
        if (IsRead(e->kind) && !(e->parent && e->parent->kind == EK_DIMENSION)) written.push_back(e);

    CTrlFile trl;
    // Read without recentring, so that the only offset left between the two drawings is the file's
    // own origin.
    ASSERT_TRUE(trl.Read(false, CTrlFile::WriteFile(list, {}).bytes).ok);
    EntityList read;
    EXPECT_EQ(trl.AppendTo(read).refused, 0);

    // Counts the elements matched so far. The order of the list must survive the file, since
    // nothing but the position pairs a read element with a written one.
    std::size_t i = 0;
    for (const EntityRecord* e = read.first(); e; e = e->next) {
        if (e->parent) {
            EXPECT_EQ(e->parent->kind, EK_DIMENSION);  // children rebuilt
            continue;
        }
        ASSERT_LT(i, written.size());
        const EntityRecord& w = *written[i++];
        SCOPED_TRACE(testing::Message() << "kind " << w.kind << " subkind " << w.subkind);
        EXPECT_EQ(e->kind, w.kind);
        EXPECT_EQ(e->subkind, w.subkind);
        EXPECT_EQ(e->penCode, w.penCode);
        EXPECT_EQ(e->layer, w.layer);
        EXPECT_EQ(e->colour, w.colour);
        EXPECT_EQ(e->floor, 0);
        EXPECT_EQ(e->text, w.text);
        // For these two kinds only the values are compared, not the codes.
        if (w.kind != EK_FREE_CURVE && w.kind != EK_POLYGON) {
            EXPECT_EQ(std::vector<std::int16_t>(e->codes.begin(), e->codes.end()),
                      std::vector<std::int16_t>(w.codes.begin(), w.codes.end()));
        }
        ASSERT_EQ(e->values.size(), w.values.size());
        std::vector<ValueAxis> axes;
        // Tells for each value whether it is an x, a y or neither. Only positions move with the
        // origin; lengths, angles and factors must come back unchanged.
        ValueAxes(w.kind, {w.codes.data(), w.codes.size()}, w.values.size(), axes);
        for (std::size_t k = 0; k < w.values.size(); ++k) {
            float expected = w.values[k];
            switch (axes[k]) {
                case ValueAxis::X:
                    // The corner is narrowed to float before the subtraction, as the comparison
                    // below is exact and a difference taken in double could round to another
                    // value.
                    expected -= float(origin.minX);
                    break;
                case ValueAxis::Y:
                    expected -= float(origin.minY);
                    break;
                case ValueAxis::None:
                    if (w.kind == EK_TEXT && k == 3) expected = w.values[2];  // width: the height
                    // The writer stores 1 for a leader text's code 40, whatever the drawing held,
                    // so the original value cannot come back.
                    if (w.kind == EK_LEADER_TEXT && w.codes[k] == 40) expected = 1.0f;
                    break;
            }
            EXPECT_EQ(e->values[k], expected) << k;
        }
    }
    // Without this a file that lost its last elements would pass, as the loop runs only over what
    // was read.
    EXPECT_EQ(i, written.size());
    // Keeps the test from passing on a nearly empty list: BuildDrawing itself adds twelve, the
    // rest must come from the sample drawing.
    EXPECT_GE(written.size(), 25u);
}

// The chain's sixth point (codes 80, 81) moves with the first.
TEST(TrlRoundTripTest, ChainPointsPastTheThirdComeBackInPlace)
{
    EntityList list;
    BuildDrawing(list);
    CTrlFile trl;
    ASSERT_TRUE(trl.Read(true, CTrlFile::WriteFile(list, {}).bytes).ok);
    const TrlElement* chain = nullptr;
    // Picks the chain by its subkind, since its place among the elements depends on the sample
    // drawing.
    for (const TrlElement& e : trl.Elements())
        if (e.input.kind == EK_DIMENSION && e.input.subkind == 1) chain = &e;
    ASSERT_NE(chain, nullptr);
    // 21/22 at (0, 0), 40/41 at (910, 0) ... 80/81 at (4550, 0).
    EXPECT_EQ(chain->codes[21], 80);
    // Index 11 holds code 21, the first point's x, and index 21 holds code 80, eight places after
    // code 40 at index 13. The file was recentred, so only the distance between the points is
    // known: 5 * 910 = 4550.
    EXPECT_FLOAT_EQ(chain->values[21] - chain->values[11], 4550.0f);
    EXPECT_FLOAT_EQ(chain->values[22] - chain->values[12], 0.0f);
}

// The file keeps an endless line's far ends moved by its origin: the import
// places the line by its place, centred with the rest, and stores its far
// ends where the drawing keeps them.
TEST(TrlRoundTripTest, EndlessLinesComeBackByTheirPlace)
{
    EntityList list;
    const std::int16_t codes[] = {10, 20, 11, 22};
    const auto add = [&](std::int16_t kind, std::array<float, 4> values) {
        ASSERT_EQ(list.AddEntity({kind, 0, 0, 1, 0, 0, 4}, codes, 0, values), 0);
    };
    // The two ordinary lines span the drawing, and the endless ones pass through that span at y
    // 61000 and x 101500. Their ends at 9,999,999 must not count towards the middle.
    add(EK_LINE, {100000, 60000, 103000, 60000});
    add(EK_LINE, {100000, 60000, 100000, 62000});
    add(EK_HORIZONTAL_LINE, {-9999999, 61000, 9999999, 61000});
    add(EK_VERTICAL_LINE, {101500, -9999999, 101500, 9999999});

    CTrlFile trl;
    ASSERT_TRUE(trl.Read(true, CTrlFile::WriteFile(list, {}).bytes).ok);
    EntityList read;
    // No losses of any sort: the far ends must not make the import take the lines for too far out.
    EXPECT_TRUE(trl.AppendTo(read).Empty());
    std::vector<const EntityRecord*> elements;
    for (const EntityRecord* e = read.first(); e; e = e->next) elements.push_back(e);
    ASSERT_EQ(elements.size(), 4u);
    // Moved by one offset, to the float step there.
    const double dx = elements[0]->values[0] - 100000.0, dy = elements[0]->values[1] - 60000.0;
    const auto expectValues = [](const EntityRecord* e, std::int16_t kind, std::vector<double> expected) {
        EXPECT_EQ(e->kind, kind);
        ASSERT_EQ(e->values.size(), expected.size());
        // Around x 160,000 a float steps by 1/64, about 0.016, so a rounded coordinate is off by
        // less than 0.01.
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(e->values[i], expected[i], 0.01) << i;
    };
    expectValues(elements[1], EK_LINE, {100000 + dx, 60000 + dy, 100000 + dx, 62000 + dy});
    // Only the y is moved by the offset; both x values are the fixed far ends. The vertical line
    // below is the reverse.
    expectValues(elements[2], EK_HORIZONTAL_LINE, {-9999999, 61000 + dy, 9999999, 61000 + dy});
    expectValues(elements[3], EK_VERTICAL_LINE, {101500 + dx, -9999999, 101500 + dx, 9999999});
    // The far ends exactly.
    EXPECT_EQ(elements[2]->values[0], -9999999.0f);
    // 9,999,999 lies below 2^24, so a float holds it exactly and equality can be asked for.
    EXPECT_EQ(elements[3]->values[3], 9999999.0f);
}

}  // namespace
