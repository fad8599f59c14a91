// The line tool's slots: the click's dispatch by mode, the rubber band and
// snap marker on moves, the right click and the double click, and the adding
// of a line.
#include "tools/drafting/line_tool.h"

#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <optional>
#include <string_view>

namespace {

// Counted from kToolPoint because GeneralToolPrompt takes the tool's kind and a mode, not the tool
// id that CDrawTool gets.
constexpr int kLineToolKind = kToolLine - kToolPoint;
constexpr std::int16_t kLineCodes[] = {10, 20, 11, 22};

// The rubber band a mode draws from its last point.
std::optional<RubberLine> BandOfMode(int mode)
{
    // The band must have the shape the click will add, so mode 7 tests g_wideLineMode just as
    // OnLButtonUp does: nonzero gives Ortho here and DrawOrthoPolyline there. An empty result also
    // tells RestoreFeedback that the mode keeps no cross.
    switch (mode) {
        case 0:
        case 5:
            return RubberLine::Straight;
        case 6:
            return RubberLine::Ortho;
        case 7:
            return g_wideLineMode != 0 ? RubberLine::Ortho : RubberLine::Straight;
        default:
            return std::nullopt;
    }
}

// The prompt of a mode that a right click ends; nothing for the modes that
// do not end by it.
std::optional<std::string_view> EndedPrompt(int mode)
{
    // These must stay the modes for which BandOfMode names a band, since OnRButtonDown wipes a
    // band and a cross whenever a prompt comes back.
    switch (mode) {
        case 0:
        case 5:
        case 7:
            return GeneralToolPrompt(kLineToolKind, mode);
        case 6:
            return "水平垂直連続線を作図します。開始位置を指示して下さい。";
        default:
            return std::nullopt;
    }
}

}  // namespace

CLineTool::CLineTool() : CDrawTool(kToolLine)
{
    g_rubberBandShown = 0;
}

void CLineTool::OnTabKey(CQuendolView& v)
{
    if (g_toolSubMode == 3 || g_toolSubMode == 4 || g_toolSubMode == 7) FocusOperationBox(v);
}

void CLineTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    SaveViewRasterOperation(v);
}

void CLineTool::OnLButtonDblClk(CQuendolView& v, unsigned flags, IntPoint p)
{
    // The band and the cross go with the operation: left on screen, the
    // next operation's inverting figures would mix with them.
    OnRButtonDown(v, flags, p);
    // The right click has to run first, as it wipes nothing once the count is 0. Modes 3 and 8 can
    // return from it with their count untouched, so it is zeroed here too.
    g_clickCount = 0;
}

int CLineTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    switch (g_toolSubMode) {
        case 0:
            DrawStraightLine(v, p);
            break;
        case 1:
            DrawHorizontalConstructionLine(v, p);
            break;
        case 2:
            DrawVerticalConstructionLine(v, p);
            break;
        case 3:
            DrawParallelLine(v, p);
            break;
        case 4:
            DrawAngleLine(v, p);
            break;
        case 5:
            DrawPolyline(v, p, false);
            break;
        case 6:
            DrawOrthoPolyline(v, p, false);
            break;
        case 7:
            if (g_wideLineMode != 0) {
                DrawOrthoPolyline(v, p, true);
            } else {
                DrawPolyline(v, p, true);
            }
            break;
        case 8:
            DrawTangentLine(v, p);
            break;
        default:
            break;
    }
    // Cleared after the handler, which has wiped the band of a running line or chain by then, so
    // the next move starts without one.
    g_rubberBandShown = 0;
    return 0;
}

void CLineTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    // Before the first click there is no last point for a band to run from; the snap marker below
    // moves regardless.
    if (g_clickCount > 0) {
        if (const std::optional<RubberLine> band = BandOfMode(g_toolSubMode)) {
            if (*band == RubberLine::Ortho) {
                DrawOrthoRubberLine(v, p);
            } else {
                DrawRubberBandLine(v, p);
            }
        }
    }
    MoveSnapMarker(*this, v, p);
}

void CLineTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (g_toolSubMode == kTangentMode) {
        if (g_operationFinished != 0) CancelTangentLine(v);
        return;
    }
    if (g_toolSubMode == kParallelLineMode) {
        if (g_operationFinished != 0) CancelParallelLine(v);
        return;
    }
    const std::optional<std::string_view> prompt = EndedPrompt(g_toolSubMode);
    // With no click pending no cross is on screen, and toggling it would draw one instead of
    // erasing it.
    if (!prompt || g_clickCount == 0) return;
    // The fallback only satisfies the optional: a mode that has a prompt also has a band.
    WipeRubberLine(*this, v, BandOfMode(g_toolSubMode).value_or(RubberLine::Straight));
    ToggleCrossMarker(*this, v, m_anchor);
    g_clickCount = 0;
    g_operationFinished = 1;
    ShowToolPrompt(v, std::string(*prompt));
}

void CLineTool::RestoreFeedback(CQuendolView& v)
{
    // The repaint has removed the cross, so a single toggle draws it again. When the held element
    // of mode 3 or 8 is gone, nothing is drawn, as those modes have no band.
    if (g_clickCount == 0) return;
    if (EntityRecord* first = FirstPick(v)) {
        PaintUnderFeedback(*this, v, *first, kDrawHighlighted);
    } else if (BandOfMode(g_toolSubMode)) {
        ToggleCrossMarker(*this, v, m_anchor);
    }
}

// Looks the handle up in the list on each call, so an element that has left the drawing gives
// null, not a stale pointer. The mode is tested because m_picked also holds mode 7's offset lines,
// which must not be highlighted as a pick.
EntityRecord* CLineTool::FirstPick(const CQuendolView& v) const
{
    const EntityList& list = v.GetDocument().m_entities;
    if (g_toolSubMode == kParallelLineMode) return m_baseLine.Find(list);
    if (g_toolSubMode == kTangentMode) return m_picked[0].Find(list);
    return nullptr;
}

std::string CLineTool::FirstPrompt(int mode)
{
    return std::string(GeneralToolPrompt(kLineToolKind, mode));
}

// Builds the element without adding it, which lets a chain test an offset line for refusal before
// it moves a corner.
Recreation CLineTool::NewLine(const CQuendolView& v, std::int16_t kind, const Segment2& line)
{
    return NewDraftingElement(
        v, kind, {std::begin(kLineCodes), std::end(kLineCodes)},
        {float(line.start.x), float(line.start.y), float(line.end.x), float(line.end.y)});
}

// For modes that add one line per click. Chains call NewLine with their own AddingStep instead, so
// that a segment and its offset lines share one undo step.
EntityRecord* CLineTool::AddLine(CQuendolView& v, std::int16_t kind, const Segment2& line)
{
    return AddDraftingElement(*this, v, NewLine(v, kind, line));
}
