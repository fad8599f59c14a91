// The select tool's move, entity by entity: what becomes of each selected
// entity (copied moved, dropped because its owner's copy makes it again, or
// kept where it is) and the moved copy itself. The drag preview draws the
// moved values that the commit adds, from the same function.
#pragma once

#include "model/entity_record.h"
#include "model/fill_boundary.h"
#include "tools/framework/entity_recreation.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Owners whose re-creation generates their members again (dimensions,
// doors and windows, stairs, equipment, pillars, the area table): a member
// of one is never made again on its own.
bool OwnerMakesMembers(std::int16_t kind);

// The values and group codes a dimension's copy writes, by sub-kind.
struct DimensionLayout {
    std::size_t count = 0;
    std::vector<std::int16_t> codes;
    std::vector<std::size_t> shiftedPairs;  // the x of each point of the layout; its y follows
};
std::optional<DimensionLayout> DimensionLayoutOf(const EntityRecord& dimension);
// The layout, when the record holds all the values it names: one read from a
// shorter record would read past it, and such a dimension is not copied.
std::optional<DimensionLayout> FittingDimensionLayout(const EntityRecord& dimension);

// The fixed group codes of a copy, the first `count` of them; beyond the
// list the old entity's own.
std::vector<std::int16_t> LayoutCodes(std::initializer_list<std::int16_t> fixed, std::size_t count,
                                      const EntityRecord& old);
// A leader text's values: 11 with a third leader point (shape, subkind / 10,
// not 0), else 9.
std::size_t LeaderTextCount(const EntityRecord& text);
// Group codes 10, 20 for each point: a room's ring, a spline's points.
std::vector<std::int16_t> PairCodes(std::size_t count);

// The fate of a selected entity in a move by its kind and owner. Rooms and
// their outline lines and labels stay in CAD-drawing mode; a wall's outline
// lines go with their wall, which the move builds them anew for.
EditFate MoveFateOf(const EntityRecord& entity, bool cadDrawingMode);

// The values of the moved copy, shifted by (dx, dy) where the kind keeps
// positions; nothing when the entity holds fewer values than its copy reads
// (a dimension shorter than its layout, equipment without its angle) or has
// nothing to move.
std::optional<std::vector<float>> MovedValues(const EntityRecord& entity, float dx, float dy);

// The moved copy of a selected entity whose fate is Recreate. `roomLabel` is
// a room's label text (its first text), whose place the moved label keeps;
// null when the room has none, whose new label goes where the room tool
// would put it. Nothing when the entity cannot be copied.
std::optional<Recreation> MovedCopyOf(const EntityRecord& entity, float dx, float dy,
                                      const EntityRecord* roomLabel);

// A room's area and label for outline values (a closed ring of x, y pairs):
// the area in mm² and m², the label text from the room's preset and
// attribute, and the place the room tool gives such a label.
struct RoomLabelling {
    double areaMm2 = 0.0;
    float squareMetres = 0.0f;
    std::string label;
    float labelX = 0.0f;
    float labelY = 0.0f;
};
RoomLabelling LabelRoom(const EntityRecord& room, const std::vector<float>& values);
// The room added again with new outline values, its label at (labelX, labelY).
Recreation RoomRecreation(const EntityRecord& room, std::vector<float> values, const RoomLabelling& labelling,
                          float labelX, float labelY);
