/*
 * Checks the painters of rooms, walls, fittings and pillars: the shapes, pens and brushes they
 * use, when they draw nothing, and what ends up in a real image. The helpers put elements into a
 * list and Paint() hands one to the painter of its kind, while expected points pass through the
 * same WorldToLogical() as the painter's view. Most tests read a recording context; those about
 * raster operations and huge coordinates paint into a QImage and compare pixels. Some tests change
 * global settings, which are reset before and after every test.
 */
#include "view/painters/entity_painters.h"

#include "geometry/point2.h"
#include "model/entity_list.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "platform/recording_device_context.h"
#include "view/state/view_state.h"

#include <gtest/gtest.h>

#include <QImage>

#include <optional>
#include <vector>

namespace {

using Kind = RecordedPrimitive::Kind;

constexpr COLORREF kRoomColour = RGB(210, 255, 255);
constexpr COLORREF kWallColour = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// A view of 0.05 pixels per millimetre: world (0, 0) at logical (50, 700).
class FloorPlanPaintersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplySettingStartValues();
        // Pixels per millimetre are the scale over 100 times the zoom over 100: 5 gives 0.05 here,
        // and the tests that set 50 get 0.5. The y axis is turned over, so a point at height 1000
        // lies 50 pixels above the one at height 0.
        view_.m_scale = 5.0f;
        view_.m_zoom = 100.0f;
        view_.m_originX = -50;
        view_.m_extentY = 700;
        view_.m_layerStates.fill(0);
        view_.m_layerStates[1] = 1;  // dimmed
        view_.m_drawing = &list_;
    }
    // The wall width and the CAD drawing mode are globals, so a test that changes them would
    // otherwise affect whichever test runs next.
    void TearDown() override { ApplySettingStartValues(); }

    // A room of `kind` over the corners, the ring closed as the room tool closes it.
    EntityRecord& Room(std::vector<Point2> corners, std::int16_t type = 2, std::int16_t attr = 0,
                       std::int16_t kind = EK_ROOM_RECT, float wallWidth = 150.0f)
    {
        // Four corners are stored as five points, the last equal to the first. The painters'
        // results are compared with the open ring, so they have to drop this point.
        corners.push_back(corners.front());
        std::vector<float> values;
        std::vector<std::int16_t> codes;
        for (const Point2& p : corners) {
            values.insert(values.end(), {float(p.x), float(p.y)});
            codes.insert(codes.end(), {10, 20});
        }
        // The room's type takes the pen code's place: 0 is the porch type, 1 a balcony, 2 a plain
        // room and 3 a tatami room. The attribute holds the fill option in its hundreds.
        Add({kind, 0, attr, type, 0, 0, std::int16_t(values.size())}, codes, kRoomColour, values);
        list_.last()->widthValue = wallWidth;
        return *list_.last();
    }
    // The rectangle room tool's ring of a rectangle: clockwise from the lower left.
    static std::vector<Point2> Rect(double x, double y, double w, double h)
    {
        return {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
    }
    EntityRecord& Element(std::int16_t kind, const std::vector<Point2>& points, float width = 150.0f,
                          std::int16_t subkind = 0, std::int16_t penCode = 0, std::int16_t floor = 0)
    {
        std::vector<float> values;
        for (const Point2& p : points) values.insert(values.end(), {float(p.x), float(p.y)});
        // For fittings the pen code is the wall switch: 1 shortens the opening at its ends, 0
        // leaves its full length. The width is stored apart from the values, after the entity is
        // in the list.
        Add({kind, subkind, 0, penCode, floor, 0, std::int16_t(values.size())}, {}, kWallColour, values);
        list_.last()->widthValue = width;
        return *list_.last();
    }
    EntityRecord& Pillar(std::int16_t shape, double x, double y, float size, std::int16_t floor = 0)
    {
        // The shape goes into the subkind. The values are the centre and the size; the colour is
        // left at 0, as pillars are drawn white whatever it is.
        const float values[] = {float(x), float(y), size, 0.0f};
        Add({EK_PILLAR, shape, 0, 0, floor, 0, 4}, {}, 0, values);
        return *list_.last();
    }
    // As a drawing read back holds the element, which may reach far past the
    // drawing area: the painters survive such elements all the same.
    void Add(const EntityInput& in, std::span<const std::int16_t> codes, COLORREF colour,
             std::span<const float> values)
    {
        const StoredEntityHeader header{in.kind,  in.subkind, in.attr,       in.penCode,
                                        in.floor, in.layer,   in.valueCount, CategoryOfKind(in.kind),
                                        0};
        // ASSERT_EQ needs a function that returns void, which is why Add() does not hand back the
        // record. It also leaves only Add(): the helper that called it goes on to last() even if
        // the list refused the element.
        ASSERT_EQ(list_.AddStoredEntity(header, codes, colour, values, {}, {}, 0, 0, 0), 0);
    }

    void Paint(const EntityRecord& e, int drawMode = kDrawNormal, int deviceFlag = 0)
    {
        // The kind must be one of the view's own, since the painter that is looked up is called
        // without a check for null.
        ViewPainterOf(e.kind)(view_, dc_, e, drawMode, deviceFlag);
    }
    IntPoint L(double x, double y) const { return view_.WorldToLogical(float(x), float(y)); }
    std::vector<IntPoint> L(const std::vector<Point2>& points) const
    {
        std::vector<IntPoint> logical;
        for (const Point2& p : points) logical.push_back(L(p.x, p.y));
        return logical;
    }
    std::vector<Kind> Kinds() const
    {
        std::vector<Kind> kinds;
        for (const RecordedPrimitive& p : dc_.primitives) kinds.push_back(p.kind);
        return kinds;
    }

    EntityList list_;
    ViewState view_;
    RecordingDeviceContext dc_;
};

