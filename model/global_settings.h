// The process-wide settings that tools, numeric-entry boxes, pickers,
// painters, dialogs and the geometry generators read. Every one of them is
// zero until start-up applies the start values, except g_moduleSize, which
// starts at 910 mm before anything else runs. The document then replaces the
// settings that the settings file holds, and the boxes, pickers and dialogs
// change them for the rest of the run.
//
// Texts are CP932 bytes, as the settings file and the drawings hold them.
#pragma once

#include "platform/colour.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Folders (set by start-up).
extern std::filesystem::path g_dataFolder;   // holds "quendol.pr2" and "roominfo"
extern std::filesystem::path g_partsFolder;  // folder of parts files

// Module and grid.
extern float g_moduleSize;          // module (grid unit) in mm; start value of many lengths
extern std::int32_t g_gridDivisor;  // grid spacing = module / divisor, 1..10

// Pens and colours.
inline constexpr std::size_t kPenCount = 8;
extern std::int32_t g_penIndex;   // current pen number 0..7
extern std::int32_t g_lineStyle;  // current line type; pen code = pen + 10 x line type
extern COLORREF g_penColour;      // colour of new drafting entities
extern std::int16_t g_snapEnabled;
extern std::array<COLORREF, kPenCount> g_penColours;  // colours of pens No.1..8
extern std::array<float, kPenCount> g_penWidths;      // printed widths in mm of pens No.1..8
extern std::array<float, 3> g_thickLineWidths;        // printed widths in mm of line types 5, 6, 7
extern std::array<COLORREF, 16> g_customColours;      // custom colours of every colour dialog
// Pen numbers 0..7 of walls, tatami lines, pillars, doors and windows, stairs, equipment.
extern std::int32_t g_wallPen;
extern std::int32_t g_tatamiPen;
extern std::int32_t g_pillarPen;
extern std::int32_t g_fittingPen;
extern std::int32_t g_stairsPen;
extern std::int32_t g_equipPen;

// Floor-plan members.
inline constexpr std::size_t kPillarKindCount = 5;
inline constexpr std::size_t kPillarNameMaxBytes = 14;
inline constexpr std::size_t kEquipCategoryCount = 12;
extern float g_wallWidth;
extern COLORREF g_wallColour;
extern float g_pillarSize;
extern std::array<std::string, kPillarKindCount> g_pillarNames;  // at most kPillarNameMaxBytes each
extern std::int16_t g_pillarKind;                                // 0..4
extern float g_stairsWidth;  // also the widthValue of new pillars and equipment
extern std::int16_t g_stairsType;
extern std::int16_t g_stairsSubtype;
extern std::int16_t g_pickerItem;             // equipment item, and the stairs side (0 right, 1 left)
extern std::int16_t g_allowForWallThickness;  // the "壁厚を考慮" switch
extern std::int16_t g_fittingIndex;           // door/window type 0..23
extern std::int16_t g_equipCategory;          // 0..11
extern std::int16_t g_equipRefPoint;          // reference point of an equipment symbol, 0..4
extern std::array<COLORREF, kEquipCategoryCount> g_equipPaintColour1;
extern std::array<COLORREF, kEquipCategoryCount> g_equipPaintColour2;
extern float g_memberDefaultValue;  // memberValue of new walls, pillars, rooms, fittings, stairs
extern float g_equipDefaultValue;   // memberValue of new equipment
extern std::int32_t g_currentRoomPreset;
extern std::int16_t g_roomToolMode;  // 0 by rectangle, 1 by lines

// Values of the numeric-entry boxes.
inline constexpr std::size_t kFontNameMaxBytes = 47;
extern float g_pointX;
extern float g_pointY;
extern float g_distance;
extern float g_lineAngle;
extern float g_lineLength;
extern std::int16_t g_wideLineMode;  // 0 polyline, 1 horizontal/vertical
extern std::int16_t g_wideLineCentre;
extern float g_wideLineLeftGap;
extern float g_wideLineRightGap;
extern float g_radius;
extern std::int16_t g_radiusByMouse;
extern float g_arcStartAngle;
extern float g_arcEndAngle;
extern std::int16_t g_arcDirection;  // 0 clockwise, 1 counter-clockwise
extern float g_boxWidth;
extern float g_boxHeight;
extern std::int16_t g_boxRefPoint;  // 0 centre, 1 lower left
extern float g_shapeAngle;
extern std::int16_t g_shapeByMouse;
extern std::int16_t g_polyVertexCount;
extern float g_polyRadius;
extern std::int16_t g_cornerMode;  // 0 none, 1 chamfer, 2 round
extern std::int16_t g_cornerTrimLine1;
extern std::int16_t g_cornerTrimLine2;
extern float g_cornerDistance;
extern float g_moveScale;
extern float g_moveAngle;
extern std::int16_t g_hatchPattern;  // 0..3
extern float g_hatchSpacingX;
extern float g_hatchSpacingY;
extern float g_hatchAngle;
extern std::int16_t g_endMarkKind;  // 0..3
extern std::int16_t g_dimDecimals;
extern float g_dimTextSize;
extern float g_dimLeaderAbove;
extern float g_dimLeaderBelow;
extern float g_textHeight;
extern float g_textWidth;
extern float g_textAngle;
extern std::string g_fontName;  // at most kFontNameMaxBytes
extern std::int16_t g_textStyle;
extern std::int16_t g_leaderTextStyle;

// Parts placement.
extern float g_partScale;
extern float g_partAngle;
extern float g_partRefX;
extern float g_partRefY;
extern std::int32_t g_partRefPointKind;  // 0..2

// Pickers, screen and modes.
extern std::int32_t g_pickerX;  // offset of the floating pickers
extern std::int32_t g_pickerY;
extern std::int32_t g_pickerKind;
extern std::int16_t g_generalToolIndex;
extern std::int16_t g_generalToolMode;
extern std::int32_t g_screenWidth;   // screen width in pixels
extern std::int32_t g_displayWidth;  // horizontal resolution of the view's device context
extern std::int16_t g_cadDrawingMode;
extern std::int16_t g_areaTableShown;

// The pen code of new drafting elements: g_penIndex + 10 x g_lineStyle.
std::int16_t CurrentPenCode();

// Gives every setting its start value, group by group. Lengths whose start
// value is the module take g_moduleSize as it is at this moment (910 at
// start-up), so they keep that value when the settings file later changes the
// module. The folders and pillar names are cleared first.
void ApplySettingStartValues();

// Assigns CP932 text to a fixed-size text setting: the text is cut to
// maxBytes on a character boundary, so that a double-byte character is never
// split and the settings file never receives more than its field holds.
void AssignCp932Limited(std::string& target, std::string_view cp932, std::size_t maxBytes);
void SetPillarName(std::size_t kind, std::string_view cp932);
void SetFontName(std::string_view cp932);
