/*
 * Measures a part by feeding its elements to one growing box, and picks the point of that box by
 * which the part is placed.
 */
#include "parts/part_extent.h"

#include "formats/dxf_extents.h"

std::optional<PartExtent> ComputeExtent(const EntityList& part)
{
    // The exchange formats' box, before they widen it.
    ExtentsBox box;
    for (const EntityRecord* e = part.first(); e; e = e->next) box.TakeElement(ValuesOf(*e));
    if (box.Empty()) return std::nullopt;
    return box.Box();
}

Point2 ReferencePoint(const PartExtent& extent, int basePoint)
{
    switch (basePoint) {
        case kBaseTopLeft:
            return {extent.minX, extent.maxY};
        case kBaseBottomLeft:
            return {extent.minX, extent.minY};
        default:
            // A box from (0, 0) to (10, 4) gives (5, 2).
            return {(extent.minX + extent.maxX) / 2.0, (extent.minY + extent.maxY) / 2.0};
    }
}
