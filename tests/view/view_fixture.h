// A view on a fresh document, shown off screen in a window of 1000 x 500,
// after its first update. Resets of the current tool are counted, and the
// prompts, cursor positions and grid-combo refills it hands the frame are
// kept. Mouse messages reach it as the window system sends them.
#pragma once

#include "document/document_fixture.h"
#include "platform/qt/qt_gdi_objects.h"
#include "view/window/quendol_view.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The pixel a colour of the drawing paints on the view's image.
inline QRgb Pixel(COLORREF colour)
{
    return ToQColor(colour).rgb();
}

class ViewFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        view_ = std::make_unique<CQuendolView>(Doc());
        view_->setAttribute(Qt::WA_DontShowOnScreen);
        view_->resize(1000, 500);
        view_->show();
        ViewNeighbours& n = view_->Neighbours();
        n.resetCurrentTool = [this] { ++toolResets_; };
        n.showPrompt = [this](const std::string& text, bool alert) { prompts_.push_back({text, alert}); };
        n.showCursorPosition = [this](const std::string& x, const std::string& y) { cursor_ = {x, y}; };
        n.fillGridCombo = [this] { ++gridComboFills_; };
        view_->OnInitialUpdate();
    }
    void TearDown() override
    {
        view_.reset();
        DocumentFixture::TearDown();
    }

    CQuendolView& View() { return *view_; }

    // A line of kind 20 in `colour`, added to the drawing as a tool would.
    EntityRecord* AddLine(float x1, float y1, float x2, float y2, COLORREF colour, std::int16_t floor = 0,
                          std::int16_t layer = 0)
    {
        const std::int16_t codes[] = {10, 20, 11, 21};
        const float values[] = {x1, y1, x2, y2};
        Doc().m_entities.AddEntity({EK_LINE, 0, 0, 0, floor, layer, 4}, codes, colour, values);
        return Doc().m_entities.last();
    }

    // A horizontal line from (160400, 68700) to (163000, 68700), between grid
    // lines, read back from a saved drawing: the first update after opening
    // it has painted it.
    void OpenDrawingWithLine(COLORREF colour, std::int16_t floor = 0, std::int16_t layer = 0)
    {
        AddLine(160400, 68700, 163000, 68700, colour, floor, layer);
        const std::filesystem::path file = Folder() / "line.qnd";
        ASSERT_TRUE(Doc().OnSaveDocument(file));
        ASSERT_TRUE(Doc().OnOpenDocument(file));
        View().OnInitialUpdate();
    }

    // Runs the bound command of `id` as the frame would.
    void Run(int id)
    {
        for (const CommandBinding& b : View().CommandBindings())
            if (b.commandId == id) return b.handler();
        ADD_FAILURE() << "command " << id << " is not bound";
    }
    CommandUi Update(int id)
    {
        CommandUi ui;
        for (const CommandBinding& b : View().CommandBindings())
            if (b.commandId == id && b.update) b.update(ui);
        return ui;
    }

    // Where a world point lands in the window.
    IntPoint DevicePoint(float wx, float wy) { return View().LogicalToDevice(View().WorldToLogical(wx, wy)); }
    // The view at `pixelsPerMm` with the point (x, y), in millimetres from
    // the user origin, in the window's middle.
    void Show(float pixelsPerMm, float x = 0.0f, float y = 0.0f)
    {
        const IntPoint scroll = View().GetScrollPosition();
        const IntSize client = View().ClientSize();
        const IntPoint middle{scroll.x + client.cx / 2, scroll.y + client.cy / 2};
        ViewTransform t{pixelsPerMm * kBaseZoom, kBaseZoom, 0, 0, kCanvasHeight};
        const IntPoint at = WorldToLogical(t, kDrawingOriginX + x, kDrawingOriginY + y);
        t.originX = at.x - middle.x;
        t.originY = middle.y - at.y;
        View().SetTransform(t);
        View().FullRedraw();
    }
    // Fits the world rectangle with the corners (x0, y0) and (x1, y1) into
    // the window, as a zoom band drawn around it does. The zoom keeps the
    // band's middle where it is in the window: it is scrolled there first.
    void FitWorld(float x0, float y0, float x1, float y1)
    {
        const IntPoint a = View().WorldToLogical(x0, y0);
        const IntPoint b = View().WorldToLogical(x1, y1);
        const IntSize client = View().ClientSize();
        View().ScrollToPosition({(a.x + b.x - client.cx) / 2, (a.y + b.y - client.cy) / 2});
        View().m_bandRect = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        View().ZoomToRect(BandFit::Whole);
    }

    // Mouse messages at a point of the window.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* port = View().viewport();
        QMouseEvent event(type, QPointF(at), QPointF(port->mapToGlobal(at)), button, buttons, modifiers);
        QCoreApplication::sendEvent(port, &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, at, button, button);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Move(QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        Send(QEvent::MouseMove, at, Qt::NoButton, buttons);
    }
    void Click(QPoint at)
    {
        Press(at);
        Release(at);
    }
    // A turn of the mouse wheel over the window point, by `angle` eighths of
    // a degree (120 a notch; negative towards the user), as the window
    // system reports it: the window scrolls under the cursor, which stays.
    void Wheel(QPoint at, int angle)
    {
        QWidget* port = View().viewport();
        QWheelEvent event(QPointF(at), QPointF(port->mapToGlobal(at)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(port, &event);
    }
    // The messages of a double click as the window system sends them: press,
    // release, double click, release.
    void DoubleClick(QPoint at)
    {
        Click(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Release(at);
    }

    struct Prompt {
        std::string text;
        bool alert;
    };
    std::unique_ptr<CQuendolView> view_;
    int toolResets_ = 0;
    int gridComboFills_ = 0;
    std::vector<Prompt> prompts_;
    std::pair<std::string, std::string> cursor_;
};
