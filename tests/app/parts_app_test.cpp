// The parts folder and parts registration in the running program, as a user
// runs them: the folder set with "参　照" through 32825, and selected
// elements registered from the view's context menu as DXF, TRL and JWW parts
// written by the real writers, read back by their readers and found by the
// parts folder scan.
#include "started_app_fixture.h"

#include "formats/dxf/dxf_file.h"
#include "formats/settings/settings_commands.h"
#include "formats/trl/trl_file.h"
#include "model/global_settings.h"
#include "parts/gaibu_data_save_dlg.h"
#include "parts/inport_folder_dlg.h"
#include "parts/parts_folder_scan.h"
#include "platform/cp932.h"
#include "resources/command_ids.h"
#include "support/dialog_script.h"
#include "support/drawing_builder.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An element as a part file can give it back: its kind, its values less the
// origin of the part (the first end of its one line), its text.
struct PartElement {
    std::int16_t kind;
    std::vector<float> values;
    std::string text;
};

bool Near(const PartElement& a, const PartElement& b)
{
    if (a.kind != b.kind || a.text != b.text || a.values.size() != b.values.size()) return false;
    // DXF coordinates are whole millimetres from a corner of its own.
    for (std::size_t i = 0; i < a.values.size(); ++i)
        if (std::abs(a.values[i] - b.values[i]) > 1.01f) return false;
    return true;
}

std::string Describe(const std::vector<PartElement>& elements)
{
    std::string text;
    for (const PartElement& e : elements) {
        text += std::to_string(e.kind) + " [";
        for (float v : e.values) text += std::to_string(v) + " ";
        text += "] " + e.text + "\n";
    }
    return text;
}

// The elements of each kind that positions tell apart: point, line, circle
// and arc centres, text origins move with the part; radii, angles and text
// sizes stay. Kinds outside these are left out.
std::vector<PartElement> Relative(std::vector<PartElement> elements)
{
    const auto line =
        std::find_if(elements.begin(), elements.end(), [](auto& e) { return e.kind == EK_LINE; });
    if (line == elements.end()) return elements;
    const float ox = line->values[0], oy = line->values[1];
    for (PartElement& e : elements) {
        const std::size_t points = e.kind == EK_LINE ? 2 : 1;
        for (std::size_t p = 0; p < points; ++p) {
            e.values[2 * p] -= ox;
            e.values[2 * p + 1] -= oy;
        }
    }
    std::sort(elements.begin(), elements.end(), [](auto& a, auto& b) { return a.kind < b.kind; });
    return elements;
}

// The elements read, as the part's origin places them; a text keeps its
// position and height (its width and angle come from the format's defaults).
template <class Element>
std::vector<PartElement> FromElements(const std::vector<Element>& read)
{
    std::vector<PartElement> elements;
    for (const Element& e : read) {
        const std::size_t kept = e.input.kind == EK_TEXT ? 3 : std::size_t(e.input.valueCount);
        std::vector<float> values(e.values.begin(),
                                  e.values.begin() + std::min<std::size_t>(kept, e.values.size()));
        elements.push_back({e.input.kind, values, e.text});
    }
    return Relative(elements);
}

class PartsAppTest : public StartedAppFixture {
protected:
    void SetUp() override
    {
        StartedAppFixture::SetUp();
        g_partsFolder = parts_.Path();
        sub_ = parts_.Path() / "建具" / "引戸";
        fs::create_directories(sub_);
    }

    // The window point of world (x, y).
    QPoint At(float x, float y)
    {
        const IntPoint p = View().LogicalToDevice(View().WorldToLogical(x, y));
        return {p.x, p.y};
    }

    // Elements of five kinds in the middle of the window, and two more far
    // from them that are not selected.
    void DrawElements()
    {
        const QSize port = Port()->size();
        const IntPoint scroll = View().GetScrollPosition();
        const WorldPoint middle =
            View().LogicalToWorld(scroll.x + port.width() / 2, scroll.y + port.height() / 2);
        origin_ = {std::round(middle.x), std::round(middle.y)};
        const float x = origin_.x, y = origin_.y;
        DrawingBuilder build(Doc().m_entities);
        build.Point(x + 300, y + 200);
        build.Line(x, y, x + 900, y + 400);
        build.Circle(x + 500, y + 500, 150);
        build.Arc(x + 1000, y + 300, 200, 0, 90);
        build.Text(x + 100, y + 700, 100, 100, 0, Utf8ToCp932("部品A"));
        build.Line(x - 3000, y - 3000, x - 2000, y - 2900);
        build.Circle(x + 4000, y + 4000, 77);
        Doc().RebuildSnapPoints();
        expected_ = Relative({{EK_POINT, {x + 300, y + 200}, ""},
                              {EK_LINE, {x, y, x + 900, y + 400}, ""},
                              {EK_CIRCLE, {x + 500, y + 500, 150}, ""},
                              {EK_ARC, {x + 1000, y + 300, 200, 0, 90}, ""},
                              {EK_TEXT, {x + 100, y + 700, 100}, Utf8ToCp932("部品A")}});
    }

