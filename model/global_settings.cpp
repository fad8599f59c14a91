/*
 * Holds the settings shared by the whole program and gives them their start values. Until
 * ApplySettingStartValues has run, they are zero or empty, apart from g_moduleSize. That function
 * clears the folders and names, then fills the settings one group at a time. Lengths tied to the
 * module are copies of g_moduleSize taken during the call, so a different module must be set
 * before it; a later change does not reach them. Names pass through setters that limit their
 * length in CP932 bytes.
 */
#include "model/global_settings.h"

#include "platform/cp932.h"

std::filesystem::path g_dataFolder;
std::filesystem::path g_partsFolder;

// Needs its initial value here, because ApplySettingStartValues reads it and never sets it.
float g_moduleSize = 910.0f;
std::int32_t g_gridDivisor;

std::int32_t g_penIndex;
std::int32_t g_lineStyle;
COLORREF g_penColour;
std::int16_t g_snapEnabled;
std::array<COLORREF, kPenCount> g_penColours;
// Shares its index with g_penColours: entry i of both belongs to the same pen.
std::array<float, kPenCount> g_penWidths;
std::array<float, 3> g_thickLineWidths;
std::array<COLORREF, 16> g_customColours;
std::int32_t g_wallPen;
std::int32_t g_tatamiPen;
std::int32_t g_pillarPen;
std::int32_t g_fittingPen;
std::int32_t g_stairsPen;
std::int32_t g_equipPen;

float g_wallWidth;
COLORREF g_wallColour;
float g_pillarSize;
std::array<std::string, kPillarKindCount> g_pillarNames;
std::int16_t g_pillarKind;
float g_stairsWidth;
std::int16_t g_stairsType;
std::int16_t g_stairsSubtype;
std::int16_t g_pickerItem;
std::int16_t g_allowForWallThickness;
std::int16_t g_fittingIndex;
std::int16_t g_equipCategory;
std::int16_t g_equipRefPoint;
// The two paint colour arrays share one index, the equipment category, so a new category needs an
// entry in both.
std::array<COLORREF, kEquipCategoryCount> g_equipPaintColour1;
std::array<COLORREF, kEquipCategoryCount> g_equipPaintColour2;
float g_memberDefaultValue;
float g_equipDefaultValue;
std::int32_t g_currentRoomPreset;
std::int16_t g_roomToolMode;

float g_pointX;
float g_pointY;
float g_distance;
float g_lineAngle;
float g_lineLength;
std::int16_t g_wideLineMode;
std::int16_t g_wideLineCentre;
float g_wideLineLeftGap;
float g_wideLineRightGap;
float g_radius;
std::int16_t g_radiusByMouse;
float g_arcStartAngle;
float g_arcEndAngle;
std::int16_t g_arcDirection;
float g_boxWidth;
float g_boxHeight;
std::int16_t g_boxRefPoint;
float g_shapeAngle;
std::int16_t g_shapeByMouse;
std::int16_t g_polyVertexCount;
float g_polyRadius;
std::int16_t g_cornerMode;
std::int16_t g_cornerTrimLine1;
std::int16_t g_cornerTrimLine2;
float g_cornerDistance;
float g_moveScale;
float g_moveAngle;
std::int16_t g_hatchPattern;
float g_hatchSpacingX;
float g_hatchSpacingY;
float g_hatchAngle;
std::int16_t g_endMarkKind;
std::int16_t g_dimDecimals;
float g_dimTextSize;
float g_dimLeaderAbove;
float g_dimLeaderBelow;
float g_textHeight;
float g_textWidth;
float g_textAngle;
std::string g_fontName;
std::int16_t g_textStyle;
std::int16_t g_leaderTextStyle;

float g_partScale;
float g_partAngle;
float g_partRefX;
float g_partRefY;
std::int32_t g_partRefPointKind;

std::int32_t g_pickerX;
std::int32_t g_pickerY;
std::int32_t g_pickerKind;
std::int16_t g_generalToolIndex;
std::int16_t g_generalToolMode;
std::int32_t g_screenWidth;
std::int32_t g_displayWidth;
std::int16_t g_cadDrawingMode;
std::int16_t g_areaTableShown;

namespace {

void ApplyPenStartValues()
{
    g_penIndex = 0;
    g_lineStyle = 0;
    g_penColour = 0;
    g_snapEnabled = 1;
    // A COLORREF is 0x00BBGGRR, with red in the lowest byte: 0xFF0000 is blue, 0x0000FF is red and
    // 0xFFFF00 is cyan.
    g_penColours = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0x4080C0};
    g_penWidths = {0.13f, 0.25f, 0.35f, 0.5f, 0.7f, 0.9f, 1.2f, 1.5f};
    g_thickLineWidths = {0.4f, 0.9f, 1.2f};
    // Multiplying by 0x101010 puts the same value in all three colour bytes, which gives a ramp of
    // greys from black (0) to 0xF0F0F0 (15), just short of white.
    for (std::size_t i = 0; i < g_customColours.size(); ++i) g_customColours[i] = COLORREF(i * 0x101010);
    g_wallPen = 0;
    g_tatamiPen = 0;
    g_pillarPen = 0;
    g_fittingPen = 0;
    g_stairsPen = 0;
    g_equipPen = 0;
}

