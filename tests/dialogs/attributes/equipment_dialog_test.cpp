// The equipment dialog: its fields from the symbol, the angle brought into
// range, the category buttons resetting the item, the paint colours that
// change for the program at once, and the preview of every item.
#include "attribute_dialog_fixture.h"

#include "dialogs/attributes/change_setubi_dlg.h"
#include "dialogs/colour_button.h"
#include "dialogs/preview_box.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "platform/recording_device_context.h"
#include "support/test_artefacts.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The tests turn a symbol record into EquipmentAttributes, edit it through CChangeSetubiDlg, and
// build the replacement with EquipmentRecreation. The subkind packs category times 100 plus item,
// the angle is the third value, and attr holds the base point. Colour, member value and width are
// given distinct values here so that a recreation can be seen to carry them over. The paint
// colours are program-wide state that the dialog writes directly, so a test that changes them has
// to put them back. The preview tests need no dialog and draw the whole catalogue through
// DrawChangeEquipmentPreview.
EntityRecord Equipment(std::int16_t subkind, float angle)
{
    EntityRecord e = Record(EK_EQUIPMENT, subkind, 0, {kX + 910, kY, angle, 0, 0});
    e.attr = 4;
    e.colour = 0x00FF00;
    e.memberValue = 900.0f;
    e.widthValue = 500.0f;
    return e;
}

TEST_F(AttributeDialogsTest, EquipmentFieldsSplitTheSubkindAndBringTheAngleIntoRange)
{
    // Angles are brought into 0 up to but not including 360 by whole turns: 725 less 720 gives 5,
    // 360 gives 0, and -90 comes up to 270.
    const struct {
        float stored, shown;
    } angles[] = {{0, 0}, {90, 90}, {360, 0}, {370, 10}, {725, 5}, {-90, 270}};
    for (const auto& a : angles) {
        // 1103 splits into category 11 and item 3, which also covers a category of two digits.
        const EquipmentAttributes fields = EquipmentAttributesOf(Equipment(1103, a.stored));
        EXPECT_EQ(fields.category, 11);
        EXPECT_EQ(fields.item, 3);
        EXPECT_EQ(fields.basePoint, 4);
        EXPECT_FLOAT_EQ(fields.angle, a.shown) << a.stored;
    }
    // The dialog receives the reduced angle, so the edit shows 5 and OK passes its range check;
    // the stored 725 would be refused, as 361 is in the next test.
    CChangeSetubiDlg dialog(EquipmentAttributesOf(Equipment(1103, 725)), services_);
    EXPECT_EQ(dialog.AngleEdit()->text().toStdString(), "5");
    EXPECT_TRUE(dialog.CategoryButton(11)->isChecked());
    EXPECT_EQ(dialog.ItemList()->currentRow(), 3);
    EXPECT_EQ(dialog.BasePointCombo()->currentIndex(), 4);
    ASSERT_TRUE(PressOk(dialog)) << "an old angle of 725 can be confirmed";
}

TEST_F(AttributeDialogsTest, ACategoryChangeResetsTheItemAndTheRecreationKeepsThePlace)
{
    // 302 is category 3, item 2. The item starts above 0 so that the reset on a category change
    // can be seen.
    const EntityRecord old = Equipment(302, 45);
    CChangeSetubiDlg dialog(EquipmentAttributesOf(old), services_);
    dialog.CategoryButton(0)->click();
    EXPECT_EQ(dialog.Fields().category, 0);
    EXPECT_EQ(dialog.Fields().item, 0) << "item 2 exists in the kitchens too";
    EXPECT_EQ(dialog.ItemList()->currentRow(), 0);
    EXPECT_EQ(dialog.ItemList()->count(), 6);
    EXPECT_FALSE(dialog.CategoryButton(3)->isChecked());
    dialog.ItemList()->setCurrentRow(4);
    dialog.BasePointCombo()->setCurrentIndex(1);
    // The refused OK shows one message and leaves the dialog open with its other edits, so only
    // the angle has to be corrected before the second try.
    dialog.AngleEdit()->setText("361");
    EXPECT_FALSE(PressOk(dialog));
    EXPECT_EQ(services_.MessageTexts().size(), 1u);
    dialog.AngleEdit()->setText("180");
    ASSERT_TRUE(PressOk(dialog));
    // Category 0 and item 4 pack into subkind 4, and base point 1 becomes attr. Only the angle
    // changes among the values; the position, colour, member value and width come from the old
    // record.
    const Recreation r = EquipmentRecreation(old, dialog.Fields());
    EXPECT_EQ(r.route, RecreationRoute::Fixture);
    EXPECT_EQ(r.input.subkind, 4);
    EXPECT_EQ(r.input.attr, 1);
    EXPECT_EQ(r.input.penCode, 0);
    EXPECT_EQ(r.values, (std::vector<float>{kX + 910, kY, 180, 0, 0}));
    EXPECT_EQ(r.colour, 0x00FF00u);
    EXPECT_EQ(r.memberValue, 900.0f);
    EXPECT_EQ(r.widthValue, 500.0f);
}

