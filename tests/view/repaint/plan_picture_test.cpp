// A small plan of every kind of floor-plan element, added through the
// document and painted by the view's own paint pass into its back buffer:
// walls, a tatami room and a room with their labels, a door, a pillar, a
// Japanese text, a hatching and a dimension. The picture is kept as
// the test artefact plan-picture.png and read back at chosen places.
#include "view/view_fixture.h"

#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/qt/qt_image_bands.h"
#include "support/test_artefacts.h"

#include <QImage>

#include <vector>

namespace {

constexpr COLORREF kWalls = RGB(0, 0, 128);
constexpr COLORREF kTatami = RGB(200, 230, 160);
constexpr COLORREF kLiving = RGB(255, 220, 180);
constexpr COLORREF kHatch = RGB(0, 120, 0);
constexpr COLORREF kDimension = RGB(200, 0, 0);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class PlanPictureTest : public ViewFixture {
protected:
    // Millimetres from the drawing's origin as the user sees it.
    static constexpr float kX = kDrawingOriginX;
    static constexpr float kY = kDrawingOriginY;

    void AddRoom(std::int16_t type, COLORREF colour, float x, float y, float w, float h, const char* label)
    {
        // The rectangle room tool's ring: clockwise from the lower left, closed.
        const float values[] = {kX + x,     kY + y,     kX + x, kY + y + h, kX + x + w,
                                kY + y + h, kX + x + w, kY + y, kX + x,     kY + y};
        const std::int16_t codes[] = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
        Doc().AddRoom(Utf8ToCp932(label), {EK_ROOM_RECT, 0, 0, type, 0, 0, 10}, g_wallColour, colour,
                      g_wallWidth, 2400.0f, w * h / 1e6f, kX + x + w / 2 - 300, kY + y + h / 2 + 150, 300.0f,
                      codes, values);
    }
    void AddSymbol(std::int16_t kind, std::int16_t subkind, std::int16_t penCode, std::vector<float> points,
                   COLORREF colour = 0)
    {
        // A pillar's values are its centre, its size and 0.
        const std::size_t coordinates = kind == EK_PILLAR ? 2 : points.size();
        for (std::size_t i = 0; i < coordinates; ++i) points[i] += i % 2 ? kY : kX;
        Doc().AddEntity({kind, subkind, 0, penCode, 0, 0, std::int16_t(points.size())}, colour, 2400.0f,
                        points, kind == EK_PILLAR ? g_pillarSize : g_wallWidth);
    }
    void AddText(float x, float y, float height, const char* utf8)
    {
        const std::int16_t codes[] = {10, 20, 30, 40, 50};
        const float values[] = {kX + x, kY + y, height, height, 0};
        Doc().AddTextEntity({EK_TEXT, 0, 0, 0, 0, 0, 5}, codes, kText, values, Utf8ToCp932(utf8), {});
    }
    // A brick hatching over the rectangle from (x0, y0) to (x1, y1).
    void AddHatching(float x0, float y0, float x1, float y1)
    {
        x0 += kX, x1 += kX, y0 += kY, y1 += kY;
        const std::int16_t codes[] = {4, 0, 0, 60, 61, 62, 63, 10, 20, 10, 20, 10, 20, 10, 20};
        const float values[] = {150, 300, 0, x0, y0, x1, y1, x0, y0, x1, y0, x1, y1, x0, y1};
        Doc().m_entities.AddEntity({EK_HATCH, 3, 0, 0, 0, 0, 15}, codes, kHatch, values);
    }
    // A horizontal distance from (x0, y) to (x1, y) of the object below the
    // dimension line at y - 700, with both extension lines and arrows (mark
    // kind 3) at both ends.
    void AddDistance(float x0, float x1, float y)
    {
        const std::int16_t codes[] = {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51};
        const float line = kY + y - 700;
        const float values[] = {x1 - x0, 150,    0,       1100, 11100.0f * 3 + 11, 300, 300, 100, 100,
                                kX + x0, kY + y, kX + x0, line, kX + x1,           line};
        Doc().m_entities.AddEntity({EK_DIMENSION, 0, 0, 1, 0, 0, 15}, codes, kDimension, values);
    }

    IntPoint At(float x, float y) { return DevicePoint(kX + x, kY + y); }
    QRgb PixelAt(const QImage& image, float x, float y)
    {
        const IntPoint p = At(x, y);
        return image.pixel(p.x, p.y);
    }
    // Pixels of `colour` in the device rectangle between two world corners.
    int Count(const QImage& image, COLORREF colour, float x0, float y0, float x1, float y1)
    {
        const IntPoint a = At(x0, y0), b = At(x1, y1);
        int n = 0;
        for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
            for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
                n += image.pixel(x, y) == Pixel(colour);
        return n;
    }

    // The plan, and a margin, fitted into a window of 900 x 700.
    void AddPlan()
    {
        g_wallWidth = 150.0f;
        g_wallColour = kWalls;
        g_pillarSize = 300.0f;
        view_->resize(900, 700);

        AddRoom(3, kTatami, 0, 0, 2730, 3640, "和室");
        AddRoom(2, kLiving, 2730, 0, 3640, 3640, "洋室");
        AddSymbol(EK_WALL, 0, 0, {0, 0, 0, 3640, 6370, 3640, 6370, 0, 0, 0}, kWalls);
        AddSymbol(EK_WALL, 0, 0, {2730, 0, 2730, 3640}, kWalls);
        // A door between the rooms that allows for the wall thickness.
        AddSymbol(EK_FITTING_SWING, 0, 1, {2730, 1000, 2730, 1900});
        AddSymbol(EK_PILLAR, 0, 0, {6370, 3640, 300, 0});
        AddText(3100, 3200, 250, "玄関ホール");
        AddHatching(4200, 300, 6000, 1500);
        AddDistance(0, 6370, 0);
        FitWorld(kX - 600, kY + 4200, kX + 6900, kY - 1600);
    }
};

TEST_F(PlanPictureTest, ASmallPlanPaintedByTheViewsPaintPass)
{
    View().m_gridOn = 0;
    AddPlan();

    View().FullRedraw();  // a plain client context: every painter converts its points
    const QImage full = View().BackBuffer().copy();
    View().InvalidateView();  // the prepared context, as a paint message draws
    const QImage& image = View().BackBuffer();
    EXPECT_TRUE(image == full);
    EXPECT_TRUE(image.save(TestArtefactPath("plan-picture.png")));

    // Walls, the door's opening and the pillar's footprint.
    EXPECT_EQ(PixelAt(image, 1365, 3640), Pixel(kWalls));
    EXPECT_EQ(PixelAt(image, 2730, 2600), Pixel(kWalls));
    EXPECT_EQ(PixelAt(image, 2730, 1450), Pixel(kWhite));
    EXPECT_EQ(PixelAt(image, 6370, 3640), Pixel(kWhite));
    // The tatami room's fill and its mats' edges; the other room's fill.
    EXPECT_EQ(PixelAt(image, 500, 500), Pixel(kTatami));
    EXPECT_EQ(PixelAt(image, 910, 300), Pixel(RGB(0, 0, 0)));
    EXPECT_EQ(PixelAt(image, 3300, 600), Pixel(kLiving));
    // The labels and the text in black on the fills.
    EXPECT_GT(Count(image, kText, 1000, 2100, 1700, 1700), 20);
    EXPECT_GT(Count(image, kText, 4000, 2100, 4700, 1700), 20);
    EXPECT_GT(Count(image, kText, 3100, 3500, 4400, 3150), 40);
    // The bricks: courses and joints in the hatching's colour over the fill.
    EXPECT_GT(Count(image, kHatch, 4300, 400, 5900, 1400), 100);
    EXPECT_GT(Count(image, kLiving, 4300, 400, 5900, 1400), 500);
    // The dimension: its line below the plan, an arrow at each end, the
    // extension lines towards the wall and its figure above the line.
    EXPECT_EQ(PixelAt(image, 1500, -700), Pixel(kDimension));
    EXPECT_GT(Count(image, kDimension, 0, -550, 250, -850), 6);
    EXPECT_GT(Count(image, kDimension, 6120, -550, 6370, -850), 6);
    EXPECT_EQ(PixelAt(image, 0, -500), Pixel(kDimension));
    EXPECT_EQ(PixelAt(image, 6370, -500), Pixel(kDimension));
    EXPECT_GT(Count(image, kDimension, 2500, -400, 3900, -660), 10);
}

// Two storeys in CAD-drawing mode, seen on 2階: the 2階 room lies exactly over
// the 1階 one and the 2階 wall ends on the 1階 wall. The picture is kept as
// the test artefact cad-drawing-upper-floor.png.
TEST_F(PlanPictureTest, TheUpperFloorInCadDrawingModeShowsItsOwnOutlineOverTheFloorBelow)
{
    View().m_gridOn = 0;
    view_->resize(900, 700);
    for (const std::int16_t floor : {0, 1}) AddRectRoom(kX, kY, 3640, 2730, floor);
    AddWall({kX, kY - 1000, kX + 3640, kY - 1000}, 150.0f, 0);
    AddWall({kX + 1820, kY - 3000, kX + 1820, kY - 1000}, 150.0f, 1);
    ASSERT_TRUE(Doc().ToggleCadDrawing());
    Run(FloorCommand(1));
    FitWorld(kX - 600, kY + 3300, kX + 4300, kY - 3600);
    View().FullRedraw();
    const QImage& image = View().BackBuffer();
    EXPECT_TRUE(image.save(TestArtefactPath("cad-drawing-upper-floor.png")));

    const COLORREF black = RGB(0, 0, 0);
    const COLORREF dimmed = View().GetDisplayColour(kDrawDimmed, 0);
    // The 2階 room's outer line, in black over the dimmed 1階 one.
    EXPECT_GT(Count(image, black, 1000, 2755, 2600, 2855), 50);
    EXPECT_EQ(Count(image, dimmed, 1000, 2755, 2600, 2855), 0);
    // The 2階 wall's cap where it ends on the 1階 wall, and the 1階 wall's
    // lower face running on, dimmed, between the 2階 wall's sides.
    EXPECT_GT(Count(image, black, 1770, -895, 1870, -955), 5);
    EXPECT_GT(Count(image, dimmed, 1770, -1045, 1870, -1105), 5);
}

// The window's repaint on several threads, each painting a band of it:
// the very pixels of one thread's, grid, labels, the markers of a selected
// line and texts too small to read included, and again once the bands have
// kept their images from the repaint before.
TEST_F(PlanPictureTest, TheRepaintInBandsIsTheRepaintOnOneThread)
{
    View().m_gridOn = 1;
    AddPlan();
    for (int i = 0; i < 40; ++i)
        AddText(100.0f + 150.0f * float(i), -1200.0f, 30.0f + 10.0f * float(i % 5), "収納 W900");
    // A selected circle over much of the plan, with its markers.
    const std::int16_t codes[] = {10, 20, 40};
    const float values[] = {kX + 3000, kY + 1500, 2500};
    Doc().m_entities.AddEntity({EK_CIRCLE, 0, 0, 0, 0, 0, 3}, codes, kDimension, values);
    EntityRecord* circle = Doc().m_entities.last();
    Doc().m_snapPoints.RegisterEntity(*circle);
    Doc().m_entities.CommitOperation(Doc().m_snapPoints);
    circle->state = ES_SELECTED;

    ForceImageBandCount(1);
    View().FullRedraw();
    const QImage one = View().BackBuffer().copy();
    EXPECT_GT(Count(one, RGB(0, 255, 0), 400, -1100, 5600, 4100), 10);  // the markers
    View().InvalidateView();
    const QImage oneScrolled = View().BackBuffer().copy();
    for (const int bands : {2, 4, 7}) {
        ForceImageBandCount(bands);
        for (int repaint = 0; repaint < 2; ++repaint) {
            View().FullRedraw();
            EXPECT_TRUE(View().BackBuffer() == one) << bands << " bands, repaint " << repaint;
            View().InvalidateView();
            EXPECT_TRUE(View().BackBuffer() == oneScrolled) << bands << " bands, repaint " << repaint;
        }
    }
    ForceImageBandCount(0);
}

}  // namespace
