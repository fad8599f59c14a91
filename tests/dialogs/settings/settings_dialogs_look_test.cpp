// Pictures of the layer, drawing-information, password and module dialogs,
// kept as test artefacts (support/test_artefacts.h) for a person to look
// at (the circled layer numbers and "㎡" must show as such); the test checks
// only that each has been drawn.
#include "dialogs/settings/environ_set_dlg.h"
#include "dialogs/settings/init_set_dlg.h"
#include "dialogs/settings/init_setubi_dlg.h"
#include "dialogs/settings/initial_set_dlg.h"
#include "dialogs/settings/layer_dlg.h"
#include "dialogs/settings/pass_cancel_dlg.h"
#include "dialogs/settings/plan_info_dlg.h"
#include "dialogs/settings/set_room_dlg.h"
#include "document/protection.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/scripted_user_services.h"
#include "support/temp_folder.h"
#include "support/test_artefacts.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Shows the dialog and saves its picture; false when it is blank or cannot be written.
bool Keep(QDialog& dialog, const QString& name)
{
    // Grabbing needs a laid out dialog, so it is shown first and the pending events are handled
    // before the picture is taken.
    dialog.show();
    QApplication::processEvents();
    const QImage image = dialog.grab().toImage();
    dialog.hide();
    bool drawn = false;
    // Any pixel that differs from the top left one proves that something was painted, and both
    // loops stop at the first such pixel. A picture of one even colour, or one without pixels,
    // leaves drawn false.
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x) drawn = image.pixel(x, y) != image.pixel(0, 0);
    // The short circuit means that a blank picture is never written, so a file with this name
    // comes only from a dialog that drew something.
    return drawn && image.save(TestArtefactPath(name + ".png"));
}

TEST(SettingsDialogsLookTest, LayerInformationPasswordAndModuleDialogs)
{
    ScriptedUserServices services;
    LayerDisplayStates states;
    // Both ticks are set for the layers left at 2. The entries below bring in the other states, so
    // one picture shows them all: 1 has only the first tick, -1 only the second, 0 neither.
    states.layerStates.fill(2);
    states.layerStates[1] = 1;
    states.layerStates[2] = 0;
    states.layerStates[3] = -1;
    states.layerStates[12] = 1;
    states.otherFloorMode = 1;
    CLayerDlg layers(states);
    EXPECT_TRUE(Keep(layers, "layer-dialog"));

    DrawingHeader header = NewDrawingHeader({2026, 12, 13});
    header.drawingName = Utf8ToCp932("山田邸");
    header.password = "secret";
    header.protection = kPasswordProtected;
    header.buildingArea = 66.5f;
    CPlanInfoDlg information(PlanInfoFromHeader(header, 1), services);
    EXPECT_TRUE(Keep(information, "plan-info-dialog"));
    CPlanInfoDlg firstRun(PlanInfoFromHeader(NewDrawingHeader({2026, 12, 13}), 0), services);
    EXPECT_TRUE(Keep(firstRun, "plan-info-dialog-first-run"));

    CPassCancelDlg password(services);
    password.PasswordField()->setText("abc");
    EXPECT_TRUE(Keep(password, "password-dialog"));

    CInitSetDlg module(910.0f, 1000.0f, services);
    EXPECT_TRUE(Keep(module, "module-dialog"));
}

TEST(SettingsDialogsLookTest, PenAndPillarWallSettingsDialogs)
{
    ScriptedUserServices services;
    SettingsRecord record = FirstRunSettingsRecord();
    record.memberPens[kWallPenSlot].pen = 3;
    record.memberPens[kEquipPenSlot].pen = 7;
    // The pen colours are a global that outlives this test, so they are put back after the last
    // picture. The pictures are checked with EXPECT, which lets the test run on to that step when
    // one fails.
    const auto coloursBefore = g_penColours;
    g_penColours = record.penColours;  // the member pens' lists show the colours in force
    CInitialSetDlg pens(record, services);
    EXPECT_TRUE(Keep(pens, "pen-settings-dialog-pens"));
    pens.Tabs()->setCurrentIndex(1);
    EXPECT_TRUE(Keep(pens, "pen-settings-dialog-member-pens"));
    g_penColours = coloursBefore;

    PillarWallSettings pillarWall;
    pillarWall.wallWidth = 150.0f;
    pillarWall.pillarSize = 120.0f;
    // As a COLORREF the lowest byte is red, so this is red 255, green 128, blue 0: an orange that
    // stands out in the picture.
    pillarWall.wallColour = 0x000080FF;
    pillarWall.pillarNames = record.pillarNames;
    CEnvironSetDlg environ(pillarWall, services);
    EXPECT_TRUE(Keep(environ, "pillar-wall-dialog"));
}

TEST(SettingsDialogsLookTest, RoomPresetsDialogWithEachRoomTypesMarks)
{
    ScriptedUserServices services;
    const RoomPresetList savedList = g_roomPresetList;
    g_roomPresetList.FreeAll();
    std::vector<RoomPreset> presets = DefaultRoomPresets();
    // Rows 0, 1 and 2 get room types 2, 3 and 1, so the three pictures cover three different
    // types, with varied fill patterns and size modes.
    presets[0].roomType = 2;
    presets[0].drawName = 1;
    presets[0].sizeMode = 2;
    presets[1].roomType = 3;
    presets[1].fillPattern = 0;
    presets[2].roomType = 1;
    presets[2].fillPattern = 6;
    presets[2].sizeMode = 1;
    TempFolder temp;
    const std::vector<std::uint8_t> bytes = EncodeRoomPresets(presets);
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before Load opens it. Binary mode keeps a byte 0x0A from being expanded to a line end on
    // Windows.
    std::ofstream(temp.Path() / "roominfo", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(g_roomPresetList.Load(temp.Path() / "roominfo"));
    RoomColourSettings colours;
    colours.roomColours = kFirstRunRoomColours;
    CSetRoomDlg dialog(colours, services);
    // One dialog serves all three pictures. Selecting the row comes before the grab, and the row
    // number in the file name keeps a later picture from overwriting an earlier one.
    for (int row = 0; row < 3; ++row) {
        dialog.PresetList()->setCurrentRow(row);
        EXPECT_TRUE(Keep(dialog, "room-presets-dialog-" + QString::number(row)));
    }
    g_roomPresetList = savedList;
}

TEST(SettingsDialogsLookTest, EquipmentColourDialog)
{
    ScriptedUserServices services;
    // The dialog's constructor takes no colours, so the test sets the two global tables before
    // building it and puts the old ones back afterwards.
    const auto saved1 = g_equipPaintColour1;
    const auto saved2 = g_equipPaintColour2;
    g_equipPaintColour1 = kFirstRunEquipColours1;
    g_equipPaintColour2 = kFirstRunEquipColours2;
    CInitSetubiDlg dialog(services);
    EXPECT_TRUE(Keep(dialog, "equipment-colours-dialog"));
    g_equipPaintColour1 = saved1;
    g_equipPaintColour2 = saved2;
}

}  // namespace
