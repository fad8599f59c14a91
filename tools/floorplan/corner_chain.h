// The input that the wall and stairs tools share: a chain of grid-snapped
// corners. Each click adds a corner and fixes the segment to it; a click on
// the last corner again ends the chain, which the tool then turns into its
// element. A rubber line runs from the last corner to the cursor, and the
// grid marker with the length from the last corner follows the cursor. The
// right button steps back one corner.
//
// The tool keeps the corners in m_x, m_y (g_clickCount of them) and its own
// flag `finished`, set by the click that repeats the last corner.
#pragma once

#include "view/state/view_coordinates.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CDrawTool;
class CQuendolView;

// The prompt while corners are clicked.
inline constexpr char kNextCornerPrompt[] = "次点:クリック／終点:同一点クリック／キャンセル:右クリック";

// Slot 5 around the tool's finishing step: wipes the length label and the
// rubber line, adds the corner and, when the click repeated the last one,
// calls finish. Returns 0.
int ChainButtonUp(CDrawTool& tool, std::int16_t& finished, CQuendolView& v, IntPoint p,
                  const std::function<void()>& finish);

// The corner of a click (p in logical units). The first corner clears
// `finished`. Refused: a 40th corner (message box), a second corner in the
// first one's whole millimetre (silently). A corner in the whole millimetre
// of the last one sets `finished` and is not counted.
void AddChainCorner(CDrawTool& tool, std::int16_t& finished, CQuendolView& v, IntPoint p);
// The first step of finishing: the idle prompt, the fixed segments and the
// marker wiped. Returns the corners as x, y values.
std::vector<float> EndChain(CDrawTool& tool, CQuendolView& v, const std::string& idlePrompt);
// Slot 6: the rubber line, the marker and the length label.
void FollowChainCursor(CDrawTool& tool, CQuendolView& v, IntPoint p);
// Slot 7: steps back one corner, from one to none; with g_operationFinished
// 1 the whole chain goes.
void StepBackChain(CDrawTool& tool, CQuendolView& v, const std::string& idlePrompt);
