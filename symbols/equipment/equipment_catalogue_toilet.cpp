// Toilets and urinals (category 3).
// Table coordinates: millimetres from the symbol's top-left corner, x to the
// right, y downwards (the side at y = 0 is the one that stands against a wall).
#include "symbols/equipment/equipment_catalogue_tables.h"

namespace {

// clang-format off
// Western toilet: cistern and bowl.

constexpr std::int16_t kWestern1Fills[] = {
     1,  1,  1,  1, -1,  // cistern
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // bowl
     2,  2,  2,  2,  2, -1,
};

constexpr std::int16_t kWestern1Commands[] = {
    1, 0, 0, 0, 0,  // cistern
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // bowl
    0, 0, 0, 0, 0, 0,
};

constexpr float kWestern1X[] = {
         0,    400,    400,      0,      0,  // cistern
    320.6f, 359.7f,    381, 383.9f, 368.3f, 334.7f, 283.2f,    200, 116.8f,  65.3f,  // bowl
     31.7f,  16.1f,     19,  40.3f,  79.4f, 320.6f,
};

constexpr float kWestern1Y[] = {
         0,      0,    200,    200,      0,  // cistern
       200, 269.3f, 371.1f,    542, 656.9f, 735.8f, 783.8f,    800, 783.8f, 735.8f,  // bowl
    656.9f,    542, 371.1f, 269.3f,    200,    200,
};

// Narrow Western toilet.

constexpr std::int16_t kWestern2Fills[] = {
     1,  1,  1,  1, -1,  // cistern
     2,  2,  2,  2,  2,  2,  2,  2,  2, -1,  // bowl
};

constexpr std::int16_t kWestern2Commands[] = {
    1, 0, 0, 0, 0,  // cistern
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // bowl
};

constexpr float kWestern2X[] = {
         0,    300,    300,      0,      0,  // cistern
    241.3f, 284.2f,    285, 243.5f,    150,  56.5f,     15,  15.8f,  58.7f, 241.3f,  // bowl
};

constexpr float kWestern2Y[] = {
         0,      0,    150,    150,      0,  // cistern
       150, 280.3f, 521.4f, 654.8f,    700, 654.8f, 521.4f, 280.3f,    150,    150,  // bowl
};

// Western toilet with a seat control panel at its side.

constexpr std::int16_t kWashletFills[] = {
     1,  1,  1,  1, -1,  // cistern
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // bowl
     2,  2, -1,
     1,  1,  1,  1, -1,  // control panel
};

constexpr std::int16_t kWashletCommands[] = {
    1, 0, 0, 0, 0,  // cistern
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // bowl
    0, 0, 0,
    1, 0, 0, 0, 0,  // control panel
};

constexpr float kWashletX[] = {
         0,    400,    400,      0,      0,  // cistern
    323.9f, 371.9f, 389.9f, 377.1f, 334.3f, 260.9f, 139.1f,  65.7f,  22.9f,  10.1f,  // bowl
     28.1f,  76.1f, 323.9f,
       400,    500,    500,    400,    400,  // control panel
};

constexpr float kWashletY[] = {
         0,      0,    180,    180,      0,  // cistern
       180,    262, 399.1f, 564.8f, 654.5f,    700,    700, 654.5f, 564.8f, 399.1f,  // bowl
       262,    180,    180,
       230,    230,    480,    480,    230,  // control panel
};

// Japanese squat toilet: the pan and its hood at the wall end.

constexpr std::int16_t kJapaneseFills[] = {
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // bowl
    -1,
     0,  0,  0,  0,  // hood
};

constexpr std::int16_t kJapaneseCommands[] = {
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // bowl
    0,
    1, 0, 0, 0,  // hood
};

constexpr float kJapaneseX[] = {
         0,  43.9f,    150, 256.1f,    300,    300, 256.1f,    150,  43.9f,      0,  // bowl
         0,
        35,  92.5f, 207.5f,    265,  // hood
};

constexpr float kJapaneseY[] = {
       150,  43.9f,      0,  43.9f,    150,    450, 556.1f,    600, 556.1f,    450,  // bowl
       150,
       210,  88.8f,  88.8f,    210,  // hood
};

// Wall-hung urinal: the bowl and its basin line.

constexpr std::int16_t kUrinal1Fills[] = {
     1,  1,  1,  1,  1,  1,  1, -1,  // bowl
     0,  0,  0,  0,  0,  // basin
};

constexpr std::int16_t kUrinal1Commands[] = {
    1, 0, 0, 0, 0, 0, 0, 0,  // bowl
    1, 0, 0, 0, 0,  // basin
};

constexpr float kUrinal1X[] = {
         0,    300, 279.9f,    225,    150,     75,  20.1f,      0,  // bowl
       245, 217.2f,    150,  82.8f,     55,  // basin
};

constexpr float kUrinal1Y[] = {
         0,      0,     75, 129.9f,    150, 129.9f,     75,      0,  // bowl
         0,  67.2f,     95,  67.2f,      0,  // basin
};

// Small wall-hung urinal.

constexpr std::int16_t kUrinal2Fills[] = {
     1,  1,  1,  1,  1,  1, -1,  // bowl
};

constexpr std::int16_t kUrinal2Commands[] = {
    1, 0, 0, 0, 0, 0, 0,  // bowl
};

constexpr float kUrinal2X[] = {
         0,    200, 180.9f, 130.9f,  69.1f,  19.1f,      0,  // bowl
};

constexpr float kUrinal2Y[] = {
        0,     0, 61.8f,   100,   100, 61.8f,     0,  // bowl
};

constexpr EquipmentCatalogueItem kItems[] = {
    {"トイレ洋式１", 400, 800, kWestern1Fills, kWestern1Commands, kWestern1X, kWestern1Y},
    {"トイレ洋式２", 300, 700, kWestern2Fills, kWestern2Commands, kWestern2X, kWestern2Y},
    {"ウォシュレット", 500, 700, kWashletFills, kWashletCommands, kWashletX, kWashletY},
    {"トイレ和式", 300, 600, kJapaneseFills, kJapaneseCommands, kJapaneseX, kJapaneseY},
    {"小便器１", 300, 150, kUrinal1Fills, kUrinal1Commands, kUrinal1X, kUrinal1Y},
    {"小便器２", 200, 100, kUrinal2Fills, kUrinal2Commands, kUrinal2X, kUrinal2Y},
};
// clang-format on

}  // namespace

std::span<const EquipmentCatalogueItem> ToiletCatalogue()
{
    return kItems;
}
