#include "model/snap/snap_crossings.h"

#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

namespace {

bool LineEnds(const EntityRecord& line, Point2& first, Point2& second)
{
    if (line.values.size() < 4) return false;
    first = {line.values[0], line.values[1]};
    second = {line.values[2], line.values[3]};
    return true;
}

// A line entity as the crossings take it: the line through its two points
// and, while it is bounded, the segment between them.
struct LineFigure {
    Line2 coefficients;
    Point2 first, second;
    bool bounded = false;
    bool Holds(Point2 p) const { return !bounded || PointOnSegment(p, first, second) == 0; }
};

// False for a zero-length line. As drawn, a segment (20) bounds its
// crossings and the endless lines (21, 22) do not; extended, none does.
bool LineFigureOf(const EntityRecord& line, LineReach reach, LineFigure& figure)
{
    if (!LineEnds(line, figure.first, figure.second)) return false;
    figure.bounded = reach == LineReach::AsDrawn && line.kind == EK_LINE;
    return LineFromPoints(figure.first, figure.second, figure.coefficients) == 0;
}

bool CircleOf(const EntityRecord& circle, Point2& centre, double& radius)
{
    const std::size_t needed = circle.kind == EK_ARC ? 5 : 3;
    if (circle.values.size() < needed) return false;
    centre = {circle.values[0], circle.values[1]};
    radius = circle.values[2];
    return true;
}

// A whole circle takes every candidate; an arc only those on its sweep,
// taken counter-clockwise from start to end for subkind 1 and from end to
// start otherwise.
bool OnCircleFigure(const EntityRecord& circle, Point2 centre, double radius, Point2 p)
{
    if (circle.kind != EK_ARC) return true;
    Point2 start, end;
    ArcEndPoints(centre, radius, circle.values[3], circle.values[4], start, end);
    if (circle.subkind == 1) return PointOnArc(p, start, end, centre, radius, 1) == 0;
    return PointOnArc(p, end, start, centre, radius, 1) == 0;
}

}  // namespace

bool IsCrossingLineKind(std::int16_t kind)
{
    return kind == EK_LINE || kind == EK_HORIZONTAL_LINE || kind == EK_VERTICAL_LINE;
}

bool IsCrossingCircleKind(std::int16_t kind)
{
    return kind == EK_CIRCLE || kind == EK_ARC;
}

bool IsCrossingCurveKind(std::int16_t kind)
{
    return kind == EK_SPLINE || kind == EK_FREE_CURVE;
}

bool KindsCanCross(std::int16_t a, std::int16_t b)
{
    const bool aFigure = IsCrossingLineKind(a) || IsCrossingCircleKind(a);
    const bool bFigure = IsCrossingLineKind(b) || IsCrossingCircleKind(b);
    return (aFigure && (bFigure || IsCrossingCurveKind(b))) || (IsCrossingCurveKind(a) && bFigure);
}

std::vector<Point2> StoredPoints(const EntityRecord& record)
{
    std::vector<Point2> points;
    points.reserve(record.values.size() / 2);
    for (std::size_t i = 0; i + 1 < record.values.size(); i += 2) {
        points.push_back({record.values[i], record.values[i + 1]});
    }
    return points;
}

