#include "document/marked_removal.h"

#include "document/area_table_switch.h"
#include "document/outline_segments.h"
#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"

void RemoveMarkedEntities(CQuendol2Doc& document)
{
    EntityList& list = document.m_entities;
    bool roomRemoved = false;
    bool outlineShapeRemoved = false;
    for (const EntityRecord* e = list.first(); e && !roomRemoved; e = e->next) {
        if (e->state != ES_MARKED_FOR_REMOVAL) continue;
        roomRemoved = IsRoomKind(e->kind);
        outlineShapeRemoved = outlineShapeRemoved || OutlineGraphOf(*e).has_value();
    }
    // Out of the list, the removed elements' snap points are not found
    // until Undo brings them back.
    list.CollectMarked();
    // Deleting is allowed on a protected drawing, adding is not: there the
    // table stays as it was, without the protection message after a delete
    // that went through.
    const bool mayAdd = !ProtectionRefusal(document.m_protection);
    if (roomRemoved && mayAdd) UpdateShownAreaTable(document, nullptr);
    // The outline lines of the CAD-drawing mode follow the walls and rooms
    // that are left: those of an edge that stays may have been owned by
    // what went.
    if (g_cadDrawingMode && outlineShapeRemoved && mayAdd) document.RebuildOutlinesInStep(nullptr);
    // The table itself may have gone: the switch shows whether there is one.
    FollowAreaTable(list);
}
