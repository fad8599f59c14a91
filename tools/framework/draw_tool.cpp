// Construction of a tool and the base bodies of the slots the view calls.
#include "tools/framework/draw_tool.h"

#include "document/quendol2_doc.h"
#include "platform/qt/qt_device_context.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/moved_view_points.h"
#include "tools/framework/undo_repaint.h"
#include "view/painters/entity_dispatch.h"
#include "view/repaint/area_repaint.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/in_place_text_box.h"
#include "view/window/quendol_view.h"

CDrawTool::CDrawTool(std::int32_t toolId) : ViewTool(toolId)
{
    g_rubberBandShown = 0;
    g_editActive = 0;
    g_previewShown = 0;
    g_snapMarkerKind = 0;
}

CDrawTool::~CDrawTool() = default;

void CDrawTool::Deactivate(CQuendolView& v)
{
    if (EntityRecord* first = v.GetDocument().m_entities.first()) {
        const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
        for (EntityRecord* e = first; e; e = e->next) {
            if (e->state != ES_SELECTED && e->state != ES_HIGHLIGHTED) continue;
            e->state = ES_NORMAL;
            DrawEntityAnyKind(v, *dc, e, kDrawNormal);
        }
    }
    if (g_editActive && v.TextEdit()) {
        v.TextEdit()->Hide();
        v.InvalidateView();
    }
    if (g_snapMarkerKind == 0) {
        m_markerPoint = {};
        return;
    }
    // Wiped in the shape it was drawn in: a drafting tool's larger square or
    // circle wiped as a small square would leave both on the screen.
    DrawMarker(v, m_markerShape);
    g_snapMarkerKind = 0;
    if (g_previewShown) {
        if (g_clickCount != 0) {
            DrawSymbolPreviewRotated(v, m_previewAngle);
        } else {
            DrawSymbolPreview(v, m_markerPoint);
        }
        g_previewShown = 0;
        m_markerPoint = {};
    }
}

void CDrawTool::OnReturnKey(CQuendolView&) {}
void CDrawTool::OnTabKey(CQuendolView&) {}
void CDrawTool::OnLButtonDown(CQuendolView&, unsigned, IntPoint) {}
void CDrawTool::OnLButtonDblClk(CQuendolView&, unsigned, IntPoint) {}

int CDrawTool::OnLButtonUp(CQuendolView&, unsigned, IntPoint p)
{
    if (p == IntPoint{0, 0}) g_currentToolId = kToolSelect;
    return 0;
}

void CDrawTool::OnMouseMove(CQuendolView&, unsigned, IntPoint) {}
void CDrawTool::OnRButtonDown(CQuendolView&, unsigned, IntPoint) {}
void CDrawTool::OnReserved(void*) {}

void CDrawTool::OnCancel()
{
    g_currentToolId = kToolSelect;
}

void CDrawTool::OnEndCommand(CQuendolView&) {}

void CDrawTool::OnEditUndo(CQuendolView& v)
{
    CQuendol2Doc& document = v.GetDocument();
    if (!HasUndoStep(document.m_entities)) return;
    // A tool in the middle of an operation may hold elements that the toggle
    // takes out of the drawing and the next operation frees: the operation
    // ends first, so that nothing is left pointing at them.
    CancelOperation(v);
    // The marker's point may leave with the step: the next move finds one
    // afresh.
    WipeSnapMarker(*this, v);
    // The index takes what was added since it last looked while the step is
    // still in the list: taken out unseen, where it painted would not be
    // known, and the whole window would be repainted.
    v.PreparePlaceIndex();
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    const bool toggled =
        UndoAndRepaint(document.m_entities, document.GetUserServices(),
                       [&](EntityRecord& e, int mode) { DrawEntityAnyKind(v, *dc, &e, mode); });
    if (!toggled) return;
    RepaintChanges(v);
}

void CDrawTool::OnDeleteKey(CQuendolView&) {}
void CDrawTool::OnSelectAll(CQuendolView&) {}

void CDrawTool::FeedbackWiped(CQuendolView& v, const ViewTransform& drawnIn)
{
    g_rubberBandShown = 0;
    g_snapMarkerKind = 0;
    g_previewShown = 0;
    m_labelShown = 0;
    const MovedViewPoints moved(*this, drawnIn, v.Transform());
    for (IntPoint* p : {&m_anchor, &m_current, &m_point2, &m_point3, &m_markerPoint}) *p = moved(*p);
    ForgetFigures(v, moved);
}

void CDrawTool::RestoreFeedback(CQuendolView&) {}

bool CDrawTool::ToggleSharedFeedback(CQuendolView& v)
{
    if (g_rubberBandShown != 0 || g_previewShown != 0) return false;
    if (g_snapMarkerKind != 0) DrawMarker(v, m_markerShape);
    return true;
}
void CDrawTool::ForgetFigures(const CQuendolView&, const MovedViewPoints&) {}
