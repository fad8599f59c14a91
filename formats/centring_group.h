// The elements an import centres together. A file may carry a stray element
// far from its drawing (a point left at (0, 0) of a plan in survey
// coordinates); centred on the middle of everything, the drawing would land
// beyond the drawing area and be lost for the sake of that one element. So
// the import keeps the largest group of elements whose extents fit the area
// once centred, and leaves out the rest. The parts picker places a part file
// the same way: a part lies where its reference point is put, so the file's
// own coordinates, however far, are no fault.
#pragma once

#include "formats/dxf_extents.h"
#include "formats/exchange_losses.h"
#include "formats/read_element.h"
#include "geometry/point2.h"
#include "model/drawing_area.h"
#include "model/value_axes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The width and height of the extents that, centred on the user origin, lie
// within the stored bounds: the origin sits near the bounds' lower ends.
inline constexpr double kCentredWidth =
    2.0 * std::min(kImportCentreX - kMinStoredCoordinate, kMaxStoredCoordinate - kImportCentreX);
inline constexpr double kCentredHeight =
    2.0 * std::min(kImportCentreY - kMinStoredCoordinate, kMaxStoredCoordinate - kImportCentreY);

enum class CentringPlace : std::uint8_t {
    Kept,      // in the group, or without extents (it goes with the group)
    TooLarge,  // wider or higher on its own than the centred area
    Far,       // outside the group
};

// The place of each element by its extents (none for an element that adds
// nothing to them): the largest group whose common extents are at most
// kCentredWidth by kCentredHeight, of several the one furthest left, then
// lowest. O(n log n).
std::vector<CentringPlace> CentringPlaces(std::span<const std::optional<DxfExtents>> boxes);

// The values a move of an element read shifts.
inline std::span<float> MovedValues(ReadElement& e)
{
    return e.values;
}
inline std::span<float> MovedValues(ShortReadElement& e)
{
    return std::span(e.values).first(std::size_t(e.input.valueCount));
}

// Keeps the elements for which keep(element) is true, in their order.
template <class Element, class Keep>
void KeepElementsIf(std::vector<Element>& elements, Keep keep)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!keep(elements[i])) continue;
        if (kept != i) elements[kept] = std::move(elements[i]);
        ++kept;
    }
    elements.erase(elements.begin() + std::ptrdiff_t(kept), elements.end());
}

// Whether every value of an element read is a number. One that is not has
// no place: it is refused (PlaceReadElements), and no part of the group.
template <class Element>
bool ValuesAreNumbers(const Element& e)
{
    return std::ranges::all_of(ValuesOfRead(e).values, [](float v) { return std::isfinite(v); });
}

// The group an import keeps: the place of each element (CentringPlaces; none
// when the whole file fits), and the box of what it keeps. An element with a
// value that is no number adds nothing to either box, as one without extents.
struct CentredGroup {
    std::vector<CentringPlace> places;
    ExtentsBox kept;
};
template <class Element>
CentredGroup GroupOf(const std::vector<Element>& elements)
{
    // A file that fits whole, as most do, is only measured.
    ExtentsBox all;
    for (const Element& e : elements)
        if (ValuesAreNumbers(e)) all.TakeElement(ValuesOfRead(e));
    const DxfExtents whole = all.Box();
    if (whole.maxX - whole.minX <= kCentredWidth && whole.maxY - whole.minY <= kCentredHeight)
        return {{}, all};

    std::vector<std::optional<DxfExtents>> boxes;
    boxes.reserve(elements.size());
    for (const Element& e : elements) {
        const ExtentsBox box = ValuesAreNumbers(e) ? ExtentsOf(ValuesOfRead(e)) : ExtentsBox();
        boxes.push_back(box.Empty() ? std::nullopt : std::optional(box.Box()));
    }
    CentredGroup group{CentringPlaces(boxes), {}};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i] && group.places[i] == CentringPlace::Kept) group.kept.Take(*boxes[i]);
    return group;
}

