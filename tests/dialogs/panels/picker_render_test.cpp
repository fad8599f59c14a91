// Every picker rendered as a test artefact (support/test_artefacts.h), to
// be looked at; the checks here are what a look would catch first.
#include "picker_fixture.h"

#include "dialogs/panels/pop_hashira_dlg.h"
#include "dialogs/panels/pop_room_dlg.h"
#include "dialogs/panels/pop_setubi_dlg.h"
#include "dialogs/panels/pop_tategu_dlg.h"
#include "dialogs/panels/strairs_dlg.h"

#include "dialogs/panels/equipment_preview.h"
#include "platform/qt/qt_device_context.h"
#include "support/test_artefacts.h"
#include "symbols/equipment/equipment_catalogue.h"

#include <QImage>
#include <QPainter>
#include <QToolButton>

namespace {

class PickerRenderTest : public PickerFixture {
protected:
    void Save(QWidget& picker, const char* name) { Save(picker.grab().toImage(), name); }
    void Save(const QImage& image, const char* name)
    {
        EXPECT_TRUE(image.save(TestArtefactPath(QString("%1.png").arg(name))));
        // Three times as large, pixel for pixel, to see the icons.
        EXPECT_TRUE(image.scaled(image.size() * 3).save(TestArtefactPath(QString("%1-x3.png").arg(name))));
    }
};

TEST_F(PickerRenderTest, EveryPickerRenders)
{
    Save(*Open<CPopRoomDlg>(), "picker-room");
    Save(*Open<PopHashiraDlg>(), "picker-pillar");
    Save(*Open<CStrairsDlg>(services_), "picker-stairs");
    Save(*Open<CPopTateguDlg>(), "picker-fitting");
    Save(*Open<CPopSetubiDlg>(), "picker-equipment");
}

// Every item's preview side by side, a row per category, as the picker
// shows them one at a time.
TEST_F(PickerRenderTest, EveryEquipmentPreview)
{
    constexpr int kWidth = 100, kHeight = 96, kMostItems = 13;
    QImage sheet(kWidth * kMostItems, kHeight * kEquipmentCategoryCount, QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    for (int category = 0; category < kEquipmentCategoryCount; ++category) {
        const int items = int(EquipmentCatalogueItems(category).size());
        for (int item = 0; item < items; ++item) {
            QImage preview(kWidth, kHeight, QImage::Format_RGB32);
            preview.fill(Qt::black);
            {
                QtDeviceContext dc(preview);
                DrawEquipmentPreview(dc, {kWidth, kHeight}, std::int16_t(category), std::int16_t(item));
            }
            QPainter(&sheet).drawImage(item * kWidth, category * kHeight, preview);
            EXPECT_NE(preview.pixel(kWidth / 2, kHeight / 2), 0u) << category << " " << item;
        }
    }
    Save(sheet, "equipment-previews");
}

}  // namespace
