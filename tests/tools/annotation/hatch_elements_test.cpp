// The two limits under which the hatching and fill tool adds an outline
// that its painters draw whole: the fill's point budget, walked run by run,
// and the box a hatching's lines are laid over.
#include "tools/annotation/hatch_elements.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Kind = BoundaryFigure::Kind;

// Runs along the x axis from the origin, one letter each: 'A' a half circle
// over the top (32 fill points), 'L' a straight run of 100 (one point),
// 'N' an arc that cannot be stepped. The last run ends at the origin; a last
// half circle is drawn about the middle of its start and the origin.
std::vector<BoundaryFigure> Runs(const std::string& letters)
{
    std::vector<BoundaryFigure> runs;
    double x = 0.0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const bool last = i + 1 == letters.size();
        BoundaryFigure run;
        run.point = {x, 0.0};
        switch (letters[i]) {
            case 'A':
                run.kind = Kind::Arc;
                run.radius = last ? x / 2.0 : 1000.0;
                run.centre = {last ? x / 2.0 : x + 1000.0, 0.0};
                run.direction = -1;
                x += 2000.0;
                break;
            case 'N':
                run.kind = Kind::Arc;
                run.centre = {std::numeric_limits<double>::quiet_NaN(), 0.0};
                run.radius = 1000.0;
                run.direction = 1;
                x += 100.0;
                break;
            default:
                x += 100.0;
                break;
        }
        runs.push_back(run);
    }
    return runs;
}

struct BudgetRow {
    std::string name;
    std::string runs;
    bool fits;
    int unsteppedArcs = 0;
};

void PrintTo(const BudgetRow& row, std::ostream* out)
{
    *out << row.name;
}

const std::string kNineArcs = "AAAAAAAAA";  // 288 points
const std::string kTenLines = "LLLLLLLLLL";

class FillPointBudget : public ::testing::TestWithParam<BudgetRow> {};

TEST_P(FillPointBudget, Row)
{
    const BudgetRow& row = GetParam();
    const FillBudget budget = CountFillPoints(Runs(row.runs));
    EXPECT_EQ(budget.fits, row.fits);
    EXPECT_EQ(budget.unsteppedArcs, row.unsteppedArcs);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FillPointBudget,
    ::testing::Values(BudgetRow{"LinesTo299Fit", kNineArcs + kTenLines + "L", true},
                      BudgetRow{"ALineTo300IsRefused", kNineArcs + kTenLines + "LL", false},
                      BudgetRow{"AnArcFrom299GoesPast", kNineArcs + kTenLines + "LA", true},
                      BudgetRow{"ALineAfterThatTo332IsRefused", kNineArcs + kTenLines + "LAL", false},
                      BudgetRow{"AnArcFrom298GoesPast", kNineArcs + kTenLines + "A", true},
                      BudgetRow{"ArcsAloneTo320Fit", kNineArcs + "A", true},
                      BudgetRow{"ALineTo321IsRefused", kNineArcs + "AL", false},
                      BudgetRow{"AnArcThatCannotBeSteppedCountsNothing", "LNL", true, 1}),
    [](const auto& info) { return info.param.name; });

TEST(HatchBox, TakesTheVerticesAndTheWholeCircleOfEachArc)
{
    std::vector<BoundaryFigure> runs(3);
    runs[0].point = {0, 0};
    runs[1].kind = Kind::Arc;
    runs[1].point = {1000, 0};
    runs[1].centre = {1000, 500};
    runs[1].radius = 500;
    runs[1].direction = 1;
    runs[2].point = {1000, 1000};
    const BoundaryBox box = BoxAround(runs);
    EXPECT_EQ(box.xmin, 0);
    EXPECT_EQ(box.ymin, 0);
    EXPECT_EQ(box.xmax, 1500);
    EXPECT_EQ(box.ymax, 1000);

    // A boundary wholly beyond -999999 or 9999999 still gets its own box.
    std::vector<BoundaryFigure> far(1);
    far[0].kind = Kind::Circle;
    far[0].point = {-5e6, 5e7};
    far[0].radius = 10;
    const BoundaryBox farBox = BoxAround(far);
    EXPECT_EQ(farBox.xmin, -5e6 - 10);
    EXPECT_EQ(farBox.xmax, -5e6 + 10);
    EXPECT_EQ(farBox.ymin, 5e7 - 10);
    EXPECT_EQ(farBox.ymax, 5e7 + 10);
}

}  // namespace
