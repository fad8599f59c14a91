// The painters of points, lines, endless lines, splines, free curves,
// outline bands, circles and arcs: what each leaves on a recording context.
#include "view/painters/entity_painters.h"

#include "model/entity_list.h"
#include "model/global_settings.h"
#include "model/snap/snap_point_list.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = RecordedPrimitive::Kind;

constexpr COLORREF kOwn = 0x00336699;
constexpr COLORREF kSelected = 0xFF00FF;  // the selection palette colour
constexpr float kX = 150000;              // the world point at logical (0, 400)
constexpr float kY = 70000;
constexpr float k600Dpi = 600.0f / 25.4f;

// One logical unit per millimetre, the world point (kX + x, kY + y) at
// logical (x, 400 - y); the window shows x from 0 to 1000 and y from -400 to
// 400.
class LinearPaintersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApplySettingStartValues();
        view_.m_extentX = kCanvasWidth;
        view_.m_extentY = kCanvasHeight;
        view_.SetTransform({100.0f, 100.0f, 150000, 70000 + 400 - kCanvasHeight, kCanvasHeight});
        view_.m_visibleRect = {kX, kY - 400, kX + 1000, kY + 400};
        view_.m_drawing = &list_;
        view_.m_snapPoints = &snaps_;
    }

    // As the paint pass sets the view up for a printer at 600 dpi (1:100),
    // with the world point (kX, kY) at logical (0, 400) on the page.
    void Print()
    {
        view_.m_printing = 1;
        view_.m_drawTarget = 2;
        view_.m_printerPixelsPerMm = k600Dpi;
        view_.m_scale = k600Dpi;
        view_.m_originX = SaturatingTrunc(k600Dpi * kX / view_.m_zoom + 0.5f);
        view_.m_originY = SaturatingTrunc(k600Dpi * kY / view_.m_zoom + 0.5f) + 400 - kCanvasHeight;
    }

    EntityRecord& Add(std::int16_t kind, std::vector<float> values, std::int16_t penCode = 0,
                      std::int16_t subkind = 0, std::vector<std::int16_t> codes = {})
    {
        if (codes.empty())
            for (std::size_t i = 0; i < values.size(); ++i) codes.push_back(i % 2 == 0 ? 10 : 20);
        list_.AddEntity({kind, subkind, 0, penCode, 0, 0, std::int16_t(values.size())}, codes, kOwn, values);
        snaps_.RegisterEntity(*list_.last());
        return *list_.last();
    }
    EntityRecord& Line(float x1, float y1, float x2, float y2, std::int16_t penCode = 0)
    {
        return Add(EK_LINE, {kX + x1, kY + y1, kX + x2, kY + y2}, penCode, 0, {10, 20, 11, 21});
    }
    EntityRecord& Circle(std::int16_t kind, float x, float y, float r, float start = 0, float end = 0,
                         std::int16_t direction = 1, std::int16_t penCode = 0)
    {
        return Add(kind, {kX + x, kY + y, r, start, end}, penCode, direction, {10, 20, 40, 50, 51});
    }

    std::vector<RecordedPrimitive> Painted(EntityPainter painter, const EntityRecord& e,
                                           int drawMode = kDrawNormal, int deviceFlag = 0)
    {
        RecordingDeviceContext dc({5000, 5000}, view_.m_printing != 0, view_.m_printing ? 600 : 96);
        painter(view_, dc, e, drawMode, deviceFlag);
        EXPECT_EQ(dc.GetPen(), PenSpec{});
        EXPECT_EQ(dc.GetBrush(), BrushSpec{});
        EXPECT_EQ(dc.GetBkMode(), BackgroundMode::Opaque);
        EXPECT_FALSE(dc.InPath());
        return dc.primitives;
    }

    static std::vector<RecordedPrimitive> OfKind(const std::vector<RecordedPrimitive>& all, Kind kind)
    {
        std::vector<RecordedPrimitive> some;
        for (const RecordedPrimitive& p : all)
            if (p.kind == kind) some.push_back(p);
        return some;
    }
    // The centres of the selection markers drawn.
    static std::vector<IntPoint> Markers(const std::vector<RecordedPrimitive>& all)
    {
        std::vector<IntPoint> centres;
        for (const RecordedPrimitive& p : all)
            if (p.kind == Kind::Rectangle && p.brush.colour == RGB(0, 255, 0))
                centres.push_back({p.box.left + 3, p.box.top + 3});
        return centres;
    }
    // The ends of the one-segment polylines drawn, in order.
    static std::vector<IntPoint> LineEnds(const std::vector<RecordedPrimitive>& all)
    {
        std::vector<IntPoint> ends;
        for (const RecordedPrimitive& p : OfKind(all, Kind::Polyline))
            ends.insert(ends.end(), p.points.begin(), p.points.end());
        return ends;
    }

    EntityList list_;
    SnapPointList snaps_;
    ViewState view_;
};