    // A window drawn with the select tool around the five.
    void SelectByWindow()
    {
        const QPoint from = At(origin_.x - 200, origin_.y + 1100), to = At(origin_.x + 1400, origin_.y - 200);
        ASSERT_TRUE(Port()->rect().contains(from) && Port()->rect().contains(to));
        QTest::mouseMove(Port(), from);
        QTest::mousePress(Port(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Port(), (from + to) / 2);
        QTest::mouseMove(Port(), to);
        QTest::mouseRelease(Port(), Qt::LeftButton, {}, to);
        std::size_t selected = 0;
        for (const EntityRecord* e = Doc().m_entities.first(); e; e = e->next)
            selected += e->state == ES_SELECTED;
        ASSERT_EQ(selected, 5u);
    }

    // "部品データ登録..." from the context menu at the selection, and the
    // registration dialog answered by `answer`.
    void RegisterFromContextMenu(std::function<void(CGaibuDataSaveDlg&)> answer)
    {
        const QPoint at = At(origin_.x + 500, origin_.y + 500);
        bool chosen = false;
        QTimer::singleShot(0, [&, answer] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->title(), QString::fromUtf8("部品ファイル登録"));
            QAction* action = Frame().CommandAction(kCmdRegisterParts);
            ASSERT_TRUE(menu->actions().contains(action));
            EXPECT_EQ(action->text(), QString::fromUtf8("部品データ登録..."));
            AnswerNextDialog<CGaibuDataSaveDlg>(answer);
            chosen = true;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        });
        QTest::mousePress(Port(), Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Port()->mapToGlobal(at));
        QCoreApplication::sendEvent(Port(), &event);
        QTest::mouseRelease(Port(), Qt::RightButton, {}, at);
        EXPECT_TRUE(chosen);
    }

    // The answer that picks the sub-folder and a format.
    std::function<void(CGaibuDataSaveDlg&)> ChooseSubFolder(int format)
    {
        return [this, format](CGaibuDataSaveDlg& dialog) {
            QTreeWidget& tree = *dialog.FolderTree();
            for (QTreeWidgetItem* item = tree.topLevelItem(0); item; item = tree.itemBelow(item))
                if (item->text(0) == QString::fromUtf8("引戸")) tree.setCurrentItem(item);
            dialog.FormatCombo()->setCurrentIndex(format);
            Press(dialog, "登　録");
        };
    }

    std::vector<PartElement> ReadDxf(const fs::path& file)
    {
        CDxfFile dxf;
        const DxfReadResult result = dxf.ReadFile(false, file);
        EXPECT_TRUE(result.ok) << result.message;
        return FromElements(dxf.Elements());
    }
    std::vector<PartElement> ReadTrl(const fs::path& file)
    {
        CTrlFile trl;
        trl.Reset();
        const TrlReadResult result = trl.ReadFile(false, file);
        EXPECT_TRUE(result.ok) << result.message;
        return FromElements(trl.Elements());
    }

    void ExpectSelection(const std::vector<PartElement>& read, const char* format)
    {
        ASSERT_EQ(read.size(), expected_.size()) << format << "\n" << Describe(read);
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_TRUE(Near(read[i], expected_[i])) << format << "\n"
                                                     << Describe({read[i]}) << Describe({expected_[i]});
    }

    TempFolder parts_;
    fs::path sub_;
    WorldPoint origin_{};
    std::vector<PartElement> expected_;
};

