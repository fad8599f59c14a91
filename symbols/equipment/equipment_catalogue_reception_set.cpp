// Reception sets (category 6).
// Table coordinates: millimetres from the symbol's top-left corner, x to the
// right, y downwards (the side at y = 0 is the one that stands against a wall).
#include "symbols/equipment/equipment_catalogue_tables.h"

namespace {

// clang-format off
// Two two-seat sofas facing each other across a round table. The table is a
// circle left unfilled: a filled circle would be a black disc, and a polygon
// in the paint colour needs more entries than the sofas leave.

constexpr std::int16_t kReception1Fills[] = {
     1,  1,  1,  1, -1,  0,  0,  0,  0,  // sofa
     0,  0,  1,  1,  1,  1, -1,
     0,  0,  0,  0,  0,  0,
     0,  0,  // table
};

constexpr std::int16_t kReception1Commands[] = {
    1, 0, 0, 0, 0, 1, 0, 0, 0,  // sofa
    1, 0, 1, 0, 0, 0, 0,
    1, 0, 0, 0, 1, 0,
    2, 3,  // table
};

constexpr float kReception1X[] = {
       0,  650,  650,    0,    0,  650,  200,  200,  650,  // sofa
     200,  650, 1250, 1900, 1900, 1250, 1250,
    1250, 1700, 1700, 1250, 1700, 1250,
     950,  250,  // table
};

constexpr float kReception1Y[] = {
       0,    0, 1150, 1150,    0,  150,  150, 1000, 1000,  // sofa
     575,  575,    0,    0, 1150, 1150,    0,
     150,  150, 1000, 1000,  575,  575,
     575,  250,  // table
};

// Three-seat sofa, two armchairs and a low table.

constexpr std::int16_t kReception2Fills[] = {
     1,  1,  1,  1, -1,  0,  0,  0,  0,  // sofa
     0,  0,  0,  0,
     1,  1,  1,  1, -1,  0,  0,  0,  0,  // armchair
     1,  1,  1,  1, -1,  0,  0,  0,  0,
     2,  2,  2,  2, -1,  // table
};

constexpr std::int16_t kReception2Commands[] = {
    1, 0, 0, 0, 0, 1, 0, 0, 0,  // sofa
    1, 0, 1, 0,
    1, 0, 0, 0, 0, 1, 0, 0, 0,  // armchair
    1, 0, 0, 0, 0, 1, 0, 0, 0,
    1, 0, 0, 0, 0,  // table
};

constexpr float kReception2X[] = {
     300, 1500, 1500,  300,  300,  450,  450, 1350, 1350,  // sofa
     750,  750, 1050, 1050,
       0,  580,  580,    0,    0,  580,  170,  170,  580,  // armchair
    1220, 1800, 1800, 1220, 1220, 1220, 1630, 1630, 1220,
     660, 1140, 1140,  660,  660,  // table
};

constexpr float kReception2Y[] = {
       0,    0,  620,  620,    0,  620,  200,  200,  620,  // sofa
     200,  620,  200,  620,
     640,  640, 1200, 1200,  640,  760,  760, 1080, 1080,  // armchair
     640,  640, 1200, 1200,  640,  760,  760, 1080, 1080,
     700,  700, 1100, 1100,  700,  // table
};

constexpr EquipmentCatalogueItem kItems[] = {
    {"応接セット１", 1900, 1150, kReception1Fills, kReception1Commands, kReception1X, kReception1Y},
    {"応接セット２", 1800, 1200, kReception2Fills, kReception2Commands, kReception2X, kReception2Y},
};
// clang-format on

}  // namespace

std::span<const EquipmentCatalogueItem> ReceptionSetCatalogue()
{
    return kItems;
}
