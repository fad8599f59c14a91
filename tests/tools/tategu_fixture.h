// The door and window tool current on a view of 1000 x 500 pixels at 1 pixel
// per 10 mm (10 pixels per mm with Zoom), driven by mouse events through the
// view under the offscreen platform. Points are given in millimetres from
// the drawing's origin, as the user sees them.
#pragma once

#include "recording_tool.h"
#include "view/view_fixture.h"

#include "model/global_settings.h"
#include "tools/tategu_tool.h"
#include "view/tool_ids.h"
#include "view/view_tool.h"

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

    // The view at `pixelsPerMm` with the point (x, y) in the window's middle.
    void Show(float pixelsPerMm, float x = 0.0f, float y = 0.0f)
    {
        const IntPoint scroll = View().GetScrollPosition();
        const IntSize client = View().ClientSize();
        const IntPoint middle{scroll.x + client.cx / 2, scroll.y + client.cy / 2};
        ViewTransform t{pixelsPerMm * kBaseZoom, kBaseZoom, 0, 0, kCanvasHeight};
        const IntPoint at = WorldToLogical(t, WX(x), WY(y));
        t.originX = at.x - middle.x;
        t.originY = middle.y - at.y;
        View().SetTransform(t);
        View().FullRedraw();
    }

    // World points from the user's millimetres.
    static float WX(float x) { return kDrawingOriginX + x; }
    static float WY(float y) { return kDrawingOriginY + y; }
    QPoint At(float x, float y)
    {
        const IntPoint d = DevicePoint(WX(x), WY(y));
        return {d.x, d.y};
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* port = View().viewport();
        QMouseEvent event(type, QPointF(at), QPointF(port->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(port, &event);
    }
    void Move(float x, float y) { Send(QEvent::MouseMove, At(x, y), Qt::NoButton, Qt::NoButton); }
    void Click(float x, float y)
    {
        Send(QEvent::MouseButtonPress, At(x, y), Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, At(x, y), Qt::LeftButton, Qt::NoButton);
    }
    // Moves there first, as a hand does.
    void MoveAndClick(float x, float y)
    {
        Move(x, y);
        Click(x, y);
    }
    // The events of a double click: press, release, double click, release.
    void DoubleClick(float x, float y)
    {
        Click(x, y);
        Send(QEvent::MouseButtonDblClick, At(x, y), Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, At(x, y), Qt::LeftButton, Qt::NoButton);
    }
    void RightClick(float x, float y)
    {
        Send(QEvent::MouseButtonPress, At(x, y), Qt::RightButton, Qt::RightButton);
        Send(QEvent::MouseButtonRelease, At(x, y), Qt::RightButton, Qt::NoButton);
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
            if (e->kind >= EK_FITTING_SWING && e->kind <= EK_FITTING_STRIP) fittings.push_back(e);
        return fittings;
    }
    QImage Snapshot() const { return view_->BackBuffer().copy(); }

    std::unique_ptr<CTateguTool> tool_;
};
