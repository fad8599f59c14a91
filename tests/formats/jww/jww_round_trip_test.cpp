// A drawing written as JWW and read back: every record the writer wrote
// comes back in its order, moved by one common offset, with only the losses
// the format brings (pen numbers, floors, layer groups, colours past the ten
// pens, curves and polygons as lines, clockwise arcs as counter-clockwise ones).
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_writer.h"
#include "formats/native/native_sample_drawing.h"
#include "platform/cp932.h"
#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The sample drawing with arcs of both subkinds, Japanese texts, lines on
// every layer, in every line type and in a dozen colours of different counts.
void BuildDrawing(EntityList& list)
{
    native_sample::BuildElements(list);
    const auto add = [&list](std::int16_t kind, std::int16_t subkind, std::int16_t penCode,
                             std::int16_t layer, COLORREF colour, std::vector<std::int16_t> codes,
                             std::vector<float> values, std::string_view text = {},
                             std::string_view font = {}) {
        ASSERT_EQ(list.AddEntity({kind, subkind, 0, penCode, 1, layer, std::int16_t(values.size())}, codes,
                                 colour, values, text, font),
                  0);
    };
    for (const std::int16_t subkind : {1, -1})
        for (const auto& [from, to] : {std::pair{300.0f, 60.0f}, {30.0f, 120.0f}})
            add(EK_ARC, subkind, 21, 2, 0, {10, 20, 40, 50, 51}, {-300, 700, 250, from, to});
    add(EK_TEXT, 0, 3, 18, 0x0000FF, {10, 20, 30, 40, 50}, {500, -300, 350, 300, 90},
        Utf8ToCp932("和室 ６帖"), Utf8ToCp932("ＭＳ ゴシック"));
    for (std::int16_t layer = 0; layer < 20; ++layer)
        add(EK_LINE, 0, std::int16_t(10 * (layer % 6) + layer % 8), layer, 0, {10, 20, 11, 22},
            {float(layer) * 100, -2000, float(layer) * 100 + 50.5f, -1500.25f});
    for (int colour = 0; colour < 12; ++colour)
        for (int n = 0; n < 14 - colour; ++n)
            add(EK_POINT, 0, 1, 0, COLORREF(0x010101 * (colour + 1) + 0x200000), {10, 20},
                {float(colour) * 10, float(n) * 10});
}

// What the writer writes for an element, in its order, as the reader gives it back.
struct Expected {
    const EntityRecord* source;
    std::int16_t kind;
    std::vector<float> coordinates;  // x, y pairs
    std::vector<float> rest;         // what follows them
};

std::vector<Expected> ExpectedRecords(const EntityList& list)
{
    const std::vector<std::vector<std::int16_t>> passes = {
        {EK_LINE, EK_POLYGON, EK_SPLINE}, {EK_LEADER_TEXT}, {EK_CIRCLE}, {EK_ARC}, {EK_POINT},
        {EK_TEXT, EK_LEADER_TEXT}};
    std::vector<Expected> out;
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        for (const EntityRecord* e = list.first(); e; e = e->next) {
            if (std::ranges::find(passes[pass], e->kind) == passes[pass].end()) continue;
            const auto& v = e->values;
            switch (pass) {
                case 0:
                    if (e->kind == EK_LINE) out.push_back({e, EK_LINE, {v[0], v[1], v[2], v[3]}, {}});
                    if (e->kind == EK_POLYGON)
                        for (std::size_t k = 0; k + 3 < v.size(); k += 2)
                            out.push_back({e, EK_LINE, {v[k], v[k + 1], v[k + 2], v[k + 3]}, {}});
                    if (e->kind == EK_SPLINE) {
                        // Sampled into lines: only the ends are checked.
                        const std::size_t points = v.size() / 2;
                        for (std::size_t k = 0; k < (points - 1) * (points + 2); ++k)
                            out.push_back({e, EK_LINE, {}, {}});
                        out[out.size() - (points - 1) * (points + 2)].coordinates = {v[0], v[1]};
                        out.back().rest = {v[2 * points - 2], v[2 * points - 1]};
                    }
                    break;
                case 1:
                    out.push_back({e, EK_LINE, {v[5], v[6], v[7], v[8]}, {}});
                    break;
                case 2:
                    out.push_back({e, EK_CIRCLE, {v[0], v[1]}, {v[2]}});
                    break;
                case 3: {
                    // Counter-clockwise from `from`, ending past it.
                    const float from = e->subkind == 1 ? v[3] : v[4], to = e->subkind == 1 ? v[4] : v[3];
                    out.push_back({e, EK_ARC, {v[0], v[1]}, {v[2], from, from > to ? to + 360 : to}});
                    break;
                }
                case 4:
                    out.push_back({e, EK_POINT, {v[0], v[1]}, {}});
                    break;
                default:
                    out.push_back({e, EK_TEXT, {v[0], v[1]}, {v[2], v[3], v[4]}});
                    break;
            }
        }
    }
    return out;
}