namespace {

// A box of the plane, and whether a figure's crossings may lie in it.
struct Box {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
};
using BoxFilter = std::function<bool(const Box&)>;

// Crossings lie within 0.5 mm of the chord (the on-segment tolerance) and of
// the figure (the on-segment, tangency and axis-straightening tolerances);
// the margin leaves room for both and for rounding far from the origin, as
// the element index does.
double CullMargin(std::initializer_list<double> coordinates)
{
    double largest = 0.0;
    for (double c : coordinates) largest = std::max(largest, std::fabs(c));
    return 2.0 + 1e-9 * largest;
}

// The steps a span of a spline of n points is sampled in, from its four
// control points. A spline of up to kMostSplineSpanSteps - 1 points keeps the
// steps it has always had, one more than its points, so that it is drawn,
// crossed and written where it always was. A longer one would give about n * n
// samples (a spline of 16,383 points some 268 million): each of its spans is
// cut into as many steps as keep every chord within kSplineChordTolerance of
// the curve, the span's bend (the larger second difference of its control
// points) over eight times the square of the steps, and never more than that
// spline would have had.
std::size_t SplineSpanSteps(std::size_t n, Point2 l, Point2 m, Point2 k, Point2 e)
{
    if (n + 1 <= kMostSplineSpanSteps) return n + 1;
    const double bend = std::max(std::hypot(l.x - 2 * m.x + k.x, l.y - 2 * m.y + k.y),
                                 std::hypot(m.x - 2 * k.x + e.x, m.y - 2 * k.y + e.y));
    const double steps = std::ceil(std::sqrt(bend / (8.0 * kSplineChordTolerance)));
    // Written so that a bend that is no number takes the most steps.
    if (!(steps <= double(kMostSplineSpanSteps))) return kMostSplineSpanSteps;
    return std::max<std::size_t>(1, std::size_t(steps));
}

// The control points of a spline: its stored points with the first and the
// last doubled.
std::vector<Point2> SplineControlPoints(const std::vector<Point2>& stored)
{
    std::vector<Point2> control;
    control.reserve(stored.size() + 2);
    control.push_back(stored.front());
    control.insert(control.end(), stored.begin(), stored.end());
    control.push_back(stored.back());
    return control;
}

// Calls visit(a, b) for the chords of the spline's polyline in order, until it
// returns false, leaving out the chords of the spans whose control points
// `near` rejects. A span's samples lie in the convex hull of its four control
// points, and so do the points where it joins its neighbours and the stored
// end points, so each chord lies in the hull of the span it is visited with
// (or of the span before it). Samples are made one span at a time: a spline
// of n points has about n * n of them, too many to hold at once for the long
// splines a file may carry.
template <typename Visit>
void ForEachSplineChord(const EntityRecord& spline, const BoxFilter& near, Visit&& visit)
{
    const std::vector<Point2> stored = StoredPoints(spline);
    const std::size_t n = stored.size();
    if (n == 0) return;
    const std::vector<Point2> control = SplineControlPoints(stored);

    Point2 previous = stored.front();
    bool joined = true;  // `previous` ends the chords visited so far
    for (std::size_t j = 1; j < n; ++j) {
        const Point2 l = control[j - 1], m = control[j], k = control[j + 1], e = control[j + 2];
        const Box hull{std::min({l.x, m.x, k.x, e.x}), std::min({l.y, m.y, k.y, e.y}),
                       std::max({l.x, m.x, k.x, e.x}), std::max({l.y, m.y, k.y, e.y})};
        if (!near(hull)) {
            joined = false;
            continue;
        }
        const Point2 a0{(l.x + 4 * m.x + k.x) / 6, (l.y + 4 * m.y + k.y) / 6};
        const Point2 a1{(k.x - l.x) / 2, (k.y - l.y) / 2};
        const Point2 a2{(l.x - 2 * m.x + k.x) / 2, (l.y - 2 * m.y + k.y) / 2};
        const Point2 a3{(3 * (m.x - k.x) - l.x + e.x) / 6, (3 * (m.y - k.y) - l.y + e.y) / 6};
        const std::size_t steps = SplineSpanSteps(n, l, m, k, e);
        for (std::size_t step = 0; step <= steps; ++step) {
            // The curve starts at the first stored point instead.
            if (j == 1 && step == 0) continue;
            // Divided in single precision, as splines have always been
            // sampled, so that a spline is drawn and crossed where it was.
            const double t = float(step) / float(steps);
            const Point2 sample{((a3.x * t + a2.x) * t + a1.x) * t + a0.x,
                                ((a3.y * t + a2.y) * t + a1.y) * t + a0.y};
            if (joined && !visit(previous, sample)) return;
            previous = sample;
            joined = true;
        }
    }
    if (joined) visit(previous, stored.back());
}

// Whether a line's crossings may lie in the box: the line passes near it,
// and a bounded line's own box meets it.
BoxFilter NearLine(const LineFigure& line)
{
    const Line2 coefficients = line.coefficients;
    const double norm = std::hypot(coefficients.a, coefficients.b);
    const Point2 p = line.first, q = line.second;
    const double margin = CullMargin({p.x, p.y, q.x, q.y});
    const bool bounded = line.bounded;
    const Box own{std::min(p.x, q.x) - margin, std::min(p.y, q.y) - margin, std::max(p.x, q.x) + margin,
                  std::max(p.y, q.y) + margin};
    return [=](const Box& box) {
        if (bounded && (box.x1 < own.x0 || own.x1 < box.x0 || box.y1 < own.y0 || own.y1 < box.y0))
            return false;
        // The signed distances of the box's corners from the line: all of
        // them beyond the margin on one side keeps the line away.
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (double x : {box.x0, box.x1}) {
            for (double y : {box.y0, box.y1}) {
                const double d = (coefficients.a * x + coefficients.b * y + coefficients.c) / norm;
                lo = std::min(lo, d);
                hi = std::max(hi, d);
            }
        }
        // Written so that a distance that is no number keeps the span.
        return !(lo > margin || hi < -margin);
    };
}

// Whether a circle's crossings may lie in the box: the box reaches into the
// ring about the circle.
BoxFilter NearCircle(Point2 centre, double radius)
{
    const double margin = CullMargin({centre.x, centre.y, radius});
    return [=](const Box& box) {
        const double nx = std::clamp(centre.x, box.x0, box.x1) - centre.x;
        const double ny = std::clamp(centre.y, box.y0, box.y1) - centre.y;
        const double fx = std::max(std::fabs(box.x0 - centre.x), std::fabs(box.x1 - centre.x));
        const double fy = std::max(std::fabs(box.y0 - centre.y), std::fabs(box.y1 - centre.y));
        return !(std::hypot(nx, ny) > radius + margin || std::hypot(fx, fy) < radius - margin);
    };
}

const BoxFilter kEveryBox = [](const Box&) { return true; };

}  // namespace

