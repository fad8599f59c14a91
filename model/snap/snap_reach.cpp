#include "model/snap/snap_reach.h"

#include "geometry/plane_geometry.h"
#include "model/snap/snap_crossings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Every crossing of a circle or a curve lies within 0.5 mm (the on-segment
// and on-circle tolerance) of the figures that give it, plus the 0.5 mm by
// which a nearly axis-parallel segment is straightened; the margin leaves
// room for both and for rounding far from the origin.
constexpr double kMargin = 2.0;
constexpr double kRelativeMargin = 1e-9;
// A line's crossings are worked out on the line LineFromPoints gives (the
// straightened one), so they lie on it up to the rounding of the crossing and
// of its float coordinates: its strip is this thin, which keeps the lines of
// a dense grid apart.
constexpr double kOnLine = 1e-4;
constexpr double kRelativeOnLine = 1e-7;

double Largest(std::initializer_list<double> coordinates)
{
    double largest = 0.0;
    for (double c : coordinates) largest = std::max(largest, std::fabs(c));
    return largest;
}

double MarginFor(std::initializer_list<double> coordinates)
{
    return kMargin + kRelativeMargin * Largest(coordinates);
}

}  // namespace

SnapReach SnapReach::OfBox(double x0, double y0, double x1, double y1)
{
    SnapReach reach;
    reach.x0 = x0;
    reach.y0 = y0;
    reach.x1 = x1;
    reach.y1 = y1;
    return reach;
}

bool SnapReach::BoxIsFinite() const
{
    return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
}

bool SnapReach::IsHorizontalStrip() const
{
    return form == Form::Line && a == 0.0 && std::isfinite(y0) && std::isfinite(y1);
}

bool SnapReach::IsVerticalStrip() const
{
    return form == Form::Line && b == 0.0 && std::isfinite(x0) && std::isfinite(x1);
}

bool SnapReachOf(const EntityRecord& record, SnapReach& reach)
{
    const auto& v = record.values;
    reach = SnapReach{};
    if (IsCrossingLineKind(record.kind)) {
        if (v.size() < 4) return false;
        const Point2 p1{v[0], v[1]}, p2{v[2], v[3]};
        Line2 line;
        if (LineFromPoints(p1, p2, line) != 0) return false;
        const double onLine = kOnLine + kRelativeOnLine * Largest({p1.x, p1.y, p2.x, p2.y});
        if (!std::isfinite(line.a) || !std::isfinite(line.b) || !std::isfinite(line.c))
            return true;  // everywhere
        reach.form = SnapReach::Form::Line;
        reach.a = line.a;
        reach.b = line.b;
        reach.c = line.c;
        // A line along an axis has a unit normal (a search works out the
        // reaches of many lines).
        const bool alongAxis = line.a == 0.0 || line.b == 0.0;
        reach.halfWidth = onLine * (alongAxis ? std::fabs(line.a + line.b) : std::hypot(line.a, line.b));
        if (record.kind == EK_LINE) {
            // A segment keeps its crossings no farther than its length and
            // the slack from either end: on its own line, that is its ends
            // and the slack; on the axis it is straightened to, as much more
            // as its length exceeds its extent along the axis.
            const double dx = std::fabs(p2.x - p1.x), dy = std::fabs(p2.y - p1.y);
            const double across = line.a == 0.0 ? dy : line.b == 0.0 ? dx : 0.0;
            const double gain = across != 0.0 ? std::hypot(dx, dy) - (line.a == 0.0 ? dx : dy) : 0.0;
            const double beyond = kSegmentLengthSlack + onLine + gain;
            reach.x0 = std::min(p1.x, p2.x) - beyond;
            reach.x1 = std::max(p1.x, p2.x) + beyond;
            reach.y0 = std::min(p1.y, p2.y) - beyond;
            reach.y1 = std::max(p1.y, p2.y) + beyond;
        }
        // A line along an axis keeps to one height (or abscissa), which
        // bounds its box as thinly as its strip.
        if (line.a == 0.0) {
            const double y = -line.c / line.b;
            reach.y0 = std::max(reach.y0, y - onLine);
            reach.y1 = std::min(reach.y1, y + onLine);
        } else if (line.b == 0.0) {
            const double x = -line.c / line.a;
            reach.x0 = std::max(reach.x0, x - onLine);
            reach.x1 = std::min(reach.x1, x + onLine);
        }
        return true;
    }
    if (IsCrossingCircleKind(record.kind)) {
        if (v.size() < (record.kind == EK_ARC ? 5u : 3u)) return false;
        const double cx = v[0], cy = v[1], r = std::fabs(double(v[2]));
        const double margin = MarginFor({cx, cy, r});
        if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return true;
        reach.form = SnapReach::Form::Circle;
        reach.cx = cx;
        reach.cy = cy;
        reach.inner = std::max(0.0, r - margin);
        reach.outer = r + margin;
        reach.x0 = cx - reach.outer;
        reach.x1 = cx + reach.outer;
        reach.y0 = cy - reach.outer;
        reach.y1 = cy + reach.outer;
        return true;
    }
    if (IsCrossingCurveKind(record.kind)) {
        // A spline's polyline stays within the box of its stored points.
        if (v.size() < 4) return false;
        double x0 = SnapReach::kInfinity, y0 = SnapReach::kInfinity;
        double x1 = -SnapReach::kInfinity, y1 = -SnapReach::kInfinity;
        for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
            const double x = v[i], y = v[i + 1];
            if (!std::isfinite(x) || !std::isfinite(y)) return true;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
        const double margin = MarginFor({x0, y0, x1, y1});
        reach.x0 = x0 - margin;
        reach.y0 = y0 - margin;
        reach.x1 = x1 + margin;
        reach.y1 = y1 + margin;
        return true;
    }
    return false;
}

