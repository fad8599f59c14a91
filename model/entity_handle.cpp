#include "model/entity_handle.h"

#include "model/entity_list.h"

EntityRecord* EntityHandle::Find(const EntityList& list) const
{
    if (serial_ == 0) return nullptr;
    for (EntityRecord* e = list.first(); e; e = e->next) {
        if (e->serial == serial_) return e;
    }
    return nullptr;
}
