// A dimension changed through its dialog swaps with all of its figures in
// one undo step; a hatching keeps its boundary.
#include "attribute_fixture.h"

#include "dialogs/attributes/change_dim_dlg.h"
#include "dialogs/attributes/change_hat_dlg.h"

#include <QLineEdit>
#include <QRadioButton>

#include <vector>

namespace {

// Each test double-clicks a figure of the plan through EditAt, edits it in the modal dialog, and
// checks the list before and after one undo. A change puts a new record in the list and takes the
// old one out, so the tests compare pointers as well as values. The action given to EditAt has to
// close the dialog, because the double click does not return until then.
class DimensionAttributeChangeTest : public AttributeFixture {};

TEST_F(DimensionAttributeChangeTest, ADimensionSwapsWithAllItsFiguresAndOneUndoBringsThemBack)
{
    EntityRecord* old = plan_.dimension;
    const std::vector<EntityRecord*> oldChildren = ChildrenOf(old);
    ASSERT_FALSE(oldChildren.empty());
    ASSERT_TRUE(EditAt<CChangeDimDlg>(910, -910, [](CChangeDimDlg& dialog) {
        dialog.EndMarkRadio(3)->click();
        dialog.TextSizeEdit()->setText("300");
        dialog.DecimalsEdit()->setText("2");
        Ok(dialog);
    }));
    // The new dimension is followed by its own figures, so the last entity of the list is a child
    // and the dimension has to be looked up by kind.
    EntityRecord* dimension = LastOfKind(EK_DIMENSION);
    ASSERT_NE(dimension, old);
    EXPECT_FALSE(InList(old));
    for (EntityRecord* child : oldChildren) EXPECT_FALSE(InList(child));
    EXPECT_EQ(dimension->values[1], 300.0f);
    EXPECT_EQ(dimension->values[3], 1120.0f);
    // Mark 3 fills the leading three digits; the trailing 11 belongs to the dot and arrow sizes,
    // which the dialog does not edit.
    EXPECT_EQ(dimension->values[4], 33311.0f);
    EXPECT_FALSE(ChildrenOf(dimension).empty());
    EXPECT_EQ(ChildrenOf(dimension).back(), List().last());

    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(old));
    for (EntityRecord* child : oldChildren) EXPECT_TRUE(InList(child));
    EXPECT_FALSE(InList(dimension));
}

TEST_F(DimensionAttributeChangeTest, AHatchingTakesItsNewPatternAndSpacingsOverItsBoundary)
{
    EntityRecord* old = plan_.hatch;
    ASSERT_TRUE(EditAt<CChangeHatDlg>(8645, -1365, [](CChangeHatDlg& dialog) {
        dialog.PatternRadio(2)->click();
        dialog.SpacingXEdit()->setText("120");
        Ok(dialog);
    }));
    EntityRecord* hatching = List().last();
    ASSERT_NE(hatching, old);
    EXPECT_FALSE(InList(old));
    EXPECT_EQ(hatching->kind, EK_HATCH);
    EXPECT_EQ(hatching->subkind, 2);
    EXPECT_EQ(hatching->values[1], 120.0f);
    // The boundary starts at index 3, after the spacings. The old record is out of the list here
    // but still readable, as the undo needs it.
    EXPECT_EQ(std::vector<float>(hatching->values.begin() + 3, hatching->values.end()),
              std::vector<float>(old->values.begin() + 3, old->values.end()));
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(old));
    EXPECT_FALSE(InList(hatching));
}

}  // namespace
