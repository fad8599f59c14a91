// A double click on a floor-plan element opens its dialog; OK swaps the
// element and the children it generates for its re-creation in one undo
// step, and any other selected entity stays.
#include "attribute_fixture.h"
#include "room_presets_fixture.h"

#include "dialogs/attributes/change_hashira_dlg.h"
#include "dialogs/attributes/change_room_dlg.h"
#include "dialogs/attributes/change_setubi_dlg.h"
#include "dialogs/attributes/change_tategu_dlg.h"
#include "dialogs/colour_button.h"
#include "model/global_settings.h"
#include "platform/cp932.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include <utility>
#include <vector>

namespace {

// The helpers work on an element together with the figures generated for it, because both have to
// be replaced and undone as one.
class PlanElementChangeTest : public AttributeFixture {
protected:
    // The owner comes first, then its children as they stand at the time of the call. A family has
    // to be taken before an edit or an undo removes it from the list.
    std::vector<EntityRecord*> Family(EntityRecord* owner) const
    {
        std::vector<EntityRecord*> family{owner};
        for (EntityRecord* child : ChildrenOf(owner)) family.push_back(child);
        return family;
    }
    // The middle of the first line among an owner's figures.
    std::pair<float, float> OnFigure(EntityRecord* owner) const
    {
        // The result is in user coordinates, as EditAt takes them, so kX and kY are subtracted. An
        // owner without a line gives the origin.
        for (const EntityRecord* e : ChildrenOf(owner)) {
            if (e->kind != EK_LINE) continue;
            return {(e->values[0] + e->values[2]) / 2 - kX, (e->values[1] + e->values[3]) / 2 - kY};
        }
        return {0, 0};
    }
    // The new family replaced the old one, and undo swaps them back and forth.
    void ExpectOneUndoStep(const std::vector<EntityRecord*>& oldFamily, EntityRecord* made)
    {
        // The new family is collected before the first undo, while its figures are still in the
        // list.
        const std::vector<EntityRecord*> newFamily = Family(made);
        // The records are compared by address, so undo has to bring back the very same ones and
        // not equal copies.
        for (EntityRecord* e : oldFamily) EXPECT_FALSE(InList(e));
        // A single undo has to swap both families completely; if the change were stored in two
        // steps, part of one would be left in the list.
        Run(kCmdEditUndo);
        for (EntityRecord* e : oldFamily) EXPECT_TRUE(InList(e));
        for (EntityRecord* e : newFamily) EXPECT_FALSE(InList(e));
        Run(kCmdEditUndo);  // undoes the undo
        for (EntityRecord* e : newFamily) EXPECT_TRUE(InList(e));
        for (EntityRecord* e : oldFamily) EXPECT_FALSE(InList(e));
    }
};

// Only shape, X and size are changed, so Y, the member value and the width value must match the
// old pillar.
TEST_F(PlanElementChangeTest, APillarIsMadeAgainWithItsNewShapeCentreAndSize)
{
    EntityRecord* old = plan_.pillar;
    const std::vector<EntityRecord*> oldFamily = Family(old);
    // The pillar's size is 300, so 150 to the side of its centre puts the click on the outline.
    ASSERT_TRUE(EditAt<CChangeHashiraDlg>(10920 + 150, 0, [this](CChangeHashiraDlg& dialog) {
        // The line is selected while the dialog is open, so OK runs with a second entity selected,
        // which must be neither replaced nor deselected.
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
    // The old record is out of the list by now but can still be read, since undo has to be able to
    // bring it back.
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
    // The list is compared by address, so a pillar made again with the same values would fail as
    // well.
    EXPECT_EQ(Elements(), before);
    EXPECT_EQ(plan_.pillar->values[2], 300.0f);
}

// The new room takes its name and look from the preset and the swatch, but keeps the old outline
// and the old position of its label.
TEST_F(PlanElementChangeTest, ARoomTakesTheChosenPresetWithItsLabelWhereTheOldOneWas)
{
    LoadedRoomPresets presets;
    EntityRecord* old = plan_.room;
    // The position is copied now, because the label belongs to the family that is about to be
    // replaced.
    const float labelX = plan_.roomLabel->values[0], labelY = plan_.roomLabel->values[1];
    const std::vector<EntityRecord*> oldFamily = Family(old);
    ASSERT_TRUE(EditAt<CChengeRoomDlg>(1820, 600, [this](CChengeRoomDlg& dialog) {
        plan_.line->state = ES_SELECTED;
        dialog.PresetList()->setCurrentRow(0);  // "和室"
        // The swatch is chosen by a press and a release at the same point, passed straight to the
        // dialog's mouse handlers.
        const QPoint swatch = dialog.PatternSwatchRect(3).center();
        dialog.OnLButtonDown(swatch);
        dialog.OnLButtonUp(swatch);
        Ok(dialog);
    }));
    EntityRecord* room = LastOwner();
    ASSERT_NE(room, old);
    EXPECT_EQ(room->kind, EK_ROOM_RECT);
    EXPECT_EQ(room->subkind, 0);
    EXPECT_EQ(room->penCode, 3);
    // The chosen swatch is stored in the hundreds of attr; the integer division drops the two
    // lower digits.
    EXPECT_EQ(room->attr / 100, 3);
    EXPECT_EQ(room->values, old->values);
    const EntityRecord* label = RoomLabelOf(*room);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->values[0], labelX);
    EXPECT_EQ(label->values[1], labelY);
    // Six bytes are the two characters of the name, three bytes each in UTF-8; the label may go on
    // after them.
    EXPECT_EQ(Cp932ToUtf8(label->text).substr(0, 6), "和室");
    EXPECT_TRUE(InList(plan_.line));
    EXPECT_EQ(plan_.line->state, ES_SELECTED);
    ExpectOneUndoStep(oldFamily, room);
}

TEST_F(PlanElementChangeTest, RoomsOpenNoDialogInCadDrawingMode)
{
    LoadedRoomPresets presets;
    const std::vector<EntityRecord*> before = Elements();
    g_cadDrawingMode = 1;
    // The base class is asked for, so any attribute dialog that opened would count, and Cancel
    // would close it.
    EXPECT_FALSE(EditAt<AttributeDialog>(1820, 600, Cancel));
    // The mode is a global and has to be reset for the tests that follow. Nothing above it can end
    // the test early, since the check before it is not a fatal one.
    g_cadDrawingMode = 0;
    EXPECT_EQ(Elements(), before);
}

TEST_F(PlanElementChangeTest, WithoutPresetsARoomIsLeftWithAMessage)
{
    LoadedRoomPresets presets;
    // The presets are emptied after loading, so the room itself is in order and only the empty
    // list can keep the dialog from opening.
    g_roomPresetList.FreeAll();
    const std::vector<EntityRecord*> before = Elements();
    EXPECT_FALSE(EditAt<AttributeDialog>(1820, 600, Cancel));
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{"部屋のプリセットがありません。"});
    EXPECT_EQ(Elements(), before);
}

// The kind, subkind and direction change, while the opening's coordinates and the width value stay
// those of the old door.
TEST_F(PlanElementChangeTest, ADoorBecomesAnotherFittingInItsDirection)
{
    EntityRecord* old = plan_.door;
    const std::vector<EntityRecord*> oldFamily = Family(old);
    ASSERT_TRUE(EditAt<CChangeTateguDlg>(5005, 0, [this](CChangeTateguDlg& dialog) {
        plan_.line->state = ES_SELECTED;
        EXPECT_TRUE(dialog.FittingButton(4)->isChecked());
        // The fitting has to be chosen before the direction: fitting 4, on which the dialog opens,
        // has no directions, so its radios are disabled.
        dialog.FittingButton(0)->click();
        dialog.DirectionRadio(1)->click();
        Ok(dialog);
    }));
    EntityRecord* door = LastOwner();
    ASSERT_NE(door, old);
    EXPECT_EQ(door->kind, EK_FITTING_SWING);
    EXPECT_EQ(door->subkind, 0);
    EXPECT_EQ(door->attr, 1);
    EXPECT_EQ(door->values, old->values);
    EXPECT_EQ(door->widthValue, old->widthValue);
    // A record alone would not be visible; the new fitting must have generated its own figures.
    EXPECT_FALSE(ChildrenOf(door).empty());
    EXPECT_TRUE(InList(plan_.line));
    EXPECT_EQ(plan_.line->state, ES_SELECTED);
    ExpectOneUndoStep(oldFamily, door);
}

TEST_F(PlanElementChangeTest, EquipmentBecomesAnotherItemAndAPaintColourChosenBeforeCancelStays)
{
    // The paint colours are a global shared by all equipment, so they are saved here and put back
    // at the end.
    const auto saved = g_equipPaintColour1;
    EntityRecord* old = plan_.equipment;
    const std::vector<EntityRecord*> oldFamily = Family(old);
    // The symbol is hit on one of its own lines, so the test does not depend on how it is laid
    // out.
    const auto [x, y] = OnFigure(old);
    ASSERT_TRUE(EditAt<CChangeSetubiDlg>(x, y, [this](CChangeSetubiDlg& dialog) {
        EXPECT_EQ(dialog.Fields().category, 1);
        dialog.CategoryButton(0)->click();
        services_.QueueColour(0x00AA00);
        dialog.PaintButton(0)->click();
        Cancel(dialog);
    }));
    EXPECT_TRUE(InList(old));
    // The paint colour is written to the global as soon as it is chosen, so Cancel keeps the
    // element but does not take the colour back.
    EXPECT_EQ(g_equipPaintColour1[0], 0x00AA00u);

    // The same point can be used again, since the cancelled dialog left the old symbol in place.
    ASSERT_TRUE(EditAt<CChangeSetubiDlg>(x, y, [this](CChangeSetubiDlg& dialog) {
        plan_.line->state = ES_SELECTED;
        dialog.CategoryButton(0)->click();
        dialog.AngleEdit()->setText("90");
        Ok(dialog);
    }));
    EntityRecord* equipment = LastOwner();
    ASSERT_NE(equipment, old);
    EXPECT_EQ(equipment->kind, EK_EQUIPMENT);
    EXPECT_EQ(equipment->subkind, 0);
    // The first two values, the position, come from the old element; the third is the angle typed
    // in the dialog.
    EXPECT_EQ(equipment->values[0], old->values[0]);
    EXPECT_EQ(equipment->values[1], old->values[1]);
    EXPECT_EQ(equipment->values[2], 90.0f);
    EXPECT_EQ(equipment->memberValue, old->memberValue);
    bool painted = false;
    // One child in the colour is enough, as the other figures of the symbol may have colours of
    // their own.
    for (const EntityRecord* child : ChildrenOf(equipment)) painted = painted || child->colour == 0x00AA00u;
    EXPECT_TRUE(painted) << "the colour chosen before Cancel fills the new symbol";
    EXPECT_TRUE(InList(plan_.line));
    EXPECT_EQ(plan_.line->state, ES_SELECTED);
    ExpectOneUndoStep(oldFamily, equipment);
    g_equipPaintColour1 = saved;
}

}  // namespace
