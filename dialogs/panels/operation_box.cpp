/*
 * Gives each kind of entry box its dialog id, title and starting values. FindOperationBoxKind
 * picks the row, and the row's seed function reads the global settings at the moment it is called.
 * The copies it returns become the members that OperationBoxController addresses by position.
 */
#include "dialogs/panels/operation_box.h"

#include "model/global_settings.h"

namespace {

std::int32_t Switch(std::int16_t setting)
{
    // Any non-zero setting becomes 1, so a switch member is exactly 0 or 1.
    return setting != 0 ? 1 : 0;
}

// Row i must hold kind i + 1, because the lookup indexes instead of searching. The place and type
// of each seeded value must match the member numbers in operation_box_fields.cpp; a float read
// there as an int gives 0.
const OperationBoxKind kKinds[kOperationBoxKinds] = {
    {1, 154, "　座標指定 ",
     [] {
         return std::vector<BoxValue>{g_pointX, g_pointY};
     }},
    {2, 147, "　距離指定", [] { return std::vector<BoxValue>{g_distance}; }},
    {3, 139, "　角度指定 ",
     [] {
         return std::vector<BoxValue>{g_lineAngle, g_lineLength};
     }},
    {4, 145, "　幅付き線 ",
     [] {
         return std::vector<BoxValue>{g_wideLineLeftGap, g_wideLineRightGap, Switch(g_wideLineCentre)};
     }},
    {5, 141, "　半径指定 ",
     [] {
         // The switch comes first here but last for kind 6, so the radius is member 1 in this box
         // and member 0 in that one.
         return std::vector<BoxValue>{Switch(g_radiusByMouse), g_radius};
     }},
    {6, 140, "　円弧指定 ",
     [] {
         return std::vector<BoxValue>{g_radius, g_arcStartAngle, g_arcEndAngle, Switch(g_radiusByMouse)};
     }},
    {7, 150, "　ＢＯＸ指定 ",
     [] {
         // The reference-point list shows the point in force, not always its first entry.
         return std::vector<BoxValue>{g_boxWidth, g_boxHeight, g_shapeAngle, std::int32_t{g_boxRefPoint},
                                      Switch(g_shapeByMouse)};
     }},
    {8, 149, "　多角形指定 ",
     [] {
         return std::vector<BoxValue>{g_shapeAngle, g_polyRadius, std::int32_t{g_polyVertexCount},
                                      Switch(g_shapeByMouse)};
     }},
    {9, 142, "　角指定 ",
     [] {
         return std::vector<BoxValue>{Switch(g_cornerTrimLine1), Switch(g_cornerTrimLine2), g_cornerDistance};
     }},
    {10, 148, "　移動・複写 ",
     [] {
         return std::vector<BoxValue>{g_moveAngle, g_moveScale};
     }},
    {11, 146, "　ハッチング 　",
     [] {
         return std::vector<BoxValue>{g_hatchAngle, g_hatchSpacingX, g_hatchSpacingY};
     }},
    {12, 143, "　寸法線 ",
     [] {
         return std::vector<BoxValue>{std::int32_t{g_dimDecimals}, g_dimTextSize, g_dimLeaderAbove,
                                      g_dimLeaderBelow, std::int32_t{g_endMarkKind}};
     }},
    {13, 152, "　文字列 ",
     [] {
         return std::vector<BoxValue>{g_textHeight, g_textAngle};
     }},
    {14, 153, "　指示線文字 ", [] { return std::vector<BoxValue>{g_textHeight}; }},
};

}  // namespace

const OperationBoxKind* FindOperationBoxKind(int kind)
{
    // Kind 1 gives row 0 and kind 14 gives row 13; 0 and 15 give null.
    if (kind < 1 || kind > kOperationBoxKinds) return nullptr;
    return &kKinds[kind - 1];
}