TEST_F(PartsAppTest, ThePartsFolderIsChosenWithTheBrowserAndTheScanListsIt)
{
    // Within the 80 bytes that the settings file holds.
    const fs::path chosen = Home() / "新しい部品";
    fs::create_directories(chosen / "扉");
    WriteBytes(chosen / "扉" / "片開き.dxf", std::vector<std::uint8_t>{'0'});
    Frame().UpdateCommandUi();
    EXPECT_TRUE(Frame().CommandAction(kCmdPartsFolder)->isEnabled());

    // Too long a folder is refused and the dialog stays for another.
    const std::string tooLong = "/" + std::string(80, 'x');
    services_.QueueFolder(tooLong);
    services_.QueueFolder(chosen.string());
    bool stayedOpen = false;
    AnswerNextDialog<CInportFolderDlg>([&](CInportFolderDlg& dialog) {
        EXPECT_EQ(dialog.FolderField()->text().toStdString(), parts_.Path().string());
        Press(dialog, "参　照");
        Press(dialog, "設　定");
        stayedOpen = dialog.isVisible();
        Press(dialog, "参　照");
        Press(dialog, "設　定");
        if (dialog.isVisible()) dialog.reject();
    });
    ChooseFromMenu("設定", kCmdPartsFolder);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kPartsFolderRefused});
    EXPECT_EQ(g_partsFolder, chosen);

    // The next opening of the picker lists the new folder.
    const PartsFolderEntry scan = ScanPartsFolder(g_partsFolder, false);
    ASSERT_EQ(scan.children.size(), 1u);
    ASSERT_EQ(scan.children[0].children.size(), 1u);
    EXPECT_EQ(scan.children[0].children[0].path, chosen / "扉" / "片開き.dxf");

    // Cancel keeps the folder.
    AnswerNextDialog<CInportFolderDlg>([](CInportFolderDlg& dialog) {
        dialog.FolderField()->setText("/elsewhere");
        Press(dialog, "キャンセル");
    });
    ASSERT_TRUE(Frame().SendCommand(kCmdPartsFolder));
    EXPECT_EQ(g_partsFolder, chosen);
}

TEST_F(PartsAppTest, SelectedElementsRegisteredInEachFormatReadBackAndAreListed)
{
    DrawElements();
    const fs::path workingFolder = fs::current_path();
    const char* names[] = {"part.dxf", "part.trl", "part.jww"};
    for (int format = 0; format < 3; ++format) {
        // With pending edits and without, the flag is as it was.
        const bool modified = format != 1;
        Doc().SetModifiedFlag(modified);
        SelectByWindow();
        services_.QueueFileToSave((sub_ / names[format]).string());
        RegisterFromContextMenu(ChooseSubFolder(format));
        EXPECT_EQ(Doc().IsModified(), modified) << format;
        EXPECT_EQ(g_cadDrawingMode, 0);
        const FileDialogRequest& request = services_.FileRequests().back();
        EXPECT_EQ(request.initialPath, (sub_ / "未設定ファイル").string());
        EXPECT_EQ(fs::current_path(), workingFolder);
    }
    EXPECT_TRUE(services_.Messages().empty()) << services_.MessageTexts()[0];
    ExpectSelection(ReadDxf(sub_ / "part.dxf"), "DXF");
    ExpectSelection(ReadTrl(sub_ / "part.trl"), "TRL");
    // No JWW reader yet: the file is a JWW file of the five, not the seven.
    const std::vector<std::uint8_t> jww = ReadBytes(sub_ / "part.jww");
    ASSERT_GT(jww.size(), 8u);
    EXPECT_EQ(std::string(jww.begin(), jww.begin() + 8), "JwwData.");

    // The parts folder scan, which the picker lists, finds the three.
    const PartsFolderEntry scan = ScanPartsFolder(g_partsFolder, false);
    std::vector<fs::path> listed;
    std::function<void(const PartsFolderEntry&)> collect = [&](const PartsFolderEntry& entry) {
        if (!entry.folder) listed.push_back(entry.path);
        for (const PartsFolderEntry& child : entry.children) collect(child);
    };
    collect(scan);
    EXPECT_EQ(listed, (std::vector<fs::path>{sub_ / "part.dxf", sub_ / "part.jww", sub_ / "part.trl"}));
}

TEST_F(PartsAppTest, ACancelledSaveOrARefusedFolderWritesNothing)
{
    DrawElements();
    // No file chosen: nothing written, nothing said.
    SelectByWindow();
    RegisterFromContextMenu(ChooseSubFolder(0));
    EXPECT_TRUE(fs::is_empty(sub_));
    EXPECT_TRUE(services_.Messages().empty());

    ReadOnlyFolder readOnly(sub_);
    if (!readOnly.Holds()) GTEST_SKIP() << "this file system lets root write into any folder";
    const char* titles[] = {kDxfWriteOpenError, kTrlWriteOpenError, "JWW File WriteOpen ERROR!"};
    for (int format = 0; format < 3; ++format) {
        Doc().SetModifiedFlag(true);
        SelectByWindow();
        services_.QueueFileToSave((sub_ / "part").string() + std::to_string(format));
        RegisterFromContextMenu(ChooseSubFolder(format));
        ASSERT_EQ(services_.MessageTexts().size(), std::size_t(format + 1));
        EXPECT_EQ(services_.MessageTexts().back().rfind(titles[format], 0), 0u)
            << services_.MessageTexts().back();
        EXPECT_TRUE(Doc().IsModified());
    }
    EXPECT_TRUE(fs::is_empty(sub_));
}

}  // namespace
