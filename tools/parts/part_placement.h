// A part placed into the drawing: a placement record (kind 61) and a copy of
// every entity of the part, turned by the angle and grown by the scale about
// the part's reference point, which lands on the click. The copies follow
// the move tool's re-creation rules; the placement differs where a part
// keeps what the move tool's copies give up (a leader text's own group
// codes, a hatching's box codes).
#pragma once

#include "geometry/point2.h"
#include "model/entity_list.h"
#include "tools/editing/placed_copies.h"
#include "tools/framework/entity_recreation.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where a placement puts each point: click + scale x R(angle) (p - reference),
// on the floor and layer given.
Placement PartPlacement(Point2 reference, Point2 click, float scale, float angleDegrees, std::int16_t floor,
                        std::int16_t layer);

// The placement record: kind 61 on the placement's floor and layer, values
// reference x, reference y, scale and angle under the codes 10, 20, 10, 20.
Recreation PartRecord(const Placement& placement);

// One entity of the part as placed. Points, lines, circles, arcs and texts
// become members of the placement record (`member` true); splines, polygons,
// leader texts, fills and hatchings are added as entities of their own.
struct PartMember {
    Recreation element;
    bool member = false;
};
// The copy of one entity of the part; nothing for the kinds a part does not
// place (the module record, dimensions, images and the floor-plan kinds),
// for an entity a dimension generated, and for one too short to copy.
std::optional<PartMember> PlacedPartMember(const EntityRecord& entity, const Placement& placement);
// The copies of every entity of the part, in list order.
std::vector<PartMember> PlacedPartMembers(const EntityList& part, const Placement& placement);
