// Where two figures of the drawing cross, as snapping sees them: each
// function returns the candidate points of one pair that lie on both figures,
// in the order they are found. Lines are 20 (a segment) and the endless 21
// and 22; circles are 30 and arcs 31; curves are splines (24, taken as the
// polyline of their B-spline) and free curves (26, their stored points).
// The intersections of two picked figures (figure_intersections.h) are these
// crossings too, with lines extended where a line meets a line or a spline.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The pairs of kinds that give crossings: lines with lines, circles and
// curves; circles with circles; never a curve with a curve.
bool IsCrossingLineKind(std::int16_t kind);
bool IsCrossingCircleKind(std::int16_t kind);
bool IsCrossingCurveKind(std::int16_t kind);
bool KindsCanCross(std::int16_t a, std::int16_t b);

// At most this many points are kept for one pair with a curve.
constexpr std::size_t kFreeCurveCrossingCap = 20;
constexpr std::size_t kSplineCrossingCap = 10;
// No pair gives more points than this.
constexpr std::size_t kMostPairCrossings = kFreeCurveCrossingCap;

// Which element of a pair of the table owns its crossings: the element added
// later or the earlier one. None for the pairs the table leaves out.
enum class CrossingOwner { None, Added, Earlier };
CrossingOwner OwnerOfCrossings(std::int16_t addedKind, std::int16_t earlierKind);

// The crossings of one pair, in the order they are found; held in place, so
// that finding them allocates nothing.
struct PairCrossings {
    CrossingOwner owner = CrossingOwner::None;
    std::size_t count = 0;
    std::array<Point2, kMostPairCrossings> points;
};
// The row of the pair table for an element added after `earlier`: the points
// the plain walk registers for the pair, computed exactly as it computes them.
void CrossPair(const EntityRecord& added, const EntityRecord& earlier, PairCrossings& out);

// The stored points of a record (values taken as x, y pairs).
std::vector<Point2> StoredPoints(const EntityRecord& record);
// The polyline a spline is drawn, crossed and exported as: its first stored
// point, the samples of the uniform cubic B-spline over the stored points
// with both ends doubled, and its last stored point. Each of the n - 1 spans
// of a spline of n points is sampled at t = j / s, j = 0 .. s (the first span
// from j = 1), the division made in single precision, with s = n + 1 while
// that is at most kMostSplineSpanSteps; a longer spline's spans take as many
// steps, at most that many, as keep each chord within kSplineChordTolerance
// millimetres of the curve. The crossing functions below walk the samples
// without holding them.
inline constexpr std::size_t kMostSplineSpanSteps = 64;
inline constexpr double kSplineChordTolerance = 0.1;
std::vector<Point2> SplinePolyline(const EntityRecord& spline);
// The chords of that polyline, its points less one (0 for a spline of fewer
// than two points), counted without sampling it.
std::size_t SplineChordCount(const EntityRecord& spline);

// The middle of a segment as snapping registers it: half the segment's length
// from the first end along the line through both ends (a segment within
// 0.5 mm of an axis is taken as parallel to it through its first end). False
// when the ends are equal.
bool SegmentMiddle(Point2 first, Point2 second, Point2& middle);

// How far a line reaches. As drawn, a segment (20) ends at its two points
// and the endless lines (21, 22) have no end; extended, every line runs on
// without end through its two points.
enum class LineReach { AsDrawn, Extended };

// Lines crossing; the new line's coefficients come first in the computation.
std::vector<Point2> LineCrossings(const EntityRecord& newLine, const EntityRecord& earlierLine,
                                  LineReach reach = LineReach::AsDrawn);
std::vector<Point2> LineCircleCrossings(const EntityRecord& line, const EntityRecord& circle);
std::vector<Point2> CircleCrossings(const EntityRecord& newCircle, const EntityRecord& earlierCircle);
// A line or a circle against the chords of a polyline (zero-length chords
// skipped), keeping at most `cap` points.
std::vector<Point2> LinePolylineCrossings(const EntityRecord& line, const std::vector<Point2>& polyline,
                                          std::size_t cap);
std::vector<Point2> CirclePolylineCrossings(const EntityRecord& circle, const std::vector<Point2>& polyline,
                                            std::size_t cap);
// A line or a circle against the chords of a spline's polyline, keeping at
// most kSplineCrossingCap points: the same points, in the same order, as
// against SplinePolyline, found without visiting the spans that lie away
// from the figure.
std::vector<Point2> LineSplineCrossings(const EntityRecord& line, const EntityRecord& spline,
                                        LineReach reach = LineReach::AsDrawn);
std::vector<Point2> CircleSplineCrossings(const EntityRecord& circle, const EntityRecord& spline);
