// A dimension changed through its dialog swaps with all of its figures in
// one undo step; a hatching keeps its boundary; an image takes its new
// corners and file.
#include "attribute_fixture.h"

#include "dialogs/attributes/change_dim_dlg.h"
#include "dialogs/attributes/change_hat_dlg.h"
#include "dialogs/attributes/change_image_dlg.h"

#include <QImage>

#include <QLineEdit>
#include <QRadioButton>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The tests share one path: EditAt double-clicks a point of the plan, the lambda edits the dialog
// that opens and confirms it, and the list is then checked for the replacement and again after a
// single undo. The old record leaves the list but is kept for the undo, so its pointer stays valid
// for comparison. Whatever a dialog does not edit must reach the new record unchanged.
class FigureAttributeChangeTest : public AttributeFixture {};

TEST_F(FigureAttributeChangeTest, ADimensionSwapsWithAllItsFiguresAndOneUndoBringsThemBack)
{
    EntityRecord* old = plan_.dimension;
    // The children are noted before the edit, because they must leave and return together with
    // their dimension.
    const std::vector<EntityRecord*> oldChildren = ChildrenOf(old);
    ASSERT_FALSE(oldChildren.empty());
    ASSERT_TRUE(EditAt<CChangeDimDlg>(910, -910, [](CChangeDimDlg& dialog) {
        dialog.EndMarkRadio(3)->click();
        dialog.TextSizeEdit()->setText("300");
        dialog.DecimalsEdit()->setText("2");
        Ok(dialog);
    }));
    EntityRecord* dimension = LastOfKind(EK_DIMENSION);
    ASSERT_NE(dimension, old);
    EXPECT_FALSE(InList(old));
    for (EntityRecord* child : oldChildren) EXPECT_FALSE(InList(child));
    EXPECT_EQ(dimension->values[1], 300.0f);
    EXPECT_EQ(dimension->values[3], 1120.0f);
    EXPECT_EQ(dimension->values[4], 33311.0f);
    EXPECT_FALSE(ChildrenOf(dimension).empty());
    // The new figures go in behind their dimension, which puts its last child at the end of the
    // list.
    EXPECT_EQ(ChildrenOf(dimension).back(), List().last());

    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(old));
    for (EntityRecord* child : oldChildren) EXPECT_TRUE(InList(child));
    EXPECT_FALSE(InList(dimension));
}

TEST_F(FigureAttributeChangeTest, AHatchingTakesItsNewPatternAndSpacingsOverItsBoundary)
{
    EntityRecord* old = plan_.hatch;
    ASSERT_TRUE(EditAt<CChangeHatDlg>(8645, -1365, [](CChangeHatDlg& dialog) {
        dialog.PatternRadio(2)->click();
        dialog.SpacingXEdit()->setText("120");
        Ok(dialog);
    }));
    // A hatching is followed by no figures of its own, so the replacement is simply the last
    // entity.
    EntityRecord* hatching = List().last();
    ASSERT_NE(hatching, old);
    EXPECT_FALSE(InList(old));
    EXPECT_EQ(hatching->kind, EK_HATCH);
    // The pattern is stored as the subkind, so radio 2 gives subkind 2.
    EXPECT_EQ(hatching->subkind, 2);
    EXPECT_EQ(hatching->values[1], 120.0f);
    EXPECT_EQ(std::vector<float>(hatching->values.begin() + 3, hatching->values.end()),
              std::vector<float>(old->values.begin() + 3, old->values.end()));
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(old));
    EXPECT_FALSE(InList(hatching));
}

TEST_F(FigureAttributeChangeTest, AnImageTakesItsNewCornersAndOneUndoBringsTheOldOneBack)
{
    // A real image file is written and set on the record first, so that the dialog opens on a path
    // that exists. Its pixels do not matter.
    const std::string file = (std::filesystem::temp_directory_path() / "quendol_change_image.png").string();
    ASSERT_TRUE(QImage(8, 6, QImage::Format_RGB32).save(QString::fromStdString(file)));
    EntityRecord* old = plan_.image;
    old->text = file;
    ASSERT_TRUE(EditAt<CChangeImageDlg>(10465, -1365, [](CChangeImageDlg& dialog) {
        // In mode 1 the third field is measured from the first corner: 1820 entered over a left
        // edge of 10010 puts the right edge at 11830, as the expected values below show.
        dialog.ModeRadio(1)->click();
        dialog.CornerEdit(2)->setText("1820");
        Ok(dialog);
    }));
    // The file goes before the checks, so a failing one leaves nothing behind. The checks and the
    // undo work on the records, which hold only the path.
    std::filesystem::remove(file);
    EntityRecord* image = List().last();
    ASSERT_NE(image, old);
    EXPECT_FALSE(InList(old));
    EXPECT_EQ(image->kind, EK_IMAGE);
    EXPECT_EQ(image->values, Plan({10010, -1820, 10010 + 1820, -910}));
    EXPECT_EQ(image->text, file);
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(old));
    EXPECT_FALSE(InList(image));
}

}  // namespace