std::size_t SplineChordCount(const EntityRecord& spline)
{
    const std::vector<Point2> stored = StoredPoints(spline);
    const std::size_t n = stored.size();
    if (n < 2) return 0;
    const std::vector<Point2> control = SplineControlPoints(stored);
    // The first span's steps, one chord more for every later span (the one
    // from the span before it) and the closing chord to the last point.
    std::size_t chords = 1;
    for (std::size_t j = 1; j < n; ++j)
        chords += SplineSpanSteps(n, control[j - 1], control[j], control[j + 1], control[j + 2]) + (j > 1);
    return chords;
}

std::vector<Point2> SplinePolyline(const EntityRecord& spline)
{
    std::vector<Point2> polyline;
    ForEachSplineChord(spline, kEveryBox, [&](Point2 a, Point2 b) {
        if (polyline.empty()) polyline.push_back(a);
        polyline.push_back(b);
        return true;
    });
    return polyline;
}

bool SegmentMiddle(Point2 first, Point2 second, Point2& middle)
{
    Line2 line;
    if (LineFromPoints(first, second, line) != 0) return false;
    double length = 0.0;
    PointDistance(first, second, length);
    return PointAlongLine(first, line, length / 2, DirectionCode(first, second), middle) == 0;
}

namespace {

// Collects the points of one pair: into a vector (the public functions) or
// into PairCrossings (CrossPair), keeping at most `cap`.
class CrossingSink {
public:
    CrossingSink(std::vector<Point2>* vector, PairCrossings* fixed, std::size_t cap)
        : vector_(vector), fixed_(fixed), cap_(fixed ? std::min(cap, kMostPairCrossings) : cap)
    {
    }
    void Add(Point2 p)
    {
        if (vector_) vector_->push_back(p);
        if (fixed_) fixed_->points[fixed_->count++] = p;
        ++count_;
    }
    std::size_t size() const { return count_; }
    bool Full() const { return count_ >= cap_; }

private:
    std::vector<Point2>* vector_;
    PairCrossings* fixed_;
    std::size_t cap_;
    std::size_t count_ = 0;
};

void CrossLines(const EntityRecord& newLine, const EntityRecord& earlierLine, LineReach reach,
                CrossingSink& out)
{
    LineFigure first, second;
    if (!LineFigureOf(newLine, reach, first) || !LineFigureOf(earlierLine, reach, second)) return;
    Point2 crossing;
    if (IntersectLines(first.coefficients, second.coefficients, crossing) != 0) return;
    if (!first.Holds(crossing) || !second.Holds(crossing)) return;
    out.Add(crossing);
}

void CrossLineCircle(const EntityRecord& line, const EntityRecord& circle, CrossingSink& out)
{
    LineFigure figure;
    Point2 centre;
    double radius = 0.0;
    if (!LineFigureOf(line, LineReach::AsDrawn, figure) || !CircleOf(circle, centre, radius)) return;
    PointPair pair;
    if (IntersectLineCircle(figure.coefficients, centre, radius, pair) != 0) return;
    for (int i = 0; i < pair.count; ++i) {
        const Point2 p = pair.points[i];
        if (figure.Holds(p) && OnCircleFigure(circle, centre, radius, p)) out.Add(p);
    }
}

void CrossCircles(const EntityRecord& newCircle, const EntityRecord& earlierCircle, CrossingSink& out)
{
    Point2 c1, c2;
    double r1 = 0.0, r2 = 0.0;
    if (!CircleOf(newCircle, c1, r1) || !CircleOf(earlierCircle, c2, r2)) return;
    PointPair pair;
    IntersectCircles(c1, r1, c2, r2, pair);
    for (int i = 0; i < pair.count; ++i) {
        const Point2 p = pair.points[i];
        if (OnCircleFigure(newCircle, c1, r1, p) && OnCircleFigure(earlierCircle, c2, r2, p)) out.Add(p);
    }
}

// The crossing of a line with the chord a -> b, kept when it lies on both.
void AddLineChordCrossing(const LineFigure& line, Point2 a, Point2 b, CrossingSink& out)
{
    Line2 chord;
    if (LineFromPoints(a, b, chord) != 0) return;  // a zero-length chord
    Point2 crossing;
    if (IntersectLines(line.coefficients, chord, crossing) != 0) return;
    if (!line.Holds(crossing) || PointOnSegment(crossing, a, b) != 0) return;
    out.Add(crossing);
}

// The crossings of a circle or arc with the chord a -> b, kept while fewer
// than the cap are.
void AddCircleChordCrossings(const EntityRecord& circle, Point2 centre, double radius, Point2 a, Point2 b,
                             CrossingSink& out)
{
    Line2 chord;
    if (LineFromPoints(a, b, chord) != 0) return;
    PointPair pair;
    if (IntersectLineCircle(chord, centre, radius, pair) != 0) return;
    for (int k = 0; k < pair.count && !out.Full(); ++k) {
        const Point2 p = pair.points[k];
        if (PointOnSegment(p, a, b) == 0 && OnCircleFigure(circle, centre, radius, p)) out.Add(p);
    }
}

// Point i of a polyline given as x, y pairs of floats or as points.
Point2 PointAt(std::span<const float> values, std::size_t i)
{
    return {values[2 * i], values[2 * i + 1]};
}
Point2 PointAt(std::span<const Point2> points, std::size_t i)
{
    return points[i];
}
std::size_t PointCount(std::span<const float> values)
{
    return values.size() / 2;
}
std::size_t PointCount(std::span<const Point2> points)
{
    return points.size();
}

template <typename Polyline>
void CrossLinePolyline(const EntityRecord& line, Polyline polyline, CrossingSink& out)
{
    LineFigure figure;
    if (!LineFigureOf(line, LineReach::AsDrawn, figure)) return;
    const std::size_t n = PointCount(polyline);
    for (std::size_t i = 0; i + 1 < n && !out.Full(); ++i)
        AddLineChordCrossing(figure, PointAt(polyline, i), PointAt(polyline, i + 1), out);
}

template <typename Polyline>
void CrossCirclePolyline(const EntityRecord& circle, Polyline polyline, CrossingSink& out)
{
    Point2 centre;
    double radius = 0.0;
    if (!CircleOf(circle, centre, radius)) return;
    const std::size_t n = PointCount(polyline);
    for (std::size_t i = 0; i + 1 < n && !out.Full(); ++i)
        AddCircleChordCrossings(circle, centre, radius, PointAt(polyline, i), PointAt(polyline, i + 1), out);
}

void CrossLineSpline(const EntityRecord& line, const EntityRecord& spline, LineReach reach, CrossingSink& out)
{
    LineFigure figure;
    if (!LineFigureOf(line, reach, figure)) return;
    ForEachSplineChord(spline, NearLine(figure), [&](Point2 a, Point2 b) {
        AddLineChordCrossing(figure, a, b, out);
        return !out.Full();
    });
}

void CrossCircleSpline(const EntityRecord& circle, const EntityRecord& spline, CrossingSink& out)
{
    Point2 centre;
    double radius = 0.0;
    if (!CircleOf(circle, centre, radius)) return;
    ForEachSplineChord(spline, NearCircle(centre, radius), [&](Point2 a, Point2 b) {
        AddCircleChordCrossings(circle, centre, radius, a, b, out);
        return !out.Full();
    });
}

// The free curve's stored points, as the pair functions walk them.
std::span<const float> CurvePoints(const EntityRecord& curve)
{
    return std::span<const float>(curve.values).first(curve.values.size() / 2 * 2);
}

// The crossings one of the pair functions finds, as a vector.
template <class Cross>
std::vector<Point2> Kept(std::size_t cap, Cross&& cross)
{
    std::vector<Point2> kept;
    CrossingSink sink(&kept, nullptr, cap);
    cross(sink);
    return kept;
}

}  // namespace

