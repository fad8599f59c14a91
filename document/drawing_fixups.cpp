#include "document/drawing_fixups.h"

#include "formats/native_drawing_file.h"
#include "model/global_settings.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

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

bool FixUpReadDrawing(EntityList& list, std::array<COLORREF, 8>& penColours)
{
    // One walk of the list finds the families' owners and members, the pen
    // colours and the area table: on a drawing larger than the cache every
    // walk reads every record from memory again.
    // Owners by (category, sequence). Where two owners share a key, the later
    // one wins for every member, as when each owner in turn claims them all.
    const auto key = [](const EntityRecord& e) {
        return (std::uint32_t(std::uint16_t(e.category)) << 16) | std::uint16_t(e.sequence);
    };
    std::unordered_map<std::uint32_t, EntityRecord*> owners;
    // Only categories 1 to 3 have owners, so only their records wait to be linked.
    std::vector<EntityRecord*> members;
    bool areaTable = false;
    for (EntityRecord* e = list.first(); e; e = e->next) {
        areaTable = areaTable || e->kind == EK_AREA_TABLE;
        if (CarriesPenColour(e->kind)) {
            int pen = e->penCode % 10;
            if (pen < 0 || pen > 7) pen = 7;
            penColours[pen] = e->colour;
        }
        if (e->category < CATEGORY_ROOM || e->category > CATEGORY_PART) continue;
        members.push_back(e);
        if (IsFamilyOwner(*e)) owners[key(*e)] = e;
    }
    for (EntityRecord* e : members) {
        const auto owner = owners.find(key(*e));
        if (owner == owners.end() || owner->second == e) continue;
        e->parent = owner->second;
    }
    return areaTable;
}

void TakeModuleFromDrawing(EntityList& list)
{
    EntityRecord* first = list.first();
    if (!first || first->kind != EK_MODULE || first->values.size() < 3) return;
    float& module = first->values[2];
    if (!(module >= kMinimumReadModule && module <= kMaximumReadModule)) module = kDefaultReadModule;
    g_moduleSize = module;
}
