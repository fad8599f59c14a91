#include "model/drawn_box.h"

#include "geometry/construction_lines.h"
#include "model/circle_figure.h"
#include "model/fill_boundary.h"
#include "model/hatch_lines.h"
#include "model/painted_band.h"
#include "model/text_frame.h"
#include "model/value_axes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

class BoxGatherer {
public:
    void TakeX(double x) { TakeOnAxis(x, minX_, maxX_, emptyX_); }
    void TakeY(double y) { TakeOnAxis(y, minY_, maxY_, emptyY_); }
    void Take(double x, double y)
    {
        TakeX(x);
        TakeY(y);
    }
    void Take(Point2 p) { Take(p.x, p.y); }
    // The x, y pairs of the values from `first` on, before `last`.
    void TakePairs(std::span<const float> values, std::size_t first = 0,
                   std::size_t last = std::numeric_limits<std::size_t>::max())
    {
        for (std::size_t i = first; i + 1 < std::min(last, values.size()); i += 2)
            Take(values[i], values[i + 1]);
    }
    void TakeSquare(double x, double y, double halfSide)
    {
        const double h = std::fabs(halfSide);
        Take(x - h, y - h);
        Take(x + h, y + h);
    }
    // The arc of the circle about `centre` from angle `from` turning
    // counter-clockwise by `sweep` (radians, at most a whole turn): its ends
    // and the axes' extremes it passes.
    void TakeArc(Point2 centre, double radius, double from, double sweep)
    {
        const double r = std::fabs(radius);
        if (sweep >= 2.0 * std::numbers::pi) {
            TakeSquare(centre.x, centre.y, r);
            return;
        }
        Take(centre.x + r * std::cos(from), centre.y + r * std::sin(from));
        Take(centre.x + r * std::cos(from + sweep), centre.y + r * std::sin(from + sweep));
        // The quarter turns (0, 90, 180, 270 degrees) within the sweep.
        const double turn = 2.0 * std::numbers::pi, quarter = turn / 4.0;
        double start = std::fmod(from, turn);
        if (start < 0.0) start += turn;
        for (int k = 0; k < 4; ++k) {
            double turned = k * quarter - start;
            if (turned < 0.0) turned += turn;
            if (turned > sweep) continue;
            static constexpr double kCos[] = {1.0, 0.0, -1.0, 0.0}, kSin[] = {0.0, 1.0, 0.0, -1.0};
            Take(centre.x + r * kCos[k], centre.y + r * kSin[k]);
        }
    }

    std::optional<DrawnBox> Box() const
    {
        if (emptyX_ || emptyY_) return std::nullopt;
        if (!finite_) {
            constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
            return DrawnBox{kNaN, kNaN, kNaN, kNaN};
        }
        return DrawnBox{minX_, minY_, maxX_, maxY_};
    }

private:
    void TakeOnAxis(double v, double& low, double& high, bool& empty)
    {
        low = empty || v < low ? v : low;
        high = empty || v > high ? v : high;
        empty = false;
        finite_ = finite_ && std::isfinite(v);
    }

    double minX_ = 0.0, minY_ = 0.0, maxX_ = 0.0, maxY_ = 0.0;
    bool emptyX_ = true;
    bool emptyY_ = true;
    bool finite_ = true;
};

void TakeAxes(const ElementValues& e, BoxGatherer& box)
{
    // Kept from one element to the next: a drawing is measured whole.
    thread_local std::vector<ValueAxis> axes;
    ValueAxes(e.kind, e.codes, e.values.size(), axes);
    for (std::size_t i = 0; i < axes.size(); ++i) {
        if (axes[i] == ValueAxis::X) box.TakeX(e.values[i]);
        if (axes[i] == ValueAxis::Y) box.TakeY(e.values[i]);
    }
}

void TakeBoundary(const BoundaryWalk& walk, BoxGatherer& box)
{
    for (std::size_t i = 0; i < walk.figures.size(); ++i) {
        const BoundaryFigure& f = walk.figures[i];
        switch (f.kind) {
            case BoundaryFigure::Kind::Vertex:
                box.Take(f.point);
                break;
            case BoundaryFigure::Kind::Circle:
                box.TakeSquare(f.point.x, f.point.y, f.radius);
                break;
            case BoundaryFigure::Kind::Arc: {
                // From its start point to where the next figure starts, the
                // way it turns.
                const Point2 end = RunEnd(walk.figures, i, walk.following);
                const double from = std::atan2(f.point.y - f.centre.y, f.point.x - f.centre.x);
                const double to = std::atan2(end.y - f.centre.y, end.x - f.centre.x);
                double sweep =
                    std::fmod((to - from) * (f.direction == 1 ? 1.0 : -1.0), 2.0 * std::numbers::pi);
                if (sweep <= 0.0) sweep += 2.0 * std::numbers::pi;
                if (f.direction == 1)
                    box.TakeArc(f.centre, f.radius, from, sweep);
                else
                    box.TakeArc(f.centre, f.radius, to, sweep);
                break;
            }
        }
    }
    if (walk.following) box.Take(*walk.following);
}