TEST_F(LinearPaintersTest, LinePensOnTheScreenAndInPrint)
{
    // On the screen a one-pixel cosmetic pen in the type's style over a
    // transparent background; types 5 to 7 solid and wide.
    const struct {
        std::int16_t penCode;
        PenStyle style;
        int width;
    } screen[] = {
        {13, PenStyle::Dot, 0}, {20, PenStyle::Dash, 0}, {61, PenStyle::Solid, 4}, {67, PenStyle::Solid, 4}};
    for (const auto& c : screen) {
        const auto drawn = Painted(DrawLineEntity, Line(100, 0, 330, 0, c.penCode));
        ASSERT_EQ(drawn.size(), 1u) << c.penCode;
        EXPECT_EQ(drawn[0].kind, Kind::Polyline);
        EXPECT_EQ(drawn[0].points, (std::vector<IntPoint>{{100, 400}, {330, 400}}));
        EXPECT_EQ(drawn[0].pen, MakePen(c.style, c.width, kOwn)) << c.penCode;
        EXPECT_EQ(drawn[0].bkMode, BackgroundMode::Transparent);
    }

    // In print at 600 dpi: 1000 mm at 1:100 are 236 pixels. Pen code 13 is
    // dotted in 23-pixel dots and gaps with the 0.5 mm of pen 3; type 6 is
    // 0.9 mm whatever its pen, solid.
    Print();
    const auto dotted = Painted(DrawLineEntity, Line(0, 0, 1000, 0, 13));
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_EQ(dotted[0].kind, Kind::StrokePath);
    EXPECT_EQ(dotted[0].pen, MakeGeometricPen(12, kOwn, PenEndCap::Flat, PenJoin::Miter));
    ASSERT_EQ(dotted[0].figures.size(), 6u);
    for (std::size_t i = 0; i < dotted[0].figures.size(); ++i) {
        const std::vector<IntPoint>& dot = dotted[0].figures[i];
        EXPECT_EQ(dot.front().x, dotted[0].figures[0].front().x + int(i) * 46);
        EXPECT_EQ(dot.back().x - dot.front().x, i < 5 ? 23 : 6);  // the last cut off at 236
    }
    for (const std::int16_t penCode : {61, 65}) {
        const auto thick = Painted(DrawLineEntity, Line(0, 0, 1000, 0, penCode));
        ASSERT_EQ(thick.size(), 1u);
        EXPECT_EQ(thick[0].pen.width, 21) << penCode;  // 0.9 mm
        EXPECT_EQ(thick[0].figures.size(), 1u);
    }
}

