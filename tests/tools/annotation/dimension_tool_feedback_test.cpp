// What the dimension tool shows while a dimension is pending and what it
// adds: the dimension placed is the one the preview last showed, whatever
// the placing click's own point; the snap marker gives its point to the
// click; and a drawing of every subkind comes back from its file with the
// same values and children.
#include "tools/annotation/dimension_tool_fixture.h"

#include "document/quendol2_doc.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <map>

namespace {

constexpr int kValueCode = 10;

class DimensionToolFeedback : public DimensionToolFixture {
protected:
    // The only dimension added since MarkDrawing.
    const EntityRecord& AddedDimension() const
    {
        const std::vector<EntityRecord*> added = Added();
        EXPECT_EQ(added.size(), 1u);
        return *added.back();
    }
    static Point2 UserPoint(const DimensionValues& values, int xCode)
    {
        const Point2 p = values.PointAt(xCode);
        return {p.x - kDrawingOriginX, p.y - kDrawingOriginY};
    }
    // A click at the point without the cursor's move there first.
    void ClickWithoutMove(float x, float y) { Click(At(x, y)); }
};

TEST_F(DimensionToolFeedback, TheDistanceAndChainArePlacedWhereThePreviewLastShowedThem)
{
    Choose(kDimensionToolKind, CDimensionTool::kDistance);
    MarkDrawing();
    Play({ClickStep(0, 0), ClickStep(1000, 0), MoveStep(500, 700)});
    ClickWithoutMove(500, -300);
    DimensionValues values = ReadDimensionValues(AddedDimension());
    EXPECT_NEAR(UserPoint(values, 40).y, 700, 0.01);
    EXPECT_NEAR(UserPoint(values, 50).y, 700, 0.01);

    Choose(kDimensionToolKind, CDimensionTool::kVerticalChain);
    MarkDrawing();
    Play({ClickStep(0, 0), ClickStep(100, 500), RightClickStep(), MoveStep(-800, 200)});
    ClickWithoutMove(600, 200);
    values = ReadDimensionValues(AddedDimension());
    EXPECT_NEAR(UserPoint(values, 40).x, -800, 0.01);
    EXPECT_NEAR(UserPoint(values, 50).x, -800, 0.01);
    MoveAway();
    ExpectNoFeedbackLeft();
}

TEST_F(DimensionToolFeedback, TheAngleArcIsTheOneLastShownAndTheTextWhereTheClickIs)
{
    AddElement(EK_LINE, {X(0), Y(0), X(2000), Y(0)});
    AddElement(EK_LINE, {X(0), Y(0), X(0), Y(2000)});
    Choose(kDimensionToolKind, CDimensionTool::kAngle);
    MarkDrawing();
    Play({ClickStep(1000, 0), ClickStep(0, 1000)});
    const QImage beforeTheMove = View().BackBuffer().copy();
    MoveTo(-300, -400);
    EXPECT_NE(View().BackBuffer(), beforeTheMove);
    ClickWithoutMove(800, 600);
    const DimensionValues values = ReadDimensionValues(AddedDimension());
    EXPECT_NEAR(values.Code(kValueCode), 270, 1e-3);
    EXPECT_NEAR(values.Code(25), 500, 1e-3);
    EXPECT_NEAR(UserPoint(values, 42).x, 800, 0.01);
    MoveAway();
    ExpectNoFeedbackLeft();
}

// Inside the circle the preview is held on it: the line it shows runs from
// the circle to the centre, as the click there adds it; outside it runs out
// to the cursor.
TEST_F(DimensionToolFeedback, TheRadiusPreviewIsTheLineTheClickAdds)
{
    AddElement(EK_CIRCLE, {X(0), Y(0), 1000}, {10, 20, 40});
    Choose(kDimensionToolKind, CDimensionTool::kRadius);
    ClickAt(1000, 0);
    const QImage picked = View().BackBuffer().copy();
    MoveTo(-300, 0);
    const QImage inside = View().BackBuffer().copy();
    // On the line from (-1000, 0) to the centre, not beyond it.
    EXPECT_NE(inside.pixel(At(-500, 0)), picked.pixel(At(-500, 0)));
    EXPECT_EQ(inside.pixel(At(500, 0)), picked.pixel(At(500, 0)));
    MoveTo(-2000, 0);
    const QImage outside = View().BackBuffer().copy();
    EXPECT_NE(outside.pixel(At(-1500, 0)), picked.pixel(At(-1500, 0)));
    EXPECT_EQ(outside.pixel(At(-500, 0)), picked.pixel(At(-500, 0)));
    MarkDrawing();
    ClickAt(-2000, 0);
    const DimensionValues values = ReadDimensionValues(AddedDimension());
    EXPECT_NEAR(UserPoint(values, 40).x, -1000, 0.01);
    EXPECT_NEAR(UserPoint(values, 50).x, -2000, 0.01);
    MoveAway();
    ExpectNoFeedbackLeft();
}

// The marker that comes to the line's end stays there while the cursor
// moves on near it, and the click takes its point.
TEST_F(DimensionToolFeedback, TheMarkedEndIsThePointTheClickTakes)
{
    AddElement(EK_LINE, {X(0), Y(0), X(2000), Y(0)});
    Choose(kDimensionToolKind, CDimensionTool::kDistance);
    MoveTo(40, 60);
    ASSERT_NE(g_snapMarkerKind, 0);
    MarkDrawing();
    Play({ClickStep(40, 60), ClickStep(1000, 500), ClickStep(500, 1000)});
    const DimensionValues values = ReadDimensionValues(AddedDimension());
    EXPECT_NEAR(UserPoint(values, 21).x, 0, 0.01);
    EXPECT_NEAR(UserPoint(values, 21).y, 0, 0.01);
}

TEST_F(DimensionToolFeedback, NoMarkerWithSnappingOffNorInTheModesThatPickFigures)
{
    AddElement(EK_LINE, {X(0), Y(0), X(2000), Y(0)});
    SetSnap(false);
    Choose(kDimensionToolKind, CDimensionTool::kDistance);
    MoveTo(40, 60);
    EXPECT_EQ(g_snapMarkerKind, 0);
    ExpectNoFeedbackLeft();
    SetSnap(true);
    for (int mode = CDimensionTool::kRadius; mode <= CDimensionTool::kArea; ++mode) {
        Choose(kDimensionToolKind, mode);
        MoveTo(40, 60);
        EXPECT_EQ(g_snapMarkerKind, 0) << mode;
        ExpectNoFeedbackLeft();
    }
}

// The picker starts a mode over by clearing the count alone: the figures an
// unfinished boundary marked go back to normal at the next click, and a
// chain left while placing adds nothing there. (What the left dimension
// showed stays on screen until the next repaint, as the picker leaves it.)
TEST_F(DimensionToolFeedback, AModeChosenAgainMidwayStartsOver)
{
    AddElement(EK_LINE, {X(-500), Y(0), X(2500), Y(0)});
    AddElement(EK_LINE, {X(2000), Y(-500), X(2000), Y(1500)});
    Choose(kDimensionToolKind, CDimensionTool::kArea);
    Play({ClickStep(1000, 0), ClickStep(2000, 500)});
    Choose(kDimensionToolKind, CDimensionTool::kHorizontalChain);
    Play({ClickStep(-3000, 2000), ClickStep(-2000, 2000), RightClickStep()});
    Choose(kDimensionToolKind, CDimensionTool::kHorizontalChain);
    MarkDrawing();
    g_operationFinished = 0;
    RightClick();  // nothing taken yet: nothing happens
    EXPECT_EQ(g_operationFinished, 0);
    ClickAt(-3000, -2000);
    EXPECT_TRUE(Added().empty());
    EXPECT_EQ(g_clickCount, 1);
    for (const EntityRecord* e : Elements()) EXPECT_EQ(e->state, 0);
}

// A dimension of every subkind, added by the tool, saved and opened again:
// the same values, and the children built again from them.
TEST_F(DimensionToolFeedback, EverySubkindComesBackFromItsFile)
{
    AddElement(EK_CIRCLE, {X(3000), Y(0), 1000}, {10, 20, 40});
    AddElement(EK_LINE, {X(-500), Y(-2000), X(2500), Y(-2000)});
    AddElement(EK_LINE, {X(2000), Y(-2500), X(2000), Y(-500)});
    AddElement(EK_LINE, {X(2500), Y(-1000), X(-500), Y(-1000)});
    AddElement(EK_LINE, {X(0), Y(-500), X(0), Y(-2500)});
    AddElement(EK_ARC, {X(-2500), Y(-1500), 800, 0, 90}, {10, 20, 40, 50, 51}, 1);
    g_dimDecimals = 1;
    const auto play = [&](int mode, std::initializer_list<Step> steps) {
        Choose(kDimensionToolKind, mode);
        Play(steps);
    };
    play(CDimensionTool::kDistance, {ClickStep(-4000, 0), ClickStep(-3000, 0), ClickStep(-3500, 500)});
    play(CDimensionTool::kHorizontalChain,
         {ClickStep(-4000, 1000), ClickStep(-3000, 1000), ClickStep(-2000, 1000), RightClickStep(),
          ClickStep(-3000, 1500)});
    play(CDimensionTool::kVerticalChain,
         {ClickStep(-4500, -2000), ClickStep(-4500, -1000), RightClickStep(), ClickStep(-4800, -1500)});
    play(CDimensionTool::kPerimeter, {ClickStep(1000, -2000), ClickStep(2000, -1500), ClickStep(1000, -1000),
                                      ClickStep(0, -1500), ClickStep(1500, -2000), ClickStep(-1000, -200)});
    play(CDimensionTool::kRadius, {ClickStep(4000, 0), ClickStep(4500, 0)});
    play(CDimensionTool::kDiameter, {ClickStep(3000, 1000), ClickStep(3000, 1000), ClickStep(3800, 0)});
    play(CDimensionTool::kAngle, {ClickStep(1000, -2000), ClickStep(2000, -1500), ClickStep(1800, -1800)});
    play(CDimensionTool::kArea, {ClickStep(1000, -2000), ClickStep(2000, -1500), ClickStep(1000, -1000),
                                 ClickStep(0, -1500), ClickStep(1500, -2000)});
    play(CDimensionTool::kAngle, {ClickStep(-1930, -930), ClickStep(-2200, -1200)});

    std::map<std::int16_t, const EntityRecord*> bySubkind;
    for (const EntityRecord* e : OfKind(EK_DIMENSION)) bySubkind[e->subkind] = e;
    ASSERT_EQ(bySubkind.size(), 9u);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path file = QDir(dir.path()).filePath("dims.qnd").toStdString();
    ASSERT_TRUE(Doc().OnSaveDocument(file));
    std::map<std::int16_t, std::vector<float>> values;
    std::map<std::int16_t, std::vector<std::string>> texts;
    for (const auto& [subkind, e] : bySubkind) {
        values[subkind] = std::vector<float>(e->values.begin(), e->values.end());
        texts[subkind] = ValueTexts(*e);
        EXPECT_FALSE(texts[subkind].empty()) << subkind;
    }
    ASSERT_TRUE(Doc().OnOpenDocument(file));
    std::size_t reopened = 0;
    for (const EntityRecord* e : OfKind(EK_DIMENSION)) {
        SCOPED_TRACE(e->subkind);
        EXPECT_EQ(std::vector<float>(e->values.begin(), e->values.end()), values[e->subkind]);
        EXPECT_EQ(ValueTexts(*e), texts[e->subkind]);
        ++reopened;
    }
    EXPECT_EQ(reopened, 9u);
}

TEST_F(DimensionToolFeedback, AnAreaPastTheCoordinateBoundsIsSavedAndOpenedAgain)
{
    Show(0.02f);
    AddElement(EK_POLYGON, {X(0), Y(0), X(15000), Y(0), X(15000), Y(10000), X(0), Y(10000), X(0), Y(0)});
    Choose(kDimensionToolKind, CDimensionTool::kArea);
    ClickAt(5000, 0);
    ASSERT_EQ(OfKind(EK_DIMENSION).size(), 1u);
    QTemporaryDir dir;
    const std::filesystem::path file = QDir(dir.path()).filePath("room.qnd").toStdString();
    ASSERT_TRUE(Doc().OnSaveDocument(file));
    ASSERT_TRUE(Doc().OnOpenDocument(file));
    const std::vector<EntityRecord*> dimensions = OfKind(EK_DIMENSION);
    ASSERT_EQ(dimensions.size(), 1u);
    EXPECT_EQ(dimensions[0]->values[0], 1.5e8f);
    EXPECT_EQ(ValueTexts(*dimensions[0]), std::vector<std::string>{"150000000"});
}

}  // namespace