// A band of half width `half` stroked along the x, y pairs of `values`, as
// the painters stroke it: the sides of each segment, a square cap half a
// width beyond each end of the run, and at each corner the tip of its mitre
// on the outer side, where it reaches no further than the painters let it
// (kBandMitreReach; a longer one is bevelled, within the sides).
void TakeBand(std::span<const float> values, double half, BoxGatherer& box)
{
    std::vector<Point2> points;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        const Point2 p{values[i], values[i + 1]};
        if (points.empty() || p.x != points.back().x || p.y != points.back().y) points.push_back(p);
    }
    if (points.size() < 2) {
        // A run without length: nothing but a square of the band about it.
        for (const Point2& p : points) box.TakeSquare(p.x, p.y, half);
        return;
    }
    const auto normal = [&points](std::size_t i) {
        const double dx = points[i + 1].x - points[i].x, dy = points[i + 1].y - points[i].y;
        const double length = std::hypot(dx, dy);
        return Point2{-dy / length, dx / length};
    };
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Point2 n = normal(i);
        const Point2 along{n.y, -n.x};
        // The cap reaches back from the first point and on from the last.
        const double back = i == 0 ? half : 0.0, on = i + 1 == last ? half : 0.0;
        for (const double side : {-half, half}) {
            box.Take(points[i].x + side * n.x - back * along.x, points[i].y + side * n.y - back * along.y);
            box.Take(points[i + 1].x + side * n.x + on * along.x,
                     points[i + 1].y + side * n.y + on * along.y);
        }
        if (i + 1 == last) continue;
        // The moved sides of this segment and the next meet at the corner
        // plus or minus (n1 + n2) / (1 + n1.n2) half widths; the outer one
        // is the mitre's tip.
        const Point2 m = normal(i + 1);
        const double dot = n.x * m.x + n.y * m.y;
        if (dot <= -1.0 + 1e-12) continue;  // turned back on itself: bevelled
        const Point2 tip{(n.x + m.x) * half / (1.0 + dot), (n.y + m.y) * half / (1.0 + dot)};
        if (std::hypot(tip.x, tip.y) > kBandMitreReach * half) continue;
        // A turn to the left has its outer side on the right.
        const double turn = n.x * m.y - n.y * m.x;
        const double side = turn > 0.0 ? -1.0 : 1.0;
        box.Take(points[i + 1].x + side * tip.x, points[i + 1].y + side * tip.y);
    }
}

void TakeText(const ElementValues& e, int textStyle, BoxGatherer& box)
{
    const FaceAdvance face = FaceAdvanceOf(e.fontName);
    for (const Point2& corner : TextLayoutFrame(e.values, e.text.size(), textStyle, face)) box.Take(corner);
}

}  // namespace

std::optional<DrawnBox> DrawnBoxOf(const ElementValues& e)
{
    BoxGatherer box;
    const auto& v = e.values;
    switch (e.kind) {
        case EK_POINT:
        case EK_EQUIPMENT:
            box.TakePairs(v, 0, 2);
            break;
        case EK_LINE:
        case EK_IMAGE:
        case EK_AREA_TABLE:
            box.TakePairs(v, 0, 4);
            break;
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE:
            // Across the drawing area at its place, whatever far ends it
            // keeps: the painter draws it by its y, or its x, alone.
            if (v.size() < 4) break;
            if (e.kind == EK_HORIZONTAL_LINE) {
                box.Take(-kEndlessLineReach, v[1]);
                box.Take(kEndlessLineReach, v[3]);
            } else {
                box.Take(v[0], -kEndlessLineReach);
                box.Take(v[2], kEndlessLineReach);
            }
            break;
        case EK_DIMENSION:
            TakeAxes(e, box);
            break;
        case EK_CIRCLE:
        case EK_ARC:
            if (const auto figure = ReadCircleFigure(e)) {
                box.TakeArc({figure->centreX, figure->centreY}, figure->radius,
                            figure->fromDegrees * kRadiansPerDegree,
                            SweepDegrees(*figure) * kRadiansPerDegree);
            } else {
                // A value that is not finite: the box is not either.
                box.TakePairs(v);
            }
            break;
        case EK_TEXT:
            if (v.size() >= kTextValues) TakeText(e, e.subkind, box);
            break;
        case EK_LEADER_TEXT:
            if (v.size() < kTextValues) break;
            TakeText(e, 0, box);
            box.TakePairs(v, kTextValues);
            break;
        case EK_SOLID_FILL: {
            // The walk's storage is kept from one element to the next.
            thread_local BoundaryWalk walk;
            const std::size_t limit = std::size_t(std::max<std::int16_t>(e.subkind, 0));
            ReadBoundaryFigures(
                e.codes, v, 0, limit,
                e.category == CATEGORY_SYMBOL ? limit : std::numeric_limits<std::size_t>::max(), walk);
            TakeBoundary(walk, box);
            break;
        }
        case EK_HATCH: {
            thread_local StoredHatch hatch;
            ReadStoredHatch(e.codes, v, hatch);
            TakeBoundary(hatch.boundary, box);
            break;
        }
        case EK_PILLAR:
            if (v.size() >= 3) box.TakeSquare(v[0], v[1], double(v[2]) / 2.0);
            break;
        case EK_MODULE:
        case EK_PART_GROUP:
        case EK_RESERVED_25:
        case EK_RESERVED_32:
        case EK_RESERVED_33:
            break;
        default:
            // The polylines and the floor-plan elements, and a spline (its
            // control points, painted by their pairs whatever its codes say):
            // every value a point; a wall and a room's outline with the band
            // they paint along them.
            if (e.bandWidth > 0.0f)
                TakeBand(v, e.bandWidth / 2.0, box);
            else
                box.TakePairs(v);
            break;
    }
    return box.Box();
}

DrawnBox Joined(const DrawnBox& a, const DrawnBox& b)
{
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
            std::max(a.maxY, b.maxY)};
}
