// The inverting preview of an equipment symbol's outline (m_symbol): at the
// cursor before the first click, turned about the first clicked point after it.
#include "geometry/transform_matrix.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/inverting_draw.h"
#include "view/window/quendol_view.h"

#include <algorithm>
#include <functional>

namespace {

// Draws the outline's moves, lines and circles; place gives the world point
// of an entry's (x, y). Fill codes and arcs are not previewed.
void DrawOutline(CQuendolView& v, const CDrawTool& tool, const std::function<WorldPoint(float, float)>& place)
{
    const SymbolPath& path = tool.m_symbol;
    InvertingDraw draw(v, path.dotted != 0 ? PenStyle::Dot : PenStyle::Solid, tool.m_rubberColour);
    // The arrays are read only as far as all of them hold entries.
    const int count = int(std::min(
        {std::size_t(std::max(path.count, 0)), path.commands.size(), path.xs.size(), path.ys.size()}));
    DeviceContext& dc = draw.Dc();
    for (int i = 0; i < count; ++i) {
        const IntPoint p = draw.Device(place(path.xs[i], path.ys[i]));
        switch (path.commands[i]) {
            case SP_CMD_MOVE_TO:
                dc.MoveTo(p);
                break;
            case SP_CMD_LINE_TO:
                dc.LineTo(p);
                break;
            case SP_CMD_CIRCLE: {
                // The radius is the next entry's x, converted without turning.
                if (i + 1 >= count) return;
                const int r = SaturatingTrunc(path.xs[i + 1] * v.m_scale / v.m_zoom + 0.5f);
                // Only the outline: a white brush leaves the inside as it is
                // in this raster operation anyway.
                const BrushSpec previous = dc.SelectBrush({BrushStyle::Null});
                dc.Ellipse({p.x - r, p.y - r, p.x + r, p.y + r});
                dc.SelectBrush(previous);
                ++i;
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace

void CDrawTool::DrawSymbolPreviewRotated(CQuendolView& v, float angleDegrees)
{
    TransformMatrix matrix;
    MatrixTranslate(matrix, m_x[0], m_y[0]);
    MatrixRotate(matrix, angleDegrees);
    DrawOutline(v, *this, [&](float x, float y) {
        const Point2 placed = matrix.Apply({double(x), double(y)});
        return WorldPoint{float(placed.x), float(placed.y)};
    });
}

void CDrawTool::DrawSymbolPreview(CQuendolView& v, IntPoint p)
{
    const WorldPoint at = v.LogicalToWorld(p.x, p.y);
    DrawOutline(v, *this, [&](float x, float y) { return WorldPoint{at.x + x, at.y + y}; });
}
