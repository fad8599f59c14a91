// The snapping grids turn entries away by their place in steps of a cell:
// nothing on the very edge of a searched square may be lost, whichever cell
// or step boundary it sits on.
#include "model/snap/snap_element_index.h"
#include "model/snap/snap_point_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace {

// Dyadic positions, so that the squares' edges are exact: on cell
// boundaries (1024), on step boundaries (4 for 256 steps, 64 for 16), a
// 256th of a step either side, and in cells below zero.
const std::vector<double> kPlaces = {0.0,    1024.0, -1024.0,       1028.0, 1023.99609375, 1024.00390625,
                                     1088.0, -960.0, 1087.99609375, 4092.0, -4.0,          512.0};
const std::vector<double> kReaches = {0.00390625, 0.5, 4.0, 64.0, 700.0};

TEST(SnapPointGridCells, PointsOnTheEdgeOfTheSquareAreMet)
{
    for (const double reach : kReaches) {
        SnapPointGrid grid;
        grid.SetCellSize(1024.0);
        std::uint32_t id = 0;
        std::vector<std::pair<float, float>> points;
        for (const double x : kPlaces) {
            for (const double y : kPlaces) {
                grid.Insert(id++, float(x), float(y));
                points.emplace_back(float(x), float(y));
            }
        }
        for (std::uint32_t p = 0; p < points.size(); ++p) {
            const auto [x, y] = points[p];
            // The point on each side and corner of the square.
            for (const auto [sx, sy] :
                 {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}}) {
                std::set<std::uint32_t> met;
                grid.VisitNear(x + sx * reach, y + sy * reach, reach,
                               [&](std::uint32_t seen) { met.insert(seen); });
                EXPECT_TRUE(met.contains(p)) << x << ", " << y << " reach " << reach << " side " << sx << sy;
            }
        }
    }
}

// Points taken out together, several from one cell, some too far out for a
// cell, in any order: the others are still met, and none of them.
TEST(SnapPointGridCells, PointsErasedTogetherLeaveTheOthers)
{
    SnapPointGrid grid;
    grid.SetCellSize(1024.0);
    std::vector<SnapPointGrid::Placed> points;
    for (const double x : kPlaces) {
        for (const double y : kPlaces) points.push_back({std::uint32_t(points.size()), float(x), float(y)});
    }
    points.push_back({std::uint32_t(points.size()), 1e12f, 0.0f});
    points.push_back({std::uint32_t(points.size()), -1e12f, 5.0f});
    for (const SnapPointGrid::Placed& p : points) grid.Insert(p.id, p.x, p.y);

    std::vector<SnapPointGrid::Placed> leaving;
    std::set<std::uint32_t> staying;
    for (const SnapPointGrid::Placed& p : points) {
        if (p.id % 3 == 1 || p.id + 1 == points.size()) {
            leaving.insert(leaving.begin(), p);
        } else {
            staying.insert(p.id);
        }
    }
    grid.EraseMany(leaving);
    const double everywhere = 1e13;
    std::set<std::uint32_t> met;
    grid.VisitNear(0.0, 0.0, everywhere, [&](std::uint32_t seen) { met.insert(seen); });
    EXPECT_EQ(met, staying);

    std::vector<SnapPointGrid::Placed> rest;
    for (const SnapPointGrid::Placed& p : points) {
        if (staying.contains(p.id)) rest.push_back(p);
    }
    grid.EraseMany(rest);
    EXPECT_TRUE(grid.empty());
}

TEST(SnapElementIndexCells, BoxesTouchingTheSearchedBoxAreMet)
{
    SnapElementIndex index;
    index.SetBaseCell(1024.0);
    struct Placed {
        std::uint32_t id;
        double x0, y0, x1, y1;
    };
    std::vector<Placed> boxes;
    std::uint32_t id = 0;
    for (const double x : kPlaces) {
        for (const double y : kPlaces) {
            for (const double side : {8.0, 100.0, 3000.0}) {
                boxes.push_back({id, x, y, x + side, y + side / 2});
                index.Insert(id, SnapReach::OfBox(x, y, x + side, y + side / 2));
                ++id;
            }
        }
    }
    for (const Placed& b : boxes) {
        // Searched boxes touching each side and corner from outside.
        const double w = 2.0;
        const SnapReach touching[] = {
            SnapReach::OfBox(b.x1, b.y0, b.x1 + w, b.y0 + w),  // right
            SnapReach::OfBox(b.x0 - w, b.y1, b.x0, b.y1 + w),  // left, top corner
            SnapReach::OfBox(b.x0, b.y1, b.x0 + w, b.y1 + w),  // top
            SnapReach::OfBox(b.x1, b.y0 - w, b.x1 + w, b.y0),  // bottom right corner
        };
        for (const SnapReach& search : touching) {
            std::set<std::uint32_t> met;
            index.ForEachNear(search, [&](std::uint32_t seen) { met.insert(seen); });
            EXPECT_TRUE(met.contains(b.id)) << b.x0 << ", " << b.y0 << " - " << b.x1 << ", " << b.y1 << " by "
                                            << search.x0 << ", " << search.y0;
        }
    }
}

// A box's float bounds are the nearest floats outward, as std::nextafter
// steps them, for values on either side of zero, tiny and huge.
TEST(SnapElementIndexCells, BoxesRoundOutwardToTheNextFloats)
{
    const double kMax = std::numeric_limits<float>::max();
    for (const double v : {0.1, -0.1, 1e-300, -1e-300, 0.0, 1024.0, -4096.5, 1.0 + 1e-12, -1.0 - 1e-12, 3e38,
                           -3e38, kMax * 0.9999999, 123456.789, -0.0}) {
        const auto f = static_cast<float>(v);
        const float below = double(f) > v ? std::nextafter(f, -INFINITY) : f;
        const float above = double(f) < v ? std::nextafter(f, INFINITY) : f;
        const SnapElementIndex::Box box = SnapElementIndex::OuterBox(SnapReach::OfBox(v, v, v, v));
        EXPECT_EQ(box.x0, below) << v;
        EXPECT_EQ(box.y1, above) << v;
        EXPECT_LE(double(box.x0), v);
        EXPECT_GE(double(box.x1), v);
    }
}

}  // namespace
