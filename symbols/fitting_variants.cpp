/*
 * Maps a picker index to a kind and subkind by table lookup, and derives from that pair how the
 * variant is placed. An index past the table yields the default pair, whose kind 0 falls through
 * to None, so a bad index needs no separate error path.
 */
#include "symbols/fitting_variants.h"

#include "model/entity_record.h"

// A row's position is its picker index, so inserting or reordering rows changes what existing
// indices add; index 18, for example, is strip subkind 2.
const std::array<FittingVariant, kFittingVariantCount> TateguKindTable = {{
    {EK_FITTING_SWING, 0},      {EK_FITTING_SWING, 1},      {EK_FITTING_SWING, 2},
    {EK_FITTING_SWING, 3},      {EK_FITTING_FRAME, 0},      {EK_FITTING_FRAME, 1},
    {EK_FITTING_FRAME, 2},      {EK_FITTING_FRAME, 3},      {EK_FITTING_PROJECTING, 0},
    {EK_FITTING_PROJECTING, 1}, {EK_FITTING_PROJECTING, 2}, {EK_FITTING_PROJECTING, 3},
    {EK_FITTING_PROJECTING, 4}, {EK_FITTING_POLYLINE, 0},   {EK_FITTING_END_MARKS, 0},
    {EK_FITTING_END_MARKS, 1},  {EK_FITTING_STRIP, 0},      {EK_FITTING_STRIP, 1},
    {EK_FITTING_STRIP, 2},      {EK_FITTING_STRIP, 3},      {EK_FITTING_STRIP, 4},
    {EK_FITTING_STRIP, 5},      {EK_FITTING_STRIP, 6},      {EK_FITTING_STRIP, 7},
}};

FittingVariant FittingVariantOf(std::uint16_t index)
{
    if (index >= TateguKindTable.size()) return {};
    return TateguKindTable[index];
}

// Only strips have their subkind checked; for the other kinds the kind alone decides.
FittingPlacement PlacementOf(FittingVariant variant)
{
    switch (variant.kind) {
        case EK_FITTING_SWING:
        case EK_FITTING_PROJECTING:
        case EK_FITTING_END_MARKS:
            return FittingPlacement::ThreeClicks;
        case EK_FITTING_FRAME:
            return FittingPlacement::TwoClicks;
        case EK_FITTING_POLYLINE:
            return FittingPlacement::Polyline;
        case EK_FITTING_STRIP:
            // The sliding leaves (2 and 3) have a direction; the other strips do not.
            if (variant.subkind == 2 || variant.subkind == 3) return FittingPlacement::ThreeClicks;
            // Subkinds 2 and 3 have already returned, leaving 0, 1 and 4 to 7 here.
            if (variant.subkind >= 0 && variant.subkind <= 7) return FittingPlacement::TwoClicks;
            return FittingPlacement::None;
        default:
            return FittingPlacement::None;
    }
}
