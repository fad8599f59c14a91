#include "model/drawing_area.h"

#include "model/dimension_children.h"
#include "model/entity_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Whether a value need only be a number: it is no place of what the element
// draws.
bool JudgedFiniteOnly(const ElementValues& e, std::size_t i)
{
    switch (e.kind) {
        case EK_DIMENSION:
            return i < e.codes.size() && e.codes[i] == kDimensionValueCode;
        case EK_HORIZONTAL_LINE:
            return i % 2 == 0;  // its far ends
        case EK_VERTICAL_LINE:
            return i % 2 == 1;
        case EK_PART_GROUP:
            return true;
        default:
            return false;
    }
}

// The rule without the children a dimension generates: its values, and the
// box of what it draws.
AreaMeasure Measured(const ElementValues& e)
{
    // A kind that owns no values keeps none of those it is given.
    if (StorageOfKind(e.kind) == KindStorage::None) return {};
    bool imprecise = false;
    for (std::size_t i = 0; i < e.values.size(); ++i) {
        const double v = e.values[i];
        if (!std::isfinite(v)) return {AreaPlace::NotFinite, std::nullopt};
        imprecise = imprecise || (std::fabs(v) >= kMostPreciseMagnitude && !JudgedFiniteOnly(e, i));
    }
    if (IsReservedKind(e.kind)) return {};
    if (imprecise) return {AreaPlace::Imprecise, std::nullopt};
    AreaMeasure measure{AreaPlace::Inside, DrawnBoxOf(e)};
    if (measure.box && !BoxInDrawingArea(*measure.box)) measure.place = AreaPlace::Outside;
    return measure;
}

// The nearest float below, or above, the value, so that a box of floats
// holds the box it is taken from.
float FloatBelow(double v)
{
    const float f = float(v);
    return double(f) > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
float FloatAbove(double v)
{
    const float f = float(v);
    return double(f) < v ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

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
        const AreaPlace place = PlaceWithoutChildren(*child);
        if (place != AreaPlace::Inside) return place;
    }
    return AreaPlace::Inside;
}

}  // namespace

AreaMeasure MeasureInDrawingArea(const ElementValues& e)
{
    AreaMeasure measure = Measured(e);
    if (e.kind == EK_DIMENSION && measure.place == AreaPlace::Inside)
        measure.place = PlaceOfGeneratedChildren(e);
    return measure;
}

AreaMeasure MeasureWithoutChildren(const ElementValues& e)
{
    return Measured(e);
}

void KeepMeasure(EntityRecord& record, const AreaMeasure& measure)
{
    KeptMeasure& k = record.measure;
    k.place = std::uint8_t(measure.place);
    k.hasBox = measure.box.has_value();
    if (measure.box) {
        k.minX = FloatBelow(measure.box->minX);
        k.minY = FloatBelow(measure.box->minY);
        k.maxX = FloatAbove(measure.box->maxX);
        k.maxY = FloatAbove(measure.box->maxY);
    }
    k.kept = true;
}

void KeepMeasure(EntityRecord& record)
{
    KeepMeasure(record, Measured(ValuesOf(record)));
}

std::optional<DrawnBox> DrawnBoxInDrawingArea(const EntityList& list)
{
    // Gathered in floats, as the measures are kept: a walk of millions of
    // elements reads each element's measure and little else. Every record
    // of a list keeps its measure (it is taken as the record joins the list
    // or is rewritten there); one assigned over another keeps none, and is
    // measured here.
    constexpr float kHuge = std::numeric_limits<float>::max();
    float minX = kHuge, minY = kHuge, maxX = -kHuge, maxY = -kHuge;
    const auto take = [&](float x0, float y0, float x1, float y1) {
        minX = std::min(minX, x0);
        minY = std::min(minY, y0);
        maxX = std::max(maxX, x1);
        maxY = std::max(maxY, y1);
    };
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (IsEndlessLine(e->kind)) continue;
        if (PlaceWithChildren(*e, PlaceWithoutChildren) != AreaPlace::Inside) continue;
        const KeptMeasure& k = e->measure;
        if (k.kept) {
            if (k.hasBox) take(k.minX, k.minY, k.maxX, k.maxY);
        } else if (const std::optional<DrawnBox> box = MeasureWithoutChildren(ValuesOf(*e)).box) {
            take(FloatBelow(box->minX), FloatBelow(box->minY), FloatAbove(box->maxX), FloatAbove(box->maxY));
        }
    }
    if (minX > maxX) return std::nullopt;
    return DrawnBox{minX, minY, maxX, maxY};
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
