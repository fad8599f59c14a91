/*
 * Places one copy of the chosen part per click. Button-down saves the view's raster operation,
 * moves draw the grid marker, and button-up snaps the click, wipes the marker and hands the point
 * to InsertPart. There the placement yields a record and its copies, whose values are checked
 * before the list is touched; then they are added, linked and painted.
 */
#include "tools/parts/inport_tool.h"

#include "document/quendol2_doc.h"
#include "model/entity_list.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/grid_cursor.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "tools/parts/part_placement.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"
#include "view/window/tool_commands.h"

#include <algorithm>

namespace {

constexpr char kPlacePrompt[] = "部品データの配置位置をクリックしてください。";

// The prompt the parts command writes when the tool becomes current.
const char* FirstPrompt()
{
    // The text is looked up by tool id, so it follows the command table; an id not found there
    // gives an empty prompt.
    const auto commands = ToolCommands();
    const auto parts = std::find_if(commands.begin(), commands.end(),
                                    [](const ToolCommand& c) { return c.toolId == kToolParts; });
    return parts != commands.end() ? parts->prompt : "";
}

}  // namespace

CInportTool::CInportTool() : CDrawTool(kToolParts)
{
    g_clickCount = 0;
}

void CInportTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    SaveViewRasterOperation(v);
}

int CInportTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    PlaceAtClick(v, p);
    return 0;
}

void CInportTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    MoveGridMarker(*this, v, p);
}

void CInportTool::PlaceAtClick(CQuendolView& v, IntPoint p)
{
    // Tested ahead of everything else, so a refused click leaves m_x, m_y and the marker as they
    // were.
    if (!g_partsEntityList.first()) {
        RefuseWithBeep(v);
        ShowToolPrompt(v, FirstPrompt());
        return;
    }
    const GridClick click = SnapClickToGrid(v, p);
    m_x[0] = click.world.x;
    m_y[0] = click.world.y;
    WipeGridMarker(*this, v);
    InsertPart(v, click.world);
    ShowToolPrompt(v, kPlacePrompt);
}

EntityRecord* CInportTool::InsertPart(CQuendolView& v, WorldPoint click)
{
    // Slot 1 keeps the part's reference point beside the click that PlaceAtClick put in slot 0.
    m_x[1] = g_partRefX;
    m_y[1] = g_partRefY;
    const Placement placement =
        PartPlacement({g_partRefX, g_partRefY}, {click.x, click.y}, g_partScale, g_partAngle,
                      std::int16_t(v.m_currentFloor), std::int16_t(v.m_currentLayer));
    const Recreation record = PartRecord(placement);
    std::vector<PartMember> members = PlacedPartMembers(g_partsEntityList, placement);

    CQuendol2Doc& document = v.GetDocument();
    UserServices& ui = document.GetUserServices();
    // Every value is checked before anything is added: a placement is added
    // whole or not at all, with one message.
    std::optional<std::string> refusal = DraftingRefusal(document, record);
    for (auto m = members.begin(); !refusal && m != members.end(); ++m)
        refusal = DraftingRefusal(document, m->element);
    if (refusal) {
        ui.ShowMessage(*refusal);
        return nullptr;
    }

    EntityList& list = document.m_entities;
    // Closes the step before this one. MarkOperationStart below then names the placement record as
    // the start of the new step, so the record has to be added ahead of its copies.
    list.CommitOperation(document.m_snapPoints);
    if (list.AddEntity(record.input, record.codes, record.colour, record.values) != 0) return nullptr;
    EntityRecord* added = list.last();
    document.m_snapPoints.RegisterEntity(*added);
    document.SetModifiedFlag();
    std::vector<const EntityRecord*> copies;
    copies.reserve(members.size());
    for (PartMember& m : members) {
        if (m.member) {
            // Members take the sequence and address of the record just added, which exist only
            // from then on. Splines, polygons, leader texts, fills and hatchings skip this and get
            // no link to the record.
            m.element.category = CATEGORY_PART;
            m.element.sequence = added->sequence;
            m.element.parent = added;
        }
        if (const EntityRecord* copy = AddRecreation(document, m.element)) copies.push_back(copy);
    }
    list.MarkOperationStart(added, ui);
    // The click took the marker off: the copies are painted on the view as
    // it is, through one context.
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    for (const EntityRecord* copy : copies) DrawEntity(v, *dc, copy, kDrawNormal);
    return added;
}
