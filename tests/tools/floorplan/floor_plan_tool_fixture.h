// The program's drawing tools on a view, driven by the mouse at points in
// user coordinates: millimetres from the user origin, each clicked at the
// pixel it lands on; the grid (on, every 910 mm) brings such a click to the
// exact grid point.
#pragma once

#include "tools/framework/recording_tool.h"
#include "view/view_fixture.h"

#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "support/image_pixels.h"
#include "tools/tool_list.h"
#include "view/window/view_tool.h"

#include <memory>
#include <string>
#include <vector>

class FloorPlanToolFixture : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetSharedToolState();
        g_pickerKind = 0;
        g_roomToolMode = 0;
        tools_ = std::make_unique<DrawingTools>();
        View().Neighbours().resetCurrentTool = [this] { DeactivateCurrentTool(View()); };
        View().FullRedraw();
    }
    void TearDown() override
    {
        tools_.reset();
        ResetSharedToolState();
        g_pickerKind = 0;
        g_roomToolMode = 0;
        ViewFixture::TearDown();
    }

    // The window point of the user point (x, y).
    QPoint At(float x, float y)
    {
        const IntPoint p = DevicePoint(kDrawingOriginX + x, kDrawingOriginY + y);
        return {p.x, p.y};
    }
    void MoveTo(float x, float y) { Move(At(x, y)); }
    // A click as a hand makes it: the cursor comes to the point first.
    void ClickAt(float x, float y)
    {
        MoveTo(x, y);
        Click(At(x, y));
    }
    void RightClick() { Press({5, 5}, Qt::RightButton); }

    // The x, y pairs of the element's values, from the user origin.
    static std::vector<float> UserPoints(const EntityRecord& e, std::size_t pairs)
    {
        std::vector<float> points;
        for (std::size_t i = 0; i < pairs && 2 * i + 1 < e.values.size(); ++i) {
            points.push_back(e.values[2 * i] - kDrawingOriginX);
            points.push_back(e.values[2 * i + 1] - kDrawingOriginY);
        }
        return points;
    }
    // The elements of `kind` in the drawing.
    std::vector<EntityRecord*> OfKind(std::int16_t kind) const
    {
        std::vector<EntityRecord*> found;
        for (EntityRecord* e : Elements())
            if (e->kind == kind && !e->parent) found.push_back(e);
        return found;
    }

    // The window shows what a repaint of the drawing shows: no feedback is
    // left on it.
    void ExpectNoFeedbackLeft()
    {
        const QImage shown = View().BackBuffer().copy();
        View().FullRedraw();
        ExpectSameImage(shown, View().BackBuffer());
    }
    // The window as it was: what differs is told by the box of the pixels
    // that differ and the first of them.
    static void ExpectSameImage(const QImage& shown, const QImage& expected)
    {
        ASSERT_EQ(shown.size(), expected.size());
        EXPECT_EQ(DifferingPixels(shown, expected), "");
    }
    // The prompt last written.
    std::string LastPrompt() const { return prompts_.empty() ? std::string() : prompts_.back().text; }

    std::unique_ptr<DrawingTools> tools_;
};
