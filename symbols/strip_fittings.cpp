// Narrow end triangles (kind 124) and strips (kind 125): outlines in the wall
// band with dotted faces, sliding leaves and their pockets, centre lines and
// zigzags.
#include "symbols/fitting_figures.h"
#include "symbols/fitting_opening.h"

#include <array>
#include <cmath>

namespace {

// A zigzag finer than this many pitches is not drawn (a near-zero wall width
// would otherwise ask for millions of lines).
constexpr double kMostZigzagPitches = 10000.0;

// An open V on the face b: from the end u over an apex `reach` high (towards
// `side`) to the point `reach` along the face in `heading` (+1 or -1).
void AddEndMark(const FittingFigure& figure, double u, double heading, double reach, double b, double side)
{
    figure.Polyline({{u, b}, {u + heading * reach / 2.0, b + side * reach}, {u + heading * reach, b}});
}

// The strip's outline: (0, -h)-(L, -h); (L, -h)-(L, h); (L, h)-(0, h);
// (0, h)-(0, -h); the long sides dotted where asked.
void AddStripOutline(const FittingFigure& figure, bool dottedLongSides)
{
    const double L = figure.L();
    const double h = figure.h();
    const auto longSide = [&](Point2 from, Point2 to) {
        if (dottedLongSides) {
            figure.Line(from, to, kDottedFittingPen);
        } else {
            figure.Line(from, to);
        }
    };
    longSide({0, -h}, {L, -h});
    figure.Line({L, -h}, {L, h});
    longSide({L, h}, {0, h});
    figure.Line({0, h}, {0, -h});
}

// The sliding leaf with its pocket on the half towards the end E, on the
// side opposite the leaf.
void AddPocketLeaf(const FittingFigure& figure, const FourWayOrientation& orientation)
{
    const double L = figure.L();
    const double h = figure.h();
    const double s = orientation.side;
    // The orientation names the end the leaf closes against; the pocket
    // lies towards the other.
    const double e = orientation.atP1 ? 0.0 : L;
    const double f = orientation.atP1 ? L : 0.0;
    figure.Line({L / 2.0, -s * h}, {L / 2.0, 0});
    figure.Line({L / 2.0, 0}, {e, 0});
    figure.Line({f, s * h / 2.0}, {L / 2.0, s * h / 2.0});
    // The leaf's part inside the pocket.
    figure.Line({L / 2.0, s * h / 2.0}, {e, s * h / 2.0}, kDottedFittingPen);
}

// Two sliding leaves: points in thirds of the opening and halves of the half
// width, seven lines per orientation.
struct ThirdsPoint {
    int thirds;
    int halves;
};
using ThirdsLine = std::array<ThirdsPoint, 2>;
constexpr std::array<std::array<ThirdsLine, 7>, 2> kTwoLeaves = {{
    {{{{{1, -2}, {1, 0}}},
      {{{1, 0}, {0, 0}}},
      {{{2, -2}, {2, 0}}},
      {{{2, 0}, {3, 0}}},
      {{{1, 1}, {2, 1}}},
      {{{0, 1}, {1, 1}}},
      {{{2, 1}, {3, 1}}}}},
    {{{{{0, 0}, {1, 0}}},
      {{{1, 0}, {1, 2}}},
      {{{2, 2}, {2, 0}}},
      {{{2, 0}, {3, 0}}},
      {{{1, -1}, {2, -1}}},
      {{{0, -1}, {1, -1}}},
      {{{2, -1}, {3, -1}}}}},
}};

void AddTwoLeaves(const FittingFigure& figure, int orientation)
{
    const auto at = [&figure](ThirdsPoint p) -> Point2 {
        return {figure.L() * p.thirds / 3.0, figure.h() * p.halves / 2.0};
    };
    for (const ThirdsLine& line : kTwoLeaves[static_cast<std::size_t>(orientation)]) {
        figure.Line(at(line[0]), at(line[1]));
    }
}

// A chain from the middle of the P0 end touching the faces alternately, left
// first, at a pitch of the wall width (stretched to divide the opening
// evenly when more than 10 mm would be left over), ending in a corner at P1.
void AddZigzag(const FittingFigure& figure)
{
    const double L = figure.L();
    const double W = figure.W();
    const double h = figure.h();
    // A width of 0 (or not a number) has no pitch.
    if (!(W > 0.0) || L / W > kMostZigzagPitches) return;
    const int m = static_cast<int>(L / W);
    const double r = L - m * W;
    const double pitch = r > 10.0 ? L / m : W;
    Point2 vertex{0, 0};
    for (int k = 1; k <= m; ++k) {
        const double u = k * pitch;
        // A pitch point on P1 leaves a line of zero length.
        const Point2 next = std::abs(L - u) < 0.5 ? vertex : Point2{u, k % 2 == 1 ? h : -h};
        figure.Line(vertex, next);
        vertex = next;
    }
    figure.Line(vertex, {L, m % 2 == 1 ? h : -h});
}

}  // namespace

void BuildEndMarkFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                         std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    figure->WallBand();
    const double L = figure->L();
    const double h = figure->h();
    if (input.subkind == 1) {
        // The bases lie on the face opposite the apexes.
        const auto side = TwoWaySide(input.attr);
        if (!side) return;
        AddEndMark(*figure, 0.0, 1.0, L / 4.0, -*side * h, *side);
        AddEndMark(*figure, L, -1.0, L / 4.0, -*side * h, *side);
        return;
    }
    const auto orientation = FourWay(input.attr);
    if (!orientation) return;
    const double s = orientation->side;
    if (orientation->atP1) {
        AddEndMark(*figure, L, -1.0, L / 2.0, -s * h, s);
    } else {
        AddEndMark(*figure, 0.0, 1.0, L / 2.0, -s * h, s);
    }
}

void BuildStripFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                       std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    const double L = figure->L();
    const double h = figure->h();
    switch (input.subkind) {
        case 1:  // dotted strip
            AddStripOutline(*figure, true);
            return;
        case 5:  // two dotted lines, no outline
            figure->Line({0, -h}, {L, -h}, kDottedFittingPen);
            figure->Line({0, h}, {L, h}, kDottedFittingPen);
            return;
        default:
            AddStripOutline(*figure, false);
            break;
    }
    if (input.subkind == 2) {
        if (const auto orientation = FourWay(input.attr)) AddPocketLeaf(*figure, *orientation);
    } else if (input.subkind == 3) {
        if (TwoWaySide(input.attr)) AddTwoLeaves(*figure, input.attr);
    } else if (input.subkind == 4) {
        figure->Line({0, 0}, {L, 0}, kDottedFittingPen);
    }
}

void BuildStripZigzagFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                             std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    if (input.subkind == 7) AddStripOutline(*figure, false);
    AddZigzag(*figure);
}
