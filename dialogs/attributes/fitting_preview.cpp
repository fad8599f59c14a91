/*
 * Builds the strokes that picture a door or window symbol and draws them with their direction
 * labels. Figures are fixed pixel points for direction 0, and the other directions are mirrored
 * from them, except for fitting 3, which has points of its own. DirectionCountOf decides which
 * directions exist; the stroke builder, the labels and DirectionFor all depend on it. The drawing
 * takes the pen it finds selected as its solid pen and selects it again at the end.
 */
#include "dialogs/attributes/fitting_preview.h"

#include "dialogs/preview_box.h"
#include "platform/cp932.h"
#include "symbols/fitting_variants.h"

#include <array>
#include <initializer_list>
#include <span>

namespace {

// The two mirror axes. Figures running from x = 15 to 95, 20 to 90 or 30 to 80 all have their
// middle at 55.
constexpr int kWallLine = 57;
constexpr int kMiddle = 55;
// A COLORREF holds red in its lowest byte and blue in its third, so this value is blue.
constexpr COLORREF kLabelBlue = 0xFF0000;

FittingStroke Line(std::initializer_list<IntPoint> points, bool dotted = false)
{
    return {false, dotted, points, {}, 0};
}
FittingStroke ArcOf(IntPoint centre, int radius, IntPoint from, IntPoint to)
{
    // The two ends only give rays from the centre and need not lie on the circle: fitting 11 uses
    // (45, 37), about 28 pixels from (25, 57), with a radius of 27.
    return {true, false, {from, to}, centre, radius};
}

using Figure = std::vector<FittingStroke>;

Figure Strip()
{
    // The first point is repeated because drawing only joins consecutive points. The strip reaches
    // five pixels to each side of the wall line.
    return {Line({{15, 62}, {95, 62}, {95, 52}, {15, 52}, {15, 62}})};
}
Figure FrameStrip(std::initializer_list<int> dividers)
{
    Figure f = Strip();
    f.push_back(Line({{15, 57}, {95, 57}}));
    // Each divider sticks out three pixels beyond the strip, which spans y = 52 to 62.
    for (int x : dividers) f.push_back(Line({{x, 49}, {x, 65}}));
    return f;
}
Figure Box(bool mark)
{
    Figure f{Line({{15, 57}, {15, 27}, {95, 27}, {95, 57}, {15, 57}}), Line({{15, 37}, {95, 37}})};
    if (mark) f.push_back(Line({{55, 22}, {55, 42}}));
    return f;
}
FittingStroke Zigzag()
{
    return Line({{15, 62}, {25, 52}, {35, 62}, {45, 52}, {55, 62}, {65, 52}, {75, 62}, {85, 52}, {95, 62}});
}
FittingStroke Frame()
{
    return Line({{15, 67}, {15, 47}, {95, 47}, {95, 67}, {15, 67}});
}

// Direction 0 of every fitting.
Figure FirstDirection(int index)
{
    switch (index) {
        case 0:
            return {Line({{30, 57}, {80, 57}}), Line({{30, 57}, {30, 7}}),
                    ArcOf({30, 57}, 50, {80, 57}, {30, 7})};
        case 1:
            return {Line({{20, 57}, {90, 57}}), Line({{20, 57}, {20, 22}}), Line({{90, 57}, {90, 22}}),
                    ArcOf({20, 57}, 35, {55, 57}, {20, 22}), ArcOf({90, 57}, 35, {90, 22}, {55, 57})};
        case 2:
            // The unequal leaves meet at x = 60: 20 + 40 from the left, 90 - 30 from the right.
            return {Line({{20, 57}, {90, 57}}), Line({{20, 57}, {20, 17}}), Line({{90, 57}, {90, 27}}),
                    ArcOf({20, 57}, 40, {60, 57}, {20, 17}), ArcOf({90, 57}, 30, {90, 27}, {60, 57})};
        case 3:
            return {Line({{90, 57}, {20, 57}}), Line({{90, 57}, {26, 27}}),
                    ArcOf({90, 57}, 70, {26, 27}, {20, 57})};
        case 4:
            return FrameStrip({});
        case 5:
            return FrameStrip({55});
        case 6:
            return FrameStrip({42, 68});
        case 7:
            return FrameStrip({35, 75, 55});
        case 8:
            return {Line({{15, 57}, {55, 17}, {95, 57}, {15, 57}})};
        case 9:
            return Box(true);
        case 10:
            return {Line({{15, 57}, {35, 37}, {75, 37}, {95, 57}, {15, 57}})};
        case 11:
            return {Line({{25, 57}, {45, 37}, {65, 37}, {85, 57}, {25, 57}}), Line({{25, 57}, {5, 37}}),
                    Line({{85, 57}, {105, 37}}), ArcOf({25, 57}, 27, {45, 37}, {5, 37}),
                    ArcOf({85, 57}, 27, {105, 37}, {65, 37})};
        case 12:
            return {Line({{15, 57}, {95, 57}}), ArcOf({55, 87}, 50, {95, 57}, {15, 57})};
        case 13:
            return Box(false);
        case 14:
            return {Line({{15, 57}, {25, 17}, {35, 57}, {95, 57}}), Line({{15, 57}, {95, 57}})};
        case 15:
            return {Line({{15, 57}, {25, 37}, {35, 57}, {75, 57}, {85, 37}, {95, 57}}),
                    Line({{15, 57}, {95, 57}})};
        case 16:
            return Strip();
        case 17: {
            Figure f = Strip();
            // This retraces the solid outline and has to come after it, or the solid line would
            // cover the dots.
            f.push_back(Line({{15, 62}, {95, 62}, {95, 52}, {15, 52}, {15, 62}}, true));
            return f;
        }
        case 18:
            // The line at y = 52 is off the wall line and dotted on one half only, so all four
            // mirrorings look different: about the wall it moves to 114 - 52 = 62, about the
            // middle the dotted half changes sides.
            return {Frame(), Line({{15, 52}, {55, 52}}), Line({{55, 52}, {95, 52}}, true)};
        case 19:
            return {Frame(), Line({{15, 52}, {40, 52}}), Line({{70, 52}, {95, 52}}),
                    Line({{40, 52}, {70, 52}}, true)};
        case 20: {
            Figure f = Strip();
            f.push_back(Line({{15, 57}, {95, 57}}, true));
            return f;
        }
        case 21:
            return {Line({{15, 52}, {95, 52}}, true), Line({{15, 62}, {95, 62}}, true)};
        case 22:
            return {Zigzag()};
        case 23: {
            Figure f = Strip();
            f.push_back(Zigzag());
            return f;
        }
        default:
            return {};
    }
}

// Fitting 3's other directions have points of their own, cut towards zero.
Figure SlidingLeaf(int direction)
{
    // Plain mirroring would put the leaf's tip at x = 110 - 26 = 84, where directions 2 and 3 have
    // 83.
    switch (direction) {
        case 1:
            return {Line({{90, 57}, {20, 57}}), Line({{90, 57}, {26, 87}}),
                    ArcOf({90, 57}, 70, {20, 57}, {26, 87})};
        case 2:
            return {Line({{20, 57}, {90, 57}}), Line({{20, 57}, {83, 87}}),
                    ArcOf({20, 57}, 70, {83, 87}, {90, 57})};
        case 3:
            return {Line({{20, 57}, {90, 57}}), Line({{20, 57}, {83, 27}}),
                    ArcOf({20, 57}, 70, {90, 57}, {83, 27})};
        default:
            return FirstDirection(3);
    }
}

// Mirrored about y = 57 and/or x = 55; an arc mirrored once keeps its
// counter-clockwise sense by swapping its ends.
Figure Mirrored(Figure figure, bool aboutWall, bool aboutMiddle)
{
    // A reflection is twice the axis minus the coordinate: (30, 7) goes to y = 114 - 7 = 107 about
    // the wall and to x = 110 - 30 = 80 about the middle.
    const auto mirror = [&](IntPoint p) {
        return IntPoint{aboutMiddle ? 2 * kMiddle - p.x : p.x, aboutWall ? 2 * kWallLine - p.y : p.y};
    };
    for (FittingStroke& s : figure) {
        for (IntPoint& p : s.points) p = mirror(p);
        s.centre = mirror(s.centre);
        // Fitting 0 in direction 1 has its ends at (80, 57) and (30, 107); unswapped, the arc
        // would run the long three quarters round. Two mirrorings make a half turn, which keeps
        // the sense, so nothing is swapped then.
        if (s.arc && aboutWall != aboutMiddle) std::swap(s.points[0], s.points[1]);
    }
    return figure;
}

}  // namespace

