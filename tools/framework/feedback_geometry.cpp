#include "tools/framework/feedback_geometry.h"

#include "geometry/circle_construction.h"
#include "geometry/measurement_text.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double kShortestLabelledLength = 0.05;
constexpr double kNearHorizontalDegrees = 10.0;
constexpr int kShiftPerCharacter = 8;

}  // namespace

OrthoEnd OrthoRubberEnd(IntPoint anchor, IntPoint current, int orthoMode)
{
    const bool horizontal = orthoMode == 0 ? std::abs(anchor.x - current.x) >= std::abs(anchor.y - current.y)
                            : orthoMode == 1 ? true
                                             : false;
    return horizontal ? OrthoEnd{{current.x, anchor.y}, true} : OrthoEnd{{anchor.x, current.y}, false};
}

std::optional<SegmentLengthLabel> MakeSegmentLengthLabel(float lx, float ly, float cx, float cy)
{
    if (lx == cx && ly == cy) return std::nullopt;
    const double dx = double(cx) - double(lx);
    const double dy = double(cy) - double(ly);
    const double length = std::hypot(dx, dy);
    if (length < kShortestLabelledLength) return std::nullopt;

    double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (angle < 0.0) angle += 360.0;
    SegmentLengthLabel label{FormatMeasurement(length), 0};
    // Only the side just above 0 degrees counts as near the horizontal, not
    // the side just below 360: the label keeps the place it has always had.
    if (std::abs(angle) < kNearHorizontalDegrees || std::abs(angle - 180.0) < kNearHorizontalDegrees) {
        int characters = 0;
        for (const char c : label.text) characters += c == '.' ? 0 : 1;
        label.shiftLeft = kShiftPerCharacter * characters;
    }
    return label;
}

DeviceCircle CircleOnDiameter(IntPoint p1, IntPoint p2)
{
    // The circle the tools add by a diameter, in device units.
    const std::optional<Circle2> circle =
        CircleByDiameter({double(p1.x), double(p1.y)}, {double(p2.x), double(p2.y)});
    if (!circle) return {p1, 0};
    return {{int(circle->centre.x), int(circle->centre.y)}, int(circle->radius)};
}
