#include "tools/tool_list.h"

#include "tools/circle_tool.h"
#include "tools/corner_tool.h"
#include "tools/curve_tool.h"
#include "tools/delete_tool.h"
#include "tools/dimension_tool.h"
#include "tools/draw_tool.h"
#include "tools/equipment_tool.h"
#include "tools/expansion_tool.h"
#include "tools/hatch_tool.h"
#include "tools/image_tool.h"
#include "tools/inport_tool.h"
#include "tools/line_tool.h"
#include "tools/move_tool.h"
#include "tools/pillar_tool.h"
#include "tools/point_tool.h"
#include "tools/poly_tool.h"
#include "tools/room_tool.h"
#include "tools/select_tool.h"
#include "tools/stairs_tool.h"
#include "tools/tategu_tool.h"
#include "tools/text_tool.h"
#include "tools/wall_tool.h"

DrawingTools::DrawingTools()
{
    tools_.reserve(21);
    tools_.push_back(std::make_unique<CSelectTool>());
    tools_.push_back(std::make_unique<CRoomTool>());
    tools_.push_back(std::make_unique<CHashiraTool>());
    tools_.push_back(std::make_unique<CWallTool>());
    tools_.push_back(std::make_unique<CTateguTool>());
    tools_.push_back(std::make_unique<CStairsTool>());
    tools_.push_back(std::make_unique<CSetubiTool>());
    tools_.push_back(std::make_unique<CInportTool>());
    tools_.push_back(std::make_unique<CDeleteTool>());
    tools_.push_back(std::make_unique<CPointTool>());
    tools_.push_back(std::make_unique<CLineTool>());
    tools_.push_back(std::make_unique<CCurveTool>());
    tools_.push_back(std::make_unique<CCircleTool>());
    tools_.push_back(std::make_unique<CPolyTool>());
    tools_.push_back(std::make_unique<CTextTool>());
    tools_.push_back(std::make_unique<CDimensionTool>());
    tools_.push_back(std::make_unique<CExpansionTool>());
    tools_.push_back(std::make_unique<CCornerTool>());
    tools_.push_back(std::make_unique<CMoveTool>());
    tools_.push_back(std::make_unique<CHatchiTool>());
    tools_.push_back(std::make_unique<CImageTool>());
}

DrawingTools::~DrawingTools()
{
    // Last made, first gone: the reverse of the construction order.
    while (!tools_.empty()) tools_.pop_back();
}
