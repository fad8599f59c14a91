/*
 * Turns the coded values of a circle or arc record into a centre, a radius and a sweep in degrees,
 * or into nothing when one of them is not finite.
 */
#include "view/circle_figure.h"

#include <cmath>

namespace {

double ValueOfCode(const EntityRecord& e, std::int16_t code)
{
    double value = 0.0;
    // A repeated code yields its last value and an absent one yields 0.
    for (std::size_t i = 0; i < e.codes.size() && i < e.values.size(); ++i)
        if (e.codes[i] == code) value = e.values[i];
    return value;
}

}  // namespace

std::optional<CircleFigure> ReadCircleFigure(const EntityRecord& entity)
{
    CircleFigure figure;
    figure.centreX = ValueOfCode(entity, 10);
    figure.centreY = ValueOfCode(entity, 20);
    figure.radius = ValueOfCode(entity, 40);
    const double start = ValueOfCode(entity, 50);
    const double end = ValueOfCode(entity, 51);
    for (double v : {figure.centreX, figure.centreY, figure.radius, start, end})
        if (!std::isfinite(v)) return std::nullopt;
    // Only whole degrees are compared, so an arc from 10.2 to 10.9 counts as a full circle (10 and
    // 10).
    const double startWhole = std::trunc(start);
    const double endWhole = std::trunc(end);
    figure.fullCircle = entity.kind != EK_ARC || startWhole == endWhole ||
                        (startWhole == 0 && endWhole == 360) || (startWhole == 360 && endWhole == 0);
    const bool counterClockwise = entity.subkind == 1;
    figure.fromDegrees = counterClockwise ? start : end;
    figure.toDegrees = counterClockwise ? end : start;
    return figure;
}