bool IsSnapFigure(const EntityRecord& record)
{
    const auto& v = record.values;
    if (IsCrossingLineKind(record.kind)) return v.size() >= 4 && !(v[0] == v[2] && v[1] == v[3]);
    if (IsCrossingCircleKind(record.kind)) return v.size() >= (record.kind == EK_ARC ? 5u : 3u);
    if (IsCrossingCurveKind(record.kind)) return v.size() >= 4;
    return false;
}

bool SnapReach::MayMeetBox(const SnapReach& other) const
{
    if (form == Form::Box || !other.BoxIsFinite()) return true;
    const double xs[2] = {other.x0, other.x1};
    const double ys[2] = {other.y0, other.y1};
    if (form == Form::Line) {
        bool above = true, below = true;
        for (double x : xs) {
            for (double y : ys) {
                const double value = a * x + b * y + c;
                above = above && value > halfWidth;
                below = below && value < -halfWidth;
            }
        }
        return !above && !below;
    }
    // Circle: the ring meets the box unless the box lies inside the inner
    // circle or wholly outside the outer one.
    const double nx = std::clamp(cx, other.x0, other.x1) - cx;
    const double ny = std::clamp(cy, other.y0, other.y1) - cy;
    if (std::hypot(nx, ny) > outer) return false;
    const double fx = std::max(std::fabs(other.x0 - cx), std::fabs(other.x1 - cx));
    const double fy = std::max(std::fabs(other.y0 - cy), std::fabs(other.y1 - cy));
    return std::hypot(fx, fy) >= inner;
}

namespace {

// The range of u in [u0, u1] that the strip |a u + b v + c| <= halfWidth
// covers for v in [va, vb] (within [v0, v1]); false when none.
bool StripSpan(bool isLine, double a, double b, double c, double halfWidth, double u0, double u1, double v0,
               double v1, double va, double vb, double& lo, double& hi)
{
    va = std::max(va, v0);
    vb = std::min(vb, v1);
    if (va > vb) return false;
    lo = u0;
    hi = u1;
    // A strip along an axis has its box clamped to it already.
    if (!isLine || a == 0.0 || b == 0.0) return true;
    // The strip's edges at both ends of the slab.
    double edgeLo = SnapReach::kInfinity, edgeHi = -SnapReach::kInfinity;
    for (double v : {va, vb}) {
        for (double edge : {-halfWidth, halfWidth}) {
            const double u = (edge - c - b * v) / a;
            edgeLo = std::min(edgeLo, u);
            edgeHi = std::max(edgeHi, u);
        }
    }
    if (std::isnan(edgeLo) || std::isnan(edgeHi)) return true;
    lo = std::max(lo, edgeLo);
    hi = std::min(hi, edgeHi);
    return lo <= hi;
}

}  // namespace

bool SnapReach::ColumnSpan(double ya, double yb, double& xlo, double& xhi) const
{
    return StripSpan(form == Form::Line, a, b, c, halfWidth, x0, x1, y0, y1, ya, yb, xlo, xhi);
}

bool SnapReach::RowSpan(double xa, double xb, double& ylo, double& yhi) const
{
    return StripSpan(form == Form::Line, b, a, c, halfWidth, y0, y1, x0, x1, xa, xb, ylo, yhi);
}
