// The frame strip (kind 121) and the fittings standing out of the wall on one
// side (kind 122). The standing-out figures have fixed depths measured from
// the wall face; they do not scale with the opening or the wall.
#include "geometry/plane_geometry.h"
#include "symbols/fitting_figures.h"
#include "symbols/fitting_opening.h"

#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace {

constexpr double kTriangleDepth = 600.0;
constexpr double kBoxDepth = 450.0;
constexpr double kTrapezoidDepth = 350.0;
constexpr double kArcDepth = 350.0;

// Dividers of the frame strip as fractions of the opening, in drawing order.
struct Fraction {
    int numerator;
    int denominator;
};
constexpr Fraction kOneDivider[] = {{1, 2}};
constexpr Fraction kTwoDividers[] = {{1, 3}, {2, 3}};
constexpr Fraction kThreeDividers[] = {{1, 2}, {1, 4}, {3, 4}};
// By subkind; any other subkind is a frame without dividers.
constexpr std::array<std::span<const Fraction>, 4> kDividers = {std::span<const Fraction>{}, kOneDivider,
                                                                kTwoDividers, kThreeDividers};

// The wall band ring from (0, h) round to (0, h), with `inserted` (world
// points in the ring's running order) replacing the face on `side`: the left
// face runs from (L, h) to (0, h), the right one from (0, -h) to (L, -h).
std::vector<Point2> BandWithFaceReplaced(const FittingFigure& figure, double side,
                                         std::span<const Point2> inserted)
{
    const std::array<Point2, 4> c = figure.WallBandCorners();
    std::vector<Point2> ring{c[0], c[1]};
    if (side < 0.0) ring.insert(ring.end(), inserted.begin(), inserted.end());
    ring.insert(ring.end(), {c[2], c[3]});
    if (side > 0.0) ring.insert(ring.end(), inserted.begin(), inserted.end());
    ring.push_back(c[0]);
    return ring;
}

// The wall band without the face on `side`: three sides, from the end of
// that face round to its start.
std::array<Point2, 4> BandOpenAtFace(const FittingFigure& figure, double side)
{
    const std::array<Point2, 4> c = figure.WallBandCorners();
    if (side > 0.0) return c;
    return {c[2], c[3], c[0], c[1]};
}

// A corner of the trapezoid: where its outer line meets the side that leaves
// the face end `faceEnd` at 45 degrees, heading `slant` (a local vector).
Point2 TrapezoidCorner(const FittingFigure& figure, double side, Point2 faceEnd, Point2 slant)
{
    const FittingOpening& o = figure.opening();
    const double outer = side * (figure.h() + kTrapezoidDepth);
    const Point2 start = o.At(faceEnd);
    const Point2 step = o.Toward(slant);
    const Point2 reached{start.x + kTrapezoidDepth * step.x, start.y + kTrapezoidDepth * step.y};
    Line2 outerLine;
    Line2 sideLine;
    Point2 corner;
    if (LineFromPoints(o.At({0, outer}), o.At({figure.L(), outer}), outerLine) == 0 &&
        LineFromPoints(start, reached, sideLine) == 0 && IntersectLines(outerLine, sideLine, corner) == 0) {
        return corner;
    }
    // Only a tiny slanted opening can snap both lines parallel: take the
    // exact corner.
    return o.At({faceEnd.x + std::copysign(kTrapezoidDepth, slant.x), outer});
}

// How each leaf arc of the trapezoid with leaves runs: from the side or from
// the leaf, and in which direction, by orientation and end (P0, P1).
struct LeafArc {
    bool startsAtLeaf;
    int direction;
};
constexpr std::array<std::array<LeafArc, 2>, 2> kLeafArcs = {{
    {{{false, 1}, {false, 0}}},  // left: 45 -> 135 counter-clockwise; 135 -> 45 clockwise
    {{{true, 1}, {false, 1}}},   // right: 225 -> 315 counter-clockwise at both ends
}};

