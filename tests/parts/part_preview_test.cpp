// The parts picker's measures of a part: its extent and reference point by
// kind and base point, the preview's mapping into its rectangle and what the
// preview draws, and the size caption.
#include "support/drawing_builder.h"

#include "parts/part_extent.h"
#include "parts/part_preview.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kind = RecordedPrimitive::Kind;

std::optional<PartExtent> ExtentOf(const std::function<void(DrawingBuilder&)>& make)
{
    EntityList part;
    DrawingBuilder builder(part);
    make(builder);
    return ComputeExtent(part);
}

// A part is measured by what its elements draw, as the imports measure a
// file.
TEST(PartExtent, EachKindCountsWhatItDraws)
{
    const struct {
        const char* name;
        std::function<void(DrawingBuilder&)> make;
        std::optional<PartExtent> extent;
    } rows[] = {
        {"point and line",
         [](DrawingBuilder& b) {
             b.Point(-5, 7);
             b.Line(0, 0, 10, 20);
         },
         PartExtent{-5, 0, 10, 20}},
        {"circle's box", [](DrawingBuilder& b) { b.Circle(100, 100, 10); }, PartExtent{90, 90, 110, 110}},
        {"a quarter arc counts its sweep", [](DrawingBuilder& b) { b.Arc(0, 0, 10, 0, 90); },
         PartExtent{0, 0, 10, 10}},
        {"polygon vertices",
         [](DrawingBuilder& b) {
             b.Points(EK_POLYGON, {{1, 2}, {5, -3}, {4, 9}});
         },
         PartExtent{1, -3, 5, 9}},
        // Three bytes of cells 25 wide, and the font 100 high above the base
        // line.
        {"text", [](DrawingBuilder& b) { b.Text(0, 0, 100, 50, 0, "A\x82\xa0"); }, PartExtent{0, 0, 75, 100}},
        {"leader text and its leader",
         [](DrawingBuilder& b) {
             b.LeaderText(0, 0, 10, 5, 0, "A", {-50, -40}, {-20, -10});
         },
         PartExtent{-50, -40, 2.5, 10}},
        {"hatching by its boundary",
         [](DrawingBuilder& b) {
             b.Hatch({VertexFigure(0, 0), VertexFigure(9, 0), VertexFigure(9, 9)}, 0, 0, 9, 9);
         },
         PartExtent{0, 0, 9, 9}},
        // No side with a size: the extent is the point itself.
        {"one point", [](DrawingBuilder& b) { b.Point(3, 4); }, PartExtent{3, 4, 3, 4}},
    };
    for (const auto& row : rows) EXPECT_EQ(ExtentOf(row.make), row.extent) << row.name;
}

TEST(PartExtent, TheReferencePointIsTheCentreTopLeftOrBottomLeftEvenOfAFlatPart)
{
    const PartExtent box{10, 20, 110, 70};
    EXPECT_EQ(ReferencePoint(box, kBaseCentre), (Point2{60, 45}));
    EXPECT_EQ(ReferencePoint(box, kBaseTopLeft), (Point2{10, 70}));
    EXPECT_EQ(ReferencePoint(box, kBaseBottomLeft), (Point2{10, 20}));
    // A single horizontal line: the reference lies on it, not at (0, 0).
    const std::optional<PartExtent> line = ExtentOf([](DrawingBuilder& b) { b.Line(1000, 500, 1300, 500); });
    ASSERT_TRUE(line);
    EXPECT_EQ(ReferencePoint(*line, kBaseCentre), (Point2{1150, 500}));
}

