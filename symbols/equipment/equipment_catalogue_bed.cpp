// Beds (category 4).
// Table coordinates: millimetres from the symbol's top-left corner, x to the
// right, y downwards (the side at y = 0 is the one that stands against a wall).
#include "symbols/equipment/equipment_catalogue_tables.h"

namespace {

// clang-format off
// Frame, pillow, cover and the corner of the cover turned back; the three
// widths share everything but x.

constexpr std::int16_t kBedFills[] = {
     1,  1,  1,  1, -1,  // frame
     1,  1,  1,  1,  1,  1,  1,  1, -1,  // pillow
     2,  2,  2,  2,  2, -1,  // cover
     1,  1,  1, -1,  // turned-back corner
};

constexpr std::int16_t kBedCommands[] = {
    1, 0, 0, 0, 0,  // frame
    1, 0, 0, 0, 0, 0, 0, 0, 0,  // pillow
    1, 0, 0, 0, 0, 0,  // cover
    1, 0, 0, 0,  // turned-back corner
};

constexpr float kBedY[] = {
       0,    0, 2000, 2000,    0,  // frame
      90,   90,  150,  340,  400,  400,  340,  150,   90,  // pillow
     650,  650, 1100, 2000, 2000,  650,  // cover
     650, 1100, 1100,  650,  // turned-back corner
};

constexpr float kBed900X[] = {
      0, 900, 900,   0,   0,  // frame
    160, 740, 800, 800, 740, 160, 100, 100, 160,  // pillow
      0, 450, 900, 900,   0,   0,  // cover
    450, 900, 450, 450,  // turned-back corner
};

constexpr float kBed1100X[] = {
       0, 1100, 1100,    0,    0,  // frame
     160,  940, 1000, 1000,  940,  160,  100,  100,  160,  // pillow
       0,  650, 1100, 1100,    0,    0,  // cover
     650, 1100,  650,  650,  // turned-back corner
};

constexpr float kBed1600X[] = {
       0, 1600, 1600,    0,    0,  // frame
     160, 1440, 1500, 1500, 1440,  160,  100,  100,  160,  // pillow
       0, 1150, 1600, 1600,    0,    0,  // cover
    1150, 1600, 1150, 1150,  // turned-back corner
};

constexpr EquipmentCatalogueItem kItems[] = {
    {"シングルベッド", 900, 2000, kBedFills, kBedCommands, kBed900X, kBedY},
    {"セミダブル", 1100, 2000, kBedFills, kBedCommands, kBed1100X, kBedY},
    {"ダブルベッド", 1600, 2000, kBedFills, kBedCommands, kBed1600X, kBedY},
};
// clang-format on

}  // namespace

std::span<const EquipmentCatalogueItem> BedCatalogue()
{
    return kItems;
}
