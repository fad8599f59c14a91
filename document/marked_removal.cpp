#include "document/marked_removal.h"

#include "document/area_table_switch.h"
#include "document/protection.h"
#include "document/quendol2_doc.h"

void RemoveMarkedEntities(CQuendol2Doc& document)
{
    EntityList& list = document.m_entities;
    bool roomRemoved = false;
    for (const EntityRecord* e = list.first(); e && !roomRemoved; e = e->next)
        roomRemoved =
            e->state == ES_MARKED_FOR_REMOVAL && (e->kind == EK_ROOM_RECT || e->kind == EK_ROOM_POLYGON);
    // Out of the list, the removed elements' snap points are not found
    // until Undo brings them back.
    list.CollectMarked();
    // Deleting is allowed on a protected drawing, adding is not: there the
    // table stays as it was, without the protection message after a delete
    // that went through.
    if (roomRemoved && !ProtectionRefusal(document.m_protection)) UpdateShownAreaTable(document, nullptr);
    // The table itself may have gone: the switch shows whether there is one.
    FollowAreaTable(list);
}
