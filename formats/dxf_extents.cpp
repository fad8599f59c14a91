#include "formats/dxf_extents.h"

#include "model/drawing_area.h"
#include "model/value_axes.h"

#include <algorithm>
#include <cmath>
#include <vector>

void ExtentsBox::Take(const DrawnBox& b)
{
    // A box that is no number has no place; taken, it would make the whole
    // box no number and move every element there.
    if (!std::isfinite(b.minX) || !std::isfinite(b.minY) || !std::isfinite(b.maxX) || !std::isfinite(b.maxY))
        return;
    box_ = empty_ ? b : Joined(box_, b);
    empty_ = false;
}

void ExtentsBox::TakeElement(const ElementValues& element)
{
    if (element.kind == EK_HORIZONTAL_LINE || element.kind == EK_VERTICAL_LINE) return;
    if (const std::optional<DrawnBox> box = DrawnBoxOf(element)) Take(*box);
}

DxfExtents ExtentsBox::Widened() const
{
    if (empty_) return {};
    const double margin = 0.1 * std::max(box_.Width(), box_.Height());
    return {box_.minX - margin, box_.minY - margin, box_.maxX + margin, box_.maxY + margin};
}

ExtentsBox ExtentsOf(const ElementValues& element)
{
    ExtentsBox box;
    box.TakeElement(element);
    return box;
}

ExtentsBox ExtentsInDrawingArea(const EntityList& list)
{
    ExtentsBox box;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        const ElementValues element = ValuesOf(*e);
        if (LiesInDrawingArea(element)) box.TakeElement(element);
    }
    return box;
}

DxfExtents ComputeExtents(const EntityList& list)
{
    return ExtentsInDrawingArea(list).Widened();
}

CentringMove CentringMoveOf(const ExtentsBox& box)
{
    if (box.Empty()) return {};
    const DxfExtents extents = box.Widened();
    return {kImportCentreX - (extents.Width() * 0.5 + extents.minX),
            kImportCentreY - (extents.Height() * 0.5 + extents.minY)};
}

namespace {

double WholeWithin(double move, double low, double high)
{
    const double rounded = std::round(move);
    if (low + rounded < kMinStoredCoordinate) return std::ceil(kMinStoredCoordinate - low);
    if (high + rounded > kMaxStoredCoordinate) return std::floor(kMaxStoredCoordinate - high);
    return rounded;
}

}  // namespace

CentringMove WholeMillimetresOf(CentringMove move, const ExtentsBox& box)
{
    const DxfExtents b = box.Box();
    return {WholeWithin(move.dx, b.minX, b.maxX), WholeWithin(move.dy, b.minY, b.maxY)};
}

namespace {

// Each value of `from` into `to`, the coordinates (ValueAxes) moved first:
// in double precision, so that a value is rounded once, where it is stored.
template <class Value>
void MoveCoordinates(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const Value> from,
                     std::span<float> to, CentringMove move)
{
    // The axes' storage is kept from one element to the next: an import
    // moves millions of them.
    thread_local std::vector<ValueAxis> axes;
    ValueAxes(kind, codes, from.size(), axes);
    for (std::size_t i = 0; i < from.size(); ++i) {
        const double shift = axes[i] == ValueAxis::X ? move.dx : axes[i] == ValueAxis::Y ? move.dy : 0.0;
        to[i] = axes[i] == ValueAxis::None ? float(from[i]) : float(double(from[i]) + shift);
    }
}

}  // namespace

void MoveElement(std::int16_t kind, std::span<const std::int16_t> codes, std::span<float> values,
                 CentringMove move)
{
    MoveCoordinates<float>(kind, codes, values, values, move);
}

void NarrowElement(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const double> read,
                   Point2 reference, std::span<float> values)
{
    MoveCoordinates<double>(kind, codes, read, values, {-reference.x, -reference.y});
}
