// The tool objects of the program. Each joins the view's list of tools
// (view/window/view_tool.h) as it is made.
#pragma once

#include <memory>
#include <vector>

class CDrawTool;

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