TEST_F(LinearPaintersTest, TheScreenShowsALineUpToTheWindowsEdgeWithItsMarkerThere)
{
    EntityRecord& out = Line(500, 0, 50000, 0);
    out.state = ES_SELECTED;
    const auto drawn = Painted(DrawLineEntity, out, kDrawSelected);
    EXPECT_EQ(LineEnds(drawn), (std::vector<IntPoint>{{500, 400}, {1000, 400}}));
    EXPECT_EQ(OfKind(drawn, Kind::Polyline)[0].pen.colour, kSelected);
    EXPECT_EQ(Markers(drawn), (std::vector<IntPoint>{{500, 400}, {1000, 400}}));

    // Wholly outside: nothing at all on the screen, all of it in print.
    EntityRecord& away = Line(2000, 0, 3000, 500);
    away.state = ES_SELECTED;
    EXPECT_TRUE(Painted(DrawLineEntity, away, kDrawSelected).empty());
    // Its line passes through the window, but it stops short of it.
    EXPECT_TRUE(Painted(DrawLineEntity, Line(2000, 0, 3000, 0)).empty());
    // Before a paint pass has measured the window, nothing is cut.
    const VisibleRect window = view_.m_visibleRect;
    view_.m_visibleRect = {};
    EXPECT_EQ(LineEnds(Painted(DrawLineEntity, Line(2000, 0, 3000, 0))),
              (std::vector<IntPoint>{{2000, 400}, {3000, 400}}));
    view_.m_visibleRect = window;
    Print();
    const auto printed = OfKind(Painted(DrawLineEntity, away), Kind::StrokePath);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].figures[0], (std::vector<IntPoint>{view_.WorldToLogical(kX + 2000, kY),
                                                            view_.WorldToLogical(kX + 3000, kY + 500)}));
}

TEST_F(LinearPaintersTest, LineMarkersOnlyForSelectedLinesOfTheirOwnOrOfPlacedParts)
{
    EntityRecord owner;
    const struct {
        std::int16_t parentKind;  // 0: none
        std::int16_t state;
        int markers;
    } cases[] = {
        {0, ES_SELECTED, 2},
        {EK_PART_GROUP, ES_SELECTED, 2},
        {EK_EQUIPMENT, ES_SELECTED, 0},
        {EK_ROOM_RECT, ES_SELECTED, 0},
        {EK_DIMENSION, ES_SELECTED, 0},
        {0, ES_NORMAL, 0},
    };
    for (const auto& c : cases) {
        EntityRecord& line = Line(100, 0, 200, 0);
        owner.kind = c.parentKind;
        line.parent = c.parentKind ? &owner : nullptr;
        line.state = c.state;
        // Drawn in the selection colour either way; a selected line drawn
        // normally keeps its markers.
        for (const int mode : {kDrawNormal, kDrawSelected})
            EXPECT_EQ(Markers(Painted(DrawLineEntity, line, mode)).size(), std::size_t(c.markers))
                << c.parentKind << " state " << c.state << " mode " << mode;
        line.parent = nullptr;
    }
}

TEST_F(LinearPaintersTest, EndlessLinesCrossTheCanvasInThePenOfTheDrawTarget)
{
    RecordingDeviceContext prepared;
    prepared.SetViewportOrg({-30, -40});
    view_.m_preparedDc = &prepared;
    const struct {
        std::int16_t kind;
        std::int16_t penCode;
        int drawTarget;
        std::vector<IntPoint> ends;  // device units
        PenSpec pen;
    } cases[] = {
        {EK_HORIZONTAL_LINE, 0, 1, {{-30, 260}, {kCanvasWidth - 30, 260}}, MakePen(PenStyle::Solid, 0, kOwn)},
        {EK_VERTICAL_LINE, 0, 1, {{170, -40}, {170, kCanvasHeight - 40}}, MakePen(PenStyle::Solid, 0, kOwn)},
        {EK_HORIZONTAL_LINE, 0, 2, {{-30, 260}, {kCanvasWidth - 30, 260}}, MakePen(PenStyle::Solid, 2, kOwn)},
        {EK_HORIZONTAL_LINE,
         61,
         2,
         {{-30, 260}, {kCanvasWidth - 30, 260}},
         MakePen(PenStyle::Solid, 8, kOwn)},
        {EK_VERTICAL_LINE, 13, 2, {{170, -40}, {170, kCanvasHeight - 40}}, MakePen(PenStyle::Dot, 0, kOwn)},
    };
    for (const auto& c : cases) {
        view_.m_drawTarget = c.drawTarget;
        // Stored like a line through the clicked point (200, 100).
        const auto drawn = Painted(DrawEndlessLineEntity,
                                   Add(c.kind, {kX + 200, kY + 100, 9999999, 9999999}, c.penCode), 0, 1);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].points, c.ends) << c.kind << " " << c.penCode;
        EXPECT_EQ(drawn[0].pen, c.pen) << c.kind << " " << c.penCode << " at " << c.drawTarget;
    }
}

