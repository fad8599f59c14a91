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

// Of two groups that hold as many boxes, the one furthest left is kept, and
// of two at one left side the lowest.
TEST(CentringGroupTest, OfEqualGroupsKeepsTheLeftThenTheLowest)
{
    const auto square = [](double x, double y) {
        return std::optional(DxfExtents{x, y, x + 1000, y + 1000});
    };
    const double far = 3 * kCentredWidth;
    {
        SCOPED_TRACE("side by side");
        const std::vector<std::optional<DxfExtents>> boxes = {square(far, 0), square(0, 0), square(far, 500),
                                                              square(500, 0)};
        EXPECT_EQ(CentringPlaces(boxes), (std::vector{CentringPlace::Far, CentringPlace::Kept,
                                                      CentringPlace::Far, CentringPlace::Kept}));
    }
    {
        SCOPED_TRACE("one above the other");
        const std::vector<std::optional<DxfExtents>> boxes = {square(0, far), square(0, 0), square(500, far),
                                                              square(500, 0)};
        EXPECT_EQ(CentringPlaces(boxes), (std::vector{CentringPlace::Far, CentringPlace::Kept,
                                                      CentringPlace::Far, CentringPlace::Kept}));
    }
}

ReadElement Line(float x1, float y1, float x2, float y2)
{
    return {{EK_LINE, 0, 0, 0, 0, 0, 4}, 0, {10, 20, 11, 21}, {x1, y1, x2, y2}, {}, {}};
}

ReadElement Point(float x, float y)
{
    return {{EK_POINT, 0, 0, 0, 0, 0, 2}, 0, {10, 20}, {x, y}, {}, {}};
}

// The elements a read keeps are those the drawing then stores: the group is
// judged on both sides, and centring it keeps it within the drawing area to
// the last millimetre, however exactly it fills the centred area.
TEST(CentringGroupTest, KeepsWhatTheCentringThenStores)
{
    {
        SCOPED_TRACE("a stray point 21 km above the plan");
        std::vector<ReadElement> read = {Line(0, 0, 9100, 0), Line(9100, 0, 9100, 7280), Point(4550, 2.1e7f)};
        ExchangeLosses losses;
        PlaceReadElements(read, Centring::Exact, losses);
        EXPECT_EQ(losses.tooFar, 1);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_FLOAT_EQ(read[0].values[0], float(kImportCentreX - 4550));
        EXPECT_FLOAT_EQ(read[1].values[3], float(kImportCentreY + 3640));
    }
    for (const Centring centring : {Centring::Exact, Centring::WholeMillimetres}) {
        SCOPED_TRACE(centring == Centring::Exact ? "exact, a plan exactly as wide as the centred area"
                                                 : "in whole millimetres, the same plan");
        const float w = float(kCentredWidth);
        std::vector<ReadElement> read;
        for (int i = 0; i < 8; ++i)
            read.push_back(Line(i % 2 == 0 ? 0.0f : w, 1000.0f * i, w / 2, 1000.0f * i));
        ExchangeLosses losses;
        PlaceReadElements(read, centring, losses);
        EXPECT_TRUE(losses.Empty());
        ASSERT_EQ(read.size(), 8u);
        EXPECT_EQ(read[0].values[0], kMinStoredCoordinate);
        EXPECT_EQ(read[1].values[0], kMinStoredCoordinate + w);
    }
}

// The walls of a plan 9,100 by 7,280 from (x, y).
std::vector<ReadElement> Walls(float x, float y)
{
    return {Line(x, y, x + 9100, y), Line(x + 9100, y, x + 9100, y + 7280),
            Line(x + 9100, y + 7280, x, y + 7280), Line(x, y + 7280, x, y)};
}

// A reader narrows the coordinates of a group that lies past 2^22 mm on
// either side from the middle of the group it keeps, in whole metres.
TEST(CentringGroupTest, ANarrowingReferenceIsTheMiddleOfAFarGroupInWholeMetres)
{
    const float edge = float(kPreciseNarrowing);
    std::vector<ReadElement> farWithStray = Walls(90'000'000, 0);
    farWithStray.push_back(Point(0, 0));
    const struct {
        const char* name;
        std::vector<ReadElement> read;
        Point2 reference;
    } cases[] = {
        {"near the origin", Walls(0, 0), {0, 0}},
        {"90 km out", Walls(90'000'000, 0), {90'005'000, 4'000}},
        {"in survey coordinates", Walls(-35'000'000, -8'000'000), {-34'995'000, -7'996'000}},
        {"a millimetre short of 2^22", Walls(edge - 9101, 0), {0, 0}},
        {"reaching 2^22", Walls(edge - 9100, 0), {4'190'000, 4'000}},
        {"reaching 2^22 below the origin", Walls(0, -edge), {5'000, -4'191'000}},
        {"90 km out with a stray point at (0, 0)", farWithStray, {90'005'000, 4'000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Point2 reference = NarrowingReference(c.read);
        EXPECT_EQ(reference.x, c.reference.x);
        EXPECT_EQ(reference.y, c.reference.y);
    }
}

}  // namespace
