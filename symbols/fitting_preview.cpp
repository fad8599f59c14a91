#include "symbols/fitting_preview.h"

#include "geometry/plane_geometry.h"
#include "model/entity_record.h"
#include "symbols/fitting_direction.h"
#include "symbols/fitting_opening.h"
#include "symbols/opening_path.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr double kShortestOpening = 0.5;
// The leaf standing partly open makes 40 degrees with the opening: its
// normal turned 50 degrees towards the other end.
constexpr double kAjarTurn = 0.8726646259971648;
constexpr double kTriangleDepth = 600.0;
constexpr double kBoxDepth = 450.0;
constexpr double kTrapezoidDepth = 350.0;
constexpr double kArcDepth = 450.0;
constexpr double kOpeningBandDepth = 450.0;

// A preview being built in the opening's coordinates: (a, b) is the point a
// along the opening from its start and b to its left (FittingOpening::At).
class LocalFigure {
public:
    explicit LocalFigure(const FittingOpening& opening) : opening_(opening) {}

    double L() const { return opening_.length; }

    void Polyline(std::initializer_list<Point2> points)
    {
        const Point2* previous = nullptr;
        for (const Point2& p : points) {
            if (previous) figure_.segments.push_back({opening_.At(*previous), opening_.At(p)});
            previous = &p;
        }
    }
    // The outline through the corners, closed.
    void Closed(std::initializer_list<Point2> corners)
    {
        Polyline(corners);
        figure_.segments.push_back({opening_.At(*(corners.end() - 1)), opening_.At(*corners.begin())});
    }
    // The shorter arc about `centre` between two points on its circle.
    void ShortArc(Point2 centre, Point2 a, Point2 b)
    {
        const Point2 c = opening_.At(centre);
        const Point2 wa = opening_.At(a);
        const Point2 wb = opening_.At(b);
        const double radius = std::hypot(wa.x - c.x, wa.y - c.y);
        const double turn = (wa.x - c.x) * (wb.y - c.y) - (wa.y - c.y) * (wb.x - c.x);
        if (turn >= 0.0) {
            figure_.arcs.push_back({c, radius, wa, wb});
        } else {
            figure_.arcs.push_back({c, radius, wb, wa});
        }
    }
    // The arc from a to b that passes through `through`.
    void ArcThrough(Point2 a, Point2 through, Point2 b)
    {
        const Point2 wa = opening_.At(a);
        const Point2 wb = opening_.At(b);
        const CircleThroughPoints circle = CircleFrom3Points(wa, opening_.At(through), wb);
        if (circle.radius <= 0.0) return;
        if (circle.direction > 0) {
            figure_.arcs.push_back({circle.centre, circle.radius, wa, wb});
        } else {
            figure_.arcs.push_back({circle.centre, circle.radius, wb, wa});
        }
    }

    PreviewFigure Take() { return std::move(figure_); }

private:
    const FittingOpening& opening_;
    PreviewFigure figure_;
};

// The direction as the figures read it: the end named (for two-direction
// variants the start) and the side, +1 left or -1 right.
using Builder = void (*)(LocalFigure& f, FourWayOrientation o, double h);

// A leaf hinged on the line at `hingeA`, of length r, standing out to `side`
// turned by `turn` towards the other end (at otherA), and its arc from the
// closed position (towards the other end) to the leaf's tip.
void AddLeaf(LocalFigure& f, double hingeA, double otherA, double r, double side, double turn = 0.0)
{
    const double toward = otherA > hingeA ? 1.0 : -1.0;
    const Point2 hinge{hingeA, 0.0};
    const Point2 tip{hingeA + toward * r * std::sin(turn), side * r * std::cos(turn)};
    f.Polyline({hinge, tip});
    f.ShortArc(hinge, {hingeA + toward * r, 0.0}, tip);
}

double HingeA(const LocalFigure& f, const FourWayOrientation& o)
{
    return o.atP1 ? f.L() : 0.0;
}
double OtherA(const LocalFigure& f, const FourWayOrientation& o)
{
    return o.atP1 ? 0.0 : f.L();
}