TEST_F(FloorPlanPaintersTest, TheViewsOwnKindsHaveTheirPaintersAndDrawEntityDoesNotReachThem)
{
    const std::pair<std::int16_t, EntityPainter> rows[] = {
        {EK_ROOM_RECT, DrawRoom},
        {EK_ROOM_POLYGON, DrawRoom},
        {EK_FITTING_SWING, DrawFitting},
        {EK_FITTING_FRAME, DrawFitting},
        {EK_FITTING_PROJECTING, DrawFitting},
        {EK_FITTING_POLYLINE, DrawFitting},
        {EK_FITTING_END_MARKS, DrawFitting},
        {EK_FITTING_STRIP, DrawFitting},
        {EK_PILLAR, DrawPillar},
        {EK_WALL, DrawWall},
    };
    // Comparing the function pointers pins each kind to one painter, and the null from the other
    // table shows that no kind is served twice.
    for (const auto& [kind, painter] : rows) {
        EXPECT_EQ(ViewPainterOf(kind), painter) << kind;
        EXPECT_EQ(DispatchPainterOf(kind), nullptr) << kind;
    }
}

TEST_F(FloorPlanPaintersTest, TheRepaintFillsPorchTypeRoomsAndTheirLabelsFirstThenTheShownWalls)
{
    const auto label = [&](EntityRecord& room, float x) {
        const std::int16_t codes[] = {10, 20, 11, 21};
        const float values[] = {x, 100, x + 500, 100};
        list_.AddChildEntity(CATEGORY_ROOM, {EK_LINE, 0, 0, 0, 0, 0, 4}, codes, 0, values, {}, {}, &room);
    };
    // The plain room is added before the porch one, so the order expected below can only come from
    // the painting and not from the list. The third room is of the porch type too, but its layer
    // is hidden.
    label(Room(Rect(0, 0, 3000, 3000), 2), 100);
    label(Room(Rect(3000, 0, 1000, 1000), 0), 3100);
    Room(Rect(0, 0, 1000, 1000), 0).layer = 5;  // a hidden layer
    view_.DrawRooms(dc_);
    ASSERT_EQ(Kinds(),
              (std::vector<Kind>{Kind::FillPolygon, Kind::Polyline, Kind::FillPolygon, Kind::Polyline}));
    // The porch at x 3000 and its label come before the plain room, so that where they meet the
    // later fill lies on top.
    EXPECT_EQ(dc_.primitives[0].points, L(Rect(3000, 0, 1000, 1000)));
    EXPECT_EQ(dc_.primitives[1].points[0], L(3100, 100));
    EXPECT_EQ(dc_.primitives[2].points, L(Rect(0, 0, 3000, 3000)));

    dc_.primitives.clear();
    Element(EK_WALL, {{0, 0}, {1000, 0}}).layer = 5;
    Element(EK_WALL, {{0, 0}, {0, 1000}});
    view_.DrawWalls(dc_);
    // A wall gives five primitives: the band, its two long sides and its two ends. The hidden wall
    // adds none.
    ASSERT_EQ(dc_.primitives.size(), 5u);  // one band and its outline
    EXPECT_EQ(dc_.primitives[0].figures, (std::vector<std::vector<IntPoint>>{{L(0, 0), L(0, 1000)}}));
}