std::vector<Point2> LineCrossings(const EntityRecord& newLine, const EntityRecord& earlierLine,
                                  LineReach reach)
{
    return Kept(kMostPairCrossings,
                [&](CrossingSink& sink) { CrossLines(newLine, earlierLine, reach, sink); });
}

std::vector<Point2> LineCircleCrossings(const EntityRecord& line, const EntityRecord& circle)
{
    return Kept(kMostPairCrossings, [&](CrossingSink& sink) { CrossLineCircle(line, circle, sink); });
}

std::vector<Point2> CircleCrossings(const EntityRecord& newCircle, const EntityRecord& earlierCircle)
{
    return Kept(kMostPairCrossings,
                [&](CrossingSink& sink) { CrossCircles(newCircle, earlierCircle, sink); });
}

std::vector<Point2> LinePolylineCrossings(const EntityRecord& line, const std::vector<Point2>& polyline,
                                          std::size_t cap)
{
    return Kept(
        cap, [&](CrossingSink& sink) { CrossLinePolyline(line, std::span<const Point2>(polyline), sink); });
}

std::vector<Point2> CirclePolylineCrossings(const EntityRecord& circle, const std::vector<Point2>& polyline,
                                            std::size_t cap)
{
    return Kept(cap, [&](CrossingSink& sink) {
        CrossCirclePolyline(circle, std::span<const Point2>(polyline), sink);
    });
}

