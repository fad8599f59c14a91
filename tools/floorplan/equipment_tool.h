// The equipment tool: the symbol chosen in the equipment picker follows the
// grid point under the cursor; the first click fixes its position, the
// mouse then turns it in steps of 10 degrees and the second click places it.
#pragma once

#include "tools/framework/draw_tool.h"

#include <cstdint>

class CSetubiTool : public CDrawTool {
public:
    CSetubiTool();

    void OnLButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Back to waiting for the position; with no position fixed only the
    // cancel by command acts.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;

    // The turn of the symbol previewed, and stored when placed, with the
    // cursor at `to` (world) and the position at `at`: TurnTowards of the
    // direction from the one to the other.
    static float PreviewAngle(WorldPoint at, WorldPoint to, std::int16_t referencePoint);
    // The turn for a direction of `degrees` (0 to 360): the nearest whole ten
    // of degrees, 0 to 350 (355 and above are 0 again), half a turn more for
    // the reference points on the right (1 and 3), so 0 to 530.
    static float TurnTowards(double degrees, std::int16_t referencePoint);

    std::int16_t m_ropSaved = 0;  // the raster operation was saved at the first press
    // The picker's values that m_symbol was built for; -1 before the first build.
    std::int16_t m_builtRefPoint = 0;
    std::int16_t m_builtWallFlag = 0;
    std::int16_t m_builtCategory = -1;
    std::int16_t m_builtItem = -1;

private:
    // Builds m_symbol again when the picker changed since it was built.
    void RebuildOutline(CQuendolView& v);
    void FollowCursor(CQuendolView& v, IntPoint p);
    void AddEquipment(CQuendolView& v, IntPoint p);
    // Wipes the preview on screen, at the cursor or turned at the position.
    void WipePreview(CQuendolView& v);
};
