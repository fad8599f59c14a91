/*
 * Describes the controls of the fourteen boxes in tables: for each control its id, label, member
 * number, the setting it writes and its range. FindBoxLayout gives the layout of a kind, whose
 * exchange list sets the order in which fields are read and whose switch, where there is one,
 * disables some of them. Member numbers count positions in the values seeded by operation_box.cpp,
 * so the two files must change together. The order of the controls in a table is independent of
 * both the member order and the exchange order.
 */
#include "dialogs/panels/operation_box_fields.h"

#include "model/global_settings.h"

// OperationBoxController::Open rebuilds the table of the box it opens, and Write turns a chosen
// row into a font name through it. Each of the two boxes has its own, so opening one does not
// renumber the other's rows.
std::vector<std::string> g_textBoxFonts;
std::vector<std::string> g_leaderTextBoxFonts;

namespace {

constexpr NumberRange kAngleRange{-360.0, 360.0};
constexpr NumberRange kHatchSpacingRange{50.0, 10000.0};
// Three is the fewest vertices a polygon can have.
constexpr NumberRange kVertexCountRange{3.0, 24.0};
// Format word 1100 + 10 x decimals keeps the decimals in its tens digit.
constexpr NumberRange kDimDecimalsRange{0.0, 4.0};
// A text of no size can be neither seen nor picked (the settings file, too,
// holds the size to 0.001 and up); the top, 1 km less a millimetre, is the
// largest bound the range message can name in plain digits.
constexpr NumberRange kTextSizeRange{0.001, 999999.0};

// The values are positional, so their order must follow BoxField. Without a range only
// ReadFloatField's own checks apply; setting2 receives the same number as setting.
BoxField FloatEdit(int id, const char* label, int labelId, int member, float* setting,
                   std::optional<NumberRange> range = std::nullopt, float* setting2 = nullptr)
{
    return {id, BoxControl::FloatEdit, label, labelId, member, setting, setting2, nullptr, 0, range};
}
// Fills shortSetting and leaves floatSetting null; SettingText and Write choose the pointer by the
// control kind.
BoxField WholeEdit(int id, const char* label, int labelId, int member, std::int16_t* setting,
                   NumberRange range)
{
    return {id, BoxControl::WholeEdit, label, labelId, member, nullptr, nullptr, setting, 0, range};
}
BoxField Check(int id, const char* caption, int member, std::int16_t* setting)
{
    return {id, BoxControl::Check, caption, 0, member, nullptr, nullptr, setting};
}
// Member -1 keeps a radio out of the exchange. The radios of a group share one setting, and each
// writes its own value there.
BoxField Radio(int id, const char* caption, std::int16_t* setting, std::int16_t value)
{
    return {id, BoxControl::Radio, caption, 0, -1, nullptr, nullptr, setting, value};
}
// The row number is the stored value, so reordering the items changes what a stored setting means.
BoxField List(int id, const char* label, int labelId, int member, std::int16_t* setting,
              std::span<const char* const> items)
{
    return {id, BoxControl::List, label, labelId, member, nullptr, nullptr, setting, 0, std::nullopt, items};
}
// No setting pointer is given: the choice goes through SetFontName.
BoxField FontList(int id, const char* label)
{
    return {id, BoxControl::FontList, label, 0, -1};
}

const BoxField kPointBox[] = {
    FloatEdit(1126, "Ｘ座標", 0, 0, &g_pointX),
    FloatEdit(1127, "Ｙ座標", 0, 1, &g_pointY),
};
const int kPointExchange[] = {1126, 1127};

const BoxField kDistanceBox[] = {FloatEdit(1128, "距離", 0, 0, &g_distance)};
const int kDistanceExchange[] = {1128};

const BoxField kAngleBox[] = {
    FloatEdit(1129, "角度", 0, 0, &g_lineAngle),
    FloatEdit(1130, "長さ", 0, 1, &g_lineLength),
};
const int kAngleExchange[] = {1129, 1130};

// Shown before the gaps, the centre-line check is still member 2, because the seed lists the two
// gaps first.
const BoxField kWideLineBox[] = {
    Radio(1134, "折れ線", &g_wideLineMode, 0),
    Radio(1135, "水平垂直線", &g_wideLineMode, 1),
    Check(1136, "中心線", 2, &g_wideLineCentre),
    FloatEdit(1131, "左側間隔", 0, 0, &g_wideLineLeftGap),
    FloatEdit(1132, "右側間隔", 0, 1, &g_wideLineRightGap),
};
const int kWideLineExchange[] = {1131, 1132, 1136};

const BoxField kCircleBox[] = {
    Check(1137, "マウス指定", 0, &g_radiusByMouse),
    FloatEdit(1138, "半径", 1139, 1, &g_radius),
};
const int kCircleExchange[] = {1137, 1138};
// The label is disabled with its field. Check 1137 stays out of the list, or ticking it could not
// be undone.
const int kCircleByMouse[] = {1139, 1138};

const BoxField kArcBox[] = {
    Check(1140, "マウス入力", 3, &g_radiusByMouse),
    FloatEdit(1141, "半径", 1144, 0, &g_radius),
    FloatEdit(1142, "始角", 1145, 1, &g_arcStartAngle, kAngleRange),
    FloatEdit(1143, "終角", 1146, 2, &g_arcEndAngle, kAngleRange),
    Radio(1147, "時計回り", &g_arcDirection, 0),
    Radio(1148, "反時計回り", &g_arcDirection, 1),
};
// Follows members 0 to 3. When both angles are bad, 1142 is the one refused, as it is read first.
const int kArcExchange[] = {1141, 1142, 1143, 1140};
const int kArcByMouse[] = {1144, 1145, 1146, 1141, 1142, 1143, 1147, 1148};

const char* const kRefPointItems[] = {" 中心基準", " 左下基準"};
const BoxField kRectBox[] = {
    Check(1149, "マウス入力", 4, &g_shapeByMouse),
    FloatEdit(1150, "Ｘ寸法", 1153, 0, &g_boxWidth),
    FloatEdit(1151, "Ｙ寸法", 1154, 1, &g_boxHeight),
    FloatEdit(1152, "角度", 1155, 2, &g_shapeAngle, kAngleRange),
    List(1455, "基準点", 1459, 3, &g_boxRefPoint, kRefPointItems),
};
const int kRectExchange[] = {1150, 1151, 1152, 1455, 1149};
const int kRectByMouse[] = {1153, 1154, 1155, 1150, 1151, 1152, 1459, 1455};

const BoxField kPolygonBox[] = {
    Check(1156, "マウス入力", 3, &g_shapeByMouse),
    WholeEdit(1157, "頂点数", 1160, 2, &g_polyVertexCount, kVertexCountRange),
    FloatEdit(1158, "半径", 1161, 1, &g_polyRadius),
    FloatEdit(1159, "角度", 1162, 0, &g_shapeAngle, kAngleRange),
};
// Runs against the order on the box: angle, radius, count and check are members 0 to 3.
const int kPolygonExchange[] = {1159, 1158, 1157, 1156};
// The mouse draws radius and angle; the vertex count always comes from the box.
const int kPolygonByMouse[] = {1161, 1158, 1162, 1159};

const BoxField kCornerBox[] = {
    Check(1167, "線１トリミング", 0, &g_cornerTrimLine1),
    Check(1168, "線２トリミング", 1, &g_cornerTrimLine2),
    Radio(1163, "なし", &g_cornerMode, 0),
    Radio(1164, "面取", &g_cornerMode, 1),
    Radio(1165, "角丸", &g_cornerMode, 2),
    FloatEdit(1166, "距離", 1169, 2, &g_cornerDistance),
};
const int kCornerExchange[] = {1167, 1168, 1166};
// The distance's label and field, disabled while g_cornerMode is 0, the value of radio 1163.
const int kPlainCorner[] = {1169, 1166};

// The scale is shown first yet is member 1; the seed puts the angle at 0.
const BoxField kMoveBox[] = {
    FloatEdit(1170, "倍率・縮尺率", 0, 1, &g_moveScale),
    FloatEdit(1171, "回転角度", 0, 0, &g_moveAngle, kAngleRange),
};
const int kMoveExchange[] = {1171, 1170};

const BoxField kHatchBox[] = {
    Radio(1176, "縦線", &g_hatchPattern, 0),
    Radio(1177, "横線", &g_hatchPattern, 1),
    Radio(1178, "格子", &g_hatchPattern, 2),
    Radio(1179, "レンガ", &g_hatchPattern, 3),
    FloatEdit(1173, "横間隔", 0, 1, &g_hatchSpacingX, kHatchSpacingRange),
    FloatEdit(1174, "縦間隔", 0, 2, &g_hatchSpacingY, kHatchSpacingRange),
    FloatEdit(1175, "角度", 0, 0, &g_hatchAngle),
};
const int kHatchExchange[] = {1175, 1173, 1174};

// These rows share g_endMarkKind with radios 1215 to 1218 of the leader-text box, so row 2 and
// radio 1217 must stand for the same mark.
const char* const kEndMarkItems[] = {" な　 し", " 黒　 丸", " 片矢印", " 矢　 印"};
const BoxField kDimensionBox[] = {
    FloatEdit(1190, "寸法値サイズ", 0, 1, &g_dimTextSize),
    WholeEdit(1191, "少数桁数", 0, 0, &g_dimDecimals, kDimDecimalsRange),
    List(1433, "", 0, 4, &g_endMarkKind, kEndMarkItems),
    FloatEdit(1434, "引出線 上", 0, 2, &g_dimLeaderAbove),
    FloatEdit(1435, "下", 0, 3, &g_dimLeaderBelow),
};
const int kDimensionExchange[] = {1191, 1190, 1434, 1435, 1433};

// The size has two targets: 3.5 typed into 1213 sets both g_textHeight and g_textWidth.
const BoxField kTextBox[] = {
    FloatEdit(1213, "文字サイズ", 0, 0, &g_textHeight, kTextSizeRange, &g_textWidth),
    FloatEdit(1214, "角度", 0, 1, &g_textAngle),
    FontList(1212, "フォント"),
};
const int kTextExchange[] = {1212, 1213, 1214};

const BoxField kLeaderTextBox[] = {
    Radio(1215, "な　し", &g_endMarkKind, 0),
    Radio(1216, "黒　丸", &g_endMarkKind, 1),
    Radio(1217, "方矢印", &g_endMarkKind, 2),
    Radio(1218, "矢　印", &g_endMarkKind, 3),
    FloatEdit(1219, "文字サイズ", 0, 0, &g_textHeight, kTextSizeRange, &g_textWidth),
    FontList(1220, ""),
};
const int kLeaderTextExchange[] = {1220, 1219};

// Only kinds 5 to 9 carry a switch, and that of kind 9 is a radio. Kinds 13 and 14 name a font
// table, without which Open would not fill their font list.
const BoxLayout kLayouts[] = {
    {1, "COpeZahyoBox", kPointBox, kPointExchange},
    {2, "COpeKyoriBox", kDistanceBox, kDistanceExchange},
    {3, "COpeAngleBox", kAngleBox, kAngleExchange},
    {4, "OpeHabatukiBox", kWideLineBox, kWideLineExchange},
    {5, "COpeCircleBox", kCircleBox, kCircleExchange, BoxSwitch{1137, kCircleByMouse}},
    {6, "COpeArcBox", kArcBox, kArcExchange, BoxSwitch{1140, kArcByMouse}},
    {7, "COpeRectBox", kRectBox, kRectExchange, BoxSwitch{1149, kRectByMouse}},
    {8, "COpePolyBox", kPolygonBox, kPolygonExchange, BoxSwitch{1156, kPolygonByMouse}},
    {9, "COpeCornerBox", kCornerBox, kCornerExchange, BoxSwitch{1163, kPlainCorner}},
    {10, "COpeMoveBox", kMoveBox, kMoveExchange},
    {11, "COpeHatBox", kHatchBox, kHatchExchange},
    {12, "COpeDimBox", kDimensionBox, kDimensionExchange},
    {13, "COpeTextBox", kTextBox, kTextExchange, std::nullopt, &g_textBoxFonts},
    {14, "COpeTextPlusBox", kLeaderTextBox, kLeaderTextExchange, std::nullopt, &g_leaderTextBoxFonts},
};

}  // namespace

// Searches by the kind field, so unlike the rows of kKinds these may stand in any order; an
// unknown kind gives null.
const BoxLayout* FindBoxLayout(int kind)
{
    for (const BoxLayout& layout : kLayouts)
        if (layout.kind == kind) return &layout;
    return nullptr;
}
