// The door and window tool current on a view of 1000 x 500 pixels at 1 pixel
// per 10 mm (10 pixels per mm with Zoom), driven by mouse events through the
// view under the offscreen platform. Points are given in millimetres from
// the drawing's origin, as the user sees them.
#pragma once

#include "tools/framework/recording_tool.h"
#include "view/view_fixture.h"

#include "model/global_settings.h"
#include "tools/floorplan/tategu_tool.h"
#include "view/state/tool_ids.h"
#include "view/window/view_tool.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

class TateguToolFixture : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetSharedToolState();
        g_fittingIndex = 0;
        g_allowForWallThickness = 0;
        g_gridDivisor = 1;
        tool_ = std::make_unique<CTateguTool>();
        g_currentToolId = kToolFitting;
        View().Neighbours().resetCurrentTool = [this] { DeactivateCurrentTool(View()); };
        View().m_gridOn = 0;
        Show(0.1f);
    }
    void TearDown() override
    {
        tool_.reset();
        ResetSharedToolState();
        ViewFixture::TearDown();
    }

    CTateguTool& Tool() { return *tool_; }

    // World points from the user's millimetres.
    static float WX(float x) { return kDrawingOriginX + x; }
    static float WY(float y) { return kDrawingOriginY + y; }
    QPoint At(float x, float y)
    {
        const IntPoint d = DevicePoint(WX(x), WY(y));
        return {d.x, d.y};
    }

    void Move(float x, float y) { ViewFixture::Move(At(x, y)); }
    void Click(float x, float y) { ViewFixture::Click(At(x, y)); }
    // Moves there first, as a hand does.
    void MoveAndClick(float x, float y)
    {
        Move(x, y);
        Click(x, y);
    }
    void DoubleClick(float x, float y) { ViewFixture::DoubleClick(At(x, y)); }
    void RightClick(float x, float y)
    {
        Press(At(x, y), Qt::RightButton);
        Release(At(x, y), Qt::RightButton);
    }

    // The held point i in the user's millimetres.
    Point2 Held(int i) const
    {
        return {tool_->m_x[std::size_t(i)] - kDrawingOriginX, tool_->m_y[std::size_t(i)] - kDrawingOriginY};
    }
    std::string LastPrompt() const { return prompts_.empty() ? std::string() : prompts_.back().text; }
    // The fittings in the drawing (kinds 120 to 125), in order.
    std::vector<EntityRecord*> Fittings() const
    {
        std::vector<EntityRecord*> fittings;
        for (EntityRecord* e : Elements())
            if (IsFittingKind(e->kind)) fittings.push_back(e);
        return fittings;
    }
    QImage Snapshot() const { return view_->BackBuffer().copy(); }

    std::unique_ptr<CTateguTool> tool_;
};
