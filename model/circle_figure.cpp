#include "model/circle_figure.h"

#include <cmath>
#include <numbers>

namespace {

double ValueOfCode(const ElementValues& e, std::int16_t code)
{
    double value = 0.0;
    for (std::size_t i = 0; i < e.codes.size() && i < e.values.size(); ++i)
        if (e.codes[i] == code) value = e.values[i];
    return value;
}

}  // namespace

std::optional<CircleFigure> ReadCircleFigure(const ElementValues& entity)
{
    CircleFigure figure;
    figure.centreX = ValueOfCode(entity, 10);
    figure.centreY = ValueOfCode(entity, 20);
    figure.radius = ValueOfCode(entity, 40);
    const double start = ValueOfCode(entity, 50);
    const double end = ValueOfCode(entity, 51);
    for (double v : {figure.centreX, figure.centreY, figure.radius, start, end})
        if (!std::isfinite(v)) return std::nullopt;
    // Only angles naming one direction give the whole circle: an arc of
    // half a degree has two angles of the same whole degrees.
    figure.fullCircle = entity.kind != EK_ARC || std::fmod(end - start, 360.0) == 0.0;
    const bool counterClockwise = entity.subkind == 1;
    figure.fromDegrees = counterClockwise ? start : end;
    figure.toDegrees = counterClockwise ? end : start;
    return figure;
}

double SweepDegrees(const CircleFigure& figure)
{
    if (figure.fullCircle) return 360.0;
    const double sweep = std::fmod(figure.toDegrees - figure.fromDegrees, 360.0);
    return sweep <= 0.0 ? sweep + 360.0 : sweep;
}

bool TooShortForRays(const CircleFigure& figure, double pixelsPerMm)
{
    // A ray's end point moves by up to 0.71 pixel onto its pixel, and the
    // box's centre by up to 0.5: beyond 4 pixels the rays keep their order.
    constexpr double kShortestArcPixels = 4.0;
    if (figure.fullCircle) return false;
    const double length =
        std::abs(figure.radius) * pixelsPerMm * SweepDegrees(figure) * std::numbers::pi / 180.0;
    return length < kShortestArcPixels;
}
