// The per-category tables behind EquipmentCatalogueItems, one file each.
#pragma once

#include "symbols/equipment/equipment_catalogue.h"

std::span<const EquipmentCatalogueItem> KitchenCatalogue();
std::span<const EquipmentCatalogueItem> WashbasinCatalogue();
std::span<const EquipmentCatalogueItem> BathtubCatalogue();
std::span<const EquipmentCatalogueItem> ToiletCatalogue();
std::span<const EquipmentCatalogueItem> BedCatalogue();
std::span<const EquipmentCatalogueItem> TableCatalogue();
std::span<const EquipmentCatalogueItem> ReceptionSetCatalogue();
std::span<const EquipmentCatalogueItem> GeneralCatalogue();
std::span<const EquipmentCatalogueItem> TreeCatalogue();
std::span<const EquipmentCatalogueItem> CarCatalogue();
std::span<const EquipmentCatalogueItem> DirectionMarkCatalogue();
std::span<const EquipmentCatalogueItem> ElectricalCatalogue();

// Fill codes and commands of a closed four-sided outline, unfilled: the
// general-purpose block and the control panel share them.
inline constexpr std::int16_t kBlockFills[] = {0, 0, 0, 0, 0};
inline constexpr std::int16_t kBlockCommands[] = {1, 0, 0, 0, 0};

// An item whose table is drawn scaled, y shifted first.
constexpr EquipmentCatalogueItem Scaled(EquipmentCatalogueItem item, float xScale, float yScale,
                                        float yShift = 0.0f)
{
    item.xScale = xScale;
    item.yScale = yScale;
    item.yShift = yShift;
    return item;
}

// The dotted version of an item.
constexpr EquipmentCatalogueItem Dotted(EquipmentCatalogueItem item)
{
    item.dotted = true;
    return item;
}
