// An owner with its members, down to the last generation: what goes when the
// owner is deleted.
#pragma once

#include "model/entity_list.h"

// Marks the owner for removal (state -1) with every member down to the last
// generation (a dimension that is a member of a placed part has members of
// its own), wherever in the list they are: a member made again after its
// owner moved follows it at the list's end.
void MarkFamily(EntityList& list, EntityRecord& owner);