TEST_F(FloorPlanPaintersTest, ARoomIsARegionFilledWithTheBrushOfItsFillOption)
{
    struct Case {
        std::int16_t attr;
        BrushSpec brush;
    } const cases[] = {
        {0, {BrushStyle::Solid, kRoomColour}},
        {111, {BrushStyle::Hatched, kRoomColour, HatchStyle::Horizontal}},  // name flag and size mode aside
        {200, {BrushStyle::Hatched, kRoomColour, HatchStyle::Vertical}},
        {300, {BrushStyle::Hatched, kRoomColour, HatchStyle::Cross}},
        {400, {BrushStyle::Hatched, kRoomColour, HatchStyle::BDiagonal}},
        {500, {BrushStyle::Hatched, kRoomColour, HatchStyle::FDiagonal}},
        {600, {BrushStyle::Hatched, kRoomColour, HatchStyle::DiagCross}},
        {700, {BrushStyle::Solid, kRoomColour}},
        {-100, {BrushStyle::Solid, kRoomColour}},
    };
    // Only the hundreds of the attribute choose the brush: 111 is read as 1, horizontal lines.
    // Values past 6 and negative ones fall back to a solid fill.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attr);
        dc_.primitives.clear();
        Paint(Room(Rect(0, 0, 3640, 2730), 2, c.attr));
        ASSERT_EQ(Kinds(), std::vector<Kind>{Kind::FillPolygon});
        const RecordedPrimitive& fill = dc_.primitives[0];
        EXPECT_EQ(fill.brush, c.brush);
        EXPECT_EQ(fill.fillMode, PolyFillMode::Winding);
        // Five points are stored and four are filled; the region closes by itself.
        EXPECT_EQ(fill.points, L(Rect(0, 0, 3640, 2730)));  // the ring without its closing corner
    }
}

TEST_F(FloorPlanPaintersTest, ARoomIsFilledInItsOwnColourOrWipedAndNeverHighlightedOrDimmed)
{
    struct Case {
        int drawMode;
        std::int16_t layer;
        std::optional<COLORREF> fill;
    } const cases[] = {
        {kDrawNormal, 0, kRoomColour},       {kDrawNormal, 1, std::nullopt},  // shown dimmed: not filled
        {kDrawSelected, 0, kRoomColour},     {kDrawWipe, 0, view_.m_backgroundColour},
        {kDrawHighlighted, 0, std::nullopt}, {kDrawDimmed, 0, std::nullopt},
        {kDrawReference, 0, std::nullopt},
    };
    EntityRecord& room = Room(Rect(0, 0, 3640, 2730));
    // The same room is painted in every row with only its layer changed. An empty optional means
    // that nothing at all may be recorded, not even an outline.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawMode);
        room.layer = c.layer;
        dc_.primitives.clear();
        Paint(room, c.drawMode);
        ASSERT_EQ(dc_.primitives.size(), c.fill ? 1u : 0u);
        if (c.fill) {
            EXPECT_EQ(dc_.primitives[0].brush.colour, *c.fill);
        }
    }
}

TEST_F(FloorPlanPaintersTest, ARectangularTatamiRoomShowsItsMatsAndTheSameOutlineAsAPolygonDoesNot)
{
    // 2730 by 3640 mm holds exactly six mats of 910 by 1820 mm, which gives the five joints
    // counted below.
    const std::vector<Point2> sixMats = Rect(1000, 1000, 2730, 3640);
    Paint(Room(sixMats, 3));
    ASSERT_FALSE(dc_.primitives.empty());
    EXPECT_EQ(dc_.primitives[0].kind, Kind::FillPolygon);
    ASSERT_EQ(dc_.primitives.size(), 6u);  // the fill and the five lines where the six mats meet
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(dc_.primitives[i].kind, Kind::Polyline);
        EXPECT_EQ(dc_.primitives[i].pen.colour, RGB(0, 0, 0));
    }

    // Each of these lacks one condition for the mats: the first is of the polygon kind, the second
    // is not a tatami room, and the third has one corner at 4700 instead of 4640 and so is no
    // rectangle.
    for (EntityRecord* room : {&Room(sixMats, 3, 0, EK_ROOM_POLYGON), &Room(sixMats, 2),
                               &Room({{1000, 1000}, {1000, 4640}, {3730, 4700}, {3730, 1000}}, 3)}) {
        dc_.primitives.clear();
        Paint(*room);
        EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::FillPolygon}) << room->kind << " " << room->penCode;
    }
}