void ApplyFloorPlanStartValues()
{
    const float module = g_moduleSize;
    g_wallWidth = 150.0f;
    g_wallColour = 0;
    g_pillarSize = 150.0f;
    // The position in this list is the kind number given to SetPillarName. If kPillarKindCount
    // grows without a name being added, the extra entries are null pointers that the loop would
    // hand to Utf8ToCp932.
    const char* const pillarNames[kPillarKindCount] = {"四角柱", "管柱", "円柱", "階段柱", "通し柱"};
    for (std::size_t kind = 0; kind < kPillarKindCount; ++kind)
        SetPillarName(kind, Utf8ToCp932(pillarNames[kind]));
    g_pillarKind = 0;
    g_stairsWidth = module;
    g_stairsType = 0;
    g_stairsSubtype = 0;
    g_pickerItem = 0;
    g_allowForWallThickness = 1;
    g_fittingIndex = 0;
    g_equipCategory = 0;
    g_equipRefPoint = 0;
    // Read this list together with the next one, position by position: the first category gets
    // light grey 0xCCCCCC and dark grey 0x666666, the tenth red and white.
    g_equipPaintColour1 = {0xCCCCCC, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x99CC66,
                           0xFFFFFF, 0xFFFFFF, 0x00E100, 0x0000FF, 0xFFFFFF, 0xFFFFFF};
    g_equipPaintColour2 = {0x666666, 0xFFFF00, 0x99CC66, 0xFFFFFF, 0xFFFF00, 0x99CC66,
                           0xFFFFFF, 0xFFFFFF, 0x009900, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    g_memberDefaultValue = 2400.0f;
    g_equipDefaultValue = 500.0f;
    g_currentRoomPreset = 0;
    g_roomToolMode = 0;
}

void ApplyOperationBoxStartValues()
{
    // With the module at 910, the lengths set from it below start at 910 as well.
    const float module = g_moduleSize;
    g_pointX = module;
    g_pointY = module;
    g_distance = module;
    g_lineAngle = 0.0f;
    g_lineLength = module;
    g_wideLineMode = 0;
    g_wideLineCentre = 0;
    g_wideLineLeftGap = 100.0f;
    g_wideLineRightGap = 100.0f;
    g_radius = 500.0f;
    g_radiusByMouse = 1;
    g_arcStartAngle = 0.0f;
    // Together with the start angle of 0 this makes a quarter circle.
    g_arcEndAngle = 90.0f;
    g_arcDirection = 0;
    g_boxWidth = module;
    g_boxHeight = module;
    g_boxRefPoint = 0;
    g_shapeAngle = 0.0f;
    g_shapeByMouse = 1;
    // Three is the fewest corners a polygon can have.
    g_polyVertexCount = 3;
    g_polyRadius = module;
    g_cornerMode = 0;
    g_cornerTrimLine1 = 1;
    g_cornerTrimLine2 = 1;
    g_cornerDistance = 100.0f;
    // A factor of 1 keeps sizes as they are, whereas 0 would shrink everything to a point.
    g_moveScale = 1.0f;
    g_moveAngle = 0.0f;
    g_hatchPattern = 1;
    g_hatchSpacingX = 100.0f;
    g_hatchSpacingY = 100.0f;
    g_hatchAngle = 0.0f;
    g_endMarkKind = 0;
    g_dimDecimals = 0;
    g_dimTextSize = 200.0f;
    g_dimLeaderAbove = 300.0f;
    g_dimLeaderBelow = 100.0f;
    g_textHeight = module;
    g_textWidth = module;
    g_textAngle = 0.0f;
    // The name is written in full-width characters, each two bytes in CP932, so its 6 characters
    // count as 12 bytes towards the limit.
    SetFontName(Utf8ToCp932("ＭＳゴシック"));
    g_textStyle = 0;
    g_leaderTextStyle = 0;
}

void ApplyPartsPlacementStartValues()
{
    g_partScale = 1.0f;
    g_partAngle = 0.0f;
    g_partRefX = 0.0f;
    g_partRefY = 0.0f;
    g_partRefPointKind = 0;
}

void ApplyPickerAndScreenStartValues()
{
    g_pickerX = 40;
    g_pickerY = 80;
    g_pickerKind = 0;
    g_generalToolIndex = 0;
    g_generalToolMode = 0;
    g_screenWidth = 1024;
    g_displayWidth = 1024;
    g_cadDrawingMode = 0;
    g_areaTableShown = 0;
}

}  // namespace

// A further call discards every changed setting except g_moduleSize, so values loaded or chosen by
// the user have to be applied after it.
void ApplySettingStartValues()
{
    g_dataFolder.clear();
    g_partsFolder.clear();
    for (std::string& name : g_pillarNames) name.clear();
    // g_moduleSize keeps its own value: the module-derived lengths below start from it.
    g_gridDivisor = 1;
    // The five groups do not read each other's settings, so their order is free.
    ApplyPenStartValues();
    ApplyFloorPlanStartValues();
    ApplyOperationBoxStartValues();
    ApplyPartsPlacementStartValues();
    ApplyPickerAndScreenStartValues();
}

std::int16_t CurrentPenCode()
{
    // The pen index takes the ones digit and the line style the digits above: pen 3 with style 2
    // gives 23. The index must stay below 10, since 12 with style 0 would give the same code as 2
    // with style 1.
    return std::int16_t(g_penIndex + 10 * g_lineStyle);
}

void AssignCp932Limited(std::string& target, std::string_view cp932, std::size_t maxBytes)
{
    // A CP932 character may take two bytes, so a plain cut at maxBytes could leave half of one at
    // the end.
    target.assign(TruncateCp932(cp932, maxBytes));
}

void SetPillarName(std::size_t kind, std::string_view cp932)
{
    // A kind out of range is ignored without notice, which keeps the write inside the array.
    if (kind < kPillarKindCount) AssignCp932Limited(g_pillarNames[kind], cp932, kPillarNameMaxBytes);
}

void SetFontName(std::string_view cp932)
{
    AssignCp932Limited(g_fontName, cp932, kFontNameMaxBytes);
}
