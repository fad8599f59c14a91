// A double click on a floor-plan element opens its dialog; OK swaps the
// element and the children it generates for its re-creation in one undo
// step, and any other selected entity stays.
#include "attribute_fixture.h"

#include "dialogs/attributes/change_hashira_dlg.h"

#include <QLineEdit>
#include <QRadioButton>

#include <vector>

namespace {

class PlanElementChangeTest : public AttributeFixture {
protected:
    std::vector<EntityRecord*> Family(EntityRecord* owner) const
    {
        std::vector<EntityRecord*> family{owner};
        for (EntityRecord* child : ChildrenOf(owner)) family.push_back(child);
        return family;
    }
    // The new family replaced the old one, and undo swaps them back and forth.
    void ExpectOneUndoStep(const std::vector<EntityRecord*>& oldFamily, EntityRecord* made)
    {
        const std::vector<EntityRecord*> newFamily = Family(made);
        for (EntityRecord* e : oldFamily) EXPECT_FALSE(InList(e));
        Run(kCmdEditUndo);
        for (EntityRecord* e : oldFamily) EXPECT_TRUE(InList(e));
        for (EntityRecord* e : newFamily) EXPECT_FALSE(InList(e));
        Run(kCmdEditUndo);  // undoes the undo
        for (EntityRecord* e : newFamily) EXPECT_TRUE(InList(e));
        for (EntityRecord* e : oldFamily) EXPECT_FALSE(InList(e));
    }
};

TEST_F(PlanElementChangeTest, APillarIsMadeAgainWithItsNewShapeCentreAndSize)
{
    EntityRecord* old = plan_.pillar;
    const std::vector<EntityRecord*> oldFamily = Family(old);
    ASSERT_TRUE(EditAt<CChangeHashiraDlg>(10920 + 150, 0, [this](CChangeHashiraDlg& dialog) {
        plan_.line->state = ES_SELECTED;
        EXPECT_EQ(dialog.windowTitle().toStdString(), "柱作図属性変更");
        dialog.ShapeRadio(2)->click();
        dialog.XEdit()->setText("11830");
        dialog.SizeEdit()->setText("240");
        Ok(dialog);
    }));
    EntityRecord* pillar = LastOwner();
    ASSERT_NE(pillar, old);
    EXPECT_EQ(pillar->kind, EK_PILLAR);
    EXPECT_EQ(pillar->subkind, 2);
    EXPECT_EQ(pillar->values, (std::vector<float>{kX + 11830, kY, 240, 0}));
    EXPECT_EQ(pillar->memberValue, old->memberValue);
    EXPECT_EQ(pillar->widthValue, old->widthValue);
    EXPECT_TRUE(InList(plan_.line));
    EXPECT_EQ(plan_.line->state, ES_SELECTED);
    ExpectOneUndoStep(oldFamily, pillar);
}

TEST_F(PlanElementChangeTest, CancelLeavesThePillar)
{
    const std::vector<EntityRecord*> before = Elements();
    ASSERT_TRUE(EditAt<CChangeHashiraDlg>(10920 + 150, 0, [](CChangeHashiraDlg& dialog) {
        dialog.SizeEdit()->setText("10");
        Cancel(dialog);
    }));
    EXPECT_EQ(Elements(), before);
    EXPECT_EQ(plan_.pillar->values[2], 300.0f);
}

}  // namespace
