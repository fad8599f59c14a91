// A small plan added through the document's services and painted by the
// view, read back pixel by pixel. The picture is kept as the test artefact
// floor_plan_render.png.
#include "view/view_fixture.h"

#include "model/global_settings.h"
#include "support/test_artefacts.h"

#include <QImage>

#include <vector>

namespace {

constexpr COLORREF kWalls = RGB(0, 0, 128);
constexpr COLORREF kTatami = RGB(200, 230, 160);
constexpr COLORREF kLiving = RGB(255, 160, 160);
constexpr COLORREF kBalcony = RGB(160, 200, 255);

class FloorPlanRenderTest : public ViewFixture {
protected:
    // Millimetres from the drawing's origin as the user sees it.
    static constexpr float kX = kDrawingOriginX;
    static constexpr float kY = kDrawingOriginY;

    void AddRoom(std::int16_t type, std::int16_t fillOption, COLORREF colour, float x, float y, float w,
                 float h, std::int16_t floor = 0, COLORREF band = kWalls)
    {
        // The rectangle room tool's ring: clockwise from the lower left, closed.
        const float values[] = {kX + x,     kY + y,     kX + x, kY + y + h, kX + x + w,
                                kY + y + h, kX + x + w, kY + y, kX + x,     kY + y};
        const std::int16_t codes[] = {10, 20, 10, 20, 10, 20, 10, 20, 10, 20};
        const EntityInput input{EK_ROOM_RECT, 0, std::int16_t(fillOption * 100), type, floor, 0, 10};
        Doc().AddRoom("", input, band, colour, g_wallWidth, 2400.0f, 0.0f, 0.0f, 0.0f, 0.0f, codes, values);
    }
    void Add(std::int16_t kind, std::int16_t subkind, std::int16_t attr, std::int16_t penCode,
             std::vector<float> points, COLORREF colour = 0, std::int16_t floor = 0)
    {
        // A pillar's values are its centre, its size and 0.
        const std::size_t coordinates = kind == EK_PILLAR ? 2 : points.size();
        for (std::size_t i = 0; i < coordinates; ++i) points[i] += i % 2 ? kY : kX;
        Doc().AddEntity({kind, subkind, attr, penCode, floor, 0, std::int16_t(points.size())}, colour,
                        2400.0f, points, kind == EK_PILLAR ? g_pillarSize : g_wallWidth);
    }
    QRgb At(float x, float y)
    {
        const IntPoint p = DevicePoint(kX + x, kY + y);
        return View().BackBuffer().pixel(p.x, p.y);
    }
};

TEST_F(FloorPlanRenderTest, ASmallPlan)
{
    g_wallWidth = 150.0f;
    g_wallColour = kWalls;
    g_pillarSize = 300.0f;
    view_->resize(1000, 700);
    View().m_gridOn = 0;

    // A six-mat tatami room and a living room with a cross hatch side by
    // side, a balcony below the living room.
    AddRoom(3, 0, kTatami, 0, 0, 2730, 3640);
    AddRoom(2, 3, kLiving, 2730, 0, 3640, 3640);
    AddRoom(1, 0, kBalcony, 2730, -1365, 3640, 1365);
    // The outer walls as one closed wall and the wall between the rooms.
    Add(EK_WALL, 0, 0, 0, {0, 0, 0, 3640, 6370, 3640, 6370, 0, 0, 0}, kWalls);
    Add(EK_WALL, 0, 0, 0, {2730, 0, 2730, 3640}, kWalls);
    // A door between the rooms, which allows for the wall thickness, and a
    // window onto the balcony that does not.
    Add(EK_FITTING_SWING, 0, 0, 1, {2730, 1000, 2730, 1900});
    Add(EK_FITTING_FRAME, 0, 0, 0, {3640, 0, 5460, 0});
    Add(EK_PILLAR, 0, 0, 0, {6370, 3640, 300, 0});

    FitWorld(kX - 500, kY + 4200, kX + 6900, kY - 1900);  // the plan and a margin

    View().FullRedraw();  // every painter converts its points itself
    const QImage full = View().BackBuffer().copy();
    View().InvalidateView();  // on the prepared context
    const QImage& image = View().BackBuffer();
    EXPECT_TRUE(image == full);
    EXPECT_TRUE(image.save(TestArtefactPath("floor_plan_render.png")));

    EXPECT_EQ(At(1365, 3640), Pixel(kWalls));              // the top wall
    EXPECT_EQ(At(6370, 1800), Pixel(kWalls));              // the right wall
    EXPECT_EQ(At(2730, 1450), Pixel(RGB(255, 255, 255)));  // the door's opening
    EXPECT_EQ(At(2730, 1030), Pixel(kWalls));              // within half a wall of its end
    EXPECT_EQ(At(4550, 40), Pixel(RGB(255, 255, 255)));    // the window's opening, off its middle line
    EXPECT_EQ(At(6370, 3640), Pixel(RGB(255, 255, 255)));  // the pillar's footprint over the walls' corner

    EXPECT_EQ(At(500, 500), Pixel(kTatami));
    EXPECT_EQ(At(910, 300), Pixel(RGB(0, 0, 0)));  // where two mats meet
    EXPECT_EQ(At(4500, -700), Pixel(kBalcony));
    EXPECT_EQ(At(4500, -1365 - 40), Pixel(kBalcony));  // half a wall beyond the outline
    EXPECT_EQ(At(4500, -1365 - 200), Pixel(RGB(255, 255, 255)));

    // The living room's cross hatch: lines in its colour, gaps of the background.
    int hatch = 0, gaps = 0;
    const IntPoint centre = DevicePoint(kX + 4500, kY + 2000);
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 16; ++dx) {
            const QRgb p = image.pixel(centre.x + dx, centre.y + dy);
            hatch += p == Pixel(kLiving);
            gaps += p == Pixel(RGB(255, 255, 255));
        }
    EXPECT_GT(hatch, 16);
    EXPECT_GT(gaps, 16 * 8);
    EXPECT_EQ(hatch + gaps, 256);
}

