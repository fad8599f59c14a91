// The 21 drawing tools as they stand before their own behaviour is built:
// each has its id and clears, when it is made, the shared values its tool
// relies on; every slot is the base class's. A tool's own file replaces its
// shell here when the tool is built.
#pragma once

#include "tools/draw_tool.h"

class CInportTool : public CDrawTool {  // parts placement
public:
    CInportTool();
};
