// Swinging doors (kind 120): the wall band rectangle, then the leaves (lines
// from hinge to tip) and their swing arcs, which sweep from the open leaf back
// to the closed position along the wall face.
#include "symbols/fitting_figures.h"
#include "symbols/fitting_opening.h"

#include <cmath>

namespace {

// The leaf standing partly open is turned back towards the opening by 50
// degrees from the wall's normal.
constexpr double kAjarTurn = 0.8726646259971648;

struct SwingLeaf {
    bool atP1 = false;  // hinge at the P1 end (else P0)
    double side = 1.0;  // +1 the left face, -1 the right face
    double length = 0.0;
    double turn = 0.0;  // radians from the normal, counter-clockwise
};

Point2 Hinge(const FittingFigure& figure, const SwingLeaf& leaf)
{
    return {leaf.atP1 ? figure.L() : 0.0, leaf.side * figure.h()};
}

// The open leaf's direction in opening coordinates: the face normal turned.
Point2 OpenDirection(const SwingLeaf& leaf)
{
    return {-leaf.side * std::sin(leaf.turn), leaf.side * std::cos(leaf.turn)};
}

void AddLeaf(const FittingFigure& figure, const SwingLeaf& leaf)
{
    const Point2 hinge = Hinge(figure, leaf);
    const Point2 open = OpenDirection(leaf);
    figure.Line(hinge, {hinge.x + leaf.length * open.x, hinge.y + leaf.length * open.y});
}

void AddLeafArc(const FittingFigure& figure, const SwingLeaf& leaf)
{
    // Closed, the leaf lies along the face towards the other end.
    const Point2 closed{leaf.atP1 ? -1.0 : 1.0, 0.0};
    // From the open leaf to the face the turn is counter-clockwise when the
    // face normal and the closed direction form a clockwise pair.
    const int direction = leaf.side * closed.x < 0.0 ? 1 : 0;
    figure.Arc(Hinge(figure, leaf), leaf.length, OpenDirection(leaf), closed, direction);
}

// The band, the leaves, then their arcs in the same order.
void AddSwingFigure(const FittingFigure& figure, std::initializer_list<SwingLeaf> leaves)
{
    figure.WallBand();
    for (const SwingLeaf& leaf : leaves) AddLeaf(figure, leaf);
    for (const SwingLeaf& leaf : leaves) AddLeafArc(figure, leaf);
}

}  // namespace

void BuildSingleSwingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                             std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    const auto orientation = FourWay(input.attr);
    if (!orientation) {
        figure->WallBand();
        return;
    }
    AddSwingFigure(*figure, {{orientation->atP1, orientation->side, figure->L()}});
}

void BuildDoubleSwingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                             std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    const auto side = TwoWaySide(input.attr);
    if (!side) {
        figure->WallBand();
        return;
    }
    const double half = figure->L() / 2.0;
    AddSwingFigure(*figure, {{false, *side, half}, {true, *side, half}});
}

void BuildUnequalSwingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                              std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    const auto orientation = FourWay(input.attr);
    if (!orientation) {
        figure->WallBand();
        return;
    }
    // The orientation names the end of the long leaf.
    const double third = figure->L() / 3.0;
    const double atP0 = orientation->atP1 ? third : 2.0 * third;
    const double atP1 = orientation->atP1 ? 2.0 * third : third;
    AddSwingFigure(*figure, {{false, orientation->side, atP0}, {true, orientation->side, atP1}});
}

void BuildAjarSwingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                           std::span<const float> values)
{
    const auto figure = BeginFittingFigure(list, parent, input, width, values);
    if (!figure) return;
    const auto orientation = FourWay(input.attr);
    if (!orientation) {
        figure->WallBand();
        return;
    }
    // Unlike the other swinging doors this one hangs at the end the
    // orientation does not name, and leans back over the opening.
    const bool atP1 = !orientation->atP1;
    const double turn = (atP1 ? kAjarTurn : -kAjarTurn) * orientation->side;
    AddSwingFigure(*figure, {{atP1, orientation->side, figure->L(), turn}});
}
