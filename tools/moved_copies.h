// The select tool's move, entity by entity: what becomes of each selected
// entity (copied moved, dropped because its owner's copy makes it again, or
// kept where it is) and the moved copy itself. The drag preview draws the
// moved values that the commit adds, from the same function.
#pragma once

#include "model/entity_record.h"
#include "tools/entity_recreation.h"

#include <optional>
#include <string>
#include <vector>

// The fate of a selected entity in a move by its kind and owner. Rooms and
// their outline lines and labels stay in CAD-drawing mode.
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