TEST(PartPreview, TheLargerSideRatioFillsFourFifthsAndThePartIsCentred)
{
    const IntRect rect{1, 1, 201, 101};  // 200 x 100
    // 100 wide, 99 high: the height decides (0.99 mm per pixel against 0.5).
    const PreviewMapping tall = MapPreview({0, 0, 100, 99}, rect);
    EXPECT_NEAR(tall.millimetresPerPixel, 0.99 / 0.8, 1e-9);
    EXPECT_EQ(tall.Map({0, 99}).y, 1 + 10);
    EXPECT_EQ(tall.Map({0, 0}).y, 1 + 90);
    EXPECT_EQ(tall.Map({50, 0}).x, 1 + 100);
    // 400 wide, 10 high: the width decides.
    const PreviewMapping wide = MapPreview({-200, 0, 200, 10}, rect);
    EXPECT_NEAR(wide.millimetresPerPixel, 2.5, 1e-9);
    EXPECT_EQ(wide.Map({-200, 5}).x, 1 + 20);
    EXPECT_EQ(wide.Map({200, 5}).x, 1 + 180);
    // No size at all: about the middle, never a division by zero.
    const PreviewMapping dot = MapPreview({7, 7, 7, 7}, rect);
    EXPECT_EQ(dot.Map({7, 7}), (IntPoint{1 + 100, 1 + 50}));
    // Far outside the extent the pixels saturate instead of wrapping.
    EXPECT_GT(wide.Map({1e30, 0}).x, 1 << 28);
    EXPECT_LT(wide.Map({-1e30, 0}).x, -(1 << 28));
}

TEST(PartPreview, EachKindIsDrawnInItsColourAndLineTypeWithinTheRectangle)
{
    EntityList part;
    DrawingBuilder b(part);
    b.Line(0, 0, 100, 0)->penCode = 11;  // dotted
    b.Arc(50, 50, 50, 0, 90);
    b.Text(0, 80, 20, 10, 0, "AB")->colour = RGB(0, 0, 255);
    b.Fill({VertexFigure(0, 0), VertexFigure(10, 0), VertexFigure(10, 10)})->colour = RGB(255, 0, 0);
    b.Hatch({VertexFigure(0, 0), VertexFigure(100, 0), VertexFigure(100, 100), VertexFigure(0, 100)}, 0, 0,
            100, 100);
    b.Points(EK_SPLINE, {{0, 0}, {50, 100}, {100, 0}});
    const IntRect rect{1, 1, 201, 201};
    const PreviewMapping m = MapPreview(*ComputeExtent(part), rect);
    RecordingDeviceContext dc;
    DrawPartPreview(dc, part, m);
    ASSERT_FALSE(dc.primitives.empty());
    std::size_t lines = 0;
    for (const RecordedPrimitive& p : dc.primitives) {
        EXPECT_TRUE(p.hasClip);
        EXPECT_EQ(p.clip, rect);
        if (p.kind == Kind::Polyline) ++lines;
    }
    const RecordedPrimitive& line = dc.primitives.front();
    EXPECT_EQ(line.pen.style, PenStyle::Dot);
    EXPECT_EQ(line.points, (std::vector<IntPoint>{m.Map({0, 0}), m.Map({100, 0})}));
    const RecordedPrimitive& arc = dc.primitives[1];
    EXPECT_EQ(arc.kind, Kind::Arc);
    EXPECT_EQ(arc.points, (std::vector<IntPoint>{m.Map({100, 50}), m.Map({50, 100})}));
    const RecordedPrimitive& text = dc.primitives[2];
    EXPECT_EQ(text.kind, Kind::Text);
    EXPECT_EQ(text.textColour, RGB(0, 0, 255));
    EXPECT_EQ(text.font.height, m.Pixels(20));
    EXPECT_EQ(text.points.front(), m.Map({0, 100}));
    const RecordedPrimitive& fill = dc.primitives[3];
    EXPECT_EQ(fill.kind, Kind::Polygon);
    EXPECT_EQ(fill.brush.colour, RGB(255, 0, 0));
    // The hatching's lines (100 apart over a 100 mm box) and the spline.
    EXPECT_GE(lines, 3u);
    EXPECT_FALSE(dc.HasClip());
}

TEST(PartPreview, TheCaptionGivesTheScaledSizeInWholeMillimetres)
{
    EXPECT_EQ(PartSizeCaption(PartExtent{0, 0, 1000, 500}, 2.0), "作図サイズ： 横幅 2000 　縦幅 1000");
    EXPECT_EQ(PartSizeCaption(PartExtent{0, 0, 10.4, 0}, 1.0), "作図サイズ： 横幅 10 　縦幅 0");
    EXPECT_EQ(PartSizeCaption(std::nullopt, 1.0), std::nullopt);
}

}  // namespace
