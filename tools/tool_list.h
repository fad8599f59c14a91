// The list of the tool objects and the lookup of the current tool. The view
// never keeps a tool: for every routed message and command it looks the
// current tool up afresh by g_currentToolId.
#pragma once

#include <memory>
#include <vector>

class CDrawTool;
class CQuendolView;

// Every tool object, in construction order. The CDrawTool constructor
// appends the new tool, its destructor takes it out again.
extern std::vector<CDrawTool*> g_toolList;

// The first tool of g_toolList whose id is g_currentToolId; null when no tool
// has that id (8, 21 and ids outside the table), and the call is dropped.
CDrawTool* FindCurrentTool();
// Slot 0 of the current tool, when there is one.
void DeactivateCurrentTool(CQuendolView& view);

// The program's 21 tool objects, one of each class, built in their fixed
// order when this object is made and destroyed in the reverse order with it.
// The program makes it once, before the application object, since the
// application's start relies on the tools being there; C++ would leave the
// order of global tool objects across files open.
class DrawingTools {
public:
    DrawingTools();
    ~DrawingTools();
    DrawingTools(const DrawingTools&) = delete;
    DrawingTools& operator=(const DrawingTools&) = delete;

private:
    std::vector<std::unique_ptr<CDrawTool>> tools_;
};
