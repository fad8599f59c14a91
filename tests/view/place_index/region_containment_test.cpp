#include "view/place_index/region_containment.h"

#include "support/drawing_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A comb of `teeth` teeth 100 wide with gaps of 100 between them, standing on
// a back 100 high: a horizontal line through the teeth crosses the boundary
// twice per tooth.
std::vector<BoundaryFigureSpec> Comb(int teeth)
{
    const float right = 200.0f * float(teeth) - 100.0f;
    std::vector<BoundaryFigureSpec> figures = {VertexFigure(0, 0), VertexFigure(right, 0)};
    for (int i = teeth - 1; i >= 0; --i) {
        const float x = 200.0f * float(i);
        figures.push_back(VertexFigure(x + 100, 1000));
        figures.push_back(VertexFigure(x, 1000));
        if (i > 0) {
            figures.push_back(VertexFigure(x, 100));
            figures.push_back(VertexFigure(x - 100, 100));
        }
    }
    return figures;
}

TEST(RegionContainment, BoundariesOfManyFiguresAndCrossingsAreTakenWhole)
{
    EntityList list;
    DrawingBuilder add(list);
    // 60 teeth: 240 figures, and 120 crossings at y = 500.
    const std::vector<BoundaryFigureSpec> comb = Comb(60);
    ASSERT_GT(comb.size(), 127u);
    EntityRecord* fill = add.Fill(comb);
    EntityRecord* hatch = add.Hatch(comb, 0, 0, 200 * 60, 1000);
    for (const EntityRecord* e : {fill, hatch}) {
        EXPECT_TRUE(PointInRegion({200 * 59 + 50, 500}, *e)) << e->kind;   // the last tooth
        EXPECT_FALSE(PointInRegion({200 * 59 - 50, 500}, *e)) << e->kind;  // the gap before it
        EXPECT_TRUE(PointInRegion({200 * 30 - 50, 50}, *e)) << e->kind;    // the back
        EXPECT_FALSE(PointInRegion({200 * 30 - 50, 1000.5}, *e)) << e->kind;
    }
    EXPECT_TRUE(PointInHatch({50, 500}, *hatch));
}

TEST(RegionContainment, ACircleABoundaryEndingAtAnUnknownCodeAndARoomsRing)
{
    EntityList list;
    DrawingBuilder add(list);
    EntityRecord* disc = add.Fill({CircleFigure(0, 0, 1000)});
    EXPECT_TRUE(PointInRegion({0, 999}, *disc));
    EXPECT_TRUE(PointInRegion({-700, -700}, *disc));
    EXPECT_FALSE(PointInRegion({800, 800}, *disc));
    RegionBox box;
    ASSERT_TRUE(RegionBounds(*disc, box));
    EXPECT_EQ(box.minX, -1000);
    EXPECT_EQ(box.maxY, 1000);

    // The walk ends at the figure of code 7: the boundary is the triangle of
    // the three vertices before it.
    EntityRecord* cut = add.Fill({VertexFigure(0, 0),
                                  VertexFigure(1000, 0),
                                  VertexFigure(0, 1000),
                                  {7, {0, 0}},
                                  VertexFigure(5000, 5000)});
    EXPECT_EQ(RegionBoundary(*cut).size(), 3u);
    EXPECT_TRUE(PointInRegion({300, 300}, *cut));
    EXPECT_FALSE(PointInRegion({600, 600}, *cut));

    // A fill takes at most as many figures as its subkind says.
    cut->subkind = 2;
    EXPECT_EQ(RegionBoundary(*cut).size(), 2u);

    EntityRecord* room = add.Points(EK_ROOM_POLYGON, {{0, 0}, {2000, 0}, {1000, 2000}, {0, 0}});
    EXPECT_EQ(RegionBoundary(*room).size(), 3u);
    EXPECT_TRUE(PointInRegion({1000, 1000}, *room));
    EXPECT_FALSE(PointInRegion({300, 1500}, *room));
    EXPECT_FALSE(PointInRegion({0, 0}, *add.Line(0, 0, 1, 1)));
}

}  // namespace
