// A drawing tool that records every call the view makes on it, then runs the
// base body, so that tests see what reached the current tool, with which
// point and flags, and in which state of the shared tool values.
#pragma once

#include "tools/framework/draw_tool.h"
#include "view/state/shared_tool_state.h"

#include <vector>

struct SlotCall {
    int slot = 0;
    unsigned flags = 0;
    IntPoint point;
    std::int32_t operationFinished = 0;  // g_operationFinished during the call
    COLORREF rubberColour = 0;           // the colours the tool held during the call
    COLORREF markerColour = 0;
    COLORREF spareColour = 0;
    friend bool operator==(const SlotCall& a, const SlotCall& b)
    {
        return a.slot == b.slot && a.flags == b.flags && a.point == b.point;
    }
};

class RecordingTool : public CDrawTool {
public:
    explicit RecordingTool(std::int32_t id) : CDrawTool(id) {}

    std::vector<SlotCall> calls;

    // The slots called, in order.
    std::vector<int> Slots() const
    {
        // Not named "slots", which Qt's headers take for a keyword.
        std::vector<int> called;
        for (const SlotCall& call : calls) called.push_back(call.slot);
        return called;
    }

    void Deactivate(CQuendolView& v) override
    {
        Record(0);
        CDrawTool::Deactivate(v);
    }
    void OnReturnKey(CQuendolView&) override { Record(1); }
    void OnTabKey(CQuendolView&) override { Record(2); }
    void OnLButtonDown(CQuendolView&, unsigned flags, IntPoint p) override { Record(3, flags, p); }
    void OnLButtonDblClk(CQuendolView&, unsigned flags, IntPoint p) override { Record(4, flags, p); }
    int OnLButtonUp(CQuendolView&, unsigned flags, IntPoint p) override
    {
        Record(5, flags, p);
        return 0;
    }
    void OnMouseMove(CQuendolView&, unsigned flags, IntPoint p) override { Record(6, flags, p); }
    void OnRButtonDown(CQuendolView&, unsigned flags, IntPoint p) override { Record(7, flags, p); }
    void OnEndCommand(CQuendolView&) override { Record(10); }
    void OnEditUndo(CQuendolView& v) override
    {
        Record(11);
        CDrawTool::OnEditUndo(v);
    }
    void OnDeleteKey(CQuendolView&) override { Record(12); }
    void OnSelectAll(CQuendolView&) override { Record(13); }

private:
    void Record(int slot, unsigned flags = 0, IntPoint p = {})
    {
        calls.push_back({slot, flags, p, g_operationFinished, m_rubberColour, m_markerColour, m_spareColour});
    }
};

// The shared tool values as a fresh program has them.
inline void ResetSharedToolState()
{
    g_currentToolId = 0;
    g_toolSubMode = 0;
    g_clickCount = 0;
    g_operationFinished = 0;
    g_savedRop2 = 0;
    g_rubberBandShown = 0;
    g_editActive = 0;
    g_previewShown = 0;
    g_snapMarkerKind = 0;
    g_numberTyped = 0;
    g_typedNumber = 0.0f;
}