TEST_F(LinearPaintersTest, APointIsADiscUnderASquare)
{
    const auto mark = Painted(DrawPointEntity, Add(EK_POINT, {kX + 10, kY + 20}, 13));
    ASSERT_EQ(mark.size(), 2u);
    EXPECT_EQ(mark[0].kind, Kind::Ellipse);
    EXPECT_EQ(mark[1].kind, Kind::Rectangle);
    for (const RecordedPrimitive& p : mark) {
        EXPECT_EQ(p.box, (IntRect{9, 379, 12, 382}));
        EXPECT_EQ(p.pen, MakePen(PenStyle::Solid, 0, kOwn));  // never dotted
        EXPECT_EQ(p.brush, (BrushSpec{BrushStyle::Solid, kOwn}));
    }
    EXPECT_EQ(Painted(DrawPointEntity, Add(EK_POINT, {kX, kY}, 61))[0].pen.width, 4);

    // In print a point of sub-kind 0 is two thirds of a millimetre across,
    // any other three pixels; the pen has its printed width.
    Print();
    const IntPoint at = view_.WorldToLogical(kX + 10, kY + 20);
    const auto disc = Painted(DrawPointEntity, Add(EK_POINT, {kX + 10, kY + 20}, 13));
    EXPECT_EQ(disc[0].box, (IntRect{at.x - 7, at.y - 7, at.x + 7, at.y + 7}));
    EXPECT_EQ(disc[0].pen.width, 12);
    const auto small = Painted(DrawPointEntity, Add(EK_POINT, {kX + 10, kY + 20}, 13, 1));
    EXPECT_EQ(small[1].box, (IntRect{at.x - 1, at.y - 1, at.x + 2, at.y + 2}));
}

TEST_F(LinearPaintersTest, ASplineIsSampledPerSegmentAndEndsOnItsClickedPoints)
{
    // Two points: the curve from p0 to p1 through the samples at t = 1/3,
    // 2/3 and 1 of its one segment, then p1 itself.
    EntityRecord& two = Add(EK_SPLINE, {kX, kY, kX + 300, kY + 300});
    two.state = ES_SELECTED;
    const auto drawn = Painted(DrawSplineEntity, two);
    const std::vector<RecordedPrimitive> pieces = OfKind(drawn, Kind::Polyline);
    ASSERT_EQ(pieces.size(), 4u);
    // With both ends doubled the segment runs from (5 p0 + p1) / 6 to
    // (p0 + 5 p1) / 6: 50 + 150 t + 150 t^2 - 100 t^3 of the 300.
    const std::vector<IntPoint> expected = {{0, 400}, {113, 287}, {187, 213}, {250, 150}, {300, 100}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].points[0], expected[i]) << i;
        EXPECT_EQ(pieces[i].points[1], expected[i + 1]) << i;
    }
    EXPECT_EQ(Markers(drawn), (std::vector<IntPoint>{{0, 400}, {0, 400}, {300, 100}}));

    // Three points: 5 samples per segment.
    EXPECT_EQ(OfKind(Painted(DrawSplineEntity, Add(EK_SPLINE, {kX, kY, kX + 100, kY, kX + 200, kY + 100})),
                     Kind::Polyline)
                  .size(),
              10u);
    view_.m_drawTarget = 2;
    EXPECT_EQ(Painted(DrawSplineEntity, two)[0].pen.width, 2);
}

