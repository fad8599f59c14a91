/*
 * Looks up a category's name and its item tables by number through one array, so both lookups
 * share the same order and range check.
 */
#include "symbols/equipment/equipment_catalogue.h"

#include "symbols/equipment/equipment_catalogue_tables.h"

namespace {

struct Category {
    const char* name;
    std::span<const EquipmentCatalogueItem> (*items)();
};

// The row position is the category number, so reordering rows renumbers them; a missing row still
// compiles and leaves null pointers.
constexpr Category kCategories[kEquipmentCategoryCount] = {
    {"キッチン", KitchenCatalogue},
    {"洗面", WashbasinCatalogue},
    {"浴槽", BathtubCatalogue},
    {"トイレ", ToiletCatalogue},
    {"ベッド", BedCatalogue},
    {"テーブル", TableCatalogue},
    {"応接セット", ReceptionSetCatalogue},
    {"汎用", GeneralCatalogue},
    {"木", TreeCatalogue},
    {"車", CarCatalogue},
    {"方向", DirectionMarkCatalogue},
    {"電気設備", ElectricalCatalogue},
};

bool IsCategory(int category)
{
    return category >= 0 && category < kEquipmentCategoryCount;
}

}  // namespace

const char* EquipmentCategoryName(int category)
{
    return IsCategory(category) ? kCategories[category].name : "";
}

std::span<const EquipmentCatalogueItem> EquipmentCatalogueItems(int category)
{
    // Checked before indexing: -1 or 12 gives an empty span.
    if (!IsCategory(category)) {
        return {};
    }
    return kCategories[category].items();
}