std::optional<int> FittingIndexOf(int kind, int subkind)
{
    // Kind 123 maps to one button whatever its subkind, so it is settled before the table is
    // searched.
    if (kind == 123) return 13;
    for (int index = 0; index < kFittingVariantCount; ++index) {
        const FittingVariant& v = TateguKindTable[std::size_t(index)];
        if (v.kind == kind && v.subkind == subkind) return index;
    }
    return std::nullopt;
}

int DirectionCountOf(int fittingIndex)
{
    // Four directions go to figures that are lopsided about x = 55, two to those symmetric there
    // but not about the wall line. An index outside the picker also gives 0.
    switch (fittingIndex) {
        case 0:
        case 2:
        case 3:
        case 14:
        case 18:
            return 4;
        case 1:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 15:
        case 19:
            return 2;
        default:
            return 0;
    }
}

int DirectionFor(int fittingIndex, int direction)
{
    switch (DirectionCountOf(fittingIndex)) {
        case 4:
            return direction;
        case 2:
            // Going from a fitting with four directions to one with two, direction 3 becomes 0 and
            // direction 1 stays.
            return direction > 1 ? 0 : direction;
        default:
            return 0;
    }
}

std::vector<FittingStroke> FittingPreviewStrokes(int fittingIndex, int direction)
{
    const int count = DirectionCountOf(fittingIndex);
    // Without directions the argument is ignored, so a leftover direction still gets the figure
    // drawn.
    if (count == 0) return FirstDirection(fittingIndex);
    if (direction < 0 || direction >= count) return {};
    if (fittingIndex == 3) return SlidingLeaf(direction);
    // Directions 0 to 3 go round the corners: as drawn, flipped below the wall, flipped both ways,
    // then flipped sideways only. A fitting with two directions thus uses just the flip about the
    // wall.
    const bool aboutWall = direction == 1 || direction == 2;
    const bool aboutMiddle = direction == 2 || direction == 3;
    return Mirrored(FirstDirection(fittingIndex), aboutWall, aboutMiddle);
}

