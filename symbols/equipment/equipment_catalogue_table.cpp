// Dining tables with chairs (category 5).
// Table coordinates: millimetres from the symbol's top-left corner, x to the
// right, y downwards (the side at y = 0 is the one that stands against a wall).
#include "symbols/equipment/equipment_catalogue_tables.h"

namespace {

// clang-format off
// Table with two chairs pushed in under its long sides.

constexpr std::int16_t kTable1Fills[] = {
     1,  1,  1,  1, -1,  // table
     0,  0,  0,  0,  0,  0,  0,  0,  0,  // chair pushed in
};

constexpr std::int16_t kTable1Commands[] = {
    1, 0, 0, 0, 0,  // table
    1, 0, 0, 0, 1, 0, 0, 0, 0,  // chair pushed in
};

constexpr float kTable1X[] = {
      0, 900, 900,   0,   0,  // table
    250, 250, 650, 650, 250, 250, 650, 650, 250,  // chair pushed in
};

constexpr float kTable1Y[] = {
    150, 150, 600, 600, 150,  // table
    150,   0,   0, 150, 600, 750, 750, 600, 600,  // chair pushed in
};

// Round table with four chairs pushed in under it. The top is a twelve-sided
// polygon (radius 340, a corner towards each chair) so that it takes the
// category's paint colour: a filled circle would be a black disc. It starts
// and ends halfway along its first side. Each chair's sides end on the
// corners either side of the one it faces.

constexpr std::int16_t kTable2Fills[] = {
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // table
     1,  1,  1, -1,
     0,  0,  0,  0,  0,  0,  // chair
     0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,
};

constexpr std::int16_t kTable2Commands[] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // table
    0, 0, 0, 0,
    1, 0, 0, 0, 1, 0,  // chair
    1, 0, 0, 0, 1, 0,
    1, 0, 0, 0, 1, 0,
    1, 0, 0, 0, 1, 0,
};

constexpr float kTable2X[] = {
        685,     770, 894.45f,     940, 894.45f,     770,     600,     430, 305.55f,     260,  // table
    305.55f,     430,     600,     685,
        430,     430,     770,     770,     430,     770,  // chair
    894.45f,    1200,    1200, 894.45f,    1140,    1140,
        770,     770,     430,     430,     770,     430,
    305.55f,       0,       0, 305.55f,      60,      60,
};

constexpr float kTable2Y[] = {
    282.78f, 305.55f,     430,     600,     770, 894.45f,     940, 894.45f,     770,     600,  // table
        430, 305.55f,     260, 282.78f,
    305.55f,       0,       0, 305.55f,      60,      60,  // chair
        430,     430,     770,     770,     430,     770,
    894.45f,    1200,    1200, 894.45f,    1140,    1140,
        770,     770,     430,     430,     770,     430,
};

// Long table with a rim and six chairs.

constexpr std::int16_t kTable3Fills[] = {
     1,  1,  1,  1, -1,  2,  2,  2,  2, -1,  // table
     0,  0,  0,  0,  0,  0,  0,  // chair
     0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,
};

constexpr std::int16_t kTable3Commands[] = {
    1, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // table
    1, 0, 0, 0, 0, 1, 0,  // chair
    1, 0, 0, 0, 0, 1, 0,
    1, 0, 0, 0, 0, 1, 0,
    1, 0, 0, 0, 0, 1, 0,
    1, 0, 0, 0, 0, 1, 0,
    1, 0, 0, 0, 0, 1, 0,
};

constexpr float kTable3X[] = {
       0, 1800, 1800,    0,    0,   60, 1740, 1740,   60,   60,  // table
     200,  600,  600,  200,  200,  200,  600,  // chair
     700, 1100, 1100,  700,  700,  700, 1100,
    1200, 1600, 1600, 1200, 1200, 1200, 1600,
     200,  600,  600,  200,  200,  200,  600,
     700, 1100, 1100,  700,  700,  700, 1100,
    1200, 1600, 1600, 1200, 1200, 1200, 1600,
};

constexpr float kTable3Y[] = {
     320,  320, 1080, 1080,  320,  380,  380, 1020, 1020,  380,  // table
       0,    0,  300,  300,    0,   60,   60,  // chair
       0,    0,  300,  300,    0,   60,   60,
       0,    0,  300,  300,    0,   60,   60,
    1100, 1100, 1400, 1400, 1100, 1340, 1340,
    1100, 1100, 1400, 1400, 1100, 1340, 1340,
    1100, 1100, 1400, 1400, 1100, 1340, 1340,
};

constexpr EquipmentCatalogueItem kItems[] = {
    {"テーブル１", 900, 750, kTable1Fills, kTable1Commands, kTable1X, kTable1Y},
    {"テーブル２", 1200, 1200, kTable2Fills, kTable2Commands, kTable2X, kTable2Y},
    {"テーブル３", 1800, 1400, kTable3Fills, kTable3Commands, kTable3X, kTable3Y},
};
// clang-format on

}  // namespace

std::span<const EquipmentCatalogueItem> TableCatalogue()
{
    return kItems;
}
