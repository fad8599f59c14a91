// The area table switched on (placed at a click) and off (taken away for
// good).
#include "document/area_table_switch.h"

#include "document/area_table.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"

#include <algorithm>

namespace {

constexpr std::size_t kFirstFloorArea = 6;

}  // namespace

EntityRecord* FindAreaTable(const EntityList& list)
{
    for (EntityRecord* e = list.first(); e; e = e->next) {
        if (e->kind == EK_AREA_TABLE) return e;
    }
    return nullptr;
}

void FollowAreaTable(const EntityList& list)
{
    g_areaTableShown = FindAreaTable(list) ? 1 : 0;
}

void FollowAreaTableAfterUndo(const EntityList& list)
{
    const auto holdsTable = [](const EntityRecord* run) {
        for (const EntityRecord* r = run; r; r = r->next) {
            if (r->kind == EK_AREA_TABLE) return true;
        }
        return false;
    };
    const EntityList::UndoRuns moved = list.RunsMovedByUndo();
    if (holdsTable(moved.in)) {
        g_areaTableShown = 1;
    } else if (holdsTable(moved.out)) {
        FollowAreaTable(list);
    }
}

bool UpdateShownAreaTable(CQuendol2Doc& document, EntityRecord* stepStart)
{
    if (g_areaTableShown != 1) return false;
    EntityRecord* table = FindAreaTable(document.m_entities);
    if (!table) return false;
    document.UpdateAreaTable(table, stepStart);
    return true;
}

PlacedAreaTable MakePlacedAreaTable(const EntityList& list, float buildingArea, float x0, float y0)
{
    PlacedAreaTable table;
    table.rows = static_cast<std::int16_t>(AreaTableRowCount(list, buildingArea));
    table.values[0] = x0;
    table.values[1] = y0;
    table.values[2] = x0 + kAreaTableWidth;
    table.values[3] = y0 + kAreaTableRowHeight * static_cast<float>(table.rows);
    table.values[4] = kAreaTableRowHeight;
    table.values[5] = 1.0f;
    const auto sums = FloorAreaSums(list);
    std::copy(sums.begin(), sums.end(), table.values.begin() + kFirstFloorArea);
    return table;
}

bool CQuendol2Doc::RemoveAreaTable()
{
    EntityRecord* table = FindAreaTable(m_entities);
    if (!table) return false;
    // When the pending undo step is the table's (just placed, rebuilt, or
    // brought back by Undo), nothing is left to undo once it is gone. Undo in
    // its usual way would take back the family of whatever record is last
    // then, which belongs to an earlier step and must stay.
    const EntityRecord* last = m_entities.last();
    const bool placedLast = m_entities.undoState() == UNDO_ADDED &&
                            (last == table || last->parent == table) && !m_entities.operationStart();
    const bool tableIsTheStep =
        placedLast || m_entities.operationStart() == table || m_entities.undoChain() == table;
    table->state = ES_MARKED_FOR_REMOVAL;
    for (EntityRecord* e = m_entities.first(); e; e = e->next) {
        if (e->parent == table) e->state = ES_MARKED_FOR_REMOVAL;
    }
    // Freed with their snap points; a step that names them is dropped.
    m_entities.PurgeMarked(m_snapPoints);
    if (tableIsTheStep) {
        m_entities.CommitOperation(m_snapPoints);
        m_entities.MarkNothingToUndo();
    }
    // The table is part of the saved drawing.
    modified_ = true;
    return true;
}