void DrawFittingPreview(DeviceContext& dc, int fittingIndex, int direction)
{
    struct Label {
        const char* text;
        IntPoint at;
    };
    // Label numbers are one above the direction values, and their corners follow the mirroring:
    // direction 2, flipped both ways, is ③ at the bottom right.
    static constexpr std::array<Label, 4> kFour = {
        {{"①", {5, 5}}, {"②", {5, 100}}, {"④", {95, 5}}, {"③", {95, 100}}}};
    static constexpr std::array<Label, 2> kTwo = {{{"①", {48, 5}}, {"②", {48, 100}}}};
    const int count = DirectionCountOf(fittingIndex);
    if (count != 0) {
        const COLORREF oldColour = dc.SetTextColour(kLabelBlue);
        const std::span<const Label> labels = count == 4 ? std::span<const Label>(kFour) : kTwo;
        for (const Label& label : labels) DrawSampleText(dc, label.at, Utf8ToCp932(label.text));
        dc.SetTextColour(oldColour);
    }
    const PenSpec solid = dc.GetPen();
    PenSpec dotted = solid;
    dotted.style = PenStyle::Dot;
    // The background stays opaque: a dotted line over a solid one shows
    // white gaps.
    for (const FittingStroke& s : FittingPreviewStrokes(fittingIndex, direction)) {
        dc.SelectPen(s.dotted ? dotted : solid);
        if (s.arc) {
            // The arc is given by the square around its full circle, with the two points as its
            // start and end rays.
            const IntRect box{s.centre.x - s.radius, s.centre.y - s.radius, s.centre.x + s.radius,
                              s.centre.y + s.radius};
            dc.Arc(box, s.points[0], s.points[1]);
            continue;
        }
        // A polyline needs at least one point here; those built above have two or more.
        dc.MoveTo(s.points.front());
        for (std::size_t i = 1; i < s.points.size(); ++i) dc.LineTo(s.points[i]);
    }
    dc.SelectPen(solid);
}