TEST_F(AttributeDialogsTest, PaintColoursChangeForTheNewCategoryAtOnceAndOutliveCancel)
{
    // These are copies of the whole tables, one colour per category. They serve as the expected
    // values below and restore the globals at the end, since other tests in the same process share
    // them.
    const auto saved1 = g_equipPaintColour1;
    const auto saved2 = g_equipPaintColour2;
    {
        CChangeSetubiDlg dialog(EquipmentAttributesOf(Equipment(302, 0)), services_);
        // The click moves the paint buttons to category 5, so the colour chosen next must land at
        // index 5 and leave index 3, the symbol's own category, alone.
        dialog.CategoryButton(5)->click();
        // One colour is queued, so the first paint click takes it and the second finds none and
        // counts as cancelled.
        services_.QueueColour(0x0000FF);
        dialog.PaintButton(1)->click();
        EXPECT_EQ(g_equipPaintColour2[5], 0x0000FFu);
        EXPECT_EQ(g_equipPaintColour2[3], saved2[3]);
        EXPECT_EQ(dialog.PaintButton(1)->Colour(), 0x0000FFu);
        dialog.PaintButton(0)->click();  // the colour dialog cancelled
        EXPECT_EQ(g_equipPaintColour1, saved1);
        // Going back to category 3 must reload the button from that category's entry and not keep
        // the colour just picked.
        dialog.CategoryButton(3)->click();
        EXPECT_EQ(dialog.PaintButton(1)->Colour(), saved2[3]);
        dialog.CancelButton()->click();
    }
    EXPECT_EQ(g_equipPaintColour2[5], 0x0000FFu);
    g_equipPaintColour1 = saved1;
    g_equipPaintColour2 = saved2;
}

// Every item's preview draws, and inside its box but for one. The trees and direction
// marks have placements of their own here.
TEST(EquipmentPreviewTest, EveryItemDrawsInsideThePreviewBox)
{
    constexpr int kWidth = 100, kHeight = 96;
    // Failures are gathered as category/item names and compared once at the end, so a single run
    // reports every item that leaves the box.
    std::vector<std::string> outside;
    for (int category = 0; category < kEquipmentCategoryCount; ++category) {
        for (int item = 0; item < int(EquipmentCatalogueItems(category).size()); ++item) {
            RecordingDeviceContext dc;
            DrawChangeEquipmentPreview(dc, category, item);
            EXPECT_FALSE(dc.primitives.empty()) << category << " " << item;
            bool inside = true;
            // The flag stays false once a point falls outside. The edges themselves count as
            // inside, so x may reach 100 and y 96.
            const auto in = [&](IntPoint p) {
                inside = inside && p.x >= 0 && p.y >= 0 && p.x <= kWidth && p.y <= kHeight;
            };
            for (const RecordedPrimitive& p : dc.primitives) {
                for (IntPoint q : p.points) in(q);
                // Curves are also tested by their bounding box, since their outline can reach
                // beyond the recorded points. For an arc this is strict: the whole box must fit
                // even if only part of it is drawn.
                if (p.kind == RecordedPrimitive::Kind::Ellipse || p.kind == RecordedPrimitive::Kind::Arc) {
                    in({p.box.left, p.box.top});
                    in({p.box.right, p.box.bottom});
                }
            }
            if (!inside) outside.push_back(std::to_string(category) + "/" + std::to_string(item));
        }
    }
    // The third direction mark is larger than the placement of the first
    // two, which it shares: its tip runs past the box, as it would in the
    // dialog it comes from.
    EXPECT_EQ(outside, std::vector<std::string>{"10/2"});
}

TEST(EquipmentPreviewTest, SheetOfEveryItem)
{
    // Cells are 4 pixels larger than the 100 x 96 previews, which leaves a grey gap between them.
    // Categories run down and items across; a fourteenth item in a category would fall off the
    // right edge unless kColumns grows.
    constexpr int kCellW = 104, kCellH = 100, kColumns = 13;
    QImage sheet(kCellW * kColumns, kCellH * kEquipmentCategoryCount, QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    for (int category = 0; category < kEquipmentCategoryCount; ++category) {
        for (int item = 0; item < int(EquipmentCatalogueItems(category).size()); ++item) {
            QImage cell(100, 96, QImage::Format_RGB32);
            {
                // The inner scope ends the device context before the cell is copied to the sheet.
                QtDeviceContext dc(cell);
                DrawPreviewBox(dc, {100, 96}, [&](DeviceContext& d, const IntRect&) {
                    DrawChangeEquipmentPreview(d, category, item);
                });
            }
            QPainter(&sheet).drawImage(item * kCellW, category * kCellH, cell);
        }
    }
    EXPECT_TRUE(sheet.save(TestArtefactPath("equipment_previews.png")));
}

TEST_F(AttributeDialogsTest, EquipmentDialogRender)
{
    CChangeSetubiDlg dialog(EquipmentAttributesOf(Equipment(3, 90)), services_);
    Render(dialog, "change_setubi_dlg");
}

}  // namespace