class JwwRoundTrip : public ::testing::TestWithParam<float> {};

TEST_P(JwwRoundTrip, ReadBackGivesEveryRecordAsWrittenUpToOneOffset)
{
    EntityList list;
    BuildDrawing(list);
    CJwwWriter writer(false, GetParam());
    const std::vector<std::uint8_t> bytes = writer.Write(list).bytes;
    CJwwReader reader;
    const JwwReadResult result = reader.Read(bytes);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(reader.Scale(), GetParam());
    EXPECT_EQ(reader.PenColours(), writer.PenColours());

    const std::vector<Expected> expected = ExpectedRecords(list);
    const std::vector<ReadElement>& read = reader.Elements();
    ASSERT_EQ(read.size(), expected.size());
    EXPECT_EQ(read.size(), *ByteReader(bytes).U16At(kJwwHeaderSize));
    // The common offset, from the first record (a line).
    const float dx = read[0].values[0] - expected[0].coordinates[0];
    const float dy = read[0].values[1] - expected[0].coordinates[1];
    const auto near = [&](float actual, float source, float offset) {
        const float tolerance = 8 * FLT_EPSILON * (std::abs(source) + std::abs(offset) + 20000);
        EXPECT_NEAR(actual, source + offset, tolerance);
    };
    const JwwPenColours& pens = writer.PenColours();
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        const Expected& x = expected[i];
        const ReadElement& e = read[i];
        const EntityRecord& source = *x.source;
        ASSERT_EQ(e.input.kind, x.kind);
        EXPECT_EQ(e.input.floor, 0);
        EXPECT_EQ(e.input.layer, source.layer % 16);  // the group is dropped
        // The ten commonest colours are the pens; the others take pen 0's.
        const bool pen = std::ranges::find(pens, source.colour) != pens.end();
        EXPECT_EQ(e.colour, pen ? source.colour : pens[0]);
        // Line types 0 to 4 stay; a text's comes back as its pen number.
        const int lineType = source.penCode / 10 <= 4 ? source.penCode / 10 : 0;
        EXPECT_EQ(e.input.penCode, x.kind == EK_TEXT ? lineType : 10 * lineType);
        for (std::size_t k = 0; k < x.coordinates.size(); ++k)
            near(e.values[k], x.coordinates[k], k % 2 ? dy : dx);
        if (x.kind == EK_LINE && x.coordinates.empty() && !x.rest.empty()) {
            near(e.values[2], x.rest[0], dx);
            near(e.values[3], x.rest[1], dy);
            continue;
        }
        if (x.kind == EK_LINE) continue;
        for (std::size_t k = 0; k < x.rest.size(); ++k)
            EXPECT_NEAR(e.values[x.coordinates.size() + k], x.rest[k], 1e-3f) << k;
        if (x.kind == EK_ARC) {
            EXPECT_EQ(e.input.subkind, 1);
        }
        if (x.kind == EK_TEXT) {
            EXPECT_EQ(e.text, source.text);
            EXPECT_EQ(e.fontName, source.fontName);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, JwwRoundTrip, ::testing::Values(100.0f, 50.0f, 1.0f));

// The writer writes a text whole, however long; the reader keeps what fits
// and counts each text it cut that the drawing then took.
TEST(JwwRoundTrip, ALongTextComesBackCutBetweenCharactersAndCounted)
{
    std::string text;
    for (int i = 0; i < 2499; ++i) text += Utf8ToCp932("和");
    text += "AB";
    ASSERT_EQ(text.size(), 5000u);
    EntityList list;
    DrawingBuilder d(list);
    d.Text(0, 0, 350, 300, 0, text);
    d.Text(0, 1000, 350, 300, 0, Utf8ToCp932("台所"));
    // 25 km above the others: left out as too far, so not told as cut.
    d.Text(0, 2.5e7f, 350, 300, 0, text);
    const std::vector<std::uint8_t> bytes = CJwwWriter(false, 100.0f).Write(list).bytes;
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(text), std::string::npos);

    CJwwReader reader;
    ASSERT_TRUE(reader.Read(bytes).ok);
    EntityList read;
    const ExchangeLosses losses = reader.AppendTo(read);
    EXPECT_EQ(losses.shortened, 1);
    EXPECT_EQ(losses.tooFar, 1);
    std::vector<std::string> texts;
    for (const EntityRecord* e = read.first(); e; e = e->next) texts.push_back(e->text);
    // 63 two-byte characters: the 127th byte would split the 64th.
    EXPECT_EQ(texts, (std::vector<std::string>{text.substr(0, 126), Utf8ToCp932("台所")}));
}

}  // namespace
