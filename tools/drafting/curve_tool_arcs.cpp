// Mode 1 of the curve tool: a chain of arcs, each through three points
// clicked, the next one starting where the last one ended. While the third
// point is sought a rubber arc through the two points and the cursor follows
// the cursor, drawn from the arc that a click there would add.
#include "document/quendol2_doc.h"
#include "tools/drafting/curve_tool.h"
#include "tools/framework/circle_elements.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/tool_prompts.h"
#include "view/picking/entity_picking.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

namespace {

constexpr char kSecondPointPrompt[] = "第２端を指示して下さい。[マウス右クリック/中止]";
constexpr char kEndPointPrompt[] = "終端を指示して下さい。[マウス右クリック/中止]";
constexpr char kCollinearMessage[] = "三点指定に誤りがあります。";

Point2 ToPoint(WorldPoint p)
{
    return {p.x, p.y};
}

}  // namespace

void CCurveTool::ClickContinuousArc(CQuendolView& v, IntPoint p)
{
    if (g_clickCount > 2) {
        RefuseWithBeep(v);
        g_clickCount = 0;
        return;
    }
    // Only points are picked: a click beside a line takes its own point.
    const ClickPoint click = SnappedClickPoint(*this, v, p, kPickPoints);
    const auto k = std::size_t(g_clickCount);
    m_x[k] = click.world.x;
    m_y[k] = click.world.y;
    if (g_clickCount == 0) {
        m_rubberArc.reset();  // left by an operation the picker ended, wiped by a repaint
        m_anchor = click.logical;
        ToggleCrossMarker(*this, v, m_anchor);
        g_clickCount = 1;
        ShowToolPrompt(v, kSecondPointPrompt);
        return;
    }
    if (g_clickCount == 1) {
        m_current = m_point2 = click.logical;
        ToggleCrossMarker(*this, v, m_current);
        g_clickCount = 2;
        ShowToolPrompt(v, kEndPointPrompt);
        return;
    }
    WipeArcFeedback(v);
    g_clickCount = 0;
    const std::optional<StoredArc> arc =
        ArcThrough3Points({m_x[0], m_y[0]}, {m_x[1], m_y[1]}, ToPoint(click.world));
    if (!arc) {
        v.GetDocument().GetUserServices().ShowMessage(kCollinearMessage);
        ShowToolPrompt(v, FirstPrompt(kArcChainMode));
        return;
    }
    // Refused or not, the chain goes on from the third point.
    AddDraftingElement(*this, v, ArcElement(v, *arc));
    m_x[0] = m_x[2];
    m_y[0] = m_y[2];
    m_anchor = click.logical;
    ToggleCrossMarker(*this, v, m_anchor);
    g_clickCount = 1;
    ShowToolPrompt(v, kSecondPointPrompt);
}

void CCurveTool::DrawArcRubberBand(CQuendolView& v, IntPoint cursor)
{
    if (cursor == m_point2) return;
    if (m_rubberArc) DrawRubberArc(v, *m_rubberArc);
    m_point2 = cursor;
    // No arc where the three points are collinear.
    m_rubberArc =
        ArcThrough3Points({m_x[0], m_y[0]}, {m_x[1], m_y[1]}, ToPoint(v.LogicalToWorld(cursor.x, cursor.y)));
    if (m_rubberArc) DrawRubberArc(v, *m_rubberArc);
}

void CCurveTool::DrawRubberArc(CQuendolView& v, const StoredArc& arc)
{
    ToggleElementPreview(*this, v, ArcElement(v, arc));
}

void CCurveTool::WipeArcFeedback(CQuendolView& v)
{
    ToggleCrossMarker(*this, v, m_anchor);
    if (g_clickCount < 2) return;
    ToggleCrossMarker(*this, v, m_current);
    if (m_rubberArc) DrawRubberArc(v, *m_rubberArc);
    m_rubberArc.reset();
}
