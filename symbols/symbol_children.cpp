/*
 * Turns figure geometry held in doubles into child records of one parent. AddLine and AddArc
 * narrow their numbers to float and match them with a code table, then AddChild appends the record
 * with the floor and layer of the input given at construction.
 */
#include "symbols/symbol_children.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr std::array<std::int16_t, 4> kLineCodes = {10, 20, 11, 22};
// Codes pair by position with the values AddArc builds: centre x, centre y, radius, start angle,
// end angle.
constexpr std::array<std::int16_t, 5> kArcCodes = {10, 20, 40, 50, 51};

// An angle just below 0 comes back from the float conversion as 360.
float StoredDegrees(double degrees)
{
    // For example, 359.999999999 rounds to 360.0f, since floats near 360 are about 0.00003 apart,
    // and is then stored as 0.
    const auto stored = static_cast<float>(degrees);
    return stored >= 360.0f ? 0.0f : stored;
}

}  // namespace

double StoredAngleOf(Point2 vector)
{
    const double degrees = std::atan2(vector.y, vector.x) * 180.0 / std::numbers::pi;
    // atan2 yields -180 to 180 degrees, so the vector (0, -1) gives -90 and becomes 270.
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

SymbolChildWriter::SymbolChildWriter(EntityList& list, EntityRecord& parent, const EntityInput& input,
                                     std::int16_t penCode)
    : list_(list), parent_(parent), floor_(input.floor), layer_(input.layer), penCode_(penCode)
{
}

void SymbolChildWriter::AddLine(Point2 from, Point2 to, std::int16_t penCode) const
{
    const std::array<float, 4> values = {static_cast<float>(from.x), static_cast<float>(from.y),
                                         static_cast<float>(to.x), static_cast<float>(to.y)};
    AddChild(EK_LINE, 0, penCode, kLineCodes, values);
}

void SymbolChildWriter::AddArc(Point2 centre, double radius, double startDegrees, double endDegrees,
                               int direction) const
{
    const std::array<float, 5> values = {static_cast<float>(centre.x), static_cast<float>(centre.y),
                                         static_cast<float>(radius), StoredDegrees(startDegrees),
                                         StoredDegrees(endDegrees)};
    // The sweep direction travels in the subkind field, which AddLine sets to 0.
    AddChild(EK_ARC, static_cast<std::int16_t>(direction), penCode_, kArcCodes, values);
}

void SymbolChildWriter::AddChild(std::int16_t kind, std::int16_t subkind, std::int16_t penCode,
                                 std::span<const std::int16_t> codes, std::span<const float> values) const
{
    const EntityInput child{
        kind, subkind, 0, penCode, floor_, layer_, static_cast<std::int16_t>(values.size())};
    // A child that cannot be appended is left out; the rest of the figure still is.
    list_.AddChildEntity(CATEGORY_SYMBOL, child, codes, 0, values, {}, {}, &parent_);
}
