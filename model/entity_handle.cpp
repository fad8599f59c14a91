/*
 * Looks a record up by serial number; zero finds nothing.
 */
#include "model/entity_handle.h"

#include "model/entity_list.h"

EntityRecord* EntityHandle::Find(const EntityList& list) const
{
    return serial_ == 0 ? nullptr : list.WithSerial(serial_);
}
