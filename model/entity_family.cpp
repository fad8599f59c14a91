/*
 * Spreads the removal mark down the parent links; no record is freed here.
 */
#include "model/entity_family.h"

void MarkFamily(EntityList& list, EntityRecord& owner)
{
    owner.state = ES_MARKED_FOR_REMOVAL;
    // Sweeps again after any marking, since a member may precede its parent.
    for (bool marked = true; marked;) {
        marked = false;
        for (EntityRecord* e = list.first(); e; e = e->next) {
            if (e->state == ES_MARKED_FOR_REMOVAL || !e->parent) continue;
            if (e->parent->state != ES_MARKED_FOR_REMOVAL) continue;
            e->state = ES_MARKED_FOR_REMOVAL;
            marked = true;
        }
    }
}
