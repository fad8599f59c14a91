// The rubber bands and the clicked polyline: inverting figures between
// logical points that follow the cursor, each wiped by drawing it again.
#include "tools/framework/draw_tool.h"
#include "tools/framework/feedback_geometry.h"
#include "tools/framework/inverting_draw.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <algorithm>

// Each band drawn runs to p, also the first after a click or a repaint: a
// band from the anchor to itself would show nothing until the next move.
// With the flag down and p the band's own end (m_current), a call draws the
// band on the screen once more, which wipes it.

void CDrawTool::DrawRubberBandRect(CQuendolView& v, IntPoint p, int penChoice)
{
    InvertingDraw draw(v, PenStyle::Dot, penChoice != 0 ? m_rubberColour : m_markerColour);
    if (g_rubberBandShown == 1) draw.Box(draw.Device(m_anchor), draw.Device(m_current));
    m_current = p;
    draw.Box(draw.Device(m_anchor), draw.Device(m_current));
    g_rubberBandShown = 1;
}

void CDrawTool::DrawRubberBandLine(CQuendolView& v, IntPoint p)
{
    InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
    if (g_rubberBandShown == 1) draw.Segment(draw.Device(m_anchor), draw.Device(m_current));
    m_current = p;
    draw.Segment(draw.Device(m_anchor), draw.Device(m_current));
    g_rubberBandShown = 1;
}

void CDrawTool::DrawOrthoRubberLine(CQuendolView& v, IntPoint p)
{
    InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
    if (g_rubberBandShown == 1) {
        draw.Segment(draw.Device(m_anchor),
                     draw.Device(OrthoRubberEnd(m_anchor, m_current, m_orthoMode).end));
    }
    // One from the anchor to itself would also take the horizontal for the
    // direction whatever way the cursor went, and a click before the next
    // move would follow it.
    m_current = p;
    const OrthoEnd band = OrthoRubberEnd(m_anchor, m_current, m_orthoMode);
    draw.Segment(draw.Device(m_anchor), draw.Device(band.end));
    m_orthoDirection = band.horizontal ? 1 : 0;
    g_rubberBandShown = 1;
}

void CDrawTool::DrawClickedPolyline(CQuendolView& v)
{
    InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
    const int count = std::min(g_clickCount, kMaxClickedPoints);
    for (int i = 0; i + 1 < count; ++i)
        draw.Segment(draw.Device(WorldPoint{m_x[i], m_y[i]}),
                     draw.Device(WorldPoint{m_x[i + 1], m_y[i + 1]}));
}

void CDrawTool::RemoveLastVertex(CQuendolView& v)
{
    InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
    // The band, when one is on screen (a click wipes it, and the next move
    // draws it): wiping one that is not there would draw it.
    if (g_rubberBandShown == 1) draw.Segment(draw.Device(m_anchor), draw.Device(m_current));
    g_rubberBandShown = 0;
    if (g_clickCount <= 1) {
        g_clickCount = 0;
        return;
    }
    const int n = std::min(g_clickCount, kMaxClickedPoints) - 1;
    g_clickCount = n;
    const WorldPoint before{m_x[n - 1], m_y[n - 1]};
    // Drawn forwards, as the tools draw their fixed edges and the clicked
    // polyline: a line drawn backwards leaves out the other end pixel and
    // would not wipe it.
    draw.Segment(draw.Device(before), draw.Device(WorldPoint{m_x[n], m_y[n]}));
    m_anchor = m_current = v.WorldToLogical(before.x, before.y);
}
