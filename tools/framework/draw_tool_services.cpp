// The selection, intersection and label slots: each hands its work to the
// plain function of the same name, with the view's drawing and a client
// context of the view for what it repaints.
#include "document/quendol2_doc.h"
#include "platform/qt/qt_device_context.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/figure_intersection.h"
#include "tools/framework/label_placement.h"
#include "tools/framework/window_selection.h"
#include "view/window/quendol_view.h"

int CDrawTool::SelectInRect(CQuendolView& v, float xmin, float ymin, float xmax, float ymax,
                            std::int16_t state)
{
    // The context from ClientDc() is a temporary unique_ptr that lives to the end of the full
    // expression, so it stays valid through the whole call and is released once the result is
    // ready. Storing the bare reference and using it in a later statement would leave it dangling.
    return ::SelectInRect(v, *v.ClientDc(), v.GetDocument().m_entities, xmin, ymin, xmax, ymax, state);
}

int CDrawTool::IsPointInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    // The leading :: is essential here and in the tests below. Member and plain function take the
    // same arguments, so an unqualified name would find the member first and call itself without
    // end.
    return ::IsPointInRect(xmin, ymin, xmax, ymax, e);
}

int CDrawTool::IsLineInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    return ::IsLineInRect(xmin, ymin, xmax, ymax, e);
}

int CDrawTool::IsCurveInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    return ::IsCurveInRect(xmin, ymin, xmax, ymax, e);
}

int CDrawTool::IsPolylineInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    return ::IsPolylineInRect(xmin, ymin, xmax, ymax, e);
}

int CDrawTool::IsArcInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    return ::IsArcInRect(xmin, ymin, xmax, ymax, e);
}

int CDrawTool::IsCircleInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    return ::IsCircleInRect(xmin, ymin, xmax, ymax, e);
}

int CDrawTool::IsLeaderTextInRect(float xmin, float ymin, float xmax, float ymax, int textLength,
                                  const EntityRecord& e)
{
    // textLength comes from the caller and is passed on as it is; nothing here checks it against
    // the record's text.
    return ::IsLeaderTextInRect(xmin, ymin, xmax, ymax, textLength, e);
}

int CDrawTool::IsTextInRect(float xmin, float ymin, float xmax, float ymax, int textLength,
                            const EntityRecord& e)
{
    return ::IsTextInRect(xmin, ymin, xmax, ymax, textLength, e);
}

// isFill stands ahead of the rectangle, unlike the extra argument of the text tests. An int
// converts silently to float, so a call with the order mixed up would still compile.
int CDrawTool::IsPaintInRect(int isFill, float xmin, float ymin, float xmax, float ymax,
                             const EntityRecord& e)
{
    return ::IsPaintInRect(isFill, xmin, ymin, xmax, ymax, e);
}

void CDrawTool::HighlightChildren(CQuendolView& v, EntityRecord& parent)
{
    ::HighlightChildren(v, *v.ClientDc(), parent);
}

int CDrawTool::IsRoomInRect(float xmin, float ymin, float xmax, float ymax, const EntityRecord& e)
{
    return ::IsRoomInRect(xmin, ymin, xmax, ymax, e);
}

void CDrawTool::DeselectByState(CQuendolView& v, std::int16_t state)
{
    // A reference, so the function works on the document's own entities and snap points.
    // SelectInRect hands over the entities alone; this slot needs both lists.
    CQuendol2Doc& document = v.GetDocument();
    ::DeselectByState(v, *v.ClientDc(), document.m_entities, document.m_snapPoints, state);
}

// x and y are both input and output, passed by reference straight through. A caller that needs the
// pick point afterwards keeps its own copy.
int CDrawTool::IntersectEntities(const EntityRecord& e1, const EntityRecord& e2, float& x, float& y)
{
    return ::IntersectEntities(e1, e2, x, y);
}

// The 4 in rect[4] is not enforced, since the parameter is a plain pointer; the caller must supply
// four floats.
void CDrawTool::CentreTextInRect(int count, const float rect[4], float charSize, std::string_view text,
                                 float& outX, float& outY)
{
    ::CentreTextInRect(count, rect, charSize, text, outX, outY);
}

// xs and ys carry no length of their own; n is the only size given for both.
void CDrawTool::GetRoomLabelPosition(int n, const float* xs, const float* ys, float charSize,
                                     std::string_view text, float& outX, float& outY)
{
    ::GetRoomLabelPosition(n, xs, ys, charSize, text, outX, outY);
}

int CDrawTool::HasSlantedEdges(int n, const float* xs, const float* ys)
{
    return ::HasSlantedEdges(n, xs, ys);
}

void CDrawTool::GetOrthoLabelPoint(int n, const float* xs, const float* ys, float& outX, float& outY)
{
    ::GetOrthoLabelPoint(n, xs, ys, outX, outY);
}

void CDrawTool::GetPolygonCentroid(int n, const float* xs, const float* ys, float& outCx, float& outCy,
                                   double& outArea)
{
    ::GetPolygonCentroid(n, xs, ys, outCx, outCy, outArea);
}
