// The snap-point searches of the view: the snap point under the cursor that
// the drafting tools mark (ViewState::FindNearestSnapPoint), the grip of a
// selected entity (ViewState::FindSelectedSnapPoint), and the nearest snap
// point of another entity (FindNearestSnapPointExcept). Each gives the point
// that a walk of the snap-point list in its order would find.
#pragma once

#include "model/entity_record.h"

#include <cstdint>

class ViewState;

// Over the searchable snap points not owned by `excluded`, the one strictly
// nearer to (wx, wy) than `distance` (world units); the distance, the outs
// and the result (its snap kind) follow it. -1, and nothing changed, when
// there is none.
std::int16_t FindNearestSnapPointExcept(const ViewState& view, float wx, float wy, float& outX, float& outY,
                                        double& distance, const EntityRecord* excluded);
