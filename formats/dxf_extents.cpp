/*
 * Gathers finite element boxes into one and derives from it an export's extents or an import's
 * move. Exports go from the list through ExtentsInDrawingArea to Widened. Imports pass a gathered
 * box to CentringMoveOf, then that move with the same, still unmoved box to WholeMillimetresOf.
 */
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
    // The first box replaces the zero default; joined to it, a drawing far away would stretch back
    // to (0, 0).
    box_ = empty_ ? b : Joined(box_, b);
    empty_ = false;
}

void ExtentsBox::TakeElement(const ElementValues& element)
{
    if (IsEndlessLine(element.kind)) return;
    if (const std::optional<DrawnBox> box = DrawnBoxOf(element)) Take(*box);
}

DxfExtents ExtentsBox::Widened() const
{
    if (empty_) return {};
    // A box 1000 wide and 400 high gets 100 on all four sides; a single point gets none.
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
    if (const std::optional<DrawnBox> drawn = DrawnBoxInDrawingArea(list)) box.Take(*drawn);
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
    // A move of -10.6 rounds to -11; if the low edge has only 10.8 to spare, ceil gives -10
    // instead. This edge is tested first, so it wins when both would be passed.
    if (low + rounded < kMinStoredCoordinate) return std::ceil(kMinStoredCoordinate - low);
    if (high + rounded > kMaxStoredCoordinate) return std::floor(kMaxStoredCoordinate - high);
    return rounded;
}

}  // namespace

CentringMove WholeMillimetresOf(CentringMove move, const ExtentsBox& box)
{
    // The box without its margin: only the elements themselves have to fit.
    const DxfExtents b = box.Box();
    return {WholeWithin(move.dx, b.minX, b.maxX), WholeWithin(move.dy, b.minY, b.maxY)};
}

void NarrowElement(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const double> read,
                   Point2 reference, std::span<float> values)
{
    MoveValues(kind, codes, read, values, -reference.x, -reference.y);
}
