// The extent of a part as the parts picker measures it, and the reference
// point by which the parts tool places it.
#pragma once

#include "geometry/point2.h"
#include "model/entity_list.h"

#include <optional>

struct PartExtent {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
    friend bool operator==(const PartExtent&, const PartExtent&) = default;
};

// The box round the points of the kinds that count: points, both ends of
// lines, the vertices of splines and polygons, the whole circle of circles
// and arcs, and texts from their point half their height wide per character
// and their height high (a leader text with its two leader points); the
// angle of a text is not considered. Nothing when no entity counts.
std::optional<PartExtent> ComputeExtent(const EntityList& part);

// Base points of the picker's list.
enum PartBasePoint : int { kBaseCentre = 0, kBaseTopLeft = 1, kBaseBottomLeft = 2 };
// The extent's centre, top-left or bottom-left corner (any other kind: the centre).
Point2 ReferencePoint(const PartExtent& extent, int basePoint);
