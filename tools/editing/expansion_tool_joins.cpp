// The stretch, cut and join tool's joining mode: two lines become one, or
// meet in a corner; an arc is closed into its circle.
#include "geometry/figure_cuts.h"
#include "tools/editing/expansion_figures.h"
#include "tools/editing/expansion_tool.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

namespace {

constexpr char kSecondFigurePrompt[] = "接合対象図形を指示して下さい。";

}  // namespace

void CExpansionTool::JoinFigures(CQuendolView& v, IntPoint p)
{
    const ClickPoint click = PickedClickPoint(v, p, kPickLinesAndArcs);
    if (!click.element) {
        RefuseWithBeep(v);
        return;
    }
    EntityRecord& picked = *click.element;
    const std::optional<Segment2> line = SegmentOf(picked);
    EntityRecord* first = g_clickCount == 1 ? Figure(v) : nullptr;
    if (g_clickCount == 1) {
        // The second figure must be another line.
        if (!line) {
            RefuseWithBeep(v);
            return;
        }
        if (&picked == first) return;
    }
    const int at = g_clickCount == 1 ? 1 : 0;
    m_x[at] = click.world.x;
    m_y[at] = click.world.y;
    if (g_clickCount == 0 && line) {
        m_figure = EntityHandle(&picked);
        picked.state = ES_HIGHLIGHTED;
        PaintUnderFeedback(*this, v, picked, kDrawHighlighted);
        g_clickCount = 1;
        ShowToolPrompt(v, kSecondFigurePrompt);
        return;
    }
    EndOperation(v);
    if (!line) {
        Replace(v, {{&picked, {NewCircle(v, *CircleOf(picked), picked.penCode)}}});
        return;
    }
    const std::optional<Segment2> firstLine = first ? SegmentOf(*first) : std::nullopt;
    if (!firstLine) return;
    const std::optional<std::vector<Segment2>> joined =
        JoinLines(*firstLine, {m_x[0], m_y[0]}, *line, {m_x[1], m_y[1]});
    // Parallel lines: nothing changes.
    if (!joined) return;
    // Both take the first line's pen; the new lines come in this order
    // whichever line is first in the drawing.
    Change change{first, {}};
    for (const Segment2& piece : *joined) change.replacements.push_back(NewLine(v, piece, first->penCode));
    Replace(v, {std::move(change), {&picked, {}}});
}