// Leaves out of `elements` those the group puts outside it, counted as too
// large or too far, keeping the others in their order.
template <class Element>
void KeepCentringGroup(std::vector<Element>& elements, const CentredGroup& group, ExchangeLosses& losses)
{
    if (group.places.empty()) return;
    std::size_t i = 0;
    KeepElementsIf(elements, [&](const Element&) {
        switch (group.places[i++]) {
            case CentringPlace::Kept:
                return true;
            case CentringPlace::TooLarge:
                ++losses.tooLarge;
                return false;
            case CentringPlace::Far:
                ++losses.tooFar;
                return false;
        }
        return false;
    });
}

// How a reader places what it read (PlaceReadElements).
enum class Centring {
    None,              // the file's own coordinates, as a test looks at what a writer wrote
    Exact,             // each value moved as far as the middle needs
    WholeMillimetres,  // by a move of whole millimetres
};

// A float keeps a file's millimetres, and halves of them, within this
// distance of the point it is narrowed from.
inline constexpr double kPreciseNarrowing = 4194304.0;  // 2^22

// The point, in whole metres, from which a reader should narrow the file's
// coordinates to floats so that those of the group it keeps keep their
// precision: (0, 0) when the group lies within kPreciseNarrowing of the
// origin, else its middle. A reader narrows from (0, 0) first, and reads
// again from this point when it is another (ReadNarrowed): a plan in survey
// coordinates, tens of kilometres out, then comes in to the millimetre, as
// the centring takes the same group wherever it is read from.
template <class Element>
Point2 NarrowingReference(const std::vector<Element>& elements)
{
    const ExtentsBox kept = GroupOf(elements).kept;
    if (kept.Empty()) return {};
    const DxfExtents b = kept.Box();
    if (std::max({-b.minX, -b.minY, b.maxX, b.maxY}) < kPreciseNarrowing) return {};
    return {1000.0 * std::round((b.minX + b.maxX) / 2000.0), 1000.0 * std::round((b.minY + b.maxY) / 2000.0)};
}

// Reads a file whose coordinates are doubles, narrowing them to floats as
// NarrowingReference says: `read(reference)` reads the file afresh, its
// coordinates taken from that point, and gives the elements it read. From
// (0, 0), and again from the reference of what it read when that is another
// point; a file kept where it lies (Centring::None) is read from (0, 0) only.
template <class Read>
void ReadNarrowed(Centring centring, Read read)
{
    const auto& elements = read(Point2{});
    if (centring == Centring::None) return;
    if (const Point2 reference = NarrowingReference(elements); reference != Point2{}) read(reference);
}

// Places the elements a reader read in the drawing area, as an import and
// the parts picker take them, counting in `losses` what it leaves out; the
// others keep their order.
// - An element with a value that is no finite number has no place: it is
//   refused, and takes no part in choosing or centring the group.
// - Centred, the largest group that fits the area is kept (KeepCentringGroup)
//   and moved so that the middle of its widened extents lies on the user
//   origin, each value rounded once (or by whole millimetres, still within
//   the area).
// - What may then still not lie in a drawing (what loses its precision, or
//   an arc whose rounded centre takes its curve past the very edge) is the
//   list's to refuse as it takes the elements, and the reader's appending
//   counts it by why (TakenOrCounted). Not centred, the elements stay where
//   the file puts them, for the list to take or refuse the same way.
template <class Element>
void PlaceReadElements(std::vector<Element>& elements, Centring centring, ExchangeLosses& losses)
{
    const auto finite = [&losses](const Element& e) {
        if (ValuesAreNumbers(e)) return true;
        ++losses.refused;
        return false;
    };
    // Where the file puts them, the elements are the list's to take or refuse
    // as it takes any element.
    if (centring == Centring::None || elements.empty()) {
        KeepElementsIf(elements, finite);
        return;
    }
    // The group is chosen without what is no number (GroupOf), which the
    // second walk refuses: two walks of elements that may be millions.
    const CentredGroup group = GroupOf(elements);
    KeepCentringGroup(elements, group, losses);
    const CentringMove move = centring == Centring::WholeMillimetres
                                  ? WholeMillimetresOf(CentringMoveOf(group.kept), group.kept)
                                  : CentringMoveOf(group.kept);
    KeepElementsIf(elements, [&](Element& e) {
        if (!finite(e)) return false;
        MoveValues(e.input.kind, ValuesOfRead(e).codes, MovedValues(e), move.dx, move.dy);
        return true;
    });
}
