#include "platform/emf_device_context.h"

#include "platform/cp932.h"

#include "emf_walker.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

std::vector<std::uint8_t> Words(std::initializer_list<std::uint32_t> words)
{
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t w : words) {
        for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(w >> (8 * i)));
    }
    return bytes;
}

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(EmfDeviceContext, ALineGivesTheHeaderThePenItsModesAndThePolylineByteForByte)
{
    EmfDeviceContext dc;  // 1920 x 1080 pixels, 508 x 286 mm
    dc.SelectPen(MakePen(PenStyle::Solid, 1, RGB(255, 0, 0)));
    dc.MoveTo({10, 20});
    dc.LineTo({110, 20});
    const std::vector<std::uint8_t> bytes = dc.Finish();

    // The header with both extensions: bounds in pixels, frame in 0.01 mm
    // surrounding the last pixels (10 px = 264.6, 20 px = 529.6, 111 px =
    // 2936.9 and 21 px = 556.1 hundredths), " EMF", version 1.0, 248 bytes
    // in 8 records, handles 0 and 1.
    const std::vector<std::uint8_t> expected = Concat({
        Words({1, 108, 10, 20, 110, 20, 265, 530, 2937, 556, 0x464D4520, 0x00010000, 248, 8}),
        {2, 0, 0, 0},  // handles, reserved
        Words({0, 0, 0, 1920, 1080, 508, 286, 0, 0, 0, 508000, 286000}),
        Words({38, 28, 1, 0, 1, 0, 0x0000FF}),                // CREATEPEN 1: solid, width 1, red
        Words({37, 12, 1}),                                   // SELECTOBJECT 1
        Words({20, 12, 13}),                                  // SETROP2 copy pen
        Words({18, 12, 2}),                                   // SETBKMODE opaque
        Words({25, 12, 0xFFFFFF}),                            // SETBKCOLOR white
        Words({4, 44, 10, 20, 110, 20, 2, 10, 20, 110, 20}),  // POLYLINE
        Words({14, 20, 0, 16, 20}),                           // EOF
    });
    EXPECT_EQ(bytes, expected);
}

TEST(EmfDeviceContext, TextTakesTheFontByTheDrawingsFaceAndEachCharactersAdvance)
{
    const TextMeasure measure = [](const FontSpec& font, std::string_view cp932) {
        return IntSize{int(CountCp932Chars(cp932)) * 20, -font.height};
    };
    EmfDeviceContext dc({}, measure);
    FontSpec font;
    font.height = -24;
    font.escapement = 900;
    font.faceName = Utf8ToCp932("ＭＳゴシック");
    dc.SelectFont(font);
    dc.SetTextColour(RGB(0, 0, 255));
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.SetTextAlign(TextAlign::Left | TextAlign::Baseline);
    dc.TextOut({100, 200}, Utf8ToCp932("図A"));
    EXPECT_EQ(dc.GetTextExtent(Utf8ToCp932("図面")), (IntSize{40, 24}));
    const std::vector<std::uint8_t> bytes = dc.Finish();
    const EmfWalk walk = WalkEmf(bytes);
    EXPECT_TRUE(walk.faults.empty()) << walk.faults.front();
    const ByteReader in(bytes);

    ASSERT_EQ(walk.Count(82), 1u);
    for (const EmfRecord& r : walk.records) {
        if (r.type == 82) {
            EXPECT_EQ(r.size, 332u);
            EXPECT_EQ(in.I32At(r.offset + 12), -24);  // height
            EXPECT_EQ(in.I32At(r.offset + 20), 900);  // escapement
            EXPECT_EQ(in.I32At(r.offset + 28), 400);  // weight
            EXPECT_EQ(in.U8At(r.offset + 35), 128);   // Shift-JIS character set
            const std::u16string face = u"ＭＳゴシック";
            for (std::size_t i = 0; i <= face.size(); ++i)
                EXPECT_EQ(in.U16At(r.offset + 40 + 2 * i), i < face.size() ? face[i] : 0) << i;
        }
        if (r.type == 22) {
            EXPECT_EQ(in.U32At(r.offset + 8), 24u);  // baseline alignment
        }
        if (r.type == 24) {
            EXPECT_EQ(in.U32At(r.offset + 8), 0xFF0000u);
        }
        if (r.type == 84) {
            EXPECT_EQ(r.size, 88u);
            EXPECT_EQ(in.U32At(r.offset + 24), 1u);  // compatible graphics mode
            EXPECT_EQ(in.I32At(r.offset + 36), 100);
            EXPECT_EQ(in.I32At(r.offset + 40), 200);
            EXPECT_EQ(in.U32At(r.offset + 44), 2u);      // characters
            EXPECT_EQ(in.U32At(r.offset + 48), 76u);     // string offset
            EXPECT_EQ(in.U32At(r.offset + 72), 80u);     // advances offset
            EXPECT_EQ(in.U16At(r.offset + 76), 0x56F3);  // 図
            EXPECT_EQ(in.U16At(r.offset + 78), u'A');
            EXPECT_EQ(in.U32At(r.offset + 80), 20u);
            EXPECT_EQ(in.U32At(r.offset + 84), 20u);
            // Turned a quarter counter-clockwise: the text runs upwards from the point.
            EXPECT_EQ(in.I32At(r.offset + 8), 100 - 20);
            EXPECT_EQ(in.I32At(r.offset + 12), 200 - 40);
        }
    }
}

