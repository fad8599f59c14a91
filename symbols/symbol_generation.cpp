#include "symbols/symbol_generation.h"

#include "model/global_settings.h"
#include "symbols/area_table_figure.h"
#include "symbols/fitting_figures.h"
#include "symbols/pillar_figure.h"
#include "symbols/stairs_figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The "壁厚を考慮" switch of a fitting, kept in its pen code field.
constexpr std::int16_t kAllowForWallThickness = 1;
constexpr double kShortestPolylineSegment = 0.5;

using FittingBuilder = void (*)(EntityList&, EntityRecord&, const EntityInput&, float,
                                std::span<const float>);

// The generator of a fitting by kind and subkind; null for none.
FittingBuilder FittingBuilderOf(std::int16_t kind, std::int16_t subkind)
{
    switch (kind) {
        case EK_FITTING_SWING: {
            constexpr FittingBuilder kSwing[] = {BuildSingleSwingFitting, BuildDoubleSwingFitting,
                                                 BuildUnequalSwingFitting, BuildAjarSwingFitting};
            return subkind >= 0 && subkind <= 3 ? kSwing[subkind] : nullptr;
        }
        case EK_FITTING_FRAME:
            return BuildFrameFitting;
        case EK_FITTING_PROJECTING: {
            constexpr FittingBuilder kProjecting[] = {BuildProjectingFitting, BuildProjectingFitting,
                                                      BuildTrapezoidFitting, BuildTrapezoidFitting,
                                                      BuildArcProjectingFitting};
            return subkind >= 0 && subkind <= 4 ? kProjecting[subkind] : nullptr;
        }
        case EK_FITTING_POLYLINE:
            return BuildPolylineFitting;
        case EK_FITTING_END_MARKS:
            return BuildEndMarkFitting;
        case EK_FITTING_STRIP:
            if (subkind >= 0 && subkind <= 5) return BuildStripFitting;
            if (subkind == 6 || subkind == 7) return BuildStripZigzagFitting;
            return nullptr;
        default:
            return nullptr;
    }
}

// Moves `from` by `shift` towards `to`, unless the two coincide.
void MoveTowards(float& fromX, float& fromY, float toX, float toY, double shift)
{
    const double dx = double(toX) - fromX;
    const double dy = double(toY) - fromY;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0)) return;
    fromX = static_cast<float>(fromX + shift * dx / length);
    fromY = static_cast<float>(fromY + shift * dy / length);
}

// Half a wall width off each end. An opening shorter than the wall follows
// the moved first end: it comes out reversed, or shifted along whole.
void ShortenFittingOpening(std::span<float> v, double shift)
{
    if (v.size() < 4) return;
    MoveTowards(v[0], v[1], v[2], v[3], shift);
    MoveTowards(v[2], v[3], v[0], v[1], shift);
}

// Only the first and the last point of the path move, each along its own
// segment and only when that segment is at least 0.5 long.
void ShortenPolylineEnds(std::span<float> v, double shift)
{
    const std::size_t n = v.size() / 2;
    if (n < 2) return;
    const auto segmentLength = [&v](std::size_t a, std::size_t b) {
        return std::hypot(double(v[2 * b]) - v[2 * a], double(v[2 * b + 1]) - v[2 * a + 1]);
    };
    if (segmentLength(0, 1) >= kShortestPolylineSegment) MoveTowards(v[0], v[1], v[2], v[3], shift);
    if (segmentLength(n - 2, n - 1) >= kShortestPolylineSegment) {
        MoveTowards(v[2 * n - 2], v[2 * n - 1], v[2 * n - 4], v[2 * n - 3], shift);
    }
}

}  // namespace

void GenerateSymbolGeometry(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                            float /*memberValue*/, std::span<const float> values, float buildingArea)
{
    const std::size_t count = std::min(values.size(), GivenValueCount(input));
    // The element keeps the points as given; only its children show the
    // shortened opening, so the caller's values are not touched.
    std::vector<float> points(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
    switch (input.kind) {
        case EK_STAIRS_A:
        case EK_STAIRS_B:
            BuildStairsSymbol(list, parent, input, width, points);
            return;
        case EK_PILLAR:
            BuildPillarSymbol(list, parent, input, points);
            return;
        case EK_AREA_TABLE:
            BuildAreaTable(list, parent, input, buildingArea, points);
            return;
        default:
            break;
    }
    const FittingBuilder builder = FittingBuilderOf(input.kind, input.subkind);
    if (!builder) return;
    if (input.penCode == kAllowForWallThickness) {
        if (input.kind == EK_FITTING_POLYLINE) {
            ShortenPolylineEnds(points, width / 2.0);
        } else {
            // The wall width of the settings as they are now, not the
            // element's own: an element re-created after the setting changed
            // is shortened by the new width.
            ShortenFittingOpening(points, g_wallWidth / 2.0);
        }
    }
    builder(list, parent, input, width, points);
}
