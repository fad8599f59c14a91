/*
 * Builds a pillar mark as child entities of a parent, from a centre and a size. The subkind picks
 * the shape: the plain circle finishes early, while the others share a square outline and then add
 * diagonals, a circle or both.
 */
#include "symbols/pillar_figure.h"

#include "symbols/symbol_children.h"

#include <array>
#include <cmath>

namespace {

// The range check on the subkind relies on these values staying consecutive, with kSquare first
// and kFullMark last.
enum PillarShape : std::int16_t { kSquare = 0, kSquareWithDiagonals, kCircle, kSquareWithCircle, kFullMark };

void AddCircle(EntityList& list, EntityRecord& parent, const EntityInput& input, float x, float y,
               float radius)
{
    // Codes pair with values by position: 10 and 20 carry the centre, 40 the radius.
    static constexpr std::array<std::int16_t, 3> kCircleCodes = {10, 20, 40};
    const std::array<float, 3> values = {x, y, radius};
    const EntityInput circle{EK_CIRCLE, 0, 0, input.penCode, input.floor, input.layer, 3};
    list.AddChildEntity(CATEGORY_SYMBOL, circle, kCircleCodes, 0, values, {}, {}, &parent);
}

}  // namespace

void BuildPillarSymbol(EntityList& list, EntityRecord& parent, const EntityInput& input,
                       std::span<const float> values)
{
    const PillarShape shape = static_cast<PillarShape>(input.subkind);
    // Too few values or an unlisted subkind adds no children.
    if (values.size() < 3 || shape < kSquare || shape > kFullMark) return;
    const float x = values[0];
    const float y = values[1];
    const float size = values[2];
    const float half = size * 0.5f;
    // The size is the full side: x = 100 and size = 60 give e = 70 and g = 130.
    const float e = x - half;
    const float f = y - half;
    const float g = x + half;
    const float k = y + half;
    const SymbolChildWriter out(list, parent, input, input.penCode);
    if (shape == kCircle) {
        AddCircle(list, parent, input, x, y, half);
        return;
    }
    out.AddLine({e, f}, {e, k});
    out.AddLine({e, k}, {g, k});
    out.AddLine({g, k}, {g, f});
    out.AddLine({g, f}, {e, f});
    if (shape == kSquareWithDiagonals || shape == kFullMark) {
        out.AddLine({e, f}, {g, k});
        out.AddLine({g, f}, {e, k});
    }
    if (shape == kSquareWithCircle) {
        // For a side of 100 this gives about 78.6, beyond the half diagonal of 70.7, so the circle
        // encloses the corners.
        const double radius = std::sqrt(std::pow((k - f) / 1.8, 2.0) + std::pow((g - e) / 1.8, 2.0));
        AddCircle(list, parent, input, x, y, static_cast<float>(radius));
    }
    if (shape == kFullMark) AddCircle(list, parent, input, x, y, 2.0f * size);
}
