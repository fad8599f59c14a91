/*
 * Builds the program's tools in one fixed sequence, owns them through the vector and takes them
 * down from the back.
 */
#include "tools/tool_list.h"

#include "tools/annotation/dimension_tool.h"
#include "tools/annotation/hatch_tool.h"
#include "tools/annotation/image_tool.h"
#include "tools/drafting/circle_tool.h"
#include "tools/drafting/curve_tool.h"
#include "tools/drafting/line_tool.h"
#include "tools/drafting/point_tool.h"
#include "tools/drafting/poly_tool.h"
#include "tools/drafting/text_tool.h"
#include "tools/editing/corner_tool.h"
#include "tools/editing/delete_tool.h"
#include "tools/editing/expansion_tool.h"
#include "tools/editing/move_tool.h"
#include "tools/editing/select_tool.h"
#include "tools/floorplan/equipment_tool.h"
#include "tools/floorplan/pillar_tool.h"
#include "tools/floorplan/room_tool.h"
#include "tools/floorplan/stairs_tool.h"
#include "tools/floorplan/tategu_tool.h"
#include "tools/floorplan/wall_tool.h"
#include "tools/framework/draw_tool.h"
#include "tools/parts/inport_tool.h"

DrawingTools::DrawingTools()
{
    // Room for exactly the 21 tools below, so the vector never reallocates while it fills; a
    // further tool should raise the number.
    tools_.reserve(21);
    // Each make_unique runs the tool's constructor on the spot, so the order of these lines is the
    // order in which the tools join the view's list.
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

// A vector's own destructor promises no order for its elements, hence the explicit popping:
// CImageTool goes first, CSelectTool last. The body stands here because deleting a tool needs
// CDrawTool complete, and the header only declares it.
DrawingTools::~DrawingTools()
{
    // Last made, first gone: the reverse of the construction order.
    while (!tools_.empty()) tools_.pop_back();
}