TEST_F(FloorPlanPaintersTest, ABalconyIsFilledHalfAWallBeyondItsOutline)
{
    Paint(Room(Rect(0, 0, 3000, 1000), 1, 0, EK_ROOM_RECT, 200.0f));
    ASSERT_EQ(Kinds(), std::vector<Kind>{Kind::FillPolygon});
    // Half of the wall width of 200 is 100 on each side, so 3000 by 1000 grows to 3200 by 1200 and
    // its corner moves to (-100, -100).
    EXPECT_EQ(dc_.primitives[0].points, L(Rect(-100, -100, 3200, 1200)));
}

TEST_F(FloorPlanPaintersTest, AWallIsABandWithSquareEndsAndItsOutline)
{
    view_.m_scale = 50.0f;  // 0.5 pixels per millimetre
    const std::vector<Point2> corners = {{0, 0}, {1000, 0}, {1000, 800}};
    dc_.SetBkMode(BackgroundMode::Opaque);
    // A pen unlike anything the wall uses, so that a forgotten restore shows in the check at the
    // end.
    const PenSpec before = MakePen(PenStyle::Dot, 0, 0x123456);
    dc_.SelectPen(before);
    Paint(Element(EK_WALL, corners, 100.0f));

    ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::StrokePath, Kind::Polyline, Kind::Polyline, Kind::Polyline,
                                          Kind::Polyline}));
    const RecordedPrimitive& band = dc_.primitives[0];
    // The width of 100 mm is 50 pixels at this scale.
    EXPECT_EQ(band.pen, MakeGeometricPen(50, kWallColour, PenEndCap::Square, PenJoin::Miter));
    EXPECT_EQ(band.bkMode, BackgroundMode::Transparent);
    EXPECT_EQ(band.figures, std::vector<std::vector<IntPoint>>{L(corners)});
    // The sides lie 50 mm to the left and right of the centre line. At the bend they meet at (950,
    // 50) inside and (1050, -50) outside, and both ends run 50 mm past the wall's own ends to x =
    // -50 and y = 850, as the square caps of the band do. The last two lines close the ends.
    const std::vector<std::vector<IntPoint>> outline = {
        L({{-50, 50}, {950, 50}, {950, 850}}),
        L({{-50, -50}, {1050, -50}, {1050, 850}}),
        {L(-50, 50), L(-50, -50)},
        {L(950, 850), L(1050, 850)},
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(dc_.primitives[i + 1].points, outline[i]) << i;
        EXPECT_EQ(dc_.primitives[i + 1].pen,
                  MakeGeometricPen(1, kWallColour, PenEndCap::Square, PenJoin::Miter));
    }
    EXPECT_EQ(dc_.GetPen(), before);
    EXPECT_EQ(dc_.GetBkMode(), BackgroundMode::Opaque);
}

TEST_F(FloorPlanPaintersTest, AWallTakesTheColourOfItsDrawModeAndMarksItsCornersWhenSelected)
{
    EntityRecord& wall = Element(EK_WALL, {{0, 0}, {1000, 0}, {1000, 800}});
    struct Case {
        int drawMode;
        std::int16_t layer;
        std::int16_t state;
        COLORREF colour;
        int markers;
    } const cases[] = {
        {kDrawNormal, 0, ES_NORMAL, kWallColour, 0},
        {kDrawNormal, 1, ES_NORMAL, view_.GetDisplayColour(kDrawDimmed, 0), 0},
        {kDrawHighlighted, 0, ES_NORMAL, view_.m_highlightColour, 0},
        {kDrawWipe, 0, ES_NORMAL, view_.m_backgroundColour, 0},
        {kDrawSelected, 0, ES_NORMAL, view_.GetDisplayColour(kDrawSelected, 0),
         0},  // not selected: no markers
        {kDrawNormal, 0, ES_SELECTED, kWallColour, 3},
    };
    // The markers depend on the stored state and not on the draw mode: kDrawSelected alone shows
    // none, while a selected wall in normal mode shows one for each of its three corners.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawMode);
        wall.layer = c.layer;
        wall.state = c.state;
        dc_.primitives.clear();
        Paint(wall, c.drawMode);
        ASSERT_EQ(dc_.primitives.size(), 5u + std::size_t(c.markers));
        // The first five primitives are the band and its outline, all in one colour; the markers
        // follow and stay green.
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(dc_.primitives[i].pen.colour, c.colour);
        for (std::size_t i = 5; i < dc_.primitives.size(); ++i) {
            EXPECT_EQ(dc_.primitives[i].kind, Kind::Rectangle);
            EXPECT_EQ(dc_.primitives[i].brush.colour, kGreen);
        }
    }
}

