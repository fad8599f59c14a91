#include "model/figure_intersections.h"

#include "model/snap/snap_crossings.h"

#include <algorithm>
#include <vector>

namespace {

// The first points found, up to the cap: the crossing functions keep their
// points in the order found, so these are the ones a search that stops at
// the cap would hold.
FigureIntersections Held(const std::vector<Point2>& found)
{
    FigureIntersections held;
    held.count = std::min(found.size(), kMostFigureIntersections);
    std::copy_n(found.begin(), held.count, held.points.begin());
    return held;
}

// Two lines meet wherever their extensions do.
FigureIntersections IntersectExtendedLines(const EntityRecord& first, const EntityRecord& second)
{
    return Held(LineCrossings(first, second, LineReach::Extended));
}

enum FigureClass { kLine, kSpline, kFreeCurve, kCircle, kFigureClasses };

std::optional<FigureClass> ClassOf(std::int16_t kind)
{
    if (IsCrossingLineKind(kind)) return kLine;
    if (kind == EK_SPLINE) return kSpline;
    if (kind == EK_FREE_CURVE) return kFreeCurve;
    if (IsCrossingCircleKind(kind)) return kCircle;
    return std::nullopt;
}

// A cell of the table: the routine and whether it takes the second figure
// picked as its first argument. No routine: the pair is not supported.
struct PairRoutine {
    FigureIntersections (*routine)(const EntityRecord&, const EntityRecord&) = nullptr;
    bool swapped = false;
};
constexpr bool kSwapped = true;

// Rows: the first figure picked; columns: the second.
constexpr PairRoutine kPairTable[kFigureClasses][kFigureClasses] = {
    {{IntersectExtendedLines}, {IntersectLineSpline}, {IntersectLineFreeCurve}, {IntersectLineArc}},
    {{IntersectLineSpline, kSwapped}, {}, {}, {IntersectSplineArc}},
    {{IntersectLineFreeCurve, kSwapped}, {}, {}, {IntersectFreeCurveArc}},
    {{IntersectLineArc, kSwapped},
     {IntersectSplineArc, kSwapped},
     {IntersectFreeCurveArc, kSwapped},
     {IntersectArcs}},
};

}  // namespace

// A spline's crossings stop at the crossing functions' own cap, which must
// not hold fewer points than a pair here gives.
static_assert(kSplineCrossingCap >= kMostFigureIntersections);

std::optional<FigureIntersections> IntersectFigures(const EntityRecord& first, const EntityRecord& second)
{
    const std::optional<FigureClass> row = ClassOf(first.kind);
    const std::optional<FigureClass> column = ClassOf(second.kind);
    if (!row || !column) return std::nullopt;
    const PairRoutine& cell = kPairTable[*row][*column];
    if (!cell.routine) return std::nullopt;
    return cell.swapped ? cell.routine(second, first) : cell.routine(first, second);
}

FigureIntersections IntersectLineSpline(const EntityRecord& line, const EntityRecord& spline)
{
    return Held(LineSplineCrossings(line, spline, LineReach::Extended));
}

FigureIntersections IntersectLineFreeCurve(const EntityRecord& line, const EntityRecord& curve)
{
    return Held(LinePolylineCrossings(line, StoredPoints(curve), kMostFigureIntersections));
}

FigureIntersections IntersectLineArc(const EntityRecord& line, const EntityRecord& circle)
{
    return Held(LineCircleCrossings(line, circle));
}

FigureIntersections IntersectSplineArc(const EntityRecord& spline, const EntityRecord& circle)
{
    return Held(CircleSplineCrossings(circle, spline));
}

FigureIntersections IntersectFreeCurveArc(const EntityRecord& curve, const EntityRecord& circle)
{
    return Held(CirclePolylineCrossings(circle, StoredPoints(curve), kMostFigureIntersections));
}

FigureIntersections IntersectArcs(const EntityRecord& first, const EntityRecord& second)
{
    return Held(CircleCrossings(first, second));
}
