// The opening of a two-point door or window fitting (kinds 120, 121, 122, 124
// and 125) and the figure drawn in its coordinates. A local point (a, b) lies
// at P0 + a*d + b*n: d is the unit vector from P0 to P1, n is d turned
// counter-clockwise (the left-hand side seen from P0), so (0, h) is the P0 end
// of the left wall face and (L, -h) the P1 end of the right one.
#pragma once

#include "geometry/point2.h"
#include "model/entity_list.h"
#include "model/entity_record.h"
#include "symbols/symbol_children.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

// Openings shorter than this have no figure of their own (no perpendicular
// worth drawing across them): they show their wall band alone.
inline constexpr double kShortestFigureOpening = 0.5;

struct FittingOpening {
    Point2 origin;  // P0
    Point2 along;   // d
    Point2 across;  // n
    double length = 0.0;
    double width = 0.0;
    double half = 0.0;

    Point2 At(Point2 local) const
    {
        return {origin.x + local.x * along.x + local.y * across.x,
                origin.y + local.x * along.y + local.y * across.y};
    }
    // A direction given in opening coordinates, as a world vector.
    Point2 Toward(Point2 local) const
    {
        return {local.x * along.x + local.y * across.x, local.x * along.y + local.y * across.y};
    }
};

// The opening between the first two points of `values` (x0, y0, x1, y1) with
// the wall width `width`; none when fewer than four values are given or the
// ends are too close together (or not numbers) to give a direction.
std::optional<FittingOpening> MakeFittingOpening(std::span<const float> values, float width);

// Orientation of a four-way variant: the end it names (false P0, true P1) and
// the side (+1 left, -1 right). None outside 0..3.
struct FourWayOrientation {
    bool atP1 = false;
    double side = 1.0;
};
std::optional<FourWayOrientation> FourWay(int orientation);
// Side of a two-way variant: 0 left (+1), 1 right (-1); none otherwise.
std::optional<double> TwoWaySide(int orientation);

// Lines and arcs given in opening coordinates, appended as the fitting's
// children with the fitting pen unless a line names its own pen code.
class FittingFigure {
public:
    FittingFigure(const SymbolChildWriter& writer, const FittingOpening& opening)
        : writer_(writer), opening_(opening)
    {
    }

    double L() const { return opening_.length; }
    double W() const { return opening_.width; }
    double h() const { return opening_.half; }
    const FittingOpening& opening() const { return opening_; }

    void Line(Point2 from, Point2 to) const { writer_.AddLine(opening_.At(from), opening_.At(to)); }
    void Line(Point2 from, Point2 to, std::int16_t penCode) const
    {
        writer_.AddLine(opening_.At(from), opening_.At(to), penCode);
    }
    // One line between each two consecutive points.
    void Polyline(std::span<const Point2> points) const;
    void Polyline(std::initializer_list<Point2> points) const
    {
        Polyline(std::span(points.begin(), points.size()));
    }
    // The same in world coordinates.
    void WorldPolyline(std::span<const Point2> points) const;
    // The wall band rectangle: (0, h)-(0, -h); (0, -h)-(L, -h); (L, -h)-(L, h); (L, h)-(0, h).
    void WallBand() const;
    // Its corners in that order, in world coordinates.
    std::array<Point2, 4> WallBandCorners() const;
    // An arc about the local `centre` from the direction `startToward` to the
    // direction `endToward` (both local vectors); direction 1 counter-clockwise.
    void Arc(Point2 centre, double radius, Point2 startToward, Point2 endToward, int direction) const;
    // An arc given in world coordinates.
    void WorldArc(Point2 centre, double radius, Point2 startPoint, Point2 endPoint, int direction) const;

private:
    SymbolChildWriter writer_;
    FittingOpening opening_;
};

// Starts the figure of a fitting: its children carry g_fittingPen. None when
// the opening has no figure; an opening shorter than kShortestFigureOpening
// has then been given its wall band alone.
std::optional<FittingFigure> BeginFittingFigure(EntityList& list, EntityRecord& parent,
                                                const EntityInput& input, float width,
                                                std::span<const float> values);

// The pen code of the dotted lines of the strips: line type 1, pen number 1.
inline constexpr std::int16_t kDottedFittingPen = 11;
