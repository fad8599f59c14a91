#include "platform/qt/qt_image_bands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// The rows of the next repaint's bands, from the rows of the one before and
// what each of its bands took.
TEST(ImageBandRows, BandsShareWhatTheBandsBeforeTookEvenly)
{
    struct Case {
        const char* what;
        std::vector<int> rows;
        std::vector<int> tookMs;
        std::vector<int> balanced;
    };
    const Case cases[] = {
        {"even cost stays", {0, 25, 50, 75, 100}, {5, 5, 5, 5}, {0, 25, 50, 75, 100}},
        {"a margin above and below", {0, 25, 50, 75, 100}, {1, 10, 10, 1}, {0, 36, 50, 64, 100}},
        {"all in one band", {0, 50, 100}, {0, 8}, {0, 75, 100}},
        {"nothing timed: even", {0, 10, 100}, {0, 0}, {0, 50, 100}},
        {"at least a row each", {0, 1, 2, 3, 4}, {100, 0, 0, 0}, {0, 1, 2, 3, 4}},
        {"a band of no rows", {0, 0, 60}, {0, 6}, {0, 30, 60}},
    };
    for (const Case& c : cases) {
        std::vector<nanoseconds> took;
        for (const int ms : c.tookMs) took.push_back(milliseconds(ms));
        EXPECT_EQ(BalancedImageBandRows(c.rows, took), c.balanced) << c.what;
    }
    EXPECT_EQ(EvenImageBandRows(10, 4), (std::vector<int>{0, 2, 5, 7, 10}));
    EXPECT_EQ(EvenImageBandRows(2, 4), (std::vector<int>{0, 1, 2}));  // no more bands than rows
}

}  // namespace