void SingleLeaf(LocalFigure& f, FourWayOrientation o, double)
{
    AddLeaf(f, HingeA(f, o), OtherA(f, o), f.L(), o.side);
}
void DoubleLeaves(LocalFigure& f, FourWayOrientation o, double)
{
    AddLeaf(f, 0.0, f.L(), f.L() / 2.0, o.side);
    AddLeaf(f, f.L(), 0.0, f.L() / 2.0, o.side);
}
void UnequalLeaves(LocalFigure& f, FourWayOrientation o, double)
{
    AddLeaf(f, HingeA(f, o), OtherA(f, o), 2.0 * f.L() / 3.0, o.side);
    AddLeaf(f, OtherA(f, o), HingeA(f, o), f.L() / 3.0, o.side);
}
void AjarLeaf(LocalFigure& f, FourWayOrientation o, double)
{
    // Hung at the end the direction does not name.
    AddLeaf(f, OtherA(f, o), HingeA(f, o), f.L(), o.side, kAjarTurn);
}
void Triangle(LocalFigure& f, FourWayOrientation o, double)
{
    f.Polyline({{0.0, 0.0}, {f.L() / 2.0, o.side * kTriangleDepth}, {f.L(), 0.0}});
}
void Box(LocalFigure& f, FourWayOrientation o, double)
{
    const double b = o.side * kBoxDepth;
    f.Polyline({{0.0, 0.0}, {0.0, b}, {f.L(), b}, {f.L(), 0.0}});
}
void Trapezoid(LocalFigure& f, FourWayOrientation o, double)
{
    const double b = o.side * kTrapezoidDepth;
    f.Polyline({{0.0, 0.0}, {kTrapezoidDepth, b}, {f.L() - kTrapezoidDepth, b}, {f.L(), 0.0}});
}
void TrapezoidWithLeaves(LocalFigure& f, FourWayOrientation o, double h)
{
    Trapezoid(f, o, h);
    // Each slanted side turned 90 degrees about its end, away from the opening.
    const double b = o.side * kTrapezoidDepth;
    const Point2 startTip{-kTrapezoidDepth, b};
    const Point2 endTip{f.L() + kTrapezoidDepth, b};
    f.Polyline({{0.0, 0.0}, startTip});
    f.Polyline({{f.L(), 0.0}, endTip});
    f.ShortArc({0.0, 0.0}, {kTrapezoidDepth, b}, startTip);
    f.ShortArc({f.L(), 0.0}, {f.L() - kTrapezoidDepth, b}, endTip);
}
void ArcOut(LocalFigure& f, FourWayOrientation o, double)
{
    f.ArcThrough({0.0, 0.0}, {f.L() / 2.0, o.side * kArcDepth}, {f.L(), 0.0});
}
void EndMark(LocalFigure& f, FourWayOrientation o, double)
{
    const double hinge = HingeA(f, o);
    const double toward = o.atP1 ? -1.0 : 1.0;
    f.Closed({{hinge, 0.0}, {hinge + toward * f.L() / 4.0, o.side * f.L() / 2.0}, {f.L() / 2.0, 0.0}});
}
void EndMarks(LocalFigure& f, FourWayOrientation o, double)
{
    for (const auto& [end, toward] : {std::pair{0.0, 1.0}, std::pair{f.L(), -1.0}}) {
        f.Closed({{end, 0.0},
                  {end + toward * f.L() / 8.0, o.side * f.L() / 4.0},
                  {end + toward * f.L() / 4.0, 0.0}});
    }
}
// The rectangle between a and c along the opening, from the line to h on
// the side away from the leaf.
void Pocket(LocalFigure& f, double a, double c, double side, double h)
{
    f.Closed({{a, 0.0}, {c, 0.0}, {c, -side * h}, {a, -side * h}});
}
void PocketStrip(LocalFigure& f, FourWayOrientation o, double h)
{
    f.Polyline({{0.0, o.side * h / 2.0}, {f.L(), o.side * h / 2.0}});
    Pocket(f, f.L() / 2.0, OtherA(f, o), o.side, h);
}
void TwoLeafStrip(LocalFigure& f, FourWayOrientation o, double h)
{
    f.Polyline({{0.0, o.side * h / 2.0}, {f.L(), o.side * h / 2.0}});
    Pocket(f, 0.0, f.L() / 3.0, o.side, h);
    Pocket(f, 2.0 * f.L() / 3.0, f.L(), o.side, h);
}

