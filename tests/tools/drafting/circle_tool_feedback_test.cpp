// What the circle tool shows while a figure is drawn and how a figure ends:
// the last rubber circle or arc lies where the figure added does, the rubber
// line is held on the circle inside it, the numeric-entry menu comes where a
// number can be typed (and only there), a typed radius below a pixel still
// makes its circle, and an Undo or a tool command in the middle of a figure
// leaves nothing on screen.
#include "tools/drafting/circle_tool_fixture.h"

#include "geometry/stored_arc.h"
#include "model/circle_figure.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class CircleFeedbackTest : public CircleToolFixture {
protected:
    // Whether the image shows the feedback colour (over white) within
    // `reach` pixels of the window point.
    bool ShowsFeedbackNear(const QImage& image, IntPoint at, int reach = 1)
    {
        const QRgb feedback = Pixel(View().m_feedbackColour);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (image.valid(at.x + dx, at.y + dy) && image.pixel(at.x + dx, at.y + dy) == feedback)
                    return true;
        return false;
    }
    // The pixels the element paints over the drawing as it was before
    // showed the feedback within one pixel, but for the few where the
    // feedback crossed itself (the cross markers, the rubber line); for an
    // arc, the middle of the part it leaves out showed none.
    void ExpectFigureShown(const QImage& before, const QImage& shown, const EntityRecord& element)
    {
        View().FullRedraw();
        const QImage painted = View().BackBuffer().copy();
        int pixels = 0;
        std::vector<IntPoint> missed;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x) {
                if (painted.pixel(x, y) == before.pixel(x, y)) continue;
                ++pixels;
                if (!ShowsFeedbackNear(shown, {x, y})) missed.push_back({x, y});
            }
        EXPECT_GT(pixels, 100);
        EXPECT_LE(missed.size() * 50, std::size_t(pixels))
            << missed.size() << " of " << pixels << " pixels without feedback near, the first at "
            << missed[0].x << "," << missed[0].y;
        const std::optional<CircleFigure> f = ReadCircleFigure(element);
        ASSERT_TRUE(f);
        if (f->fullCircle) return;
        const double sweep = std::fmod(f->toDegrees - f->fromDegrees + 720.0, 360.0);
        const double leftOut = f->toDegrees + (360.0 - sweep) / 2;
        const Point2 p = PointAtDegrees({{f->centreX, f->centreY}, f->radius}, leftOut);
        EXPECT_FALSE(ShowsFeedbackNear(shown, DevicePoint(float(p.x), float(p.y)), 3)) << "at " << leftOut;
    }
};

// Each way of drawing, up to its last click with the cursor already there;
// then the click.
struct LastRubber {
    std::string name;
    int mode;
    std::vector<Act> before;
    Step last;
};

TEST_F(CircleFeedbackTest, TheLastRubberFigureIsTheFigureAdded)
{
    ChoosePen(3, 0);  // solid: every pixel of the figure painted
    const LastRubber cases[] = {
        {"CircleByCentre",
         CCircleTool::kCircleByRadius,
         {ClickStep(0, 0), MoveStep(830, 470)},
         ClickStep(1230, 740)},
        {"CircleByDiameter",
         CCircleTool::kCircleByDiameter,
         {ClickStep(-500, -200), MoveStep(830, 470)},
         ClickStep(1230, 740)},
        {"CircleThroughThreePoints",
         CCircleTool::kThreePointCircle,
         {ClickStep(-1000, 0), ClickStep(300, 1100), MoveStep(500, 300)},
         ClickStep(1270, -330)},
        {"ArcThroughThreePoints",
         CCircleTool::kThreePointArc,
         {ClickStep(-1000, 0), ClickStep(1270, -330), MoveStep(500, 300)},
         ClickStep(300, 1100)},
        {"ArcByCentre",
         CCircleTool::kArcByRadius,
         {ClickStep(0, 0), ClickStep(1170, 0), ClickStep(800, 900), MoveStep(300, 1300),
          MoveStep(-900, -400)},
         ClickStep(1000, -1500)},
        {"ArcByCentreClockwise",
         CCircleTool::kArcByRadius,
         {ClickStep(0, 0), Typed(1170), Typed(30), MoveStep(1500, 500), MoveStep(-900, -400)},
         ClickStep(-300, 1500)},
        {"ArcByDiameter",
         CCircleTool::kArcByDiameter,
         {ClickStep(-1000, 0), ClickStep(1340, 500), ClickStep(0, 2000), MoveStep(-400, 1900)},
         ClickStep(-2000, -300)},
    };
    for (const LastRubber& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseMode(c.mode);
        MarkDrawing();
        const QImage before = View().BackBuffer().copy();
        Perform(c.before);
        Play({MoveStep(c.last.x, c.last.y)});
        const QImage shown = View().BackBuffer().copy();
        Play({c.last});
        const std::vector<EntityRecord*> added = Added();
        ASSERT_EQ(added.size(), 1u);
        ExpectFigureShown(before, shown, *added[0]);
        MoveAway();
        ExpectNoFeedbackLeft();
        // Each figure on an empty drawing.
        Play({UndoStep()});
    }
}

