// The area table rebuild: the old table and its figures give way to a table
// sized for the rooms of now, within the undo step of the caller.
#include "document/area_table.h"

#include "document/quendol2_doc.h"
#include "model/snap/snap_point.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The table's figure gives a floor a row only above this area (m²).
constexpr float kCountingArea = 0.001f;

bool InList(const EntityList& list, const EntityRecord* record)
{
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (e == record) return true;
    }
    return false;
}

// True when `record` is `start` or lies after it in the list.
bool AtOrAfter(const EntityRecord* start, const EntityRecord* record)
{
    for (const EntityRecord* e = start; e; e = e->next) {
        if (e == record) return true;
    }
    return false;
}

}  // namespace

std::array<float, kAreaTableFloors> FloorAreaSums(const EntityList& list)
{
    std::array<float, kAreaTableFloors> sums{};
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if ((e->kind == EK_ROOM_RECT || e->kind == EK_ROOM_POLYGON) && e->floor >= 0 &&
            e->floor < kAreaTableFloors) {
            sums[e->floor] += e->areaValue;
        }
    }
    return sums;
}

int AreaTableRowCount(const EntityList& list, float buildingArea)
{
    int rows = 2;
    if (buildingArea > 0.0f) ++rows;
    for (const float sum : FloorAreaSums(list)) {
        if (sum > kCountingArea) ++rows;
    }
    return rows;
}

void CQuendol2Doc::MoveMarkedIntoPendingStep()
{
    const int state = m_entities.undoState();
    if ((state != UNDO_DETACHED && state != UNDO_REPLACED) || !m_entities.undoChain()) {
        m_entities.CollectMarked();
        return;
    }
    // The step already holds removed elements out of the list. The list can
    // only cut what follows them, so they are brought back at its end (one
    // Undo), the marked elements are moved behind them, and the whole run is
    // cut off again (a second Undo) as the step's removed elements. A
    // replacement's new elements leave the list in between and come back.
    m_entities.Undo(userServices_);
    DetachedRecords marked = m_entities.UnlinkMarked();
    for (std::unique_ptr<EntityRecord>& record : marked) {
        record->state = ES_NORMAL;
        m_entities.AppendRecord(std::move(record));
    }
    m_entities.Undo(userServices_);
}

void CQuendol2Doc::UpdateAreaTable(EntityRecord* table, EntityRecord* stepStart)
{
    if (!table) return;
    // The first element the pending step added. After an Undo toggle (states
    // 2 and 4) no step of the caller is pending, and whatever the list still
    // names is not part of this one.
    const int state = m_entities.undoState();
    EntityRecord* start =
        state == UNDO_ADDED || state == UNDO_REPLACED ? m_entities.operationStart() : nullptr;
    if (!start && stepStart && InList(m_entities, stepStart)) start = stepStart;

    const EntityInput input{table->kind,  table->subkind, table->attr,      table->penCode,
                            table->floor, table->layer,   table->valueCount};
    // x0, y0, x0 + width, y0 + rows x row height, and the table's values 4 and 5.
    std::vector<float> values = table->values;
    values.resize(std::max<std::size_t>(values.size(), 6), 0.0f);
    const int rows = AreaTableRowCount(m_entities, m_buildingArea);
    values[2] = values[0] + kAreaTableWidth;
    values[3] = values[1] + kAreaTableRowHeight * static_cast<float>(rows);
    // A table grown past the drawing area would leave the drawing without
    // one: the table stays as it is, with the message the add services give.
    const float widthValue = table->widthValue;
    if (RefuseAdding(input, {}, values, {}, widthValue)) return;
    const COLORREF colour = table->colour;
    const float memberValue = table->memberValue;

    if (InList(m_entities, table)) {
        table->state = ES_MARKED_FOR_REMOVAL;
        for (EntityRecord* e = m_entities.first(); e; e = e->next) {
            if (e->parent == table) e->state = ES_MARKED_FOR_REMOVAL;
        }
        m_snapPoints.TakeOwnerStates();
        if (start && AtOrAfter(start, table)) {
            // The step added this table itself: Undo takes back its additions
            // whole, so the first table need not be kept.
            m_entities.PurgeMarked(m_snapPoints);
        } else {
            MoveMarkedIntoPendingStep();
        }
    }

    EntityRecord* added = AppendSymbolElement(input, colour, memberValue, values, widthValue);
    // A step that removed elements but has not yet recorded what it added
    // becomes a replacement: Undo swaps the new elements and the old ones.
    if (added && m_entities.undoState() == UNDO_DETACHED) m_entities.MarkReplacement(start ? start : added);
}