TEST_F(FloorPlanPaintersTest, EveryCornerOfALongWallAndARoomIsDrawn)
{
    // The wall tool takes 39 corners and the room tool 39 points.
    std::vector<Point2> staircase;
    // The integer divisions let x and y step in turn: (0, 0), (200, 0), (200, 200), (400, 200) and
    // so on to (3800, 3800).
    for (int i = 0; i < 39; ++i) staircase.push_back({(i + 1) / 2 * 200.0, i / 2 * 200.0});
    EntityRecord& wall = Element(EK_WALL, staircase);
    wall.state = ES_SELECTED;
    Paint(wall);
    ASSERT_EQ(dc_.primitives.size(), 5u + 39u);
    EXPECT_EQ(dc_.primitives[0].figures[0].size(), 39u);
    EXPECT_EQ(dc_.primitives[1].points.size(), 39u);
    EXPECT_EQ(dc_.primitives[2].points.size(), 39u);

    std::vector<Point2> ring = staircase;
    // The upper left corner turns the open staircase into an outline that does not cross itself,
    // with 40 corners and a 41st stored point that closes it.
    ring.push_back({0, 3800});
    dc_.primitives.clear();
    Paint(Room(ring, 2, 0, EK_ROOM_POLYGON));
    ASSERT_EQ(Kinds(), std::vector<Kind>{Kind::FillPolygon});
    EXPECT_EQ(dc_.primitives[0].points, L(ring));
}

TEST_F(FloorPlanPaintersTest, AnOpeningIsCutWhiteWithTheWallWidthSetNow)
{
    g_wallWidth = 200.0f;  // the door was placed in a wall of 100
    view_.m_scale = 50.0f;
    struct Case {
        std::int16_t kind;
        std::int16_t wallSwitch;
        std::vector<Point2> points;
        std::vector<Point2> opening;
    } const cases[] = {
        {EK_FITTING_SWING, 0, {{0, 0}, {900, 0}}, {{0, 0}, {900, 0}}},
        {EK_FITTING_SWING, 1, {{0, 0}, {900, 0}}, {{100, 0}, {800, 0}}},
        {EK_FITTING_STRIP, 1, {{0, 900}, {0, 0}}, {{0, 800}, {0, 100}}},
        {EK_FITTING_POLYLINE, 1, {{0, 0}, {0, 1000}, {2000, 1000}}, {{0, 100}, {0, 1000}, {1900, 1000}}},
    };
    for (const Case& c : cases) {
        // Kind and switch in one number, so that a failure names its row: the last digit is the
        // switch.
        SCOPED_TRACE(c.kind * 10 + c.wallSwitch);
        dc_.primitives.clear();
        EntityRecord& fitting = Element(c.kind, c.points, 100.0f, 0, c.wallSwitch);
        fitting.state = ES_SELECTED;
        Paint(fitting, kDrawHighlighted);  // the draw mode changes nothing
        // One cut and then one marker for each point of the opening, the bend of the polyline
        // included.
        ASSERT_EQ(dc_.primitives.size(), 1u + c.opening.size());
        const RecordedPrimitive& cut = dc_.primitives[0];
        EXPECT_EQ(cut.kind, Kind::StrokePath);
        // The cut is 200 mm times 0.5 = 100 pixels wide, from the global wall width; the 100 mm
        // stored in the fitting would give 50. With the switch on, each end draws back by half the
        // wall width, so 0 to 900 becomes 100 to 800. In the polyline only the two ends move, each
        // along its own segment.
        EXPECT_EQ(cut.pen, MakeGeometricPen(100, kWhite, PenEndCap::Flat, PenJoin::Miter));
        EXPECT_EQ(cut.figures, std::vector<std::vector<IntPoint>>{L(c.opening)});
        // The markers sit at the opening's ends.
        const IntPoint first = L(c.opening[0].x, c.opening[0].y);
        EXPECT_EQ(dc_.primitives[1].box, (IntRect{first.x - 3, first.y - 3, first.x + 3, first.y + 3}));
    }
}

TEST_F(FloorPlanPaintersTest, AnOpeningOfThirtyNinePointsIsCutWhole)
{
    std::vector<Point2> points;
    for (int i = 0; i < 39; ++i) points.push_back({i * 100.0, (i % 2) * 100.0});
    // The switch is 0 and the fitting is not selected, so the zigzag must come out at full length
    // as a single path without markers.
    Paint(Element(EK_FITTING_POLYLINE, points));
    ASSERT_EQ(Kinds(), std::vector<Kind>{Kind::StrokePath});
    EXPECT_EQ(dc_.primitives[0].figures[0].size(), 39u);
}

