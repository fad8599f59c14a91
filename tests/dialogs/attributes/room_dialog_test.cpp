// The room dialog: its fields from the room's attr digits and preset, the
// swatches and sample that answer a press and release on the same target,
// the preset list resetting the options, and the room re-created with its
// area and label anew.
#include "attribute_dialog_fixture.h"
#include "room_presets_fixture.h"
#include "support/dialog_script.h"

#include "dialogs/attributes/change_room_dlg.h"
#include "platform/cp932.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

#include <string>
#include <vector>

namespace {

// Checks the way of a room's attributes there and back: RoomAttributesOf reads fields out of a
// record, CChengeRoomDlg edits them, and RoomAttributeRecreation makes the new room from the old
// record, the fields and the old label. The first two tests call the conversions without a dialog;
// the others drive the dialog through its handlers, widgets or real mouse events and read Fields()
// back. Fields name a preset by its position in the global g_roomPresetList, so that list has to
// be filled before a test body runs.
class RoomDialogTest : public AttributeDialogsTest {
protected:
    // GoogleTest builds a new fixture for each test, so the presets are loaded before the body and
    // the former list returns when the fixture goes.
    LoadedRoomPresets presets_;
    // 3640 x 2730: 9 937 200 mm², six tatami mats.
    EntityRecord Room(std::int16_t subkind, std::int16_t attr) const
    {
        // The outline is closed: four corners and the first one again, x before y, which makes ten
        // values with one code each.
        EntityRecord room = Record(EK_ROOM_RECT, subkind, 2,
                                   {kX, kY, kX + 3640, kY, kX + 3640, kY + 2730, kX, kY + 2730, kX, kY},
                                   {10, 20, 10, 20, 10, 20, 10, 20, 10, 20});
        room.attr = attr;
        room.colour = 0xD2FFFF;
        room.memberValue = 2400.0f;
        room.widthValue = 120.0f;
        return room;
    }
};

TEST_F(RoomDialogTest, FieldsComeFromTheAttrDigitsAndThePresetOfTheRoomsIndex)
{
    // The attr is read by its decimal digits: 312 gives pattern 3 from the hundreds, name flag 1
    // from the tens and size mode 2 from the units.
    const RoomAttributes fields = RoomAttributesOf(Room(5, 312));
    EXPECT_EQ(fields.presetPos, 5);
    EXPECT_EQ(fields.fillPattern, 3);
    EXPECT_EQ(fields.drawName, 1);
    EXPECT_EQ(fields.sizeMode, 2);
    EXPECT_EQ(fields.colour, 0xD2FFFFu);
    EXPECT_EQ(RoomAttributesOf(Room(99, 0)).presetPos, 0) << "no preset of that index: the first";
}

TEST_F(RoomDialogTest, TheLabelFollowsNameFlagAndSizeModeAndKeepsTheOldLabelsPlace)
{
    // The room has subkind 1 and pattern 0 while the fields below ask for position 0 and pattern
    // 4, so neither result can be left over from the record. With name 1 and size 2 the attr is 4
    // * 100 + 1 * 10 + 2 = 412.
    const EntityRecord room = Room(1, 11);
    const struct {
        int drawName, sizeMode;
        std::int16_t attr;
        const char* label;
    } cases[] = {
        {1, 0, 410, "和室"}, {1, 1, 411, "和室6"}, {1, 2, 412, "和室6帖"},
        {0, 0, 400, ""},     {0, 1, 401, "6"},     {0, 2, 402, "6帖"},
    };
    // Off the room's middle, which is (1820, 1365), so that a kept place can be told from a
    // centred one.
    EntityRecord label = Record(EK_TEXT, 0, 0, {kX + 500, kY + 700});
    for (const auto& c : cases) {
        const RoomAttributes fields{0, 4, c.drawName, c.sizeMode, 0x00FF00};
        const std::optional<Recreation> r = RoomAttributeRecreation(room, fields, &label);
        ASSERT_TRUE(r);
        EXPECT_EQ(Cp932ToUtf8(r->label), c.label);
        EXPECT_EQ(r->input.attr, c.attr);
        EXPECT_EQ(r->input.subkind, 0) << "the preset's index";
        EXPECT_EQ(r->input.penCode, 3) << "the preset's room type";
        EXPECT_EQ(r->colour, 0x00FF00u);
        EXPECT_EQ(r->route, RecreationRoute::Room);
        // The 9 937 200 mm² in square metres.
        EXPECT_FLOAT_EQ(r->areaValue, 9.9372f);
        EXPECT_EQ(r->labelX, kX + 500);
        EXPECT_EQ(r->labelY, kY + 700);
        EXPECT_EQ(r->values, Values(room));
        EXPECT_EQ(r->memberValue, 2400.0f);
        EXPECT_EQ(r->widthValue, 120.0f);
    }
    // Without an old label there is no place to keep, and the new label goes to the middle: 3640 /
    // 2 = 1820, 2730 / 2 = 1365.
    const std::optional<Recreation> centred = RoomAttributeRecreation(room, RoomAttributesOf(room), nullptr);
    ASSERT_TRUE(centred);
    EXPECT_FLOAT_EQ(centred->labelX, kX + 1820);
    EXPECT_FLOAT_EQ(centred->labelY, kY + 1365);
    EXPECT_EQ(Cp932ToUtf8(centred->label), "洋室6") << "no change: the same label";
    EXPECT_EQ(centred->input.attr, 11);

    RoomAttributes past = RoomAttributesOf(room);
    // Valid positions run from 0 to Count() - 1, so Count() is the first one refused; the result
    // is then an empty optional.
    past.presetPos = int(g_roomPresetList.Count());
    EXPECT_FALSE(RoomAttributeRecreation(room, past, nullptr)) << "a position past the end is refused";
}

TEST_F(RoomDialogTest, SwatchesAnswerPressAndReleaseOnTheSameTargetStrictlyInside)
{
    CChengeRoomDlg dialog(RoomAttributesOf(Room(1, 11)), {}, services_);
    dialog.show();
    QApplication::processEvents();
    // Read only after the dialog is shown and its events are handled, since Qt settles a layout
    // then and the rectangles could still move before.
    const QRect two = dialog.PatternSwatchRect(2);
    const QRect five = dialog.PatternSwatchRect(5);
    dialog.OnLButtonDown(two.center());
    dialog.OnLButtonUp(five.center());
    EXPECT_EQ(dialog.Fields().fillPattern, 0) << "released on another swatch";
    // QRect::contains() by default counts the edge as inside and would accept this point; the
    // handlers must not.
    dialog.OnLButtonDown(two.topLeft());
    dialog.OnLButtonUp(two.topLeft());
    EXPECT_EQ(dialog.Fields().fillPattern, 0) << "the border misses";
    dialog.OnLButtonDown(two.center());
    dialog.OnLButtonUp(two.center());
    EXPECT_EQ(dialog.Fields().fillPattern, 2);
    EXPECT_EQ(dialog.ShownSample().fillPattern, 2);
    dialog.OnLButtonDown(five.center());
    dialog.OnLButtonUp(dialog.SampleRect().center());
    EXPECT_EQ(dialog.Fields().fillPattern, 2) << "released on the sample";
    EXPECT_EQ(dialog.Fields().colour, 0xD2FFFFu);
}

TEST_F(RoomDialogTest, ASampleClickChoosesTheColourOnTheDialogsOwnCustomColours)
{
    RoomColourSettings colours;
    colours.customColours[0] = 0x123456;
    CChengeRoomDlg dialog(RoomAttributesOf(Room(1, 11)), colours, services_);
    dialog.show();
    QApplication::processEvents();
    // One queued colour answers one colour dialog. The first click uses it up, so the second finds
    // none and the colour stays.
    services_.QueueColour(0x0000FF);
    const QPoint sample = dialog.SampleRect().center();
    dialog.OnLButtonDown(sample);
    dialog.OnLButtonUp(sample);
    EXPECT_EQ(dialog.Fields().colour, 0x0000FFu);
    EXPECT_EQ(dialog.OwnCustomColours()[0], 0x123456u);
    dialog.OnLButtonDown(sample);
    dialog.OnLButtonUp(sample);  // the colour dialog cancelled
    EXPECT_EQ(dialog.Fields().colour, 0x0000FFu);
}

TEST_F(RoomDialogTest, RealMouseEventsReachTheTargetsInTheDialogsCoordinates)
{
    CChengeRoomDlg dialog(RoomAttributesOf(Room(1, 11)), {}, services_);
    dialog.show();
    QApplication::processEvents();
    QWidget& sample = *dialog.Sample();
    const QPoint middle(sample.width() / 2, sample.height() / 2);
    // Pressed on the sample, released over pattern 4: the press's widget
    // gets the release, at a point outside it.
    const QPoint swatch = sample.mapFrom(&dialog, dialog.PatternSwatchRect(4).center());
    // The points are in the sample's own coordinates, so they have to be mapped to the dialog's
    // before a target is looked up. Taken as they are, they would hit the wrong place.
    SendMouse(sample, QEvent::MouseButtonPress, Qt::LeftButton, middle);
    SendMouse(sample, QEvent::MouseButtonRelease, Qt::LeftButton, swatch);
    EXPECT_EQ(dialog.Fields().fillPattern, 0);
    services_.QueueColour(0x00FF00);
    SendMouse(sample, QEvent::MouseButtonPress, Qt::LeftButton, middle);
    SendMouse(sample, QEvent::MouseButtonRelease, Qt::LeftButton, middle);
    EXPECT_EQ(dialog.Fields().colour, 0x00FF00u);
}

TEST_F(RoomDialogTest, ThePresetListResetsPatternColourAndLabelOptionsToThePresets)
{
    RoomColourSettings colours;
    // A preset's colour is looked up in the settings by its slot, so slot 5 gets a value that is
    // easy to recognise once row 19 is chosen.
    colours.roomColours[5] = 0x00AA00;
    // 612 means pattern 6, name shown, size mode 2; opening must show these and not the options of
    // preset 1.
    CChengeRoomDlg dialog(RoomAttributesOf(Room(1, 612)), colours, services_);
    EXPECT_EQ(dialog.PresetList()->count(), int(g_roomPresetList.Count()));
    EXPECT_EQ(dialog.PresetList()->currentRow(), 1);
    EXPECT_TRUE(dialog.DrawNameCheck()->isChecked());
    EXPECT_TRUE(dialog.SizeRadio(2)->isChecked());
    EXPECT_EQ(dialog.ShownSample().fillPattern, 6) << "the room's own pattern";
    Render(dialog, "change_room_dlg");

    const RoomPreset& balcony = g_roomPresetList.At(19);  // "バルコニー", colour slot 5
    dialog.PresetList()->setCurrentRow(19);
    const RoomAttributes& f = dialog.Fields();
    EXPECT_EQ(f.presetPos, 19);
    EXPECT_EQ(f.fillPattern, balcony.fillPattern);
    EXPECT_EQ(f.drawName, balcony.drawName != 0 ? 1 : 0);
    EXPECT_EQ(f.sizeMode, balcony.sizeMode);
    EXPECT_EQ(f.colour, 0x00AA00u);
    EXPECT_EQ(dialog.SizeRadio(balcony.sizeMode)->isChecked(), true);

    // click() toggles the box, hence the opposite of the preset's flag below. Both clicks come
    // after the row is chosen, because choosing a row overwrites these options.
    dialog.DrawNameCheck()->click();
    dialog.SizeRadio(0)->click();
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Fields().drawName, balcony.drawName != 0 ? 0 : 1);
    EXPECT_EQ(dialog.Fields().sizeMode, 0);
}

}  // namespace
