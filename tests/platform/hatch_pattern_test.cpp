#include "platform/hatch_pattern.h"

#include <gtest/gtest.h>

TEST(HatchPattern, SixDistinctPatternsTiledOnTheDeviceGrid)
{
    const HatchStyle styles[] = {HatchStyle::Horizontal, HatchStyle::Vertical, HatchStyle::FDiagonal,
                                 HatchStyle::BDiagonal,  HatchStyle::Cross,    HatchStyle::DiagCross};
    for (HatchStyle a : styles) {
        for (HatchStyle b : styles) {
            if (a != b) {
                EXPECT_NE(HatchPattern(a), HatchPattern(b)) << int(a) << " " << int(b);
            }
        }
    }
    // Lines run the way their names say: "\\" goes down to the right, "//" up.
    EXPECT_TRUE(HatchPixelSet(HatchStyle::FDiagonal, 2, 2));
    EXPECT_TRUE(HatchPixelSet(HatchStyle::BDiagonal, 2, 5));
    EXPECT_TRUE(HatchPixelSet(HatchStyle::Horizontal, 5, 3));
    EXPECT_FALSE(HatchPixelSet(HatchStyle::Horizontal, 5, 4));
    // Negative device coordinates continue the tiling.
    EXPECT_EQ(HatchPixelSet(HatchStyle::FDiagonal, -1, -1), HatchPixelSet(HatchStyle::FDiagonal, 7, 7));
}
