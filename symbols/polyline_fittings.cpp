// The fitting along a polyline (kind 123): a band 450 mm out from the path on
// the chosen side, drawn as three offset polylines (its outer and inner face
// and the wall face on the other side) and, for an open path, the two
// connectors that close it at the ends.
#include "model/global_settings.h"
#include "symbols/fitting_figures.h"
#include "symbols/opening_path.h"
#include "symbols/symbol_children.h"

#include <vector>

namespace {

constexpr double kBandDepth = 450.0;

void AddPolyline(const SymbolChildWriter& writer, const std::vector<Point2>& points)
{
    for (std::size_t i = 1; i < points.size(); ++i) writer.AddLine(points[i - 1], points[i]);
}

}  // namespace

void BuildPolylineFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                          std::span<const float> values)
{
    const OpeningPath path = CleanOpeningPath(values);
    if (path.points.size() < 2) return;
    const double W = width;
    const double h = W / 2.0;
    // Orientation 0 puts the band on the right of the path, any other value on the left.
    const double side = input.attr == 0 ? -1.0 : 1.0;
    const std::vector<Point2> outer = OffsetPolyline(path, side, kBandDepth + h);
    // The inner face lies a whole wall width inside the band's depth.
    const std::vector<Point2> inner = OffsetPolyline(path, side, kBandDepth - W);
    const std::vector<Point2> face = OffsetPolyline(path, -side, h);

    const SymbolChildWriter writer(list, parent, input, static_cast<std::int16_t>(g_fittingPen));
    AddPolyline(writer, outer);
    AddPolyline(writer, inner);
    if (!path.closed) {
        writer.AddLine(outer.front(), face.front());
        writer.AddLine(outer.back(), face.back());
    }
    AddPolyline(writer, face);
}
