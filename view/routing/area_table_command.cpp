// The area-table command (32782): on, the next click places a table of the
// floors' room areas (or the table there is is rebuilt); off, the table and
// its rows are freed at once and Undo does not bring them back.
#include "document/area_table_switch.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "resources/command_ids.h"
#include "resources/command_texts.h"
#include "view/painters/entity_dispatch.h"
#include "view/picking/entity_picking.h"
#include "view/window/quendol_view.h"

void CQuendolView::OnAreaTable()
{
    m_bandPurpose = kBandZoom;
    ResetCurrentTool();
    g_areaTableShown = g_areaTableShown ? 0 : 1;
    EntityRecord* table = FindAreaTable(document_.m_entities);
    if (!g_areaTableShown) {
        if (document_.RemoveAreaTable()) InvalidateView();
    } else if (table) {
        // The rebuild is a step of its own.
        document_.m_entities.CommitOperation(document_.m_snapPoints);
        document_.UpdateAreaTable(table);
        InvalidateView();
    } else {
        m_bandPurpose = kBandAreaTable;
    }
    if (m_bandPurpose == kBandAreaTable) {
        ShowCommandPrompt(TextsOfCommand(kCmdAreaTable).prompt);
        UpdateBandCursor();
    } else {
        // A wait for the click that this command ended.
        EndBandCommand();
    }
}

void CQuendolView::PlaceAreaTable(IntPoint logical)
{
    float wx = 0.0f;
    float wy = 0.0f;
    if (!PickEntity(SnapPickFilter(kPickAnyKind), logical.x, logical.y, wx, wy)) {
        const WorldPoint click = LogicalToWorld(logical.x, logical.y);
        wx = click.x;
        wy = click.y;
    }
    const PlacedAreaTable placed =
        MakePlacedAreaTable(document_.m_entities, document_.m_buildingArea, wx, wy);
    const EntityInput input{EK_AREA_TABLE,
                            0,
                            placed.rows,
                            static_cast<std::int16_t>(g_penIndex + 10 * g_lineStyle),
                            static_cast<std::int16_t>(m_currentFloor),
                            static_cast<std::int16_t>(m_currentLayer),
                            static_cast<std::int16_t>(placed.values.size())};
    // A protected drawing is refused with its message, and the previous undo
    // step stays whole.
    if (!document_.OpenStepFor({input, {}, placed.values, {}, 0.0f, GeneratedFigures::Symbol})) return;
    if (!document_.AddEntity(input, 0, 0.0f, placed.values, 0.0f)) return;
    const EntityRecord* last = document_.m_entities.last();
    if (last && last->parent) {
        DrawEntityWithSymbolParts(*this, *ClientDc(), last->parent, kDrawNormal);
        m_bandPurpose = kBandZoom;
    }
}
