/*
 * Checks that the fitting picker ticks the button for g_fittingIndex, that clicking a button or
 * the wall check stores its value at once, and that no two fittings share a picture.
 */
#include "picker_fixture.h"

#include "dialogs/panels/pop_tategu_dlg.h"

#include <QCheckBox>
#include <QToolButton>

#include <QByteArray>
#include <QImage>

#include <set>

namespace {

using FittingPickerTest = PickerFixture;

TEST_F(FittingPickerTest, TicksTheCurrentFittingAndEachButtonSetsItsIndex)
{
    g_fittingIndex = 13;
    g_allowForWallThickness = 0;
    CPopTateguDlg& picker = *Open<CPopTateguDlg>();
    for (int index = 0; index < kFittingCount; ++index)
        EXPECT_EQ(picker.FittingButtonAt(index)->isChecked(), index == 13) << index;
    EXPECT_FALSE(picker.WallCheck()->isChecked());
    // Each pass clicks a different button from the one before, so from the second pass on a click
    // that stored nothing would leave the previous index and fail.
    for (int index = kFittingCount - 1; index >= 0; --index) {
        picker.FittingButtonAt(index)->click();
        EXPECT_EQ(g_fittingIndex, index);
    }
    picker.WallCheck()->click();
    EXPECT_EQ(g_allowForWallThickness, 1);
}

// Each button shows its own fitting, drawn from the figure it gets.
TEST_F(FittingPickerTest, EveryFittingHasItsOwnPicture)
{
    const CPopTateguDlg& picker = *Open<CPopTateguDlg>();
    // A set keeps equal pictures once, so two fittings that look the same would leave it smaller
    // than kFittingCount.
    std::set<QByteArray> pictures;
    for (int index = 0; index < kFittingCount; ++index) {
        const QToolButton& button = *picker.FittingButtonAt(index);
        ASSERT_FALSE(button.icon().isNull()) << index;
        const QImage image = button.icon().pixmap(button.iconSize()).toImage();
        // QByteArray copies the pixels, so the entry outlives image.
        pictures.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(pictures.size(), std::size_t(kFittingCount));
}

}  // namespace
