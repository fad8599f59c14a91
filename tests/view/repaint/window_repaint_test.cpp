// The window's whole repaints and the events that end in one: the first
// update of a drawing, a full redraw against a repaint as a paint message
// does it, and the paint event showing the back buffer.
#include "view/view_fixture.h"

#include "model/global_settings.h"
#include "resources/command_ids.h"
#include "view/window/in_place_text_box.h"

#include <QRegion>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr QRgb kRedPixel = 0xFFFF0000;

class WindowRepaintTest : public ViewFixture {};

TEST_F(WindowRepaintTest, TheFirstUpdateStartsFromTheBaseViewWithTheDocumentsLayers)
{
    View().m_currentFloor = 2;
    View().m_scale = 20.0f;
    View().m_originX = 300;
    Doc().m_currentLayer = 5;
    Doc().m_layerFlags[3] = 2;
    Doc().m_otherFloorMode = 2;
    ASSERT_TRUE(Doc().OnNewDocument());
    prompts_.clear();
    gridComboFills_ = 0;

    View().OnInitialUpdate();

    EXPECT_EQ(View().Transform(), ViewTransform{});
    EXPECT_EQ(View().GetScrollPosition(), (IntPoint{7253, 3626}));
    EXPECT_EQ(View().m_currentFloor, 0);
    EXPECT_EQ(View().m_currentLayer, 0);  // a new drawing starts on layer 0 again
    EXPECT_EQ(View().m_layerStates[3], 1);
    EXPECT_EQ(View().m_otherFloorMode, 1);
    // The empty new drawing got its module record, unmodified.
    ASSERT_NE(Doc().m_entities.first(), nullptr);
    EXPECT_EQ(Doc().m_entities.first()->kind, EK_MODULE);
    EXPECT_EQ(Doc().m_entities.first()->next, nullptr);
    EXPECT_FALSE(Doc().IsModified());
    // The select tool's prompt, the grid combo, the in-place box.
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_EQ(prompts_[0].text, "図形を選んで移動・変形を行います。(Ｗクリックで属性変更)");
    EXPECT_FALSE(prompts_[0].alert);
    EXPECT_EQ(gridComboFills_, 1);
    ASSERT_NE(View().TextEdit(), nullptr);
    EXPECT_TRUE(View().TextEdit()->size().isEmpty());
    EXPECT_GT(g_displayWidth, 0);

    Doc().m_currentLayer = 12;
    Doc().m_layerFlags[3] = 2;
    View().OnInitialUpdate();
    EXPECT_EQ(View().m_currentLayer, 12);
    EXPECT_EQ(View().m_layerStates[3], 2);
}

TEST_F(WindowRepaintTest, AFullRedrawAndAPaintOfTheWindowGiveTheSamePicture)
{
    OpenDrawingWithLine(kRed);
    g_gridDivisor = 3;
    Run(kCmdViewZoomIn);
    View().ScrollToPosition({7300, 3500});
    View().FullRedraw();
    const QImage full = View().BackBuffer().copy();
    View().InvalidateView();
    EXPECT_EQ(View().BackBuffer(), full);
    g_gridDivisor = 1;
}

TEST_F(WindowRepaintTest, TheWindowShowsTheBackBufferInEveryPartAskedForAndNowhereElse)
{
    // One rectangle, or several apart (a feedback and a snap marker changed
    // at one move), which the view copies one at a time.
    OpenDrawingWithLine(kRed);
    const IntPoint on = DevicePoint(160400, 68700);
    const QRect overLine(on.x, on.y - 3, 40, 7);
    const QRegion cases[] = {QRegion(overLine),
                             QRegion(overLine) + QRect(5, 5, 20, 10) + QRect(on.x + 60, on.y + 30, 9, 9)};
    const QImage& buffer = View().BackBuffer();
    for (const QRegion& parts : cases) {
        QImage window(buffer.size(), QImage::Format_RGB32);
        window.fill(Qt::green);
        // Rendering puts the corner of the parts asked for where it is told.
        View().viewport()->render(&window, parts.boundingRect().topLeft(), parts, QWidget::RenderFlags());
        int shown = 0;
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x) {
                const QRgb expected = parts.contains(QPoint(x, y)) ? buffer.pixel(x, y) : QRgb(0xFF00FF00);
                ASSERT_EQ(window.pixel(x, y), expected)
                    << "at " << x << "," << y << " of " << parts.rectCount();
                shown += parts.contains(QPoint(x, y)) && expected == kRedPixel;
            }
        EXPECT_EQ(shown, 40);  // the line within the first rectangle
    }
}

}  // namespace
