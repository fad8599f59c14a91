#include "dialogs/panels/picker_place.h"

#include <gtest/gtest.h>

namespace {

TEST(PickerPlaceTest, TheRememberedPlaceUnlessItCoversTheBarOrTheCentreAndAlwaysOnTheScreen)
{
    const PickerSurroundings around{QRect(0, 50, 1600, 32), QPoint(800, 500), QRect(0, 0, 1600, 1000)};
    const struct {
        const char* name;
        QRect wanted;
        QPoint place;
    } cases[] = {
        {"free", QRect(40, 100, 200, 400), QPoint(40, 100)},
        {"over the bar: below it", QRect(40, 60, 200, 400), QPoint(40, 90)},
        {"over the centre from the left: left of it", QRect(700, 300, 200, 400), QPoint(593, 300)},
        {"over the centre from the right: right of it", QRect(750, 300, 200, 400), QPoint(808, 300)},
        {"over both", QRect(700, 40, 200, 480), QPoint(593, 90)},
        {"past the screen's corner", QRect(1500, 900, 200, 400), QPoint(1400, 600)},
        {"left of the screen", QRect(-300, 100, 200, 400), QPoint(0, 100)},
    };
    for (const auto& c : cases) EXPECT_EQ(PickerPlace(c.wanted, around), c.place) << c.name;
}

}  // namespace
