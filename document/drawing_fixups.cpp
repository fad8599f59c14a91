#include "document/drawing_fixups.h"

#include "formats/native/native_drawing_file.h"
#include "model/global_settings.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Plain elements (category 0) share sequence 0 and form no family, whatever
// a damaged file says of their kind.
bool IsFamilyOwner(const EntityRecord& e)
{
    return (e.kind == EK_PART_GROUP || e.kind >= EK_ROOM_RECT) && e.category >= CATEGORY_ROOM &&
           e.category <= CATEGORY_PART;
}

bool CarriesPenColour(std::int16_t kind)
{
    return kind == EK_POINT || (kind >= EK_LINE && kind <= EK_FREE_CURVE) ||
           (kind >= EK_CIRCLE && kind <= EK_RESERVED_33) || kind == EK_TEXT || kind == EK_LEADER_TEXT ||
           kind == EK_DIMENSION || kind == EK_SOLID_FILL || kind == EK_HATCH || kind == EK_POLYGON;
}

}  // namespace

std::uint32_t ReadDrawingFixups::FamilyKey(const EntityRecord& e)
{
    return (std::uint32_t(std::uint16_t(e.category)) << 16) | std::uint16_t(e.sequence);
}

void ReadDrawingFixups::Take(EntityRecord& e)
{
    areaTable_ = areaTable_ || e.kind == EK_AREA_TABLE;
    if (CarriesPenColour(e.kind)) {
        int pen = e.penCode % 10;
        if (pen < 0 || pen > 7) pen = 7;
        penColours_[pen] = e.colour;
    }
    // Only categories 1 to 3 have owners, so only their records wait to be linked.
    if (e.category < CATEGORY_ROOM || e.category > CATEGORY_PART) return;
    members_.push_back(&e);
    // Where two owners share a key, the later one wins for every member, as
    // when each owner in turn claims them all.
    if (IsFamilyOwner(e)) owners_[FamilyKey(e)] = &e;
}

bool ReadDrawingFixups::Finish()
{
    for (EntityRecord* e : members_) {
        const auto owner = owners_.find(FamilyKey(*e));
        if (owner == owners_.end() || owner->second == e) continue;
        e->parent = owner->second;
    }
    return areaTable_;
}

void TakeModuleFromDrawing(EntityList& list)
{
    EntityRecord* first = list.first();
    if (!first || first->kind != EK_MODULE || first->values.size() < 3) return;
    float& module = first->values[2];
    if (!(module >= kMinimumReadModule && module <= kMaximumReadModule)) module = kDefaultReadModule;
    g_moduleSize = module;
}
