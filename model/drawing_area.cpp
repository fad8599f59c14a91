#include "model/drawing_area.h"

#include "model/dimension_children.h"
#include "model/entity_list.h"

#include <cmath>
#include <memory>

namespace {

// A dimension draws the lines, arcs and value texts it generates, which its
// measured points do not bound: a large value text or a long extension line
// reaches past them. They are built here as the list would build them, and
// the first of them that may not lie in a drawing gives the place.
AreaPlace PlaceOfGeneratedChildren(const ElementValues& dimension)
{
    EntityList scratch;
    auto record = std::make_unique<EntityRecord>();
    record->kind = dimension.kind;
    record->subkind = dimension.subkind;
    record->valueCount = static_cast<std::int16_t>(dimension.values.size());
    record->codes.assign(dimension.codes.begin(), dimension.codes.end());
    record->values.assign(dimension.values.begin(), dimension.values.end());
    EntityRecord& owner = scratch.AppendRecord(std::move(record));
    BuildDimensionChildren(scratch, owner);
    for (const EntityRecord* child = owner.next; child; child = child->next) {
        const AreaPlace place = PlaceInDrawingArea(ValuesOf(*child));
        if (place != AreaPlace::Inside) return place;
    }
    return AreaPlace::Inside;
}

}  // namespace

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
    if (box && !BoxInDrawingArea(*box)) return AreaPlace::Outside;
    return e.kind == EK_DIMENSION ? PlaceOfGeneratedChildren(e) : AreaPlace::Inside;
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
