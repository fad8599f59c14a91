// The move tool's re-creations: each selected entity made again moved,
// turned and scaled about the base point, or mirrored in a line through it.
// One table keyed by kind gives each kind's rule; every new entity is a plain
// one on the view's floor and layer with the old pen code and colour.
#pragma once

#include "geometry/point2.h"
#include "geometry/transform_matrix.h"
#include "model/entity_record.h"
#include "tools/framework/entity_recreation.h"

#include <cstdint>
#include <optional>
#include <vector>

struct DimensionLayout;

// A move or copy (rotation, scale, then the shift from the base point to the
// destination) or a mirror in the vertical (left and right swap) or the
// horizontal line through the base point.
struct Placement {
    enum class Kind { Transform, MirrorLeftRight, MirrorTopBottom };
    Kind kind = Kind::Transform;
    Point2 base;
    TransformMatrix matrix;  // Transform: acts on points relative to the base
    Line2 axis;              // Mirror: the line through the base
    double scale = 1.0;
    double angle = 0.0;  // degrees, counter-clockwise
    std::int16_t floor = 0;
    std::int16_t layer = 0;

    bool IsMirror() const { return kind != Kind::Transform; }
    // Where the point goes: base + ((p - base) x matrix), or its reflection.
    Point2 Map(Point2 p) const;
    // A length of the figure (a radius, a text size): times the scale's size.
    double Length(double length) const;
    // A stored angle turned by the transform's angle: below 0 it gains 360,
    // and then above 360 it loses 360, so that 360 itself stays.
    float Turned(float degrees) const;
};

// The base point lands on the destination; the selection turns about it by
// `angleDegrees` and grows by `scale`.
Placement TransformPlacement(Point2 base, Point2 destination, float scale, float angleDegrees);
// axis 0: the vertical line through the base; 1 the horizontal one.
Placement MirrorPlacement(Point2 base, int axis);

// What the move tool makes of one selected entity: kept as it is (the module
// record, endless lines, the area table with its members, and what has no
// rule), dropped (a member its owner's re-creation makes again, a room's band,
// a placed part's header, whose members are made again one by one as plain
// entities) or made anew.
SelectionEdit PlacedEditOf(const EntityRecord& entity, const Placement& placement);

// A dimension's values placed by its layout (the dimension holds them all):
// the points mapped, the text size scaled and the angles turned, or each
// sub-kind's mirror.
std::vector<float> PlacedDimensionValues(const EntityRecord& dimension, const DimensionLayout& layout,
                                         const Placement& placement);