TEST_F(CircleFeedbackTest, InsideTheCircleTheRubberLineIsHeldOnIt)
{
    ChooseMode(CCircleTool::kArcByRadius);
    Play({ClickStep(0, 0), ClickStep(1000, 0), MoveStep(300, 400), MoveStep(300, 410)});
    const IntPoint centre = View().WorldToLogical(X(0), Y(0));
    const IntPoint end = Tool().m_current;
    // 1000 mm are 100 pixels; the direction is the cursor's.
    EXPECT_NEAR(std::hypot(end.x - centre.x, end.y - centre.y), 100.0, 1.0);
    EXPECT_NEAR(std::atan2(-(end.y - centre.y), end.x - centre.x), std::atan2(410.0, 300.0), 0.02);
    Play({MoveStep(2000, 1000)});
    EXPECT_EQ(Tool().m_current, View().WorldToLogical(X(2000), Y(1000)));
}

TEST_F(CircleFeedbackTest, TheNumericEntryMenuComesWhereANumberCanBeTyped)
{
    struct Case {
        int mode;
        std::vector<Step> clicks;
        const MenuPopup* menu;
        std::int16_t labelKind;
    };
    const Case cases[] = {
        {CCircleTool::kCircleByRadius, {}, nullptr, 0},
        {CCircleTool::kCircleByRadius, {ClickStep(0, 0)}, &kNumericMenu, 1},
        {CCircleTool::kCircleByDiameter, {ClickStep(0, 0)}, nullptr, 0},
        // A number typed here would reach the clicks as a point.
        {CCircleTool::kThreePointCircle, {ClickStep(0, 0)}, nullptr, 0},
        {CCircleTool::kThreePointCircle, {ClickStep(0, 0), ClickStep(1000, 1000)}, nullptr, 0},
        {CCircleTool::kArcByRadius, {ClickStep(0, 0)}, &kNumericMenu, 1},
        {CCircleTool::kArcByRadius, {ClickStep(0, 0), ClickStep(1000, 0)}, &kNumericMenu, 2},
        {CCircleTool::kArcByRadius,
         {ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 1000)},
         &kNumericMenu,
         3},
        {CCircleTool::kArcByDiameter, {ClickStep(0, 0)}, nullptr, 0},
        {CCircleTool::kArcByDiameter, {ClickStep(0, 0), ClickStep(2000, 0)}, &kNumericMenu, 2},
        {CCircleTool::kThreePointArc, {ClickStep(0, 0), ClickStep(1000, 1000)}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " after " + std::to_string(c.clicks.size()) +
                     " clicks");
        ChooseMode(c.mode);
        Play(c.clicks);
        EXPECT_EQ(RightClickForMenu(), c.menu);
        if (c.menu) {
            // The dialog cancelled: the figure ends.
            labelKinds_.clear();
            typed_.reset();
            Run(kCmdNumericInput);
            ASSERT_EQ(labelKinds_.size(), 1u);
            EXPECT_EQ(labelKinds_[0], c.labelKind);
        }
        // Without a menu the right click ended the figure; with one, the
        // cancelled dialog did.
        EXPECT_EQ(g_clickCount, 0);
        MoveAway();
        ExpectNoFeedbackLeft();
    }
}

