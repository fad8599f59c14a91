// The fixed equipment catalogue: twelve categories of symbol outlines, each
// item four parallel tables (fill codes, commands, x, y) in table coordinates
// with its picker text and nominal size. Items whose outlines share a part
// share the table; the meaning of the codes is SymbolPath's (symbol_path.h).
#pragma once

#include <cstdint>
#include <span>

inline constexpr int kEquipmentCategoryCount = 12;

struct EquipmentCatalogueItem {
    const char* name;    // the picker's list text, UTF-8
    float nominalWidth;  // catalogue size in mm; placement uses the outline's extent
    float nominalDepth;
    std::span<const std::int16_t> fillCodes;
    std::span<const std::int16_t> commands;
    std::span<const float> xs;
    std::span<const float> ys;
    // Loaded x = table x * xScale, y = (table y - yShift) * yScale: the sizes
    // of a tree are one table drawn at three scales.
    float xScale = 1.0f;
    float yScale = 1.0f;
    float yShift = 0.0f;
    bool dotted = false;  // the outline is drawn with dotted lines
};

// The category's name as the equipment picker and the colour settings show
// it (UTF-8); "" outside 0..11.
const char* EquipmentCategoryName(int category);
// The category's items in picker order; empty outside 0..11.
std::span<const EquipmentCatalogueItem> EquipmentCatalogueItems(int category);
