// General-purpose blocks (category 7).
// Table coordinates: millimetres from the symbol's top-left corner, x to the
// right, y downwards (the side at y = 0 is the one that stands against a wall).
#include "symbols/equipment/equipment_catalogue_tables.h"

namespace {

// clang-format off
// A square block (its fill codes and commands are shared with the control
// panel); items 2 and 3 are the dotted versions of 0 and 1.

constexpr float kBlockX[] = {
       0, 1000, 1000,    0,    0,  // block
};

constexpr float kBlockY[] = {
       0,    0, 1000, 1000,    0,  // block
};

// A square block with its diagonals.

constexpr std::int16_t kCrossedBlockFills[] = {
    0, 0, 0, 0, 0, 0, 0, 0,  // block
};

constexpr std::int16_t kCrossedBlockCommands[] = {
    1, 0, 0, 0, 0, 0, 1, 0,  // block
};

constexpr float kCrossedBlockX[] = {
       0, 1000, 1000,    0,    0, 1000, 1000,    0,  // block
};

constexpr float kCrossedBlockY[] = {
       0,    0, 1000, 1000,    0, 1000,    0, 1000,  // block
};

constexpr EquipmentCatalogueItem kItems[] = {
    {"汎用１", 1000, 1000, kBlockFills, kBlockCommands, kBlockX, kBlockY},
    {"汎用２", 1000, 1000, kCrossedBlockFills, kCrossedBlockCommands, kCrossedBlockX, kCrossedBlockY},
    Dotted({"汎用３", 1000, 1000, kBlockFills, kBlockCommands, kBlockX, kBlockY}),
    Dotted({"汎用４", 1000, 1000, kCrossedBlockFills, kCrossedBlockCommands, kCrossedBlockX, kCrossedBlockY}),
};
// clang-format on

}  // namespace

std::span<const EquipmentCatalogueItem> GeneralCatalogue()
{
    return kItems;
}
