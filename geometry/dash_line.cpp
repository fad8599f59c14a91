#include "geometry/dash_line.h"

#include "geometry/cubic_bezier.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Curves are cut within half a logical unit.
constexpr double kCurveTolerance = 0.5;
// Near the end of a run the rounding of the cut point to whole units is as
// large as what is left; it is allowed for below this many units.
constexpr int kRoundingRunLength = 3;

Point2 ToPoint2(IntPoint p)
{
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

IntPoint Round(Point2 p)
{
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

double Distance(Point2 p, Point2 q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

int Sign(long long v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

CDashLine::CDashLine(DeviceContext& dc) : m_dc(dc), m_point(dc.GetCurrentPosition()) {}

void CDashLine::SetPattern(std::span<const int> runs)
{
    const bool usable = std::all_of(runs.begin(), runs.end(), [](int run) { return run > 0; });
    m_runs.assign(runs.begin(), usable ? runs.end() : runs.begin());
    m_runIndex = 0;
    m_stepsLeft = m_runs.empty() ? 0 : m_runs[0];
}

void CDashLine::NextRun()
{
    m_runIndex = (m_runIndex + 1) % runCount();
    m_stepsLeft = m_runs[m_runIndex];
}

void CDashLine::MoveTo(IntPoint p)
{
    m_dc.MoveTo(p);
    m_point = p;
}

void CDashLine::LineTo(IntPoint p)
{
    if (m_runs.empty()) {
        m_dc.LineTo(p);
        m_point = p;
        return;
    }
    const long long dx = static_cast<long long>(p.x) - m_point.x;
    const long long dy = static_cast<long long>(p.y) - m_point.y;
    const bool alongX = !(std::llabs(dy) > std::llabs(dx));
    int& major = alongX ? m_point.x : m_point.y;
    int& minor = alongX ? m_point.y : m_point.x;
    const int majorStep = Sign(alongX ? dx : dy);
    const int minorStep = Sign(alongX ? dy : dx);
    const long long f = std::llabs(alongX ? dx : dy);
    const long long h = std::llabs(alongX ? dy : dx);
    long long error = f;
    for (long long i = 0; i < f; ++i) {
        error -= h;
        if (error <= 0) {
            minor += minorStep;
            error += f;
        }
        major += majorStep;
        if (--m_stepsLeft > 0) continue;
        NextRun();
        if (InGap()) {
            m_dc.LineTo(m_point);  // a drawn run has just ended
        } else {
            m_dc.MoveTo(m_point);  // a gap has just ended
        }
        if (i == f - 1) return;
    }
    if (!InGap()) m_dc.LineTo(p);
}

void CDashLine::PolyBezierTo(IntPoint control1, IntPoint control2, IntPoint end)
{
    if (m_runs.empty()) {
        const IntPoint points[3] = {control1, control2, end};
        m_dc.PolyBezierTo(points);
        m_point = end;
        return;
    }
    CubicBezier curve = {ToPoint2(m_point), ToPoint2(control1), ToPoint2(control2), ToPoint2(end)};
    for (;;) {
        // The drawn piece starts at the rounded cut point, not at the exact
        // one; over the last units of a run that difference matters.
        double correction = 0.0;
        if (m_stepsLeft < kRoundingRunLength) {
            correction = Distance(curve[0], curve[3]) - Distance(ToPoint2(Round(curve[0])), curve[3]);
        }
        double target = m_stepsLeft + correction;
        double t = 0.0;
        double length = 0.0;
        BezierArcLength(t, length, kCurveTolerance, curve, target);
        const bool runEnds = target == 0.0;
        m_stepsLeft -= static_cast<int>(std::lround(length - correction));

        CubicBezier first;
        CubicBezier rest;
        // A walk that did not reach its target went through the whole curve.
        SplitBezier(curve, runEnds ? t : 1.0, first, rest);
        const IntPoint points[3] = {Round(first[1]), Round(first[2]), Round(first[3])};
        m_point = points[2];
        if (InGap()) {
            m_dc.MoveTo(m_point);
        } else {
            m_dc.PolyBezierTo(points);
        }
        curve = rest;
        // Rounding may leave a run that was walked to its end a unit short
        // or over; the run has ended all the same.
        if (runEnds || m_stepsLeft <= 0) NextRun();
        if (!runEnds || t >= 1.0) break;  // the curve ended inside the run
    }
    m_point = end;
}
