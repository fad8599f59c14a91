// Kitchen counters (category 0).
// Table coordinates: millimetres from the symbol's top-left corner, x to the
// right, y downwards (the side at y = 0 is the one that stands against a wall).
#include "symbols/equipment/equipment_catalogue_tables.h"

namespace {

// clang-format off
// Straight counters: counter, sink with its drain, hob with two burners.
// The three lengths share everything but x.

constexpr std::int16_t kStraightFills[] = {
     1,  1,  1,  1, -1,  // counter
     2,  2,  2,  2, -1,  // sink
     0,  0,  // drain
     0,  0,  0,  0,  0,  // hob
     0,  0,  0,  0,  // burners
};

constexpr std::int16_t kStraightCommands[] = {
    1, 0, 0, 0, 0,  // counter
    1, 0, 0, 0, 0,  // sink
    2, 3,  // drain
    1, 0, 0, 0, 0,  // hob
    2, 3, 2, 3,  // burners
};

constexpr float kStraightY[] = {
      0,   0, 650, 650,   0,  // counter
    100, 100, 550, 550, 100,  // sink
    400,  40,  // drain
    100, 100, 550, 550, 100,  // hob
    325, 110, 325, 110,  // burners
};

constexpr float kStraight1800X[] = {
       0, 1800, 1800,    0,    0,  // counter
     850, 1650, 1650,  850,  850,  // sink
    1410,   40,  // drain
     150,  750,  750,  150,  150,  // hob
     310,  110,  590,  110,  // burners
};

constexpr float kStraight2100X[] = {
       0, 2100, 2100,    0,    0,  // counter
     150,  950,  950,  150,  150,  // sink
     710,   40,  // drain
    1350, 1950, 1950, 1350, 1350,  // hob
    1510,  110, 1790,  110,  // burners
};

constexpr float kStraight2550X[] = {
       0, 2550, 2550,    0,    0,  // counter
    1600, 2400, 2400, 1600, 1600,  // sink
    2160,   40,  // drain
     150,  750,  750,  150,  150,  // hob
     310,  110,  590,  110,  // burners
};

// Compact counter with a sink.

constexpr std::int16_t kCompactFills[] = {
     1,  1,  1,  1, -1,  // counter
     2,  2,  2,  2, -1,  // sink
};

constexpr std::int16_t kCompactCommands[] = {
    1, 0, 0, 0, 0,  // counter
    1, 0, 0, 0, 0,  // sink
};

constexpr float kCompactX[] = {
       0, 1350, 1350,    0,    0,  // counter
     150,  850,  850,  150,  150,  // sink
};

constexpr float kCompactY[] = {
      0,   0, 550, 550,   0,  // counter
     80,  80, 470, 470,  80,  // sink
};

// L-shaped counters, the sink in the long leg; the two hands share fill
// codes and commands.

constexpr std::int16_t kCornerFills[] = {
     1,  1,  1,  1,  1,  1, -1,  // counter
     2,  2,  2,  2, -1,  // sink
     0,  0,  // drain
     0,  0,  0,  0,  0,  // hob
     0,  0,  0,  0,  // burners
};

constexpr std::int16_t kCornerCommands[] = {
    1, 0, 0, 0, 0, 0, 0,  // counter
    1, 0, 0, 0, 0,  // sink
    2, 3,  // drain
    1, 0, 0, 0, 0,  // hob
    2, 3, 2, 3,  // burners
};

constexpr float kCornerSinkLeftX[] = {
       0, 1650, 1650,  650,  650,    0,    0,  // counter
     100,  550,  550,  100,  100,  // sink
     325,   40,  // drain
     950, 1550, 1550,  950,  950,  // hob
    1110,  110, 1390,  110,  // burners
};

constexpr float kCornerSinkLeftY[] = {
       0,    0,  650,  650, 2000, 2000,    0,  // counter
    1050, 1050, 1850, 1850, 1050,  // sink
    1650,   40,  // drain
     100,  100,  550,  550,  100,  // hob
     325,  110,  325,  110,  // burners
};

constexpr float kCornerSinkRightX[] = {
    1650,    0,    0, 1000, 1000, 1650, 1650,  // counter
    1550, 1100, 1100, 1550, 1550,  // sink
    1325,   40,  // drain
     700,  100,  100,  700,  700,  // hob
     540,  110,  260,  110,  // burners
};

constexpr float kCornerSinkRightY[] = {
       0,    0,  650,  650, 2000, 2000,    0,  // counter
    1050, 1050, 1850, 1850, 1050,  // sink
    1650,   40,  // drain
     100,  100,  550,  550,  100,  // hob
     325,  110,  325,  110,  // burners
};

constexpr EquipmentCatalogueItem kItems[] = {
    {"ｷｯﾁﾝ Ｉ 型 ｼﾝｸ右", 1800, 650, kStraightFills, kStraightCommands, kStraight1800X, kStraightY},
    {"ｷｯﾁﾝ Ｉ 型 ｼﾝｸ左", 2100, 650, kStraightFills, kStraightCommands, kStraight2100X, kStraightY},
    {"ｷｯﾁﾝ Ｉ 型 ｼﾝｸ右", 2550, 650, kStraightFills, kStraightCommands, kStraight2550X, kStraightY},
    {"ｷｯﾁﾝ Ｉ 型 ｼﾝｸ左", 1350, 550, kCompactFills, kCompactCommands, kCompactX, kCompactY},
    {"ｷｯﾁﾝ Ｌ 型 ｼﾝｸ左", 1650, 2000, kCornerFills, kCornerCommands, kCornerSinkLeftX, kCornerSinkLeftY},
    {"ｷｯﾁﾝ Ｌ 型 ｼﾝｸ右", 2000, 1650, kCornerFills, kCornerCommands, kCornerSinkRightX, kCornerSinkRightY},
};
// clang-format on

}  // namespace

std::span<const EquipmentCatalogueItem> KitchenCatalogue()
{
    return kItems;
}