TEST_F(LinearPaintersTest, AFreeCurveIsItsPolylineAndPrintsDottedLikeALine)
{
    const auto drawn =
        Painted(DrawFreeCurveEntity, Add(EK_FREE_CURVE, {kX, kY, kX + 50, kY, kX + 50, kY + 70}, 23));
    EXPECT_EQ(LineEnds(drawn), (std::vector<IntPoint>{{0, 400}, {50, 400}, {50, 400}, {50, 330}}));
    EXPECT_EQ(drawn[0].pen.style, PenStyle::Dash);

    Print();
    EntityRecord& curve = Add(EK_FREE_CURVE, {kX, kY, kX + 1000, kY, kX + 1000, kY + 1000}, 13);
    const auto printed = Painted(DrawFreeCurveEntity, curve);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].pen, MakeGeometricPen(12, kOwn, PenEndCap::Flat, PenJoin::Miter));
    // 472 pixels in runs of 23: ten dots with the corner inside the sixth.
    ASSERT_EQ(printed[0].figures.size(), 11u);
    EXPECT_EQ(printed[0].figures[5].size(), 3u);
    // A wipe prints solid, in the same width.
    const auto wiped = Painted(DrawFreeCurveEntity, curve, kDrawWipe);
    ASSERT_EQ(wiped.size(), 1u);
    EXPECT_EQ(wiped[0].figures.size(), 1u);
    EXPECT_EQ(wiped[0].pen.width, 12);
}

TEST_F(LinearPaintersTest, OutlineBandsByRoomType)
{
    // A clockwise room of 400 x 300 with walls 100 wide.
    const std::vector<float> ring = {kX, kY, kX, kY + 300, kX + 400, kY + 300, kX + 400, kY, kX, kY};
    const std::vector<IntPoint> outline = {{0, 400}, {0, 100}, {400, 100}, {400, 400}, {0, 400}};
    const std::vector<IntPoint> outer = {{-50, 450}, {-50, 50}, {450, 50}, {450, 450}, {-50, 450}};
    const std::vector<IntPoint> inner = {{50, 350}, {50, 150}, {350, 150}, {350, 350}, {50, 350}};
    const auto chain = [](const std::vector<IntPoint>& corners) {
        std::vector<IntPoint> ends;
        for (std::size_t i = 1; i < corners.size(); ++i)
            ends.insert(ends.end(), {corners[i - 1], corners[i]});
        return ends;
    };
    std::vector<IntPoint> bothRings = chain(outer);
    for (IntPoint p : chain(inner)) bothRings.push_back(p);
    const struct {
        std::int16_t roomType;
        bool band;
        std::vector<IntPoint> thin;
    } cases[] = {
        {0, false, chain(outline)}, {1, false, bothRings}, {2, true, bothRings}, {3, true, bothRings}};
    for (const auto& c : cases) {
        EntityRecord& band = Add(EK_WIDE_LINE, ring, 53, c.roomType);
        band.widthValue = 100;
        const auto drawn = Painted(DrawWideLineEntity, band);
        const auto paths = OfKind(drawn, Kind::StrokePath);
        ASSERT_EQ(paths.size(), c.band ? 1u : 0u) << c.roomType;
        if (c.band) {
            EXPECT_EQ(paths[0].pen, MakeGeometricPen(100, kOwn, PenEndCap::Square, PenJoin::Miter));
            EXPECT_EQ(paths[0].figures[0], outline);
            EXPECT_EQ(paths[0].bkMode, BackgroundMode::Transparent);
        }
        EXPECT_EQ(LineEnds(drawn), c.thin) << c.roomType;
        for (const RecordedPrimitive& p : OfKind(drawn, Kind::Polyline))
            EXPECT_EQ(p.pen, MakeGeometricPen(1, kOwn, PenEndCap::Square, PenJoin::Miter));
        EXPECT_TRUE(Markers(drawn).empty());
    }

    // Selected: every corner and the middle of every edge.
    EntityRecord& selected = Add(EK_WIDE_LINE, ring, 0, 2);
    selected.state = ES_SELECTED;
    EXPECT_EQ(Markers(Painted(DrawWideLineEntity, selected)),
              (std::vector<IntPoint>{
                  {0, 400}, {0, 250}, {0, 100}, {200, 100}, {400, 100}, {400, 250}, {400, 400}, {200, 400}}));
}

