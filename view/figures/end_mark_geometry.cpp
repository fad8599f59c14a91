/*
 * Works out the sizes of end marks and the far ends of arrow barbs, by turning the direction from
 * one point to the tip through a fixed angle for each kind of mark.
 */
#include "view/figures/end_mark_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<int, 5> kDotRadii = {2, 3, 4, 5, 6};
constexpr std::array<int, 5> kBarbLengths = {6, 8, 10, 12, 15};

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

int HeldIndex(int sizeIndex)
{
    // Index 7 becomes 4 and -1 becomes 0. The bound comes from the dot table but serves both
    // tables, so they must stay equally long.
    return std::clamp(sizeIndex, 0, int(kDotRadii.size()) - 1);
}

IntPoint BarbEnd(IntPoint tip, double direction, double turnDegrees, int length)
{
    const double a = direction + turnDegrees * kRadiansPerDegree;
    // For direction 0, a turn of 150 degrees and length 10, the offset (-8.66, 5) rounds to (-9,
    // 5).
    return {tip.x + int(std::lround(length * std::cos(a))), tip.y + int(std::lround(length * std::sin(a)))};
}

}  // namespace

int DotRadiusUnits(int sizeIndex)
{
    return kDotRadii[std::size_t(HeldIndex(sizeIndex))];
}

int BarbLengthUnits(int sizeIndex)
{
    return kBarbLengths[std::size_t(HeldIndex(sizeIndex))];
}

std::vector<IntPoint> BarbEnds(int markKind, IntPoint tip, IntPoint from, int length)
{
    // When both points coincide the direction is 0, along positive x.
    const double direction = std::atan2(double(tip.y) - from.y, double(tip.x) - from.x);
    switch (markKind) {
        case kMarkOneSidedArrow:
            return {BarbEnd(tip, direction, 150.0, length)};
        case kMarkArrow:
            return {BarbEnd(tip, direction, -150.0, length), BarbEnd(tip, direction, 150.0, length)};
        case kMarkReversedArrow:
            return {BarbEnd(tip, direction, -30.0, length), BarbEnd(tip, direction, 30.0, length)};
        default:
            return {};
    }
}
