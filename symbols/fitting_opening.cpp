/*
 * Builds a local frame from a fitting's end points and draws in it, mapping local points to world
 * coordinates before they reach the child writer. BeginFittingFigure makes the frame first and
 * hands out a figure only when the opening is long enough to draw on.
 */
#include "symbols/fitting_opening.h"

#include "model/global_settings.h"

#include <array>
#include <cmath>

namespace {

// Below this the two ends give no usable direction.
constexpr double kDegenerateOpening = 0.0001;

// Same order as the candidates c0 to c3 of ChooseFittingDirection, so a direction chosen there
// indexes this table directly; the two must change together.
constexpr std::array<FourWayOrientation, 4> kFourWay = {{
    {false, 1.0},   // 0: P0 end, left
    {false, -1.0},  // 1: P0 end, right
    {true, -1.0},   // 2: P1 end, right
    {true, 1.0},    // 3: P1 end, left
}};

}  // namespace

std::optional<FittingOpening> MakeFittingOpening(std::span<const float> values, float width)
{
    if (values.size() < 4) return std::nullopt;
    const Point2 p0{values[0], values[1]};
    const Point2 p1{values[2], values[3]};
    const double length = std::hypot(p1.x - p0.x, p1.y - p0.y);
    // Written so that a NaN length is refused too.
    if (!(length >= kDegenerateOpening) || !std::isfinite(length)) return std::nullopt;
    FittingOpening opening;
    opening.origin = p0;
    opening.along = {(p1.x - p0.x) / length, (p1.y - p0.y) / length};
    // With P0 (0, 0), P1 (0, 2000) and width 120, along is (0, 1), across (-1, 0) and half 60, so
    // local (0, 60) lands at (-60, 0).
    opening.across = {-opening.along.y, opening.along.x};
    opening.length = length;
    opening.width = width;
    opening.half = width / 2.0;
    return opening;
}

std::optional<FourWayOrientation> FourWay(int orientation)
{
    if (orientation < 0 || orientation >= static_cast<int>(kFourWay.size())) return std::nullopt;
    return kFourWay[static_cast<std::size_t>(orientation)];
}

std::optional<double> TwoWaySide(int orientation)
{
    if (orientation == 0) return 1.0;
    if (orientation == 1) return -1.0;
    return std::nullopt;
}

void FittingFigure::Polyline(std::span<const Point2> points) const
{
    // Starting at 1 keeps an empty span or a single point from drawing.
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
}

void FittingFigure::WorldPolyline(std::span<const Point2> points) const
{
    for (std::size_t i = 1; i < points.size(); ++i) writer_.AddLine(points[i - 1], points[i]);
}

void FittingFigure::WallBand() const
{
    const std::array<Point2, 4> corners = WallBandCorners();
    // The corners are already in world coordinates, so Polyline would transform them twice.
    // Repeating the first one closes the rectangle.
    WorldPolyline(std::array{corners[0], corners[1], corners[2], corners[3], corners[0]});
}

std::array<Point2, 4> FittingFigure::WallBandCorners() const
{
    return {opening_.At({0, h()}), opening_.At({0, -h()}), opening_.At({L(), -h()}), opening_.At({L(), h()})};
}

void FittingFigure::Arc(Point2 centre, double radius, Point2 startToward, Point2 endToward,
                        int direction) const
{
    // The centre is a position and takes At, while the two directions take Toward, which leaves
    // out the origin. The frame only turns and shifts, so radius and direction pass unchanged.
    writer_.AddArc(opening_.At(centre), radius, StoredAngleOf(opening_.Toward(startToward)),
                   StoredAngleOf(opening_.Toward(endToward)), direction);
}

void FittingFigure::WorldArc(Point2 centre, double radius, Point2 startPoint, Point2 endPoint,
                             int direction) const
{
    // The two points only give angles, so they need not lie on the circle.
    writer_.AddArc(centre, radius, StoredAngleOf({startPoint.x - centre.x, startPoint.y - centre.y}),
                   StoredAngleOf({endPoint.x - centre.x, endPoint.y - centre.y}), direction);
}

std::optional<FittingFigure> BeginFittingFigure(EntityList& list, EntityRecord& parent,
                                                const EntityInput& input, float width,
                                                std::span<const float> values)
{
    const std::optional<FittingOpening> opening = MakeFittingOpening(values, width);
    if (!opening) return std::nullopt;
    const FittingFigure figure(
        SymbolChildWriter(list, parent, input, static_cast<std::int16_t>(g_fittingPen)), *opening);
    // Lengths from 0.0001 up to 0.5 end here: the band is drawn, and the empty result tells the
    // caller to add nothing more.
    if (opening->length < kShortestFigureOpening) {
        figure.WallBand();
        return std::nullopt;
    }
    return figure;
}
