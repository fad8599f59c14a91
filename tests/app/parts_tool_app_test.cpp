// A user places a part in the program's main window: the parts command opens
// the picker, a part is chosen and shown, clicks in the view place it scaled
// and turned, Edit > Undo takes a placement back, and the picker's close box
// ends it until the command opens it again.
#include "started_app_fixture.h"

#include "support/drawing_builder.h"
#include "support/temp_folder.h"

#include "app/msg_operate_dlg.h"
#include "formats/dxf/dxf_file.h"
#include "parts/parts_tree_items.h"
#include "parts/parts_tree_scan.h"
#include "parts/pop_inport_dlg.h"
#include "resources/command_ids.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

class PartsToolAppTest : public StartedAppFixture {
protected:
    CPopInportDlg* Picker() { return qobject_cast<CPopInportDlg*>(Frame().Popup(6)); }
    QPoint At(float x, float y)
    {
        const IntPoint p = View().LogicalToDevice(View().WorldToLogical(x, y));
        return {p.x, p.y};
    }
    // The picker the parts command opens, once its folder is listed.
    CPopInportDlg& OpenPickerListed()
    {
        ChooseFromMenu("作図", kCmdToolParts);
        CPopInportDlg* picker = Picker();
        EXPECT_NE(picker, nullptr);
        const PartsTreeScan* scan = picker->Tree()->findChild<PartsTreeScan*>();
        while (!scan->Ended()) QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return *picker;
    }
    std::vector<EntityRecord*> OfKind(std::int16_t kind)
    {
        std::vector<EntityRecord*> found;
        for (EntityRecord* e = Doc().m_entities.first(); e; e = e->next)
            if (e->kind == kind) found.push_back(e);
        return found;
    }
};

TEST_F(PartsToolAppTest, APartIsChosenPlacedTurnedAndUndoneAndThePickerComesBackAfterItsCloseBox)
{
    const std::filesystem::path folder = Home() / "parts";
    std::filesystem::create_directories(folder);
    EntityList part;
    DrawingBuilder(part).Line(0, 0, 1000, 0);
    DrawingBuilder(part).Line(0, 0, 0, 500);
    WriteBytes(folder / "corner.dxf", CDxfFile::WriteFile(part, {}).bytes);
    g_partsFolder = folder;

    ChooseFromMenu("作図", kCmdToolParts);
    CPopInportDlg* picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItemIterator it(picker->Tree()); *it; ++it)
        if (PartsTreeItemPath(**it).filename() == "corner.dxf") item = *it;
    ASSERT_NE(item, nullptr);
    picker->Tree()->setCurrentItem(item);
    ASSERT_TRUE(picker->Extent());
    picker->BasePointList()->setCurrentIndex(2);  // bottom-left
    picker->ScaleEdit()->setText("2");
    Q_EMIT picker->ScaleEdit()->editingFinished();
    picker->AngleEdit()->setText("90");
    Q_EMIT picker->AngleEdit()->editingFinished();

    // A grid point in the middle of the window.
    const QSize port = Port()->size();
    const IntPoint scroll = View().GetScrollPosition();
    const WorldPoint middle =
        View().LogicalToWorld(scroll.x + port.width() / 2, scroll.y + port.height() / 2);
    const WorldPoint click{std::round(middle.x / 910.0f) * 910.0f, std::round(middle.y / 910.0f) * 910.0f};
    QTest::mouseMove(Port(), At(click.x, click.y));
    QTest::mouseClick(Port(), Qt::LeftButton, {}, At(click.x, click.y));
    ASSERT_EQ(OfKind(EK_PART_GROUP).size(), 1u);
    const std::vector<EntityRecord*> lines = OfKind(EK_LINE);
    ASSERT_EQ(lines.size(), 2u);
    // The long line, turned a quarter and doubled, runs up from the click.
    EXPECT_NEAR(lines[0]->values[0], click.x, 0.5);
    EXPECT_NEAR(lines[0]->values[1], click.y, 0.5);
    EXPECT_NEAR(lines[0]->values[2], click.x, 0.5);
    EXPECT_NEAR(lines[0]->values[3], click.y + 2000, 0.5);
    EXPECT_EQ(lines[0]->parent, OfKind(EK_PART_GROUP)[0]);

    ChooseFromMenu("編集", kCmdEditUndo);
    EXPECT_TRUE(OfKind(EK_PART_GROUP).empty());
    EXPECT_TRUE(OfKind(EK_LINE).empty());

    picker->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Picker(), nullptr);
    EXPECT_EQ(g_partsEntityList.first(), nullptr);
    // With the picker closed a click places nothing.
    QTest::mouseClick(Port(), Qt::LeftButton, {}, At(click.x, click.y));
    EXPECT_TRUE(OfKind(EK_PART_GROUP).empty());
    ChooseFromMenu("作図", kCmdToolParts);
    ASSERT_NE(Picker(), nullptr);
    EXPECT_TRUE(Picker()->isVisible());
    EXPECT_TRUE(services_.MessageTexts().empty());
}

// A folder reached by two links at each of sixteen levels lists its part
// once; a link to the root of the file system is listed as far as the scan
// goes, and the message window says so after the tool's own prompt.
TEST_F(PartsToolAppTest, FoldersOfManyLinksOrALinkToTheRootOpenThePickerAndEnd)
{
    const std::filesystem::path p = Home() / "p";
    for (int level = 0; level <= 16; ++level)
        std::filesystem::create_directories(p / ".s" / ("X" + std::to_string(level)));
    for (int level = 0; level < 16; ++level) {
        const std::filesystem::path folder = p / ".s" / ("X" + std::to_string(level));
        for (const char* name : {"a", "b"})
            std::filesystem::create_directory_symlink("../X" + std::to_string(level + 1), folder / name);
    }
    EntityList part;
    DrawingBuilder(part).Line(0, 0, 1000, 0);
    WriteBytes(p / ".s" / "X16" / "corner.dxf", CDxfFile::WriteFile(part, {}).bytes);
    std::filesystem::create_directory_symlink(".s/X0", p / "start");
    g_partsFolder = p;
    CPopInportDlg& picker = OpenPickerListed();
    int listed = 0;
    for (QTreeWidgetItemIterator it(picker.Tree()); *it; ++it)
        listed += PartsTreeItemPath(**it).filename() == "corner.dxf";
    EXPECT_EQ(listed, 1);
    picker.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const std::filesystem::path q = Home() / "q";
    std::filesystem::create_directories(q);
    std::filesystem::create_directory_symlink("/", q / "root");
    g_partsFolder = q;
    CPopInportDlg& rootPicker = OpenPickerListed();
    EXPECT_GT(rootPicker.Tree()->topLevelItem(0)->child(0)->childCount(), 0);
    EXPECT_EQ(Frame().MessageWindow()->Text(), QString::fromUtf8(kPartsScanTooManyEntries));
    EXPECT_TRUE(services_.MessageTexts().empty());
}

}  // namespace
