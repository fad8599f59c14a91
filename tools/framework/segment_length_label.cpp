// The length of the segment being drawn, shown beside it as an inverted
// label that the same call wipes again.
#include "platform/qt/qt_device_context.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/feedback_geometry.h"
#include "tools/framework/xor_label.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <algorithm>
#include <memory>

namespace {

// In logical units, since it comes off the anchor before the conversion to device units.
constexpr int kLabelRaise = 15;

}  // namespace

void CDrawTool::DrawXorLabel(CQuendolView& v, int x, int y, std::string_view text)
{
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    InvertXorLabel(*dc, v.BackBuffer().devicePixelRatio(), {x, y}, text);
}

void CDrawTool::ShowSegmentLength(float x, float y, CQuendolView& v)
{
    if (g_clickCount <= 0) return;
    // The cap keeps index n - 1 below kMaxClickedPoints. With three clicks the segment starts at
    // m_x[2], m_y[2].
    const int n = std::min(g_clickCount, kMaxClickedPoints);
    const float lx = m_x[n - 1];
    const float ly = m_y[n - 1];
    const auto label = MakeSegmentLengthLabel(lx, ly, x, y);
    if (!label) return;
    // The label is anchored at the segment's middle, so ends at x 100 and 300 give x 200.
    IntPoint anchor = v.WorldToLogical(float((double(lx) + x) / 2.0), float((double(ly) + y) / 2.0));
    // Both shifts must precede LogicalToDevice, which would otherwise convert the unshifted point.
    anchor.y -= kLabelRaise;
    anchor.x -= label->shiftLeft;
    const IntPoint device = v.LogicalToDevice(anchor);
    DrawXorLabel(v, device.x, device.y, label->text);
}
