/*
 * Checks, case by case, where a picker is put when its wanted rectangle would cover the operation
 * bar or the centre point, or would leave the screen. The call under test takes only rectangles
 * and a point, so no window is needed.
 */
#include "dialogs/panels/picker_place.h"

#include <gtest/gtest.h>

namespace {

TEST(PickerPlaceTest, TheRememberedPlaceUnlessItCoversTheBarOrTheCentreAndAlwaysOnTheScreen)
{
    const QRect bar(0, 50, 1600, 32);
    const QRect screen(0, 0, 1600, 1000);
    const QPoint middle(800, 500);
    const struct {
        const char* name;
        QRect wanted;
        QPoint centre;
        QPoint place;
    } cases[] = {
        {"free", QRect(40, 100, 200, 400), middle, QPoint(40, 100)},
        {"over the bar: below it", QRect(40, 60, 200, 400), middle, QPoint(40, 90)},
        {"over the centre from the left: left of it", QRect(700, 300, 200, 400), middle, QPoint(593, 300)},
        {"over the centre from the right: right of it", QRect(750, 300, 200, 400), middle, QPoint(808, 300)},
        {"over both", QRect(700, 40, 200, 480), middle, QPoint(593, 90)},
        {"past the screen's corner", QRect(1500, 900, 200, 400), middle, QPoint(1400, 600)},
        {"left of the screen", QRect(-300, 100, 200, 400), middle, QPoint(0, 100)},
        // A picker that the screen's edge would push back over the centre.
        {"too wide for its side: the other side", QRect(100, 300, 600, 400), QPoint(500, 500),
         QPoint(508, 300)},
        {"too wide for either side: below the centre", QRect(100, 300, 850, 400), middle, QPoint(100, 508)},
        // Below the bar it ends above the centre.
        {"over both, too wide for either side: below the bar", QRect(100, 40, 850, 400), middle,
         QPoint(100, 90)},
        {"too big to leave the centre anywhere: beside it on the screen", QRect(100, 100, 850, 600), middle,
         QPoint(0, 100)},
    };
    for (const auto& c : cases) {
        const QPoint place = PickerPlace(c.wanted, {bar, c.centre, screen});
        EXPECT_EQ(place, c.place) << c.name;
    }
}

}  // namespace