std::vector<Point2> LineSplineCrossings(const EntityRecord& line, const EntityRecord& spline, LineReach reach)
{
    return Kept(kSplineCrossingCap, [&](CrossingSink& sink) { CrossLineSpline(line, spline, reach, sink); });
}

std::vector<Point2> CircleSplineCrossings(const EntityRecord& circle, const EntityRecord& spline)
{
    return Kept(kSplineCrossingCap, [&](CrossingSink& sink) { CrossCircleSpline(circle, spline, sink); });
}

CrossingOwner OwnerOfCrossings(std::int16_t addedKind, std::int16_t earlierKind)
{
    if (!KindsCanCross(addedKind, earlierKind)) return CrossingOwner::None;
    // Lines own every crossing they take part in; of two circles and of a
    // circle and a curve, the circle added later and the curve own them.
    if (IsCrossingLineKind(addedKind)) return CrossingOwner::Added;
    if (IsCrossingLineKind(earlierKind)) return CrossingOwner::Earlier;
    if (IsCrossingCurveKind(addedKind)) return CrossingOwner::Added;
    if (IsCrossingCurveKind(earlierKind)) return CrossingOwner::Earlier;
    return CrossingOwner::Added;
}

void CrossPair(const EntityRecord& added, const EntityRecord& earlier, PairCrossings& out)
{
    out.count = 0;
    out.owner = OwnerOfCrossings(added.kind, earlier.kind);
    const bool earlierLine = IsCrossingLineKind(earlier.kind);
    const bool earlierCircle = IsCrossingCircleKind(earlier.kind);
    if (IsCrossingLineKind(added.kind)) {
        if (earlierLine) {
            CrossingSink sink(nullptr, &out, kMostPairCrossings);
            CrossLines(added, earlier, LineReach::AsDrawn, sink);
        } else if (earlierCircle) {
            CrossingSink sink(nullptr, &out, kMostPairCrossings);
            CrossLineCircle(added, earlier, sink);
        } else if (earlier.kind == EK_FREE_CURVE) {
            CrossingSink sink(nullptr, &out, kFreeCurveCrossingCap);
            CrossLinePolyline(added, CurvePoints(earlier), sink);
        } else if (earlier.kind == EK_SPLINE) {
            CrossingSink sink(nullptr, &out, kSplineCrossingCap);
            CrossLineSpline(added, earlier, LineReach::AsDrawn, sink);
        }
    } else if (added.kind == EK_SPLINE) {
        CrossingSink sink(nullptr, &out, kSplineCrossingCap);
        if (earlierLine) CrossLineSpline(earlier, added, LineReach::AsDrawn, sink);
        if (earlierCircle) CrossCircleSpline(earlier, added, sink);
    } else if (added.kind == EK_FREE_CURVE) {
        CrossingSink sink(nullptr, &out, kFreeCurveCrossingCap);
        if (earlierLine) CrossLinePolyline(earlier, CurvePoints(added), sink);
        if (earlierCircle) CrossCirclePolyline(earlier, CurvePoints(added), sink);
    } else if (IsCrossingCircleKind(added.kind)) {
        if (earlierLine) {
            CrossingSink sink(nullptr, &out, kMostPairCrossings);
            CrossLineCircle(earlier, added, sink);
        } else if (earlier.kind == EK_SPLINE) {
            CrossingSink sink(nullptr, &out, kSplineCrossingCap);
            CrossCircleSpline(added, earlier, sink);
        } else if (earlier.kind == EK_FREE_CURVE) {
            CrossingSink sink(nullptr, &out, kFreeCurveCrossingCap);
            CrossCirclePolyline(added, CurvePoints(earlier), sink);
        } else if (earlierCircle) {
            CrossingSink sink(nullptr, &out, kMostPairCrossings);
            CrossCircles(added, earlier, sink);
        }
    }
}
