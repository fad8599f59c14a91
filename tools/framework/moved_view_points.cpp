#include "tools/framework/moved_view_points.h"

#include "tools/framework/draw_tool.h"

MovedViewPoints::MovedViewPoints(const CDrawTool& tool, const ViewTransform& from, const ViewTransform& to)
    : tool_(tool), from_(from), to_(to)
{
}

IntPoint MovedViewPoints::operator()(IntPoint logical) const
{
    if (!Moves()) return logical;
    // Taken through its own world point, a clicked point could land a pixel
    // beside the point that the figures drawn from the clicked point use.
    for (std::size_t i = 0; i < tool_.m_x.size(); ++i) {
        if (WorldToLogical(from_, tool_.m_x[i], tool_.m_y[i]) == logical)
            return WorldToLogical(to_, tool_.m_x[i], tool_.m_y[i]);
    }
    return MoveLogicalPoint(logical, from_, to_);
}