TEST(EmfDeviceContext, EveryPrimitiveIsARecordWithItsObjectsMadeOnceAndFreedWhenReplaced)
{
    EmfDeviceContext dc;
    const PenSpec red = MakePen(PenStyle::Dash, 1, RGB(255, 0, 0));
    const PenSpec wide = MakeGeometricPen(9, RGB(0, 0, 255), PenEndCap::Flat, PenJoin::Miter);
    const BrushSpec hatch{BrushStyle::Hatched, RGB(0, 128, 0), HatchStyle::Cross};
    const IntPoint triangle[] = {{0, 0}, {100, 0}, {50, 80}};

    dc.SelectPen(red);
    dc.Polyline(triangle);
    dc.Polyline(triangle);  // the same pen: no new object
    dc.SelectPen(wide);
    dc.SelectBrush(hatch);
    dc.Polygon(triangle);
    dc.Rectangle({10, 10, 50, 40});
    dc.Ellipse({10, 10, 50, 40});
    dc.Arc({0, 0, 100, 100}, {100, 50}, {50, 0});
    dc.Pie({0, 0, 100, 100}, {100, 50}, {50, 0});
    dc.Chord({0, 0, 100, 100}, {100, 50}, {50, 0});
    dc.PolyBezier(std::vector<IntPoint>{{0, 0}, {10, 10}, {20, 10}, {30, 0}});
    dc.FillRect({200, 200, 210, 220}, {BrushStyle::Solid, RGB(1, 2, 3)});
    dc.FillPolygonRegion(triangle, PolyFillMode::Winding, {BrushStyle::Solid, RGB(4, 5, 6)});
    dc.SetPixel({5, 6}, RGB(7, 8, 9));
    dc.IntersectClipRect({0, 0, 300, 300});
    dc.BeginPath();
    dc.MoveTo({0, 0});
    dc.LineTo({100, 0});
    dc.LineTo({100, 100});
    dc.Rectangle({0, 0, 20, 20});
    dc.EndPath();
    dc.StrokePath();
    dc.ResetClip();
    RasterImage image{2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}};
    dc.DrawImage({300, 300, 340, 340}, image);
    const std::vector<std::uint8_t> bytes = dc.Finish();

    const EmfWalk walk = WalkEmf(bytes);
    for (const std::string& fault : walk.faults) ADD_FAILURE() << fault;
    // The path's two figures: an open one as a polyline, the closed
    // rectangle as an unfilled polygon.
    EXPECT_EQ(walk.Count(4), 3u);   // POLYLINE
    EXPECT_EQ(walk.Count(3), 3u);   // POLYGON, the region fill among them
    EXPECT_EQ(walk.Count(43), 2u);  // RECTANGLE, the block fill among them
    EXPECT_EQ(walk.Count(42), 1u);
    EXPECT_EQ(walk.Count(45), 1u);
    EXPECT_EQ(walk.Count(46), 1u);
    EXPECT_EQ(walk.Count(47), 1u);
    EXPECT_EQ(walk.Count(2), 1u);
    EXPECT_EQ(walk.Count(15), 1u);
    EXPECT_EQ(walk.Count(81), 1u);
    EXPECT_EQ(walk.Count(59), 0u);  // no path records
    // Clipped for the path, and back to none before the image.
    EXPECT_EQ(walk.Count(30), 1u);
    EXPECT_EQ(walk.Count(75), 1u);
    // Pens: red, the wide one (extended), the null pen of the fills, then
    // the wide one again for the path; brushes: the hatch, the two fills and
    // the null brush of the closed figure. Every one but the last of each deleted.
    EXPECT_EQ(walk.Count(38), 2u);
    EXPECT_EQ(walk.Count(95), 2u);
    EXPECT_EQ(walk.Count(39), 4u);
    EXPECT_EQ(walk.Count(40), 3u + 3u);
    EXPECT_EQ(walk.headerHandles, 4u);  // a pen, a brush and the one made before its old one goes
    // Bounds over everything drawn, the wide pen's reach and the image included.
    EXPECT_EQ(walk.bounds[0], -5);
    EXPECT_EQ(walk.bounds[1], -5);
    EXPECT_EQ(walk.bounds[2], 339);
    EXPECT_EQ(walk.bounds[3], 339);
}

TEST(EmfDeviceContext, AnEmptyMetafileIsOnlyHeaderAndEnd)
{
    EmfDeviceContext dc;
    const EmfWalk walk = WalkEmf(dc.Finish());
    EXPECT_TRUE(walk.faults.empty());
    ASSERT_EQ(walk.records.size(), 2u);
    EXPECT_EQ(walk.bounds[2], -1);
    EXPECT_EQ(walk.headerHandles, 1u);
}

}  // namespace
