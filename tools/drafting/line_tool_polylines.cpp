// Modes 5 to 7 of the line tool: chains of segments clicked one after
// another, each segment a line element of its own. Mode 5 runs free, mode 6
// horizontal and vertical in turn, and mode 7 draws the line with width
// along either (g_wideLineMode): an offset line left and right of each
// segment at the gaps of its box and, when asked, the segment itself, where
// the offset lines of consecutive segments meet at their corners.
#include "document/quendol2_doc.h"
#include "geometry/wide_line.h"
#include "model/drawing_area.h"
#include "model/global_settings.h"
#include "model/line_element.h"
#include "tools/drafting/line_tool.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <optional>
#include <vector>

namespace {

constexpr char kChainEndPrompt[] = "終端を指示して下さい。[マウス右クリック/中止]";

// The sides of a line with width in the order their lines are added, each
// with its entry of m_picked.
struct WidthSide {
    WideLineSide side;
    std::size_t held;
};
constexpr WidthSide kWidthSides[] = {{WideLineSide::Left, 0}, {WideLineSide::Right, 1}};

float GapOf(WideLineSide side)
{
    return side == WideLineSide::Left ? g_wideLineLeftGap : g_wideLineRightGap;
}

// Moves one end (0 its start, 1 its end) of a line element to `to` in place:
// wiped from the screen, its snap points registered again for the line it
// now is, the list's indexes told, painted again. Not an undo step of its
// own: an undo of the click that moved it leaves the end where it is. The
// list checks only the records it makes: a line changed in place asks the
// rule for where an element may lie itself, and stays as it is when the
// moved line would leave the drawing area.
void MoveLineEnd(CDrawTool& tool, CQuendolView& v, EntityRecord& line, int end, Point2 to)
{
    std::vector<float> moved(line.values.begin(), line.values.end());
    moved[2 * end] = float(to.x);
    moved[2 * end + 1] = float(to.y);
    ElementValues movedLine = ValuesOf(line);
    movedLine.values = moved;
    if (!LiesInDrawingArea(movedLine)) return;

    CQuendol2Doc& document = v.GetDocument();
    PaintUnderFeedback(tool, v, line, kDrawWipe);
    document.m_snapPoints.RemoveOwnedBy(&line);
    line.values.assign(moved.begin(), moved.end());
    document.m_entities.NoteRewritten(line);
    document.m_snapPoints.RegisterEntity(line);
    PaintUnderFeedback(tool, v, line, kDrawNormal);
}

}  // namespace

void CLineTool::DrawPolyline(CQuendolView& v, IntPoint p, bool withWidth)
{
    ChainClick(v, p, RubberLine::Straight, withWidth);
}

void CLineTool::DrawOrthoPolyline(CQuendolView& v, IntPoint p, bool withWidth)
{
    ChainClick(v, p, RubberLine::Ortho, withWidth);
}

void CLineTool::ChainClick(CQuendolView& v, IntPoint p, RubberLine band, bool withWidth)
{
    const bool ortho = band == RubberLine::Ortho;
    const ClickPoint click = SnappedClickPoint(*this, v, p);
    if (g_clickCount == 0) {
        // A new chain: its first offset lines meet none of an earlier one,
        // and its first horizontal/vertical segment follows the cursor.
        m_picked = {};
        m_orthoMode = 0;
        m_orthoDirection = 0;
        m_x[0] = click.world.x;
        m_y[0] = click.world.y;
        m_anchor = m_current = click.logical;
        g_clickCount = 1;
        ToggleCrossMarker(*this, v, m_anchor);
        ShowToolPrompt(v, kChainEndPrompt);
        return;
    }

    WipeRubberLine(*this, v, band);
    const Point2 last{m_x[0], m_y[0]};
    const ChainAxis axis = !ortho                  ? ChainAxis::Free
                           : m_orthoDirection == 0 ? ChainAxis::Vertical
                                                   : ChainAxis::Horizontal;
    const std::optional<Point2> end = click.logical == m_anchor
                                          ? std::nullopt
                                          : ChainSegmentEnd(last, {click.world.x, click.world.y}, axis);
    // A click on the last point, or level with it across the direction the
    // segment must take, makes no segment: the chain waits at its point with
    // its cross, and the next move draws the band again.
    if (!end) return;

    ToggleCrossMarker(*this, v, m_anchor);
    AddingStep step(*this, v);
    AddChainSegment(v, step, {last, *end}, withWidth);
    step.Finish();

    if (ortho) m_orthoMode = axis == ChainAxis::Vertical ? 1 : 2;
    m_x[0] = float(end->x);
    m_y[0] = float(end->y);
    m_anchor = m_current = ortho ? v.WorldToLogical(m_x[0], m_y[0]) : click.logical;
    ToggleCrossMarker(*this, v, m_anchor);
}

void CLineTool::AddChainSegment(CQuendolView& v, AddingStep& step, const Segment2& segment, bool withWidth)
{
    CQuendol2Doc& document = v.GetDocument();
    // Each side's offset line, and the corner its line of the previous
    // segment moves to. A corner moves only for a line the drawing takes: a
    // refused line changes nothing of the drawing. The corners move before
    // this segment's lines come, so that the snap points found for those
    // meet the moved lines only.
    std::vector<std::optional<Recreation>> offsets;
    if (withWidth) {
        for (const WidthSide& s : kWidthSides) {
            const std::optional<LineElement> previous =
                FindLineElement(document.m_entities, m_picked[s.held]);
            const std::optional<OffsetStep> offset = OffsetLineStep(
                segment.start, segment.end, s.side, GapOf(s.side),
                previous ? std::optional<Segment2>({previous->first, previous->second}) : std::nullopt);
            // No line on this side: its line of an earlier segment stays the
            // one the next corner meets.
            if (!offset) {
                offsets.emplace_back();
                continue;
            }
            Recreation line = NewLine(v, EK_LINE, offset->line);
            if (offset->movedEnd && !DraftingRefusal(document, line))
                MoveLineEnd(*this, v, *previous->record, *offset->movedEnd, offset->line.start);
            offsets.emplace_back(std::move(line));
        }
    }

    if (!withWidth || g_wideLineCentre != 0) step.Add(NewLine(v, EK_LINE, segment));
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (!offsets[i]) continue;
        // A refused line leaves its side without one: the next segment's
        // line there starts afresh at the foot of its first point.
        m_picked[kWidthSides[i].held] = EntityHandle(step.Add(*offsets[i]));
    }
}
