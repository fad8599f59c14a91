#include "dialogs/panels/general_tool_icons.h"

#include "resources/command_icons.h"

#include <vector>

namespace {

const QColor kDark(0x30, 0x30, 0x30);
const QColor kBlue(0x1f, 0x5f, 0xb4);
const QColor kSky(0xc8, 0xdc, 0xf4);
const QColor kRed(0xd0, 0x2c, 0x26);
const QColor kGreen(0x23, 0x8a, 0x3a);
const QColor kYellow(0xf2, 0xc2, 0x3c);
const QColor kGrey(0x9a, 0x9a, 0x9a);
const QColor kSilver(0xd8, 0xd8, 0xd8);
const QColor kPaper(Qt::white);
const QColor kNone(Qt::transparent);

struct ToolPicture {
    int toolKind;  // -1 the snap switch
    IconOutline outline;
};

const ToolPicture kPictures[] = {
    // Point: a dot with its marker cross.
    {0, {kBlue, kNone, "M8 1.5 L8 5 M8 11 L8 14.5 M1.5 8 L5 8 M11 8 L14.5 8", 1.4f}},
    {0, {kDark, kDark, "E8 8 2 2"}},
    // Line: a line between two clicked ends.
    {1, {kDark, kNone, "M2.5 13.5 L13.5 2.5", 1.6f}},
    {1, {kBlue, kBlue, "E2.5 13.5 1.5 1.5 E13.5 2.5 1.5 1.5"}},
    // Curve: a wave.
    {2, {kDark, kNone, "A5 8 3.5 180 -180 A12 8 3.5 180 180", 1.6f}},
    // Circle and arc: a circle about its centre.
    {3, {kDark, kNone, "E8 8 6 6", 1.5f}},
    {3, {kRed, kRed, "E8 8 1.2 1.2"}},
    // Polygon: a hexagon.
    {4, {kDark, kSky, "M8 1.5 L13.6 4.75 L13.6 11.25 L8 14.5 L2.4 11.25 L2.4 4.75 Z", 1.3f}},
    // Text: a letter.
    {5, {kDark, kNone, "M3 14.5 L8 1.5 L13 14.5 M5 10 L11 10", 1.8f}},
    // Dimension: extension lines and a dimension line with its arrows.
    {6, {kDark, kNone, "M2.5 3 L2.5 14 M13.5 3 L13.5 14"}},
    {6, {kBlue, kNone, "M3 9.5 L13 9.5"}},
    {6, {kBlue, kBlue, "M2.5 9.5 L6 7.8 L6 11.2 Z M13.5 9.5 L10 7.8 L10 11.2 Z"}},
    // Stretch, cut and join: a line stretched to a new end.
    {7, {kDark, kNone, "M1.5 8 L8.5 8", 1.8f}},
    {7, {kRed, kNone, "M8.5 8 L12 8", 1.2f, true}},
    {7, {kRed, kRed, "M15 8 L11 5.5 L11 10.5 Z"}},
    {7, {kGrey, kNone, "M8.5 3 L8.5 13", 1.0f}},
    // Corner: two lines joined by a rounded corner, the sharp one dashed.
    {8, {kRed, kNone, "M2.5 8 L2.5 2.5 L8 2.5", 1.0f, true}},
    {8, {kDark, kNone, "M2.5 14.5 L2.5 8 A8 8 5.5 180 -90 M8 2.5 L14.5 2.5", 1.8f}},
    // Move, copy and mirror: a figure moved.
    {9, {kGrey, kNone, "R1.5 7.5 7 7", 1.0f, true}},
    {9, {kDark, kSky, "R7.5 1.5 7 7"}},
    {9, {kBlue, kNone, "M4.5 11.5 L9.5 6.5", 1.4f}},
    {9, {kBlue, kBlue, "M11 5 L10.6 8.6 L7.4 5.4 Z"}},
    // Hatching and fill: a hatched square.
    {10, {kDark, kPaper, "R1.5 1.5 13 13"}},
    {10, {kBlue, kNone, "M1.5 6.5 L6.5 1.5 M1.5 11.5 L11.5 1.5 M4.5 14.5 L14.5 4.5 M9.5 14.5 L14.5 9.5"}},
    // Image: a picture of hills under the sun.
    {11, {kDark, kPaper, "R1.5 2.5 13 11"}},
    {11, {kGreen, kGreen, "M2 13 L6 7 L9 11 L11 9 L14 13 Z"}},
    {11, {kYellow, kYellow, "E11.5 5.5 1.5 1.5"}},
    // Snap: a magnet.
    {-1, {kRed, kNone, "M4 2 L4 9 A8 9 4 180 180 M12 9 L12 2", 3.0f}},
    {-1, {kSilver, kNone, "M4 1.5 L4 4 M12 1.5 L12 4", 3.0f}},
};

QIcon IconOf(int toolKind)
{
    std::vector<IconOutline> outlines;
    for (const ToolPicture& picture : kPictures)
        if (picture.toolKind == toolKind) outlines.push_back(picture.outline);
    QIcon icon;
    for (const int size : {16, 24, 32, 48}) icon.addPixmap(DrawIconOutlines(outlines, size));
    return icon;
}

}  // namespace

QIcon GeneralToolIcon(int toolKind)
{
    return IconOf(toolKind);
}

QIcon SnapSwitchIcon()
{
    return IconOf(-1);
}
