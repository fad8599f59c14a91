// The group an import centres, against a count of every corner the area
// could have.
#include "formats/centring_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The most boxes an area of kCentredWidth by kCentredHeight holds: some box's
// left side and some box's bottom make a corner of such an area.
int MostHeldByAnyArea(const std::vector<std::optional<DxfExtents>>& boxes)
{
    const auto holds = [](double a, double b, const DxfExtents& box) {
        return a <= box.minX && box.maxX <= a + kCentredWidth && b <= box.minY &&
               box.maxY <= b + kCentredHeight;
    };
    int most = 0;
    for (const auto& left : boxes) {
        for (const auto& bottom : boxes) {
            if (!left || !bottom) continue;
            const double a = left->maxX - kCentredWidth, b = bottom->maxY - kCentredHeight;
            const int held =
                int(std::ranges::count_if(boxes, [&](const auto& box) { return box && holds(a, b, *box); }));
            most = std::max(most, held);
        }
    }
    return most;
}

TEST(CentringGroupTest, KeepsTheMostBoxesThatOneAreaHolds)
{
    std::mt19937 random(57);
    // On a coarse grid, so that boxes often meet the area's sides exactly.
    const auto at = [&](double span) {
        return span / 8 * double(std::uniform_int_distribution(-24, 24)(random));
    };
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<std::optional<DxfExtents>> boxes;
        const int n = std::uniform_int_distribution(1, 24)(random);
        for (int i = 0; i < n; ++i) {
            if (i % 7 == 3) {
                boxes.push_back(std::nullopt);  // adds nothing to the extents
                continue;
            }
            const double x = at(kCentredWidth), y = at(kCentredHeight);
            boxes.push_back(
                DxfExtents{x, y, x + std::abs(at(kCentredWidth / 2)), y + std::abs(at(kCentredHeight / 2))});
        }
        if (trial % 5 == 0) boxes.push_back(DxfExtents{0, 0, kCentredWidth * 1.01, 10});
        SCOPED_TRACE(trial);

        const std::vector<CentringPlace> places = CentringPlaces(boxes);
        ASSERT_EQ(places.size(), boxes.size());
        std::optional<DxfExtents> kept;
        int keptBoxes = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!boxes[i]) {
                EXPECT_EQ(places[i], CentringPlace::Kept);
                continue;
            }
            const DxfExtents& b = *boxes[i];
            const bool tooLarge = b.maxX - b.minX > kCentredWidth || b.maxY - b.minY > kCentredHeight;
            EXPECT_EQ(places[i] == CentringPlace::TooLarge, tooLarge);
            if (places[i] != CentringPlace::Kept) continue;
            ++keptBoxes;
            kept = kept ? DxfExtents{std::min(kept->minX, b.minX), std::min(kept->minY, b.minY),
                                     std::max(kept->maxX, b.maxX), std::max(kept->maxY, b.maxY)}
                        : b;
        }
        EXPECT_EQ(keptBoxes, MostHeldByAnyArea(boxes));
        if (kept) {
            EXPECT_LE(kept->maxX - kept->minX, kCentredWidth);
            EXPECT_LE(kept->maxY - kept->minY, kCentredHeight);
        }
    }
}

}  // namespace