TEST_F(FloorPlanPaintersTest, FittingsAndPillarsShowOnlyOnTheCurrentFloor)
{
    view_.m_currentFloor = 1;
    // One floor below the current one and one above it: both hide the elements.
    for (std::int16_t floor : {0, 2}) {
        Paint(Element(EK_FITTING_SWING, {{0, 0}, {900, 0}}, 150.0f, 0, 0, floor));
        Paint(Pillar(0, 500, 500, 150.0f, floor));
    }
    EXPECT_TRUE(dc_.primitives.empty());
    Paint(Element(EK_FITTING_SWING, {{0, 0}, {900, 0}}, 150.0f, 0, 0, 1));
    Paint(Pillar(0, 500, 500, 150.0f, 1));
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::StrokePath, Kind::Rectangle}));
}

TEST_F(FloorPlanPaintersTest, APillarBlanksADiscOrASquareOfItsSize)
{
    view_.m_scale = 50.0f;
    struct Case {
        std::int16_t shape;
        std::optional<Kind> kind;
    } const cases[] = {{0, Kind::Rectangle}, {1, Kind::Rectangle}, {2, Kind::Ellipse}, {3, Kind::Rectangle},
                       {4, Kind::Rectangle}, {5, std::nullopt},    {-1, std::nullopt}};
    // Shape 2 is the disc, 0, 1, 3 and 4 are squares, and any other number in the table draws
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        dc_.primitives.clear();
        Paint(Pillar(c.shape, 1000, 1000, 150.0f), kDrawSelected);
        ASSERT_EQ(dc_.primitives.size(), c.kind ? 1u : 0u);
        if (!c.kind) continue;
        const RecordedPrimitive& p = dc_.primitives[0];
        EXPECT_EQ(p.kind, *c.kind);
        const IntPoint centre = L(1000, 1000);
        // 150 mm is 75 pixels, and the integer half is 37, so the box is 74 pixels wide and lies
        // evenly about the centre.
        EXPECT_EQ(p.box, (IntRect{centre.x - 37, centre.y - 37, centre.x + 37, centre.y + 37}));  // 75 / 2
        EXPECT_EQ(p.pen, MakePen(PenStyle::Solid, 1, kWhite));
        EXPECT_EQ(p.brush, (BrushSpec{BrushStyle::Solid, kWhite}));
    }
    EXPECT_EQ(dc_.GetPen(), PenSpec{});
    EXPECT_EQ(dc_.GetBrush(), BrushSpec{});
}

TEST_F(FloorPlanPaintersTest, InCadDrawingModeOnlyTheMarkersOfSelectedFittingsShow)
{
    // In this mode a wall and a room draw nothing, and the wall loses even its selection markers.
    // The fitting is tried unselected first, to show that the two rectangles at the end come from
    // its state.
    g_cadDrawingMode = 1;
    EntityRecord& wall = Element(EK_WALL, {{0, 0}, {1000, 0}});
    wall.state = ES_SELECTED;
    Paint(wall, kDrawSelected);
    Paint(Room(Rect(0, 0, 3640, 2730), 3), kDrawSelected);
    EntityRecord& door = Element(EK_FITTING_SWING, {{0, 0}, {900, 0}});
    Paint(door);
    EXPECT_TRUE(dc_.primitives.empty());
    door.state = ES_SELECTED;
    Paint(door);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Rectangle, Kind::Rectangle}));
}

