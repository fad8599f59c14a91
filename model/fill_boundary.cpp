/*
 * Converts between the parallel arrays of codes and values that store a boundary and a list of
 * figures, and turns that list into the polygon to paint. The code at a figure's first value alone
 * decides its kind and how many positions to step over, so one wrong size would put all later
 * reading out of step. No figure stores where its run ends. RunEnd takes that from the next
 * figure, then from the point the reader leaves in `following`, and last from the first figure,
 * which closes the outline.
 */
#include "model/fill_boundary.h"

#include "geometry/plane_geometry.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr std::int16_t kVertexCode = 10;
constexpr std::int16_t kCounterClockwiseArcCode = 0;
constexpr std::int16_t kClockwiseArcCode = 1;
constexpr std::int16_t kCircleCode = 50;

// A quarter turn is painted as 15 chords; a smaller step gives a smoother edge and more points.
constexpr double kFillArcStepDegrees = 6.0;

Point2 ValuePoint(std::span<const float> values, std::size_t i)
{
    return {values[i], values[i + 1]};
}

}  // namespace

std::size_t BoundaryFigureValues(std::int16_t code)
{
    switch (code) {
        case kVertexCode:
            return 2;
        case kCounterClockwiseArcCode:
        case kClockwiseArcCode:
            return 5;
        case kCircleCode:
            return 3;
        default:
            // Both walks take 0 as the signal to stop. Stepping on by 0 would keep them at the
            // same position for ever.
            return 0;
    }
}

void WalkBoundary(std::span<const std::int16_t> codes, std::size_t valueCount, std::size_t first,
                  const std::function<void(std::int16_t code, std::size_t at)>& figure)
{
    const std::size_t end = std::min(valueCount, codes.size());
    for (std::size_t i = first; i < end;) {
        const std::int16_t code = codes[i];
        const std::size_t size = BoundaryFigureValues(code);
        if (size == 0 || i + size > end) return;
        figure(code, i);
        i += size;
    }
}

BoundaryWalk ReadBoundaryFigures(std::span<const std::int16_t> codes, std::span<const float> values,
                                 std::size_t first, std::size_t maxFigures, std::size_t maxValues)
{
    BoundaryWalk walk;
    ReadBoundaryFigures(codes, values, first, maxFigures, maxValues, walk);
    return walk;
}

void ReadBoundaryFigures(std::span<const std::int16_t> codes, std::span<const float> values,
                         std::size_t first, std::size_t maxFigures, std::size_t maxValues, BoundaryWalk& walk)
{
    walk.figures.clear();
    // The caller may reuse `walk`, so a closing point from the previous boundary must not survive
    // into this one.
    walk.following.reset();
    const std::size_t end = std::min(codes.size(), values.size());
    std::size_t i = first;
    std::size_t used = 0;
    // The value limit is tested before a figure is read, so the last one may pass it: with
    // maxValues 6, a vertex (2) and an arc (5) are both taken, 7 values in all.
    while (i < end && walk.figures.size() < maxFigures && used < maxValues) {
        const std::int16_t code = codes[i];
        const std::size_t size = BoundaryFigureValues(code);
        if (size == 0 || i + size > end) break;
        BoundaryFigure figure;
        if (code == kVertexCode) {
            figure.point = ValuePoint(values, i);
        } else if (code == kCircleCode) {
            // Leaving the loop here also leaves `following` empty, so the last run before the
            // circle closes on the first figure.
            if (!walk.figures.empty()) break;
            figure = {BoundaryFigure::Kind::Circle, ValuePoint(values, i), {}, values[i + 2], 0};
            walk.figures.push_back(figure);
            return;
        } else {
            // The centre and radius are stored before the start point, which is therefore at i +
            // 3.
            figure = {BoundaryFigure::Kind::Arc, ValuePoint(values, i + 3), ValuePoint(values, i),
                      values[i + 2], code == kCounterClockwiseArcCode ? 1 : -1};
        }
        walk.figures.push_back(figure);
        i += size;
        used += size;
    }
    // When a limit ended the loop, the next figure still tells where the last run goes: with
    // maxFigures 4 and five stored vertices, the fifth becomes `following`. The sizes are tested
    // again because the loop may have stopped at a figure that is cut short.
    if (i < end && !walk.figures.empty()) {
        const std::int16_t code = codes[i];
        if (code == kVertexCode && i + 2 <= end) walk.following = ValuePoint(values, i);
        if ((code == kCounterClockwiseArcCode || code == kClockwiseArcCode) && i + 5 <= end)
            walk.following = ValuePoint(values, i + 3);
    }
}

void WriteBoundaryFigures(std::span<const BoundaryFigure> figures, std::vector<std::int16_t>& codes,
                          std::vector<float>& values)
{
    // Both lists of a call must have the same length, or the codes of all later figures would no
    // longer line up with their values.
    const auto add = [&](std::initializer_list<std::int16_t> c, std::initializer_list<double> v) {
        codes.insert(codes.end(), c);
        for (const double value : v) values.push_back(float(value));
    };
    for (const BoundaryFigure& f : figures) {
        switch (f.kind) {
            case BoundaryFigure::Kind::Vertex:
                add({kVertexCode, 20}, {f.point.x, f.point.y});
                break;
            case BoundaryFigure::Kind::Arc:
                // A direction other than 1 is written as clockwise.
                add({f.direction == 1 ? kCounterClockwiseArcCode : kClockwiseArcCode, 2, 3, 4, 5},
                    {f.centre.x, f.centre.y, f.radius, f.point.x, f.point.y});
                break;
            case BoundaryFigure::Kind::Circle:
                add({kCircleCode, 51, 52}, {f.point.x, f.point.y, f.radius});
                break;
        }
    }
}

Point2 RunEnd(std::span<const BoundaryFigure> figures, std::size_t i, std::optional<Point2> following)
{
    if (i + 1 < figures.size()) return figures[i + 1].point;
    // `figures` must not be empty: front() is evaluated even when `following` has a value. A lone
    // arc without `following` ends at its own start point.
    return following.value_or(figures.front().point);
}

bool FillArcPoints(std::span<const BoundaryFigure> figures, std::size_t i, std::optional<Point2> following,
                   std::vector<Point2>& points)
{
    const BoundaryFigure& arc = figures[i];
    // ArcToPoints turns counter-clockwise for 1 only.
    return ArcToPoints(arc.point, RunEnd(figures, i, following), arc.centre, arc.radius, arc.direction,
                       kFillArcStepDegrees, points) == 0;
}

std::vector<Point2> SolidFillOutline(const BoundaryWalk& walk)
{
    std::vector<Point2> outline;
    std::vector<Point2> arc;
    for (std::size_t i = 0; i < walk.figures.size(); ++i) {
        const BoundaryFigure& figure = walk.figures[i];
        switch (figure.kind) {
            case BoundaryFigure::Kind::Vertex:
                outline.push_back(figure.point);
                break;
            case BoundaryFigure::Kind::Arc:
                // A refused arc is skipped and the outline goes straight on to the next figure's
                // points.
                if (FillArcPoints(walk.figures, i, walk.following, arc))
                    outline.insert(outline.end(), arc.begin(), arc.end());
                break;
            case BoundaryFigure::Kind::Circle:
                break;
        }
    }
    return outline;
}
