// Bathtubs (category 2).
// Table coordinates: millimetres from the symbol's top-left corner, x to the
// right, y downwards (the side at y = 0 is the one that stands against a wall).
#include "symbols/equipment/equipment_catalogue_tables.h"

namespace {

// clang-format off
// Rim and a tub with chamfered corners; the two sizes share fill codes and
// commands.

constexpr std::int16_t kSmallTubFills[] = {
     1,  1,  1,  1, -1,  // rim
     2,  2,  2,  2,  2,  2,  2,  2, -1,  // tub
};

constexpr std::int16_t kSmallTubCommands[] = {
    1, 0, 0, 0, 0,  // rim
    1, 0, 0, 0, 0, 0, 0, 0, 0,  // tub
};

constexpr float kTub900X[] = {
      0, 900, 900,   0,   0,  // rim
    200, 700, 820, 820, 700, 200,  80,  80, 200,  // tub
};

constexpr float kTub900Y[] = {
      0,   0, 700, 700,   0,  // rim
     80,  80, 200, 500, 620, 620, 500, 200,  80,  // tub
};

constexpr float kTub1350X[] = {
       0, 1350, 1350,    0,    0,  // rim
     200, 1150, 1270, 1270, 1150,  200,   80,   80,  200,  // tub
};

constexpr float kTub1350Y[] = {
      0,   0, 750, 750,   0,  // rim
     80,  80, 200, 550, 670, 670, 550, 200,  80,  // tub
};

// Rim, a tub rounded more at the head end, and the drain.

constexpr std::int16_t kLargeTubFills[] = {
     1,  1,  1,  1, -1,  // rim
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // tub
     2,  2,  2,  2, -1,
     0,  0,  // drain
};

constexpr std::int16_t kLargeTubCommands[] = {
    1, 0, 0, 0, 0,  // rim
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // tub
    0, 0, 0, 0, 0,
    2, 3,  // drain
};

constexpr float kLargeTubX[] = {
         0,   1700,   1700,      0,      0,  // rim
       100, 142.9f,    260,    420,   1460,   1559,   1600,   1600,   1559,   1460,  // tub
       420,    260, 142.9f,    100,    100,
      1480,     45,  // drain
};

constexpr float kLargeTubY[] = {
         0,      0,   1000,   1000,      0,  // rim
       420,    260, 142.9f,    100,    100,    141,    240,    760,    859,    900,  // tub
       900, 857.1f,    740,    580,    420,
       500,     45,  // drain
};

constexpr EquipmentCatalogueItem kItems[] = {
    {"浴槽１", 900, 700, kSmallTubFills, kSmallTubCommands, kTub900X, kTub900Y},
    {"浴槽２", 1350, 750, kSmallTubFills, kSmallTubCommands, kTub1350X, kTub1350Y},
    {"浴槽3", 1700, 1000, kLargeTubFills, kLargeTubCommands, kLargeTubX, kLargeTubY},
};
// clang-format on

}  // namespace

std::span<const EquipmentCatalogueItem> BathtubCatalogue()
{
    return kItems;
}
