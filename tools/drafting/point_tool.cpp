// The point tool's slots: the click's dispatch by mode and the snap marker on
// moves; the modes of one click (a point at the click, at an offset from a
// picked point, at the characteristic points of a picked figure) and the
// adding of points.
#include "tools/drafting/point_tool.h"

#include "document/quendol2_doc.h"
#include "model/feature_points.h"
#include "model/global_settings.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/picking/entity_picking.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <vector>

namespace {

constexpr std::int16_t kPointCodes[] = {10, 20};

}  // namespace

CPointTool::CPointTool() : CDrawTool(kToolPoint)
{
    g_clickCount = 0;
}

void CPointTool::OnTabKey(CQuendolView& v)
{
    if (g_toolSubMode == 1 || g_toolSubMode == 3) FocusOperationBox(v);
}

int CPointTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    switch (g_toolSubMode) {
        case 0:
            AddPointAtClick(v, p);
            break;
        case 1:
            AddOffsetPoint(v, p);
            break;
        case 2:
            AddIntersectionPoints(v, p);
            break;
        case 3:
            AddPointAlongLine(v, p);
            break;
        case 4:
            AddFeaturePoint(v, p);
            break;
        default:
            break;
    }
    return 0;
}

void CPointTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    MoveSnapMarker(*this, v, p);
}

void CPointTool::AddPointAtClick(CQuendolView& v, IntPoint p)
{
    const ClickPoint click = SnappedClickPoint(*this, v, p);
    // The pick found no point to give: told by a beep, and the point goes
    // to the click's own point (not the pick's (0, 0), far outside the
    // drawing).
    if (click.pickedWithoutPoint) RefuseWithBeep(v);
    const Point2 at{click.world.x, click.world.y};
    AddPoints(v, {&at, 1});
}

void CPointTool::AddOffsetPoint(CQuendolView& v, IntPoint p)
{
    const EntityRecord* reference = PickedElementOrBeep(v, p, EK_POINT);
    if (!reference) return;
    PaintUnderFeedback(*this, v, *reference, kDrawHighlighted);
    PaintUnderFeedback(*this, v, *reference, kDrawNormal);
    const Point2 from = StoredPoint(*reference, 0);
    const Point2 at{from.x + g_pointX, from.y + g_pointY};
    AddPoints(v, {&at, 1});
}

void CPointTool::AddFeaturePoint(CQuendolView& v, IntPoint p)
{
    const EntityRecord* figure = PickedElementOrBeep(v, p, kPickAnyKind);
    if (!figure) return;
    // A figure without such points gets none, and no beep.
    const std::vector<Point2> points = FeaturePoints(*figure);
    if (!points.empty()) AddPoints(v, points);
}

void CPointTool::AddPoints(CQuendolView& v, std::span<const Point2> points)
{
    AddingStep step(*this, v);
    for (const Point2& at : points) {
        step.Add(NewDraftingElement(v, EK_POINT, {std::begin(kPointCodes), std::end(kPointCodes)},
                                    {float(at.x), float(at.y)}));
    }
    // One Undo takes back every point of the click.
    step.Finish();
}