// At fit all over a drawing as large as the world a pixel is some 290 mm
// wide: a typed radius of 250 may leave the typed point on the centre's
// pixel. The circle is made all the same.
TEST_F(CircleFeedbackTest, ATypedRadiusWithinThePixelOfItsCentreMakesItsCircle)
{
    AddElement(EK_POINT, {X(-150000), Y(-65000)});
    AddElement(EK_POINT, {X(139000), Y(80000)});
    Run(kCmdViewFitAll);
    ChooseMode(CCircleTool::kCircleByRadius);
    float y = 0.0f;
    for (const float radius : {250.0f, -250.0f}) {
        SCOPED_TRACE(radius);
        // A centre whose pixel holds the typed point too.
        float x = 0.0f;
        while (x < 1000.0f && View().WorldToLogical(X(x) + radius, Y(y)) != View().WorldToLogical(X(x), Y(y)))
            x += 10.0f;
        ASSERT_LT(x, 1000.0f);
        AddElement(EK_POINT, {X(x), Y(y)});
        MarkDrawing();
        Play({ClickStep(x, y)});
        ASSERT_TRUE(TypeNumber(radius));
        ExpectElements(Added(), {AddedCircle(x, y, 250)});
        MoveAway(-100000, -20000);
        ExpectNoFeedbackLeft();
        y += 10000.0f;
    }
}

TEST_F(CircleFeedbackTest, AnUndoInTheMiddleOfAFigureEndsItAndTakesBackTheLastOne)
{
    struct Case {
        int mode;
        std::vector<Act> pending;
    };
    const Case cases[] = {
        {CCircleTool::kCircleByRadius, {ClickStep(0, 500), MoveStep(400, 700)}},
        {CCircleTool::kCircleByDiameter, {ClickStep(0, 500), MoveStep(400, 700)}},
        {CCircleTool::kThreePointCircle, {ClickStep(0, 500), ClickStep(600, 900), MoveStep(1200, 500)}},
        {CCircleTool::kArcByRadius, {ClickStep(0, 500), ClickStep(800, 500), MoveStep(400, 900)}},
        {CCircleTool::kArcByRadius,
         {ClickStep(0, 500), ClickStep(800, 500), ClickStep(0, 1300), MoveStep(-300, 1300),
          MoveStep(-700, 400)}},
        {CCircleTool::kArcByDiameter,
         {ClickStep(0, 500), ClickStep(800, 500), Typed(45), MoveStep(-300, 1300), MoveStep(-700, 400)}},
        {CCircleTool::kThreePointArc, {ClickStep(0, 500), ClickStep(600, 900), MoveStep(1200, 500)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // A preset circle first.
        ChooseMode(CCircleTool::kCircleByRadius);
        g_radiusByMouse = 0;
        MarkDrawing();
        Play({ClickStep(-2000, -1000)});
        g_radiusByMouse = 1;
        ChooseMode(c.mode);
        ASSERT_EQ(Added().size(), 1u);
        Perform(c.pending);
        ASSERT_NE(g_clickCount, 0);
        Play({UndoStep()});
        EXPECT_TRUE(Added().empty());
        EXPECT_EQ(g_clickCount, 0);
        ExpectNoFeedbackLeft();
        MoveAway();
        ExpectNoFeedbackLeft();
    }
}

TEST_F(CircleFeedbackTest, AToolCommandInTheMiddleOfAnArcWipesItsFeedback)
{
    ChooseMode(CCircleTool::kArcByRadius);
    Play({ClickStep(0, 0), ClickStep(1000, 0), ClickStep(0, 1000), MoveStep(-300, 1000),
          MoveStep(-900, -400)});
    Run(kCmdToolSelect);
    EXPECT_EQ(g_clickCount, 0);
    EXPECT_EQ(Elements().size(), 1u);  // the module record only
    ExpectNoFeedbackLeft();
}

// The box's "マウス指定" cleared while a circle is pending: the circle is
// finished with the mouse; the next click places a preset one.
TEST_F(CircleFeedbackTest, AFigureBegunWithTheMouseIsFinishedWithIt)
{
    ChooseMode(CCircleTool::kCircleByRadius);
    MarkDrawing();
    Play({ClickStep(0, 0), MoveStep(300, 300)});
    g_radiusByMouse = 0;
    Play({ClickStep(0, 800), ClickStep(2000, 0)});
    ExpectElements(Added(), {AddedCircle(0, 0, 800), AddedCircle(2000, 0, 500)});
    MoveAway();
    ExpectNoFeedbackLeft();
}

TEST_F(CircleFeedbackTest, TabFocusesTheBoxOfTheModesThatHaveOne)
{
    int focused = 0;
    for (int mode = 0; mode < 6; ++mode) {
        ChooseMode(mode);
        Play({TabStep()});
        if (mode == CCircleTool::kCircleByRadius || mode == CCircleTool::kArcByRadius) ++focused;
        EXPECT_EQ(boxFocuses_, focused) << "mode " << mode;
    }
}

}  // namespace