// Every kind, drawn through the prepared context's conversion onto a plain
// context (device flag 1), lands where it lands drawn on the prepared
// context itself.
TEST_F(FloorPlanPaintersTest, TheDeviceFlagConvertsEveryPointAsThePreparedContextWould)
{
    view_.m_originX = 400;  // the plan off the canvas's corner, the window scrolled to it
    view_.m_extentY = 1200;
    RecordingDeviceContext prepared;
    prepared.SetViewportOrg({450, -500});
    // The view keeps only a pointer, so the prepared context has to live until the last element
    // has been painted.
    view_.m_preparedDc = &prepared;
    EntityRecord& wall = Element(EK_WALL, {{0, 0}, {4000, 0}, {4000, 3000}});
    wall.state = ES_SELECTED;
    EntityRecord& door = Element(EK_FITTING_SWING, {{1000, 0}, {1900, 0}}, 150.0f, 0, 1);
    door.state = ES_SELECTED;
    const EntityRecord* elements[] = {&Room(Rect(0, 0, 2730, 3640), 3), &Room(Rect(0, 0, 3000, 1000), 1),
                                      &wall, &door, &Pillar(2, 4000, 0, 150.0f)};
    for (const EntityRecord* e : elements) {
        SCOPED_TRACE(e->kind);
        // The client context has no shift of its own and relies on the painter's conversion. The
        // logical one carries the prepared context's viewport origin and gets unconverted points.
        // The recorder notes where points land on the surface, so the two records can be compared
        // directly.
        RecordingDeviceContext client;
        ViewPainterOf(e->kind)(view_, client, *e, kDrawNormal, 1);
        RecordingDeviceContext logical;
        logical.SetViewportOrg(prepared.GetViewportOrg());
        ViewPainterOf(e->kind)(view_, logical, *e, kDrawNormal, 0);
        // Two empty records would be equal as well, so an element that was not drawn must fail
        // here.
        ASSERT_FALSE(client.primitives.empty());
        ASSERT_EQ(client.primitives.size(), logical.primitives.size());
        for (std::size_t i = 0; i < client.primitives.size(); ++i) {
            EXPECT_EQ(client.primitives[i].points, logical.primitives[i].points) << i;
            EXPECT_EQ(client.primitives[i].figures, logical.primitives[i].figures) << i;
            EXPECT_EQ(client.primitives[i].box, logical.primitives[i].box) << i;
        }
    }
}

TEST_F(FloorPlanPaintersTest, ElementsOutsideTheClipBoxAreLeftOut)
{
    // At 0.05 pixels per millimetre x = 20000 lies at pixel 1050, y = -20000 at 1700 and x = -5000
    // at -200, so each element misses the box by far more than its width.
    dc_.IntersectClipRect({0, 0, 600, 600});
    Paint(Room(Rect(20000, 0, 3000, 3000)));
    Paint(Element(EK_WALL, {{20000, 0}, {30000, 0}}));
    Paint(Element(EK_FITTING_SWING, {{0, -20000}, {900, -20000}}));
    Paint(Pillar(0, -5000, 0, 150.0f));
    EXPECT_TRUE(dc_.primitives.empty());
    // A wall band whose centre line passes just outside still reaches in.
    Paint(Element(EK_WALL, {{11000, 0}, {11000, 5000}}, 400.0f));
    // x = 11000 is pixel 600, the first one past the box. The band is 20 pixels wide and so begins
    // at 590, which means that the test against the box has to count the wall's width and not just
    // its centre line.
    EXPECT_FALSE(dc_.primitives.empty());
}

// A background that every raster operation changes visibly.
QImage PatternedImage()
{
    QImage image(700, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 3 % 256, (x ^ y) % 256));
    return image;
}

