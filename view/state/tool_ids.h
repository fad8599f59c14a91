// The ids of the drawing tools (ViewTool::m_toolId, g_currentToolId). Ids 8
// and 21 belong to no tool; general tool k of the general-tool picker is
// kToolPoint + k.
#pragma once

#include <cstdint>

enum ToolId : std::int32_t {
    kToolSelect = 0,
    kToolRoom = 1,
    kToolPillar = 2,
    kToolFitting = 3,  // doors and windows
    kToolStairs = 4,
    kToolEquipment = 5,
    kToolParts = 6,
    kToolDelete = 7,
    kToolPoint = 9,
    kToolLine = 10,
    kToolCurve = 11,
    kToolCircle = 12,
    kToolPolygon = 13,
    kToolText = 14,
    kToolDimension = 15,
    kToolStretch = 16,  // stretch, cut and join
    kToolCorner = 17,
    kToolMove = 18,  // move, copy and mirror
    kToolHatch = 19,
    kToolImage = 20,
    kToolWall = 22,
};
