// The point tool's modes of two picks: the points where two figures cross
// (mode 2), and a point moved along a line from a point on it (mode 3, the
// point and the line picked in either order). The first pick is held by its
// handle until the second click: an Edit > Undo in between may take it out
// of the drawing, and the second click then starts the operation over.
#include "document/quendol2_doc.h"
#include "geometry/point_along_line.h"
#include "model/feature_points.h"
#include "model/figure_intersections.h"
#include "model/global_settings.h"
#include "model/line_element.h"
#include "tools/drafting/point_tool.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int kPointToolKind = 0;  // general tool 0 of the picker
constexpr int kIntersectionMode = 2;
constexpr int kAlongLineMode = 3;

constexpr char kSecondFigurePrompt[] = "交差する対象図形２を指示して下さい。";
constexpr char kLineAfterPointPrompt[] = "移動する直線を指示して下さい。";
constexpr char kPointAfterLinePrompt[] = "直線上の点を指示して下さい。";
constexpr char kDistancePrompt[] = "移動距離を入力して下さい。";
constexpr char kPointOffLineMessage[] = "選択線上に、選択点がありません。";
constexpr char kMoveFailedMessage[] = "移動処理エラー";

std::string FirstPrompt(int mode)
{
    return std::string(GeneralToolPrompt(kPointToolKind, mode));
}

}  // namespace

void CPointTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (g_clickCount == 0) return;
    g_clickCount = 0;
    m_pickFilter = kPickPointsAndLines;
    if (EntityRecord* first = std::exchange(m_firstPick, {}).Find(v.GetDocument().m_entities))
        PaintUnderFeedback(*this, v, *first, kDrawNormal);
    ShowToolPrompt(v, FirstPrompt(g_toolSubMode));
    g_operationFinished = 1;
}

void CPointTool::RestoreFeedback(CQuendolView& v)
{
    if (g_clickCount == 0) return;
    if (EntityRecord* first = m_firstPick.Find(v.GetDocument().m_entities))
        PaintUnderFeedback(*this, v, *first, kDrawHighlighted);
}

bool CPointTool::HoldFirstPick(CQuendolView& v, EntityRecord& picked)
{
    PaintUnderFeedback(*this, v, picked, kDrawHighlighted);
    if (++g_clickCount != 1) return false;
    m_firstPick = EntityHandle(&picked);
    return true;
}

EntityRecord* CPointTool::EndPair(CQuendolView& v, EntityRecord& second)
{
    g_clickCount = 0;
    EntityRecord* first = std::exchange(m_firstPick, {}).Find(v.GetDocument().m_entities);
    if (first) PaintUnderFeedback(*this, v, *first, kDrawNormal);
    PaintUnderFeedback(*this, v, second, kDrawNormal);
    // The first pick left the drawing after it was picked (an Edit > Undo
    // between the clicks): nothing to pair the second with.
    if (!first) RefuseWithBeep(v);
    return first;
}

void CPointTool::AddIntersectionPoints(CQuendolView& v, IntPoint p)
{
    EntityRecord* picked = PickedElementOrBeep(v, p, kPickCrossingFigures);
    if (!picked) return;
    if (HoldFirstPick(v, *picked)) {
        ShowToolPrompt(v, kSecondFigurePrompt);
        return;
    }
    ShowToolPrompt(v, FirstPrompt(kIntersectionMode));
    EntityRecord* first = EndPair(v, *picked);
    if (!first) return;
    const std::optional<FigureIntersections> crossings = IntersectFigures(*first, *picked);
    // Figures that are never intersected: nothing is said, and the previous
    // undo step stays whole.
    if (!crossings) return;
    if (crossings->count == 0) {
        RefuseWithBeep(v);
        return;
    }
    AddPoints(v, crossings->Points());
}

void CPointTool::AddPointAlongLine(CQuendolView& v, IntPoint p)
{
    if (g_clickCount == 0) m_pickFilter = kPickPointsAndLines;
    EntityRecord* picked = PickedElementOrBeep(v, p, m_pickFilter);
    if (!picked) return;
    if (picked->kind == EK_POINT) {
        m_pickFilter = EK_LINE;
        ShowToolPrompt(v, kLineAfterPointPrompt);
    } else {
        m_pickFilter = EK_POINT;
        // Where the line was clicked names the side the point moves to.
        m_anchor = p;
        ShowToolPrompt(v, kPointAfterLinePrompt);
    }
    if (HoldFirstPick(v, *picked)) return;
    m_pickFilter = kPickPointsAndLines;
    EntityRecord* first = EndPair(v, *picked);
    if (!first) {
        ShowToolPrompt(v, FirstPrompt(kAlongLineMode));
        return;
    }
    EntityRecord* point = first->kind == EK_POINT ? first : picked;
    EntityRecord* other = point == first ? picked : first;
    const std::optional<LineElement> line = LineElementOf(*other);
    if (point->kind != EK_POINT || point->values.size() < 2 || !line) {
        RefuseWithBeep(v);
        return;
    }
    UserServices& ui = v.GetDocument().GetUserServices();
    const WorldPoint clicked = v.LogicalToWorld(m_anchor.x, m_anchor.y);
    const PointAlongLineResult moved = MovePointAlongLine(StoredPoint(*point, 0), line->first, line->second,
                                                          {clicked.x, clicked.y}, g_distance);
    if (moved.outcome == AlongLineOutcome::OffSegment) {
        RefuseWithBeep(v);
        ui.ShowMessage(kPointOffLineMessage);
        return;
    }
    ShowToolPrompt(v, kDistancePrompt);
    switch (moved.outcome) {
        case AlongLineOutcome::Moved:
            AddPoints(v, {&moved.point, 1});
            break;
        case AlongLineOutcome::NoSide:
            // Clicked straight across from the point: no way along the line.
            RefuseWithBeep(v);
            break;
        default:
            RefuseWithBeep(v);
            ui.ShowMessage(kMoveFailedMessage);
            break;
    }
}