TEST_F(LinearPaintersTest, CirclesAndArcsByGdisArc)
{
    // Centre (500, 0), radius 100: the box from (400, 300) to (600, 500).
    const IntRect box{400, 300, 600, 500};
    const struct {
        std::int16_t kind, direction;
        float start, end;
        IntPoint from, to;  // counter-clockwise on the screen
    } cases[] = {
        {EK_CIRCLE, 0, 0, 0, {400, 500}, {400, 500}},  // the box's first corner twice: whole
        {EK_ARC, 1, 0, 90, {600, 400}, {500, 300}},
        {EK_ARC, -1, 0, 90, {500, 300}, {600, 400}},  // the three quarters from 90 on
        {EK_ARC, 1, 10.2f, 10.2f, {400, 500}, {400, 500}},
        {EK_ARC, 1, 0, 360, {400, 500}, {400, 500}},
        {EK_ARC, 1, 180, 270, {400, 400}, {500, 500}},
    };
    for (const auto& c : cases) {
        const auto drawn =
            Painted(DrawCircleEntity, Circle(c.kind, 500, 0, 100, c.start, c.end, c.direction, 13));
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].kind, Kind::Arc);
        EXPECT_EQ(drawn[0].box, box);
        EXPECT_EQ(drawn[0].points, (std::vector<IntPoint>{c.from, c.to})) << c.start << ".." << c.end;
        EXPECT_EQ(drawn[0].pen, MakePen(PenStyle::Dot, 0, kOwn));
        EXPECT_EQ(drawn[0].bkMode, BackgroundMode::Transparent);
    }
}

TEST_F(LinearPaintersTest, PrintedCirclesAreFourBeziersInMillimetreDashesAndArcsAWidePen)
{
    Print();
    // 800 mm at 1:100: a box of 189 pixels.
    const auto circle = Painted(DrawCircleEntity, Circle(EK_CIRCLE, 0, 0, 400, 0, 0, 0, 3));
    ASSERT_EQ(circle.size(), 1u);
    ASSERT_EQ(circle[0].kind, Kind::StrokePath);
    EXPECT_EQ(circle[0].pen, MakeGeometricPen(12, kOwn, PenEndCap::Flat, PenJoin::Miter));
    ASSERT_EQ(circle[0].figures.size(), 1u);
    const std::vector<IntPoint>& trace = circle[0].figures[0];
    const IntPoint lowerLeft = view_.WorldToLogical(kX - 400, kY - 400);
    const IntPoint upperRight = view_.WorldToLogical(kX + 400, kY + 400);
    const int midY = (lowerLeft.y + upperRight.y + 1) / 2;
    // From the leftmost point over the top and back.
    EXPECT_EQ(trace.front(), (IntPoint{lowerLeft.x, midY}));
    EXPECT_EQ(trace.back(), trace.front());
    const IntPoint centre{(lowerLeft.x + upperRight.x) / 2, midY};
    const double radius = (upperRight.x - lowerLeft.x) / 2.0;
    for (IntPoint p : trace) EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), radius, 1.5);
    EXPECT_LT(trace[trace.size() / 8].y, midY);  // the first quarter goes up

    // Dotted: the runs follow the curve, 23 pixels each.
    const auto dotted = Painted(DrawCircleEntity, Circle(EK_CIRCLE, 0, 0, 400, 0, 0, 0, 13));
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_EQ(dotted[0].figures.size(), 13u);  // 594 pixels around

    const auto arc = Painted(DrawCircleEntity, Circle(EK_ARC, 0, 0, 400, 0, 90, 1, 13));
    ASSERT_EQ(arc.size(), 1u);
    EXPECT_EQ(arc[0].kind, Kind::Arc);
    EXPECT_EQ(arc[0].pen, MakePen(PenStyle::Dot, 12, kOwn));
}

