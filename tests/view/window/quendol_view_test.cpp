// The view's window: the back buffer where the conversions put a line, the
// client context the tools draw on, and floors and layers hiding a line.
#include "view/view_fixture.h"

#include "platform/qt/qt_device_context.h"
#include "resources/command_ids.h"
#include "view/painters/entity_dispatch.h"

#include <algorithm>
#include <optional>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kDimmedPixel = 0xFFC0C0C0;

// The share of pixels of `colour` along the row of a horizontal line.
double ShareOnRow(const QImage& image, IntPoint from, IntPoint to, QRgb colour)
{
    int hits = 0;
    for (int x = from.x; x < to.x; ++x) hits += image.pixel(x, from.y) == colour;
    return double(hits) / std::max(1, to.x - from.x);
}

class QuendolViewPixelTest : public ViewFixture {
protected:
    double Share(QRgb colour)
    {
        return ShareOnRow(View().BackBuffer(), DevicePoint(160400, 68700), DevicePoint(163000, 68700),
                          colour);
    }
};

TEST_F(QuendolViewPixelTest, TheLineLandsInTheBackBufferWhereTheConversionsPutIt)
{
    OpenDrawingWithLine(kRed);
    const IntSize client = View().ClientSize();
    const QImage& buffer = View().BackBuffer();
    EXPECT_EQ(buffer.format(), QImage::Format_RGB32);
    EXPECT_EQ(buffer.size(), QSize(client.cx, client.cy));

    Run(kCmdViewZoomIn);
    Run(kCmdViewZoomIn);
    View().ScrollToPosition({7253 + 100, 3626 - 60});
    const IntPoint from = DevicePoint(160400, 68700), to = DevicePoint(163000, 68700);
    ASSERT_GE(from.x, 0);
    ASSERT_LT(to.x, client.cx);
    ASSERT_GT(to.x - from.x, 100);
    EXPECT_EQ(ShareOnRow(buffer, from, to, kRedPixel), 1.0);
    EXPECT_NE(buffer.pixel(to.x, to.y), kRedPixel);  // the last pixel is left out
    EXPECT_NE(buffer.pixel(from.x, from.y - 1), kRedPixel);
    EXPECT_NE(buffer.pixel(from.x, from.y + 1), kRedPixel);
}

TEST_F(QuendolViewPixelTest, ToolsDrawOneEntityOnTheClientContextWhereTheRepaintWould)
{
    OpenDrawingWithLine(kRed);
    Run(kCmdGrid);  // grid off: a white window
    const EntityRecord* line = Doc().m_entities.last();
    DrawEntityAnyKind(View(), *View().ClientDc(), line, kDrawWipe);
    EXPECT_EQ(Share(kRedPixel), 0.0);
    EXPECT_EQ(Share(0xFFFFFFFF), 1.0);
    DrawEntityAnyKind(View(), *View().ClientDc(), line, kDrawSelected);
    EXPECT_EQ(Share(0xFFFF00FF), 1.0);  // the selection colour, magenta
}

TEST_F(QuendolViewPixelTest, FloorsHideTheLineAsTheirDisplayModesSay)
{
    OpenDrawingWithLine(kRed);
    EXPECT_EQ(Share(kRedPixel), 1.0);
    Run(kCmdFloor1 + 1);  // floor 1: floor 0 dimmed (other-floor mode 1)
    EXPECT_EQ(Share(kDimmedPixel), 1.0);
    View().Dialogs().layerSettings = [](LayerDisplayStates s) -> std::optional<LayerDisplayStates> {
        s.otherFloorMode = 0;
        return s;
    };
    Run(kCmdLayerSettings);  // floor 0 hidden from floor 1
    EXPECT_LT(Share(kDimmedPixel), 0.1);
    EXPECT_EQ(Share(kRedPixel), 0.0);
    Run(kCmdFloor1 + 2);
    EXPECT_EQ(Share(kRedPixel), 0.0);
    Run(kCmdFloor1);
    EXPECT_EQ(Share(kRedPixel), 1.0);
}

TEST_F(QuendolViewPixelTest, LayersHideTheLineAsTheirDisplayStatesSay)
{
    OpenDrawingWithLine(kRed, 0, 3);
    EXPECT_EQ(Share(kDimmedPixel), 1.0);  // layer 3 shown dimmed while layer 0 is current
    Run(kCmdLayer1 + 3);
    EXPECT_EQ(Share(kRedPixel), 1.0);
    Run(kCmdLayer1);
    View().Dialogs().layerSettings = [](LayerDisplayStates s) -> std::optional<LayerDisplayStates> {
        s.layerStates[3] = 2;
        return s;
    };
    Run(kCmdLayerSettings);
    EXPECT_EQ(Share(kRedPixel), 1.0);
    View().Dialogs().layerSettings = [](LayerDisplayStates s) -> std::optional<LayerDisplayStates> {
        s.layerStates[3] = 0;
        return s;
    };
    Run(kCmdLayerSettings);
    EXPECT_EQ(Share(kRedPixel), 0.0);
    EXPECT_LT(Share(kDimmedPixel), 0.1);
}

}  // namespace
