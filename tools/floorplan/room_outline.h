// What the room tool makes of a preset and an outline: the label, the order
// of the outline's points and the test of a new edge against the edges
// before it. Coordinates are world millimetres, texts CP932.
#pragma once

#include "formats/settings/room_presets_file.h"
#include "view/state/view_coordinates.h"

#include <cstdint>
#include <span>
#include <string>

// The preset that g_currentRoomPreset names in g_roomPresetList; null when
// the list has no such entry (an empty list when "roominfo" could not be
// made).
const RoomPreset* CurrentRoomPreset();

// The label of a room drawn with the preset, by the rule of every room's
// label (RoomLabelText) applied to the attribute the room will hold.
std::string NewRoomLabel(const RoomPreset& preset, double areaMm2);

// Puts the outline's points in the order rooms are stored, reversing them
// when the turn from point 0 to point 1 about the centre of their bounding
// box is counter-clockwise or none. A rectangle from its lower left corner
// up, right, down and back is kept as it is.
void OrientOutline(std::span<float> xs, std::span<float> ys);

// Whether the edge from the last of the points to `to` crosses one of the
// edges between them, the edge that ends at the last point left out: the
// lines' crossing lies on both segments, within 0.5 mm. Parallel and
// degenerate pairs do not cross. With skipFirstEdge the edge from point 0,
// which a closing edge meets at its end, is left out too.
bool EdgeCrossesOutline(std::span<const float> xs, std::span<const float> ys, WorldPoint to,
                        bool skipFirstEdge);
