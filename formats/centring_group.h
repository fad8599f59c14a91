// The elements an import centres together. A file may carry a stray element
// far from its drawing (a point left at (0, 0) of a plan in survey
// coordinates); centred on the middle of everything, the drawing would land
// beyond the drawing area and be lost for the sake of that one element. So
// the import keeps the largest group of elements whose extents fit the area
// once centred, and leaves out the rest.
#pragma once

#include "formats/dxf_extents.h"
#include "formats/exchange_losses.h"
#include "formats/read_element.h"

#include <algorithm>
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

// The box of an element read, for KeepCentringGroup.
inline ExtentsBox ExtentsOfRead(const ReadElement& e)
{
    return ExtentsOf(e.input.kind, e.codes, e.values, e.text);
}
inline ExtentsBox ExtentsOfRead(const ShortReadElement& e)
{
    return ExtentsOf(e.input.kind, e.Codes(), e.Values(), e.text);
}

// Leaves out of `elements` those CentringPlaces puts outside the group,
// keeping the others in their order: an element too large is counted with
// the values a drawing cannot keep (refused), a far one as far. boxOf gives
// an element's ExtentsBox. A file that fits whole is only measured.
template <class Element, class BoxOf>
void KeepCentringGroup(std::vector<Element>& elements, BoxOf boxOf, ExchangeLosses& losses)
{
    DxfExtents all;
    bool any = false;
    for (const Element& e : elements) {
        const ExtentsBox box = boxOf(e);
        if (box.Empty()) continue;
        const DxfExtents b = box.Box();
        all = any ? DxfExtents{std::min(all.minX, b.minX), std::min(all.minY, b.minY),
                               std::max(all.maxX, b.maxX), std::max(all.maxY, b.maxY)}
                  : b;
        any = true;
    }
    if (all.maxX - all.minX <= kCentredWidth && all.maxY - all.minY <= kCentredHeight) return;

    std::vector<std::optional<DxfExtents>> boxes;
    boxes.reserve(elements.size());
    for (const Element& e : elements) {
        const ExtentsBox box = boxOf(e);
        boxes.push_back(box.Empty() ? std::nullopt : std::optional(box.Box()));
    }
    const std::vector<CentringPlace> places = CentringPlaces(boxes);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        switch (places[i]) {
            case CentringPlace::Kept:
                if (kept != i) elements[kept] = std::move(elements[i]);
                ++kept;
                break;
            case CentringPlace::TooLarge:
                ++losses.refused;
                break;
            case CentringPlace::Far:
                ++losses.tooFar;
                break;
        }
    }
    elements.erase(elements.begin() + std::ptrdiff_t(kept), elements.end());
}

// The same with each element's whole box.
template <class Element>
void KeepCentringGroup(std::vector<Element>& elements, ExchangeLosses& losses)
{
    KeepCentringGroup(
        elements, [](const Element& e) { return ExtentsOfRead(e); }, losses);
}
