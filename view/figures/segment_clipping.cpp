/*
 * Works on double copies of the ends and writes them back only after ClipSegmentToBox reports that
 * some part is left.
 */
#include "view/figures/segment_clipping.h"

#include "platform/figure_clipping.h"

int ClipSegmentToRect(float xmin, float ymin, float xmax, float ymax, float& x1, float& y1, float& x2,
                      float& y2)
{
    PointF a{x1, y1};
    PointF b{x2, y2};
    if (!ClipSegmentToBox({xmin, ymin, xmax, ymax}, a, b)) return 1;
    x1 = float(a.x);
    y1 = float(a.y);
    x2 = float(b.x);
    y2 = float(b.y);
    return 0;
}
