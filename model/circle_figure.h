// What a circle (kind 30) or arc (kind 31) entity draws: its values read by
// their group codes, and whether it shows as a whole circle or as an arc.
#pragma once

#include "model/element_values.h"
#include "model/entity_record.h"

#include <optional>

struct CircleFigure {
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
    bool fullCircle = true;
    // An arc runs counter-clockwise (world y up) from `from` to `to`, degrees.
    double fromDegrees = 0.0;
    double toDegrees = 0.0;
};

// Codes 10 and 20 the centre, 40 the radius, 50 and 51 the start and end
// angles, in any order; a code the record does not hold reads as 0. A circle,
// and an arc whose start and end angles name one direction (equal, or 0 and
// 360 either way round), is a full circle; an arc of a fraction of a degree
// is the short arc it is. An arc of direction 1 (sub-kind) runs from its
// start angle to its end angle, any other from its end angle to its start
// angle. Nothing (no value) when a value is not finite.
std::optional<CircleFigure> ReadCircleFigure(const ElementValues& element);
inline std::optional<CircleFigure> ReadCircleFigure(const EntityRecord& entity)
{
    return ReadCircleFigure(ValuesOf(entity));
}

// The degrees the figure sweeps counter-clockwise from fromDegrees: in
// (0, 360), or 360 for a full circle.
double SweepDegrees(const CircleFigure& figure);
// Whether an arc is too short, at pixelsPerMm, to be drawn by an arc between
// rays through its end points on whole pixels: such rays may coincide, which
// gives the whole circle, or pass each other, which gives nearly all of it.
// It is drawn through its end points instead.
bool TooShortForRays(const CircleFigure& figure, double pixelsPerMm);