TEST_F(FloorPlanRenderTest, ARoomOverTheDimmedFloorBelowKeepsAllItsEdges)
{
    g_wallWidth = 150.0f;
    g_wallColour = kWalls;
    view_->resize(600, 500);
    View().m_gridOn = 0;
    constexpr COLORREF kUpperBand = RGB(160, 0, 0);
    // The walls of the ground floor, one of them reaching out of the room of
    // the first floor that is drawn over them, band on wall.
    Add(EK_WALL, 0, 0, 0, {0, 0, 0, 3640, 3640, 3640, 3640, 0, 0, 0}, kWalls, 0);
    Add(EK_WALL, 0, 0, 0, {3640, 1820, 5460, 1820}, kWalls, 0);
    AddRoom(2, 0, kLiving, 0, 0, 3640, 3640, 1, kUpperBand);
    View().m_currentFloor = 1;
    View().m_otherFloorMode = 1;  // the floor below dimmed
    FitWorld(kX - 600, kY + 4200, kX + 6000, kY - 600);

    for (const bool cull : {true, false}) {
        View().m_cullPainting = cull;
        View().FullRedraw();
        EXPECT_TRUE(View().BackBuffer().save(TestArtefactPath("floor_below_render.png")));
        const struct {
            const char* edge;
            float x, y;
        } edges[] = {{"left", 0, 1820}, {"top", 1820, 3640}, {"right", 3640, 1820}, {"bottom", 1820, 0}};
        for (const auto& e : edges) EXPECT_EQ(At(e.x, e.y), Pixel(kUpperBand)) << e.edge << " cull " << cull;
        EXPECT_EQ(At(1820, 1820), Pixel(kLiving));
        EXPECT_EQ(At(4550, 1820), Pixel(View().GetDisplayColour(kDrawDimmed, kWalls)));  // beside the room
    }
}

}  // namespace