// The candidates' distance is `depth` plus `lengthShare` of the opening.
struct PreviewRule {
    FittingVariant variant;
    int directions;
    double depth;
    double lengthShare;
    Builder build;
};
constexpr PreviewRule kRules[] = {
    {{EK_FITTING_SWING, 0}, 4, 0.0, 1.0, SingleLeaf},
    {{EK_FITTING_SWING, 1}, 2, 0.0, 1.0 / 2.0, DoubleLeaves},
    {{EK_FITTING_SWING, 2}, 4, 0.0, 2.0 / 3.0, UnequalLeaves},
    {{EK_FITTING_SWING, 3}, 4, 0.0, 1.0, AjarLeaf},
    {{EK_FITTING_PROJECTING, 0}, 2, kTriangleDepth, 0.0, Triangle},
    {{EK_FITTING_PROJECTING, 1}, 2, kBoxDepth, 0.0, Box},
    {{EK_FITTING_PROJECTING, 2}, 2, kTrapezoidDepth, 0.0, Trapezoid},
    {{EK_FITTING_PROJECTING, 3}, 2, kTrapezoidDepth, 0.0, TrapezoidWithLeaves},
    {{EK_FITTING_PROJECTING, 4}, 2, kArcDepth, 0.0, ArcOut},
    {{EK_FITTING_END_MARKS, 0}, 4, 0.0, 1.0, EndMark},
    {{EK_FITTING_END_MARKS, 1}, 2, 0.0, 1.0, EndMarks},
    {{EK_FITTING_STRIP, 2}, 4, 0.0, 1.0, PocketStrip},
    {{EK_FITTING_STRIP, 3}, 2, 0.0, 1.0, TwoLeafStrip},
};

const PreviewRule* RuleOf(FittingVariant variant)
{
    for (const PreviewRule& rule : kRules)
        if (rule.variant == variant) return &rule;
    return nullptr;
}

// The opening as the children take it, without a wall: the figures start on
// the line through the points.
std::optional<FittingOpening> PreviewOpening(std::span<const float> values)
{
    const std::optional<FittingOpening> opening = MakeFittingOpening(values, 0.0f);
    if (!opening || opening->length < kShortestOpening) return std::nullopt;
    return opening;
}

std::optional<FourWayOrientation> OrientationOf(const PreviewRule& rule, int direction)
{
    if (rule.directions == 4) return FourWay(direction);
    const std::optional<double> side = TwoWaySide(direction);
    if (!side) return std::nullopt;
    return FourWayOrientation{false, *side};
}

}  // namespace

std::optional<int> ChoosePreviewDirection(FittingVariant variant, std::span<const float> values,
                                          Point2 cursor)
{
    const PreviewRule* rule = RuleOf(variant);
    if (!rule || values.size() < 4) return std::nullopt;
    const Point2 start{values[0], values[1]};
    const Point2 end{values[2], values[3]};
    const double distance = rule->depth + rule->lengthShare * std::hypot(end.x - start.x, end.y - start.y);
    return ChooseFittingDirection(start, end, distance, rule->directions, cursor);
}

std::optional<PreviewFigure> MakeFittingPreview(FittingVariant variant, std::span<const float> values,
                                                int direction, float wallWidth)
{
    const PreviewRule* rule = RuleOf(variant);
    if (!rule) return std::nullopt;
    const std::optional<FittingOpening> opening = PreviewOpening(values);
    const std::optional<FourWayOrientation> orientation = OrientationOf(*rule, direction);
    if (!opening || !orientation) return std::nullopt;
    LocalFigure figure(*opening);
    rule->build(figure, *orientation, wallWidth / 2.0);
    return figure.Take();
}

PreviewFigure MakeOpeningPreview(std::span<const float> values, int side)
{
    const OpeningPath path = CleanOpeningPath(values);
    if (path.points.size() < 2) return {};
    // Side 0 is the right of the path, as the children take the orientation.
    const std::vector<Point2> band = OffsetPolyline(path, side == 0 ? -1.0 : 1.0, kOpeningBandDepth);
    PreviewFigure figure;
    for (std::size_t i = 1; i < band.size(); ++i) figure.segments.push_back({band[i - 1], band[i]});
    if (!path.closed) {
        figure.segments.push_back({path.points.front(), band.front()});
        figure.segments.push_back({path.points.back(), band.back()});
    }
    return figure;
}
