// The previews of the doors and windows that follow the cursor while their
// direction is chosen: the part of each figure that depends on the direction,
// as segments and arcs in world millimetres. The figures start on the line
// through the clicked points (the children start on the wall face), and give
// each direction the same end and side as the children do: they take it from
// the same opening (MakeFittingOpening) and orientation tables (FourWay,
// TwoWaySide).
#pragma once

#include "geometry/point2.h"
#include "symbols/fitting_variants.h"

#include <optional>
#include <span>
#include <vector>

// An arc about `centre`, counter-clockwise (y up) from `from` to `to`, both
// on its circle.
struct PreviewArc {
    Point2 centre;
    double radius = 0.0;
    Point2 from;
    Point2 to;
    friend bool operator==(const PreviewArc&, const PreviewArc&) = default;
};
struct PreviewFigure {
    std::vector<Segment2> segments;
    std::vector<PreviewArc> arcs;
    bool Empty() const { return segments.empty() && arcs.empty(); }
    friend bool operator==(const PreviewFigure&, const PreviewFigure&) = default;
};

// The direction the cursor chooses for a variant placed by three clicks on
// the opening from (x0, y0) to (x1, y1) (`values`): candidates at the
// variant's distance (the opening's length, a part of it, or a fixed depth)
// and the number of its directions. None for the variants without a
// direction and for ends closer than 0.5 mm.
std::optional<int> ChoosePreviewDirection(FittingVariant variant, std::span<const float> values,
                                          Point2 cursor);

// The preview of a variant placed by three clicks with `direction`; the
// strips' figures take half of `wallWidth`. None for the variants without a
// direction, for ends closer than 0.5 mm and for a direction outside the
// variant's range.
std::optional<PreviewFigure> MakeFittingPreview(FittingVariant variant, std::span<const float> values,
                                                int direction, float wallWidth);

// The band of an opening along the polyline `values` (x, y per point) on
// `side` (0 right, 1 left): the path moved 450 mm to that side and, for an
// open path, the connectors from its first and last point to the band's.
// Empty for a path of fewer than two points.
PreviewFigure MakeOpeningPreview(std::span<const float> values, int side);