void AddTrapezoidLeaves(const FittingFigure& figure, int orientation, std::array<Point2, 2> faceEnds,
                        std::array<Point2, 2> corners)
{
    const double side = orientation == 0 ? 1.0 : -1.0;
    std::array<Point2, 2> tips;
    for (std::size_t end = 0; end < 2; ++end) {
        const Point2 f = faceEnds[end];
        const Point2 v{corners[end].x - f.x, corners[end].y - f.y};
        // Away from the opening: counter-clockwise at P0 on the left and at
        // P1 on the right.
        const double turn = end == 0 ? side : -side;
        tips[end] = {f.x - turn * v.y, f.y + turn * v.x};
        figure.WorldPolyline(std::array{f, tips[end]});
    }
    for (std::size_t end = 0; end < 2; ++end) {
        const Point2 f = faceEnds[end];
        const LeafArc arc = kLeafArcs[static_cast<std::size_t>(orientation)][end];
        const Point2 start = arc.startsAtLeaf ? tips[end] : corners[end];
        const Point2 finish = arc.startsAtLeaf ? corners[end] : tips[end];
        const double radius = std::hypot(corners[end].x - f.x, corners[end].y - f.y);
        figure.WorldArc(f, radius, start, finish, arc.direction);
    }
}

}  // namespace

void BuildFrameFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                       std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    const double L = figure->L();
    const double h = figure->h();
    const double W = figure->W();
    figure->Polyline({{0, -h}, {L, -h}, {L, h}, {0, h}, {0, -h}});
    const auto dividers =
        input.subkind >= 1 && input.subkind <= 3 ? static_cast<std::size_t>(input.subkind) : 0;
    for (const Fraction f : kDividers[dividers]) {
        const double u = L * f.numerator / f.denominator;
        figure->Line({u, -W}, {u, W});
    }
    figure->Line({0, 0}, {L, 0});
}

void BuildProjectingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                            std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    const auto side = TwoWaySide(input.attr);
    if (!side) {
        figure->WallBand();
        return;
    }
    const double s = *side;
    const double L = figure->L();
    const double h = figure->h();
    if (input.subkind == 0) {
        const Point2 apex = figure->opening().At({L / 2.0, s * (h + kTriangleDepth)});
        figure->WorldPolyline(BandWithFaceReplaced(*figure, s, std::array{apex}));
        return;
    }
    // The box: its sides run from the far wall face out to its outer face; its
    // own wall is drawn by both faces, and a divider over the middle crosses it.
    const double e = kBoxDepth;
    const double W = figure->W();
    const double top = s > 0.0 ? e + h : h;
    const double bottom = s > 0.0 ? -h : -e - h;
    figure->Polyline({{0, top}, {0, bottom}, {L, bottom}, {L, top}, {0, top}});
    figure->Line({0, s * (e - h)}, {L, s * (e - h)});
    figure->Line({L / 2.0, s * (e + W)}, {L / 2.0, s * (e - W)});
}

void BuildTrapezoidFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                           std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    const auto side = TwoWaySide(input.attr);
    if (!side) {
        figure->WallBand();
        return;
    }
    const double s = *side;
    const double L = figure->L();
    const double h = figure->h();
    constexpr double kDiagonal = std::numbers::sqrt2 / 2.0;
    const std::array<Point2, 2> faceEnds = {figure->opening().At({0, s * h}),
                                            figure->opening().At({L, s * h})};
    const std::array<Point2, 2> corners = {
        TrapezoidCorner(*figure, s, {0, s * h}, {kDiagonal, s * kDiagonal}),
        TrapezoidCorner(*figure, s, {L, s * h}, {-kDiagonal, s * kDiagonal})};
    // The ring runs over the left face from P1 to P0, over the right one from P0 to P1.
    const auto inRingOrder = s > 0.0 ? std::array{corners[1], corners[0]} : corners;
    figure->WorldPolyline(BandWithFaceReplaced(*figure, s, inRingOrder));
    if (input.subkind == 3) AddTrapezoidLeaves(*figure, input.attr, faceEnds, corners);
}

void BuildArcProjectingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                               std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    const auto side = TwoWaySide(input.attr);
    if (!side) {
        figure->WallBand();
        return;
    }
    const double s = *side;
    const std::array<Point2, 4> band = BandOpenAtFace(*figure, s);
    figure->WorldPolyline(band);
    // The arc closes the band: clockwise from the band's first point over the
    // apex to its last.
    const Point2 apex = figure->opening().At({figure->L() / 2.0, s * (figure->h() + kArcDepth)});
    const CircleThroughPoints circle = CircleFrom3Points(band[0], apex, band[3]);
    figure->WorldArc(circle.centre, circle.radius, band[0], band[3], 0);
}
