// Electrical marks (category 11), drawn as Japanese plans draw them.
// Table coordinates: millimetres from the symbol's top-left corner, x to the
// right, y downwards (the side at y = 0 is the one that stands against a wall).
#include "symbols/equipment/equipment_catalogue_tables.h"

namespace {

// clang-format off
// Ventilation fan: filled housing, two blade circles.

constexpr std::int16_t kFanFills[] = {
    20,  0,  // housing
     0,  0,  0,  0,  // blades
};

constexpr std::int16_t kFanCommands[] = {
    2, 3,  // housing
    2, 3, 2, 3,  // blades
};

constexpr float kFanX[] = {
    200, 200,  // housing
    100, 100, 300, 100,  // blades
};

constexpr float kFanY[] = {
    200, 200,  // housing
    200, 100, 200, 100,  // blades
};

// Incandescent lamp.

constexpr std::int16_t kLampFills[] = {
    0, 0,  // lamp
};

constexpr std::int16_t kLampCommands[] = {
    2, 3,  // lamp
};

constexpr float kLampX[] = {
    175, 175,  // lamp
};

constexpr float kLampY[] = {
    175, 175,  // lamp
};

// Pendant lamp.

constexpr std::int16_t kPendantFills[] = {
    0, 0,  // lamp
    0, 0,  // cord
};

constexpr std::int16_t kPendantCommands[] = {
    2, 3,  // lamp
    1, 0,  // cord
};

constexpr float kPendantX[] = {
    175, 175,  // lamp
     70, 280,  // cord
};

constexpr float kPendantY[] = {
    175, 175,  // lamp
    175, 175,  // cord
};

// Wall lamp: the half at the wall hatched.

constexpr std::int16_t kWallLampFills[] = {
    0, 0,  // lamp
    0, 0,  // wall side
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // hatch
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0,
};

constexpr std::int16_t kWallLampCommands[] = {
    2, 3,  // lamp
    1, 0,  // wall side
    1, 0, 1, 0, 1, 0, 1, 0, 1, 0,  // hatch
    1, 0, 1, 0, 1, 0, 1, 0, 1, 0,
    1, 0,
};

constexpr float kWallLampX[] = {
       175,    175,  // lamp
         0,    350,  // wall side
     29.2f,  29.2f,  58.3f,  58.3f,  87.5f,  87.5f, 116.7f, 116.7f, 145.8f, 145.8f,  // hatch
       175,    175, 204.2f, 204.2f, 233.3f, 233.3f, 262.5f, 262.5f, 291.7f, 291.7f,
    320.8f, 320.8f,
};

constexpr float kWallLampY[] = {
      175,   175,  // lamp
      175,   175,  // wall side
    78.3f,   175, 44.6f,   175, 23.4f,   175,    10,   175,  2.4f,   175,  // hatch
        0,   175,  2.4f,   175,    10,   175, 23.4f,   175, 44.6f,   175,
    78.3f,   175,
};

// Fluorescent lamp: tube and lamp circle.

constexpr std::int16_t kFluorescentFills[] = {
    0, 0,  // lamp
    0, 0, 0, 0, 0, 0, 0, 0,  // tube
};

constexpr std::int16_t kFluorescentCommands[] = {
    2, 3,  // lamp
    1, 0, 0, 0, 1, 0, 0, 0,  // tube
};

constexpr float kFluorescentX[] = {
       325,    150,  // lamp
    195.1f,      0,      0, 195.1f, 454.9f,    650,    650, 454.9f,  // tube
};

constexpr float kFluorescentY[] = {
    150, 150,  // lamp
     75,  75, 225, 225,  75,  75, 225, 225,  // tube
};

// Square fluorescent fitting.

constexpr std::int16_t kLargeFluorescentFills[] = {
    0, 0, 0, 0, 0,  // fitting
    0, 0,  // lamp
};

constexpr std::int16_t kLargeFluorescentCommands[] = {
    1, 0, 0, 0, 0,  // fitting
    2, 3,  // lamp
};

constexpr float kLargeFluorescentX[] = {
      0, 650, 650,   0,   0,  // fitting
    325, 200,  // lamp
};

constexpr float kLargeFluorescentY[] = {
      0,   0, 650, 650,   0,  // fitting
    325, 200,  // lamp
};

// Socket outlet: the half at the wall hatched, two blades.

constexpr std::int16_t kOutletFills[] = {
    0, 0,  // outlet
    0, 0,  // wall side
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // hatch
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0,
    0, 0, 0, 0,  // blade
};

constexpr std::int16_t kOutletCommands[] = {
    2, 3,  // outlet
    1, 0,  // wall side
    1, 0, 1, 0, 1, 0, 1, 0, 1, 0,  // hatch
    1, 0, 1, 0, 1, 0, 1, 0, 1, 0,
    1, 0,
    1, 0, 1, 0,  // blade
};

constexpr float kOutletX[] = {
       175,    175,  // outlet
         0,    350,  // wall side
     29.2f,  29.2f,  58.3f,  58.3f,  87.5f,  87.5f, 116.7f, 116.7f, 145.8f, 145.8f,  // hatch
       175,    175, 204.2f, 204.2f, 233.3f, 233.3f, 262.5f, 262.5f, 291.7f, 291.7f,
    320.8f, 320.8f,
       130,    130,    220,    220,  // blade
};

constexpr float kOutletY[] = {
      175,   175,  // outlet
      175,   175,  // wall side
    78.3f,   175, 44.6f,   175, 23.4f,   175,    10,   175,  2.4f,   175,  // hatch
        0,   175,  2.4f,   175,    10,   175, 23.4f,   175, 44.6f,   175,
    78.3f,   175,
      215,   320,   215,   320,  // blade
};

// Ceiling rosette of the lighting wiring.

constexpr std::int16_t kRosetteFills[] = {
    0, 0,  // rosette
    0, 0, 0, 0, 0, 0, 0,  // hook
    0, 0, 0, 0, 0, 0, 0,
};

constexpr std::int16_t kRosetteCommands[] = {
    2, 3,  // rosette
    1, 0, 0, 0, 0, 0, 0,  // hook
    1, 0, 0, 0, 0, 0, 0,
};

constexpr float kRosetteX[] = {
       175,    175,  // rosette
    143.1f, 127.8f, 118.2f,    115, 118.2f, 127.8f, 143.1f,  // hook
    206.9f, 222.2f, 231.8f,    235, 231.8f, 222.2f, 206.9f,
};

constexpr float kRosetteY[] = {
       175,    175,  // rosette
    252.1f, 228.9f, 202.7f,    175, 147.3f, 121.1f,  97.9f,  // hook
    252.1f, 228.9f, 202.7f,    175, 147.3f, 121.1f,  97.9f,
};

// Switch: concentric circles read as a dot (no fill).

constexpr std::int16_t kSwitchFills[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // switch
};

constexpr std::int16_t kSwitchCommands[] = {
    2, 3, 2, 3, 2, 3, 2, 3, 2, 3,  // switch
};

constexpr float kSwitchX[] = {
    50, 50, 50, 40, 50, 30, 50, 20, 50, 10,  // switch
};

constexpr float kSwitchY[] = {
    50, 50, 50, 40, 50, 30, 50, 20, 50, 10,  // switch
};

// Control panel; fill codes and commands of the general block.

constexpr float kControlPanelX[] = {
      0, 700, 700,   0,   0,  // panel
};

constexpr float kControlPanelY[] = {
      0,   0, 300, 300,   0,  // panel
};

// Distribution board: panel with a cross.

constexpr std::int16_t kDistributionBoardFills[] = {
    0, 0, 0, 0, 0,  // panel
    0, 0, 0, 0,  // cross
};

constexpr std::int16_t kDistributionBoardCommands[] = {
    1, 0, 0, 0, 0,  // panel
    1, 0, 1, 0,  // cross
};

constexpr float kDistributionBoardX[] = {
      0, 700, 700,   0,   0,  // panel
      0, 700,   0, 700,  // cross
};

constexpr float kDistributionBoardY[] = {
      0,   0, 300, 300,   0,  // panel
      0, 300, 300,   0,  // cross
};

// Branch board: diagonal, the wall side hatched.

constexpr std::int16_t kBranchBoardFills[] = {
    0, 0, 0, 0, 0,  // panel
    0, 0,  // diagonal
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // hatch
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
};

constexpr std::int16_t kBranchBoardCommands[] = {
    1, 0, 0, 0, 0,  // panel
    1, 0,  // diagonal
    1, 0, 1, 0, 1, 0, 1, 0, 1, 0,  // hatch
    1, 0, 1, 0, 1, 0, 1, 0, 1, 0,
    1, 0, 1, 0, 1, 0, 1, 0,
};

constexpr float kBranchBoardX[] = {
         0,    700,    700,      0,      0,  // panel
         0,    700,  // diagonal
     46.7f,  46.7f,  93.3f,  93.3f,    140,    140, 186.7f, 186.7f, 233.3f, 233.3f,  // hatch
       280,    280, 326.7f, 326.7f, 373.3f, 373.3f,    420,    420, 466.7f, 466.7f,
    513.3f, 513.3f,    560,    560, 606.7f, 606.7f, 653.3f, 653.3f,
};

constexpr float kBranchBoardY[] = {
      0,   0, 300, 300,   0,  // panel
    300,   0,  // diagonal
      0, 280,   0, 260,   0, 240,   0, 220,   0, 200,  // hatch
      0, 180,   0, 160,   0, 140,   0, 120,   0, 100,
      0,  80,   0,  60,   0,  40,   0,  20,
};

// Water heater.

constexpr std::int16_t kWaterHeaterFills[] = {
    0, 0, 0, 0, 0,  // casing
    0, 0,  // burner
};

constexpr std::int16_t kWaterHeaterCommands[] = {
    1, 0, 0, 0, 0,  // casing
    2, 3,  // burner
};

constexpr float kWaterHeaterX[] = {
      0, 900, 900,   0,   0,  // casing
    450, 100,  // burner
};

constexpr float kWaterHeaterY[] = {
      0,   0, 300, 300,   0,  // casing
    150, 100,  // burner
};

constexpr EquipmentCatalogueItem kItems[] = {
    {"換気扇", 400, 400, kFanFills, kFanCommands, kFanX, kFanY},
    {"白熱灯", 350, 350, kLampFills, kLampCommands, kLampX, kLampY},
    {"ペンダント", 350, 350, kPendantFills, kPendantCommands, kPendantX, kPendantY},
    {"壁灯", 350, 350, kWallLampFills, kWallLampCommands, kWallLampX, kWallLampY},
    {"蛍光灯", 650, 300, kFluorescentFills, kFluorescentCommands, kFluorescentX, kFluorescentY},
    {"蛍光灯（大型）", 650, 650, kLargeFluorescentFills, kLargeFluorescentCommands, kLargeFluorescentX, kLargeFluorescentY},
    {"コンセント", 350, 350, kOutletFills, kOutletCommands, kOutletX, kOutletY},
    {"照明配線", 350, 350, kRosetteFills, kRosetteCommands, kRosetteX, kRosetteY},
    {"スイッチ", 100, 100, kSwitchFills, kSwitchCommands, kSwitchX, kSwitchY},
    {"制御盤", 700, 300, kBlockFills, kBlockCommands, kControlPanelX, kControlPanelY},
    {"配電盤", 700, 300, kDistributionBoardFills, kDistributionBoardCommands, kDistributionBoardX, kDistributionBoardY},
    {"分電盤", 700, 300, kBranchBoardFills, kBranchBoardCommands, kBranchBoardX, kBranchBoardY},
    {"給湯器", 900, 300, kWaterHeaterFills, kWaterHeaterCommands, kWaterHeaterX, kWaterHeaterY},
};
// clang-format on

}  // namespace

std::span<const EquipmentCatalogueItem> ElectricalCatalogue()
{
    return kItems;
}