TEST_F(FloorPlanPaintersTest, WallsOpeningsAndPillarsPaintedTwiceInNotXorLeaveTheImageAsItWas)
{
    view_.m_scale = 20.0f;  // 0.2 pixels per millimetre
    view_.m_extentY = 550;
    // NotXorPen turns a pixel D under the pen P into the inverse of D xor P, so the same stroke
    // twice gives D again. This holds even where the band, the outline and the markers overlap,
    // because the order of such strokes does not matter.
    EntityRecord& wall = Element(EK_WALL, {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}, 150.0f);
    wall.state = ES_SELECTED;
    EntityRecord& door = Element(EK_FITTING_SWING, {{500, 0}, {1400, 0}}, 150.0f, 0, 1);
    door.state = ES_SELECTED;
    // White under NotXorPen leaves every pixel as it is: an opening or a
    // pillar shows there only through its markers.
    struct Case {
        const EntityRecord& element;
        bool showsOnce;
    } const cases[] = {
        {wall, true},
        {door, true},
        {Element(EK_FITTING_POLYLINE, {{2000, 300}, {2000, 900}, {2200, 1200}}), false},
        {Pillar(2, 0, 0, 300.0f), false},
        {Pillar(0, 2000, 2000, 300.0f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element.kind);
        const QImage original = PatternedImage();
        QImage image = original;
        QtDeviceContext dc(image);
        // The raster operation belongs to the caller. The painters have to draw with it and leave
        // it set, or the second pass would no longer undo the first.
        dc.SetRop2(RasterOp::NotXorPen);
        ViewPainterOf(c.element.kind)(view_, dc, c.element, kDrawNormal, 0);
        // A wall's blue changes the image. The selected door does so through its green markers,
        // while the unselected openings and pillars are white only.
        EXPECT_EQ(image != original, c.showsOnce);
        ViewPainterOf(c.element.kind)(view_, dc, c.element, kDrawNormal, 0);
        EXPECT_TRUE(image == original);
        EXPECT_EQ(dc.GetRop2(), RasterOp::NotXorPen);
    }
}

// A room's fill is a region fill, which like GDI's FillRgn does not follow
// the raster operation: no tool draws a room as inverting feedback. Painted
// again, a room only paints the same picture again.
TEST_F(FloorPlanPaintersTest, ARoomsFillIgnoresTheRasterOperation)
{
    view_.m_scale = 10.0f;  // 0.1 pixels per millimetre
    view_.m_extentY = 550;
    for (const EntityRecord* room :
         {&Room(Rect(0, 0, 2730, 2730), 2, 300), &Room(Rect(0, 0, 2730, 3640), 3)}) {
        SCOPED_TRACE(room->penCode);
        QImage copied = PatternedImage();
        {
            // Painted with the context's default raster operation, as the picture to compare with.
            QtDeviceContext dc(copied);
            DrawRoom(view_, dc, *room, kDrawNormal, 0);
        }
        QImage inverted = PatternedImage();
        QtDeviceContext dc(inverted);
        dc.SetRop2(RasterOp::NotXorPen);
        DrawRoom(view_, dc, *room, kDrawNormal, 0);
        // A snapshot of the first pass, since the second one goes to the same image. The fill
        // comes first and covers the earlier mat lines, so the lines fall on the same ground again
        // and give the same result.
        const QImage once = inverted;
        DrawRoom(view_, dc, *room, kDrawNormal, 0);
        EXPECT_TRUE(inverted == once);
        // The tatami room is left out of this comparison, because its mat lines are pen strokes
        // and do follow the raster operation.
        if (room->penCode == 2) {
            EXPECT_TRUE(once == copied);
        }
    }
}

// Elements of 2000 km read from a file, seen close up: the devices get
// coordinates far beyond the window and must still paint at once.
TEST_F(FloorPlanPaintersTest, ElementsFarLargerThanTheWindowArePainted)
{
    view_.m_scale = 5000.0f;  // 50 pixels per millimetre
    view_.m_originX = 50000;  // world (1000, 0) at logical (0, 300)
    view_.m_extentY = 300;
    // A corner at 1.0e9 mm would be at 5e10 pixels, far past the range of a 32-bit integer. A
    // plain conversion would overflow, so the painters have to bring such points into range
    // without bending the edges that cross the window.
    const EntityRecord& room =
        Room({{-1.0e9, -1.0e9}, {-1.0e9, 1.0e9}, {1.0e9, 1.0e9}, {1.0e9, -1.0e9}}, 2, 300);
    const EntityRecord& wall = Element(EK_WALL, {{-1.0e9, 0}, {1.0e9, 0}, {1.0e9, 1.0e9}}, 4.0f);
    const EntityRecord& opening = Element(EK_FITTING_SWING, {{-1.0e9, 0}, {1.0e9, 0}});
    // The centre, 3 mm to the right of the window's left edge, is pixel (150, 300), and the square
    // around it is far larger than the window.
    const EntityRecord& pillar = Pillar(0, 1003, 0, 1.0e9f);
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::black);
    QtDeviceContext dc(image);
    // The opening becomes 2 * 50 = 100 pixels wide, rows 250 to 350, inside the wall's 200 pixels,
    // rows 200 to 400. Row 220 is therefore still wall and row 300 already opening. The room, the
    // wall and the opening have to be painted in this order, since each covers part of the one
    // before.
    g_wallWidth = 2.0f;
    for (const EntityRecord* e : {&room, &wall, &opening})
        ViewPainterOf(e->kind)(view_, dc, *e, kDrawNormal, 0);
    // The cross hatch of the room, the wall band and the opening in it.
    EXPECT_EQ(image.pixel(300, 100), qRgb(210, 255, 255));
    // A gap of the hatch: it is painted white and does not keep the black underneath.
    EXPECT_EQ(image.pixel(301, 101), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(300, 220), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(300, 300), qRgb(255, 255, 255));
    image.fill(Qt::black);
    DrawPillar(view_, dc, pillar, kDrawNormal, 0);
    // The corner of the window farthest from the pillar's centre must be covered too.
    EXPECT_EQ(image.pixel(599, 599), qRgb(255, 255, 255));
    // A wall as wide as the world, its centre line 10000 pixels above the window.
    image.fill(Qt::black);
    DrawWall(view_, dc, Element(EK_WALL, {{-1.0e9, 200}, {1.0e9, 200}}, 1.0e9f), kDrawNormal, 0);
    // Two opposite corners stand for the whole window, which lies entirely inside the band.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(599, 599), qRgb(0, 0, 255));
}

}  // namespace
