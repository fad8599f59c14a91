#include "model/drawing_area.h"

#include <cmath>

AreaPlace PlaceInDrawingArea(const ElementValues& e)
{
    // A kind that owns no values keeps none of those it is given.
    if (StorageOfKind(e.kind) == KindStorage::None) return AreaPlace::Inside;
    bool imprecise = false;
    for (std::size_t i = 0; i < e.values.size(); ++i) {
        const double v = e.values[i];
        if (!std::isfinite(v)) return AreaPlace::NotFinite;
        const bool measured =
            e.kind == EK_DIMENSION && i < e.codes.size() && e.codes[i] == kDimensionValueCode;
        imprecise = imprecise || (!measured && std::fabs(v) >= kMostPreciseMagnitude);
    }
    if (IsReservedKind(e.kind)) return AreaPlace::Inside;
    if (imprecise) return AreaPlace::Imprecise;
    const std::optional<DrawnBox> box = DrawnBoxOf(e);
    return !box || BoxInDrawingArea(*box) ? AreaPlace::Inside : AreaPlace::Outside;
}

bool PointInDrawingArea(double x, double y)
{
    // Written so that a NaN lies outside.
    return x >= kMinStoredCoordinate && x <= kMaxStoredCoordinate && y >= kMinStoredCoordinate &&
           y <= kMaxStoredCoordinate;
}

bool BoxInDrawingArea(const DrawnBox& box)
{
    return PointInDrawingArea(box.minX, box.minY) && PointInDrawingArea(box.maxX, box.maxY);
}
