/*
 * Places a symbol with two clicks, the first for its position and the second to confirm its turn.
 * Mouse moves drive the preview: it goes with the grid marker while g_clickCount is 0 and turns
 * about the fixed position while it is 1. A preview is erased by drawing it again in the same
 * form, so the count, the angle and m_symbol may change only after the old one is gone. The stored
 * angle is the one last previewed, not one worked out from the second click.
 */
#include "tools/floorplan/equipment_tool.h"

#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "symbols/symbol_children.h"
#include "tools/framework/grid_cursor.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <cmath>

namespace {

constexpr char kPositionPrompt[] = "設備を作図します。配置位置をクリックしてください。";
constexpr char kDirectionPrompt[] = "配置方向をクリック／キャンセル:右クリック";

constexpr int kDegreesPerStep = 10;
// Together with kDegreesPerStep this has to make 360, or the wrap in TurnTowards would not fall on
// a full turn.
constexpr int kStepsPerTurn = 36;

}  // namespace

CSetubiTool::CSetubiTool() : CDrawTool(kToolEquipment)
{
    g_clickCount = 0;
    g_previewShown = 0;
}

float CSetubiTool::PreviewAngle(WorldPoint at, WorldPoint to, std::int16_t referencePoint)
{
    return TurnTowards(StoredAngleOf({double(to.x) - at.x, double(to.y) - at.y}), referencePoint);
}

float CSetubiTool::TurnTowards(double degrees, std::int16_t referencePoint)
{
    // Rounded, not cut: a cursor a hair below the horizontal turns the
    // symbol to 0, not to 350.
    int steps = int(std::lround(degrees / kDegreesPerStep)) % kStepsPerTurn;
    // Added after the wrap, so the sum is not reduced again: 200 degrees is 20 steps, plus 18
    // makes 38, and the result is 380 rather than 20.
    if (referencePoint == SP_REF_TOP_RIGHT || referencePoint == SP_REF_BOTTOM_RIGHT)
        steps += kStepsPerTurn / 2;
    return float(steps * kDegreesPerStep);
}

void CSetubiTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (m_ropSaved) return;
    SaveViewRasterOperation(v);
    m_ropSaved = 1;
}

int CSetubiTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    AddEquipment(v, p);
    return 0;
}

void CSetubiTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    // Comes first because the picker may have changed since the last move, and the drawing below
    // uses m_symbol.
    RebuildOutline(v);
    if (g_clickCount == 0) {
        FollowCursor(v, p);
        return;
    }
    if (g_clickCount != 1) return;
    // Erases with the old angle, which is why m_previewAngle is worked out only afterwards.
    if (g_previewShown == 1) {
        DrawSymbolPreviewRotated(v, m_previewAngle);
        m_labelShown = 0;
    }
    const WorldPoint to = v.LogicalToWorld(p.x, p.y);
    m_previewAngle = PreviewAngle({m_x[0], m_y[0]}, to, g_equipRefPoint);
    DrawSymbolPreviewRotated(v, m_previewAngle);
    g_previewShown = 1;
}

void CSetubiTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (g_clickCount == 0 && g_operationFinished != 1) return;
    // Has to run while g_clickCount still tells which form of the preview is on screen.
    WipePreview(v);
    ShowToolPrompt(v, kPositionPrompt);
    WipeGridMarker(*this, v);
    g_clickCount = 0;
}

void CSetubiTool::RebuildOutline(CQuendolView& v)
{
    if (g_equipCategory == m_builtCategory && g_pickerItem == m_builtItem &&
        g_equipRefPoint == m_builtRefPoint && g_allowForWallThickness == m_builtWallFlag)
        return;
    // The old outline must leave the screen before Build replaces m_symbol, since erasing it needs
    // the same shape.
    if (g_previewShown) {
        Deactivate(v);
        // Deactivate wipes a preview only with the marker, which a turned
        // preview need not have (grid off): the old outline goes first.
        WipePreview(v);
    }
    // The two sides get half the wall width with opposite signs: a width of 150 gives 75 and -75.
    // Without the allowance both are 0.
    const float clearance = g_allowForWallThickness ? g_wallWidth / 2.0f : 0.0f;
    m_symbol.Build(0, g_equipCategory, g_pickerItem, g_equipRefPoint, clearance, -clearance);
    m_builtCategory = g_equipCategory;
    m_builtItem = g_pickerItem;
    m_builtRefPoint = g_equipRefPoint;
    m_builtWallFlag = g_allowForWallThickness;
}

void CSetubiTool::FollowCursor(CQuendolView& v, IntPoint p)
{
    // The preview stands at the marker, and goes and comes with it.
    const GridMarkerMove move = MoveGridMarker(*this, v, p);
    if (move.change == GridMarkerChange::Wiped) {
        if (g_previewShown == 1) DrawSymbolPreview(v, m_markerPoint);
        g_previewShown = 0;
        m_labelShown = 0;
    } else if (move.change == GridMarkerChange::Drawn) {
        DrawSymbolPreview(v, m_markerPoint);
        g_previewShown = 1;
    }
}

// Chooses the turned or the upright form by g_clickCount, and does nothing when no preview is
// shown, as a needless call would draw one instead.
void CSetubiTool::WipePreview(CQuendolView& v)
{
    if (g_previewShown == 0) return;
    if (g_clickCount != 0) {
        DrawSymbolPreviewRotated(v, m_previewAngle);
    } else {
        DrawSymbolPreview(v, m_markerPoint);
    }
    g_previewShown = 0;
}

void CSetubiTool::AddEquipment(CQuendolView& v, IntPoint p)
{
    const GridClick click = SnapClickToGrid(v, p);
    if (g_clickCount == 0) {
        WipePreview(v);
        m_x[0] = click.world.x;
        m_y[0] = click.world.y;
        m_anchor = m_current = click.logical;
        g_clickCount = 1;
        // No turned preview exists until the next move, so a second click that comes before one
        // stores a turn of 0.
        m_previewAngle = 0.0f;
        ShowToolPrompt(v, kDirectionPrompt);
        return;
    }
    // The second click only gives the end of the turn, which the preview
    // took from the last move: it has to differ from the position.
    if (SameWholeMillimetre(click.world, {m_x[0], m_y[0]})) return;
    ShowToolPrompt(v, kPositionPrompt);
    WipePreview(v);
    WipeGridMarker(*this, v);
    g_clickCount = 0;

    CQuendol2Doc& document = v.GetDocument();
    // Category and item share one number: category 3 with item 7 gives 307. The closing 5 agrees
    // with the number of entries in values.
    const EntityInput input{EK_EQUIPMENT,
                            std::int16_t(g_equipCategory * 100 + g_pickerItem),
                            g_equipRefPoint,
                            std::int16_t(g_equipPen),
                            std::int16_t(v.m_currentFloor),
                            std::int16_t(v.m_currentLayer),
                            5};
    const float values[] = {m_x[0], m_y[0], m_previewAngle, 0.0f, 0.0f};
    g_previewShown = 0;
    // The step is opened with the same input and values that AddFixture then receives. On refusal
    // nothing is added, and the tool already waits for a new position because the count was
    // cleared above.
    if (!document.OpenStepFor({input, {}, values, {}, g_stairsWidth, GeneratedFigures::Fixture})) return;
    if (const EntityRecord* equipment =
            document.AddFixture(input, 0, g_equipDefaultValue, values, g_stairsWidth)) {
        DrawEntityWithSymbolParts(v, *v.ClientDc(), equipment, kDrawNormal);
    }
}
