/*
 * Checks sorting one array while a second is carried along, and thinning a list of points held as
 * separate x and y arrays, with the results read back from the same arrays.
 */
#include "geometry/point_sorting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SortWithCompanion, StableAscendingWithCompanions)
{
    // The two keys of 1 carry 10 and 11, which shows whether equal keys keep their order.
    std::vector<double> keys = {3, 1, 2, 1};
    std::vector<double> companions = {30, 10, 20, 11};
    SortWithCompanion(keys, companions);
    EXPECT_EQ(keys, (std::vector<double>{1, 1, 2, 3}));
    EXPECT_EQ(companions, (std::vector<double>{10, 11, 20, 30}));

    std::vector<double> one = {5};
    std::vector<double> oneCompanion = {50};
    SortWithCompanion(one, oneCompanion);
    EXPECT_EQ(one[0], 5);
    SortWithCompanion({}, {});
}

TEST(RemoveDuplicatePoints, KeepsFirstOfEachCluster)
{
    // The fourth point is dropped for lying near the first, although (10, 10) stands between them,
    // so comparing neighbours alone would not do. The last point, 0.06 from the first, is far
    // enough away to stay.
    std::vector<double> xs = {0, 0.04, 10, 0.01, 0};
    std::vector<double> ys = {0, 0.01, 10, 0.0, 0.06};
    const std::size_t kept = RemoveDuplicatePoints(xs, ys);
    ASSERT_EQ(kept, 3u);
    EXPECT_EQ((std::vector<double>(xs.begin(), xs.begin() + 3)), (std::vector<double>{0, 10, 0}));
    EXPECT_EQ((std::vector<double>(ys.begin(), ys.begin() + 3)), (std::vector<double>{0, 10, 0.06}));
}

TEST(RemoveDuplicatePoints, HandlesMoreThanTwentyPoints)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 0; i < 30; ++i) {
        xs.push_back(i);
        ys.push_back(0);
        xs.push_back(i + 0.01);  // a near copy of each
        ys.push_back(0.01);
    }
    ASSERT_EQ(RemoveDuplicatePoints(xs, ys), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(xs[i], i);
}

}  // namespace
