// Washbasins (category 1).
// Table coordinates: millimetres from the symbol's top-left corner, x to the
// right, y downwards (the side at y = 0 is the one that stands against a wall).
#include "symbols/equipment/equipment_catalogue_tables.h"

namespace {

// clang-format off
// Counter with chamfered front corners and a shaped bowl.

constexpr std::int16_t kBasin1Fills[] = {
     1,  1,  1,  1,  1,  1, -1,  // counter
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // bowl
     2,  2,  2,  2, -1,
};

constexpr std::int16_t kBasin1Commands[] = {
    1, 0, 0, 0, 0, 0, 0,  // counter
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // bowl
    0, 0, 0, 0, 0,
};

constexpr float kBasin1X[] = {
      0,   0,  50, 550, 600, 600,   0,  // counter
    100,  50,  50, 100, 150, 250, 350, 450, 500, 550,  // bowl
    550, 500, 350, 250, 100,
};

constexpr float kBasin1Y[] = {
      0, 500, 550, 550, 500,   0,   0,  // counter
    100, 200, 300, 400, 450, 500, 500, 450, 400, 300,  // bowl
    200, 100,  50,  50, 100,
};

// Square counter with an oval bowl.

constexpr std::int16_t kBasin2Fills[] = {
     1,  1,  1,  1, -1,  // counter
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // bowl
     2,  2,  2,  2,  2,  2, -1,
     0,  0,  // drain
};

constexpr std::int16_t kBasin2Commands[] = {
    1, 0, 0, 0, 0,  // counter
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // bowl
    0, 0, 0, 0, 0, 0, 0,
    2, 3,  // drain
};

constexpr float kBasin2X[] = {
         0,    600,    600,      0,      0,  // counter
       300, 384.2f, 455.6f, 503.3f,    520, 503.3f, 455.6f, 384.2f,    300, 215.8f,  // bowl
    144.4f,  96.7f,     80,  96.7f, 144.4f, 215.8f,    300,
       300,     25,  // drain
};

constexpr float kBasin2Y[] = {
         0,      0,    550,    550,      0,  // counter
       120, 134.5f, 175.6f, 237.3f,    310, 382.7f, 444.4f, 485.5f,    500, 485.5f,  // bowl
    444.4f, 382.7f,    310, 237.3f, 175.6f, 134.5f,    120,
       330,     25,  // drain
};

// Vanity unit: wide counter, oval bowl, tap.

constexpr std::int16_t kBasin3Fills[] = {
     1,  1,  1,  1, -1,  // counter
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // bowl
     2,  2,  2,  2,  2,  2, -1,
     0,  0,  // drain
     0,  0,  // tap
};

constexpr std::int16_t kBasin3Commands[] = {
    1, 0, 0, 0, 0,  // counter
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // bowl
    0, 0, 0, 0, 0, 0, 0,
    2, 3,  // drain
    1, 0,  // tap
};

constexpr float kBasin3X[] = {
         0,   1200,   1200,      0,      0,  // counter
       600, 714.8f, 812.1f, 877.2f,    900, 877.2f, 812.1f, 714.8f,    600, 485.2f,  // bowl
    387.9f, 322.8f,    300, 322.8f, 387.9f, 485.2f,    600,
       600,     25,  // drain
       600,    600,  // tap
};

constexpr float kBasin3Y[] = {
         0,      0,    600,    600,      0,  // counter
       130, 145.2f, 188.6f, 253.5f,    330, 406.5f, 471.4f, 514.8f,    530, 514.8f,  // bowl
    471.4f, 406.5f,    330, 253.5f, 188.6f, 145.2f,    130,
       350,     25,  // drain
        40,    150,  // tap
};

constexpr EquipmentCatalogueItem kItems[] = {
    {"洗面１", 600, 550, kBasin1Fills, kBasin1Commands, kBasin1X, kBasin1Y},
    {"洗面２", 600, 550, kBasin2Fills, kBasin2Commands, kBasin2X, kBasin2Y},
    {"洗面３", 1200, 600, kBasin3Fills, kBasin3Commands, kBasin3X, kBasin3Y},
};
// clang-format on

}  // namespace

std::span<const EquipmentCatalogueItem> WashbasinCatalogue()
{
    return kItems;
}