TEST_F(LinearPaintersTest, CirclesOfTheirOwnShowTheirSnapPointsWhenSelected)
{
    EntityRecord& circle = Circle(EK_CIRCLE, 500, 0, 100);
    circle.state = ES_SELECTED;
    EXPECT_EQ(Markers(Painted(DrawCircleEntity, circle)),
              (std::vector<IntPoint>{{400, 400}, {600, 400}, {500, 500}, {500, 300}}));
    // An arc: its ends, not its quadrant points.
    EntityRecord& arc = Circle(EK_ARC, 500, 0, 100, 45, 135);
    arc.state = ES_SELECTED;
    const auto arcMarkers = Markers(Painted(DrawCircleEntity, arc));
    ASSERT_EQ(arcMarkers.size(), 2u);
    EXPECT_EQ(arcMarkers[0], (IntPoint{571, 329}));
    EXPECT_EQ(arcMarkers[1], (IntPoint{429, 329}));

    EntityRecord owner;
    owner.kind = EK_PILLAR;
    circle.parent = &owner;
    EXPECT_TRUE(Markers(Painted(DrawCircleEntity, circle)).empty());
    circle.parent = nullptr;
    circle.state = ES_NORMAL;
    EXPECT_TRUE(Markers(Painted(DrawCircleEntity, circle, kDrawSelected)).empty());
}

TEST_F(LinearPaintersTest, TheDrawModeDecidesTheColourAndADimmedLayerDims)
{
    view_.m_layerStates.fill(0);
    view_.m_layerStates[1] = 1;  // dimmed
    EntityRecord& line = Line(0, 0, 100, 0);
    const auto colourOf = [&](EntityPainter painter, const EntityRecord& e, int mode) {
        return Painted(painter, e, mode).at(0).pen.colour;
    };
    EXPECT_EQ(colourOf(DrawLineEntity, line, kDrawNormal), kOwn);
    EXPECT_EQ(colourOf(DrawLineEntity, line, kDrawWipe), view_.m_backgroundColour);
    EXPECT_EQ(colourOf(DrawLineEntity, line, kDrawHighlighted), view_.m_highlightColour);
    line.layer = 1;
    EXPECT_EQ(colourOf(DrawLineEntity, line, kDrawNormal), view_.GetDisplayColour(kDrawDimmed, kOwn));
    EXPECT_EQ(colourOf(DrawLineEntity, line, kDrawHighlighted), view_.m_highlightColour);
    EntityRecord& circle = Circle(EK_CIRCLE, 500, 0, 100, 0, 0, 0, 13);
    circle.layer = 1;
    EXPECT_EQ(colourOf(DrawCircleEntity, circle, kDrawNormal), view_.GetDisplayColour(kDrawDimmed, kOwn));
    // A wipe draws solid, so that it covers the gaps.
    EXPECT_EQ(Painted(DrawCircleEntity, circle, kDrawWipe).at(0).pen.style, PenStyle::Solid);
}

TEST_F(LinearPaintersTest, TooFewValuesDrawNothing)
{
    for (EntityPainter painter : {DrawPointEntity, DrawLineEntity, DrawEndlessLineEntity, DrawSplineEntity,
                                  DrawFreeCurveEntity, DrawWideLineEntity}) {
        EntityRecord empty;
        empty.kind = EK_LINE;
        EXPECT_TRUE(Painted(painter, empty).empty());
    }
}

}  // namespace
