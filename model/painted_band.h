// The band that walls and rooms' outlines paint along their points, in the
// wall width: how wide it is, asked by the painters that stroke it and by
// the measure of what the element draws (DrawnBoxOf), so that the two agree.
#pragma once

#include "model/entity_record.h"

#include <cstdint>

// The width of the band the element paints along its points, in
// millimetres; 0 for none. A wall paints one of its width; a room's outline
// (27) of a balcony, a room or a tatami room its band or its band's edges,
// and such a room is shown with that band (a balcony fills out to its
// middle). A width that is no number gives none.
float PaintedBandWidth(std::int16_t kind, std::int16_t subkind, std::int16_t penCode, float widthValue);
inline float PaintedBandWidth(const EntityRecord& e)
{
    return PaintedBandWidth(e.kind, e.subkind, e.penCode, e.widthValue);
}

// How far a mitred join of a band may reach from its corner, in half
// widths: the painters' mitre limit of ten widths from the pen's edge,
// rounded out to twelve widths from the corner.
inline constexpr double kBandMitreReach = 24.0;
