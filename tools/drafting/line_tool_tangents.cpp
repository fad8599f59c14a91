// Mode 8 of the line tool: a line that touches circles, by two picks. A
// whole circle picked counts as that circle, anything else (an arc too) as
// the point the pick found on it, a click on nothing as its own point. The
// line joins two points, runs from a point to the circle, or is the common
// tangent of two circles that the clicks choose (circle_tangents.h).
#include "document/quendol2_doc.h"
#include "geometry/circle_tangents.h"
#include "tools/drafting/line_tool.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/tool_prompts.h"
#include "view/picking/entity_picking.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <optional>

namespace {

// The circle of a whole-circle element (centre values 0 and 1, radius 2).
std::optional<Circle2> CircleOf(const EntityRecord& element)
{
    if (element.kind != EK_CIRCLE || element.values.size() < 3) return std::nullopt;
    const auto& v = element.values;
    return Circle2{{v[0], v[1]}, v[2]};
}

}  // namespace

void CLineTool::DrawTangentLine(CQuendolView& v, IntPoint p)
{
    if (g_clickCount >= 2) g_clickCount = 0;
    if (g_clickCount == 0) {
        m_picked = {};
        m_pickedIsCircle = {};
    }
    const int pick = g_clickCount;
    // The snap marker is not consulted: the pick names the figure.
    const ClickPoint click = PickedClickPoint(v, p, SnapPickFilter(kPickAnyKind));
    const std::optional<Circle2> circle = click.element ? CircleOf(*click.element) : std::nullopt;
    m_picked[pick] = EntityHandle(click.element);
    m_pickedIsCircle[pick] = circle.has_value();
    m_x[pick] = click.world.x;
    m_y[pick] = click.world.y;
    if (pick == 0) {
        if (click.element) PaintUnderFeedback(*this, v, *click.element, kDrawHighlighted);
        g_clickCount = 1;
        return;
    }

    g_clickCount = 0;
    const EntityList& list = v.GetDocument().m_entities;
    // The first pick may have left the drawing since: an Edit > Undo ends
    // the operation first, but not every change of the drawing tells the
    // tool. Its handle then finds nothing and it is not read.
    EntityRecord* first = m_picked[0].Find(list);
    if (first) PaintUnderFeedback(*this, v, *first, kDrawNormal);
    if (m_pickedIsCircle[0] && !first) {
        // The circle is gone: nothing to touch, and the next click starts over.
        RefuseWithBeep(v);
        return;
    }
    const TangentPick firstPick = {{m_x[0], m_y[0]}, m_pickedIsCircle[0] ? CircleOf(*first) : std::nullopt};
    const TangentPick secondPick = {{m_x[1], m_y[1]}, circle};
    // No tangent of the kind the clicks choose, a point inside the circle or
    // on it, or two picks at one point: a line without length or touch.
    const std::optional<Segment2> line = TangentLine(firstPick, secondPick);
    if (!line) {
        RefuseWithBeep(v);
        return;
    }
    AddLine(v, EK_LINE, *line);
}

void CLineTool::CancelTangentLine(CQuendolView& v)
{
    if (g_clickCount == 0) return;
    g_clickCount = 0;
    if (EntityRecord* first = m_picked[0].Find(v.GetDocument().m_entities))
        PaintUnderFeedback(*this, v, *first, kDrawNormal);
}
