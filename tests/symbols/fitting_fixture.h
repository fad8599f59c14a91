// Fixture of the door and window figure tests: adds a fitting the way the
// document does (the element, then its generated children) with the
// settings the generators read held at known values.
#pragma once

#include "generated_children.h"
#include "model/entity_list.h"
#include "model/global_settings.h"
#include "symbols/symbol_generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

// The door and window picker's 24 variants (TateguKindTable's order): kind,
// subkind and the orientations each takes.
struct FittingCase {
    std::int16_t kind, subkind, orientations;
};
inline constexpr FittingCase kFittingCases[24] = {
    {120, 0, 4}, {120, 1, 2}, {120, 2, 4}, {120, 3, 4}, {121, 0, 1}, {121, 1, 1}, {121, 2, 1}, {121, 3, 1},
    {122, 0, 2}, {122, 1, 2}, {122, 2, 2}, {122, 3, 2}, {122, 4, 2}, {123, 0, 2}, {124, 0, 4}, {124, 1, 2},
    {125, 0, 1}, {125, 1, 1}, {125, 2, 4}, {125, 3, 2}, {125, 4, 1}, {125, 5, 1}, {125, 6, 1}, {125, 7, 1},
};

// Directions of the opening, in degrees, that the figures are tried in.
inline constexpr double kFittingDirections[] = {0, 30, 90, 135, 180, 251, 270, 333};

// The points of an opening of 1800 from (x0, y0) in the direction; a fitting
// along a polyline turns left after it for another 900.
inline std::vector<float> FittingOpening(std::int16_t kind, float x0, float y0, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    std::vector<float> values = {x0, y0, float(x0 + 1800 * std::cos(a)), float(y0 + 1800 * std::sin(a))};
    if (kind == EK_FITTING_POLYLINE) {
        values.push_back(values[2] - float(900 * std::sin(a)));
        values.push_back(values[3] + float(900 * std::cos(a)));
    }
    return values;
}

// An arc child: centre, radius, start and end angle, direction (subkind).
struct ArcChild {
    double cx, cy, radius, start, end;
    int direction;
};

inline std::vector<ArcChild> ArcsOf(const std::vector<const EntityRecord*>& children)
{
    std::vector<ArcChild> arcs;
    for (const EntityRecord* r : children) {
        if (r->kind == EK_ARC) {
            arcs.push_back(
                {r->values[0], r->values[1], r->values[2], r->values[3], r->values[4], r->subkind});
        }
    }
    return arcs;
}

inline ::testing::AssertionResult SameArcs(const std::vector<ArcChild>& actual,
                                           const std::vector<ArcChild>& expected, double tolerance = 0.01)
{
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i) {
        const ArcChild& a = actual[i];
        const ArcChild& e = expected[i];
        same = std::fabs(a.cx - e.cx) <= tolerance && std::fabs(a.cy - e.cy) <= tolerance &&
               std::fabs(a.radius - e.radius) <= tolerance && std::fabs(a.start - e.start) <= tolerance &&
               std::fabs(a.end - e.end) <= tolerance && a.direction == e.direction;
    }
    if (same) return ::testing::AssertionSuccess();
    std::ostringstream out;
    for (const ArcChild& a : actual) {
        out << "  centre (" << a.cx << ", " << a.cy << ") r " << a.radius << " " << a.start << " -> " << a.end
            << " dir " << a.direction << "\n";
    }
    return ::testing::AssertionFailure() << "actual arcs:\n" << out.str();
}

class FittingTest : public ::testing::Test {
protected:
    static constexpr std::int16_t kFittingPen = 3;

    void SetUp() override
    {
        g_fittingPen = kFittingPen;
        g_wallWidth = 150.0f;
    }
    void TearDown() override
    {
        g_fittingPen = savedPen_;
        g_wallWidth = savedWall_;
    }

    // Adds the element with the wall-thickness switch `allowForWall` and
    // generates its children; returns them.
    std::vector<const EntityRecord*> Generate(std::int16_t kind, std::int16_t subkind,
                                              std::int16_t orientation, const std::vector<float>& values,
                                              float width = 150.0f, std::int16_t allowForWall = 0)
    {
        const EntityInput input{
            kind, subkind, orientation, allowForWall, 1, 7, static_cast<std::int16_t>(values.size())};
        EntityRecord& owner = AddOwner(list, input, values);
        owner.widthValue = width;
        GenerateSymbolGeometry(list, owner, input, width, 2400.0f, values, 0.0f);
        return ChildrenOf(owner);
    }

    EntityList list;

private:
    std::int32_t savedPen_ = g_fittingPen;
    float savedWall_ = g_wallWidth;
};
