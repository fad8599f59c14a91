// The parts folder dialog and the parts registration dialog on their own,
// under the offscreen platform: the folder browser's answers, the refusal of
// a folder the settings file cannot hold, the registration tree on a real
// folder tree, and both dialogs rendered as test artefacts.
#include "parts/gaibu_data_save_dlg.h"
#include "parts/inport_folder_dlg.h"

#include "formats/settings/settings_commands.h"
#include "platform/scripted_user_services.h"
#include "support/dialog_script.h"
#include "support/temp_folder.h"
#include "support/test_artefacts.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Remembers how the folder browser was asked for.
class FolderBrowserServices : public ScriptedUserServices {
public:
    // Notes the title and starting folder before the scripted base class answers, so a request is
    // kept even when the answer turns out to be a cancel.
    std::optional<std::string> ChooseFolder(const std::string& title, const std::string& initial) override
    {
        requests.emplace_back(title, initial);
        return ScriptedUserServices::ChooseFolder(title, initial);
    }
    // Pairs of title and starting folder, in the order the browser was asked for.
    std::vector<std::pair<std::string, std::string>> requests;
};

// One of these characters takes three bytes in UTF-8 but two in CP932, so Kanji(40) is a 120 byte
// string here and 80 bytes in the encoding the folder limit is counted in.
std::string Kanji(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += "部";
    return text;
}

// Sizes the dialog to its contents first, because a dialog that was not shown yet has had no
// layout of its own. A picture that cannot be written fails the test.
void SaveRendering(QWidget& dialog, const char* name)
{
    dialog.adjustSize();
    EXPECT_TRUE(dialog.grab().toImage().save(TestArtefactPath(QString("%1.png").arg(name))));
}

// Looks at the direct children only and compares the text of column 0. The first match wins, and
// nullptr means no such child, so callers check before they use the result.
QTreeWidgetItem* ChildNamed(QTreeWidgetItem& parent, const char* name)
{
    for (int i = 0; i < parent.childCount(); ++i)
        if (parent.child(i)->text(0) == QString::fromUtf8(name)) return parent.child(i);
    return nullptr;
}

}  // namespace

TEST(InportFolderDlgTest, ShowsTheFolderAndTheTextsAndBrowsesFromTheEditsFolder)
{
    FolderBrowserServices services;
    CInportFolderDlg dialog("/home/user/部品データ", services);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("部品データ設定"));
    EXPECT_EQ(dialog.FolderField()->text(), QString::fromUtf8("/home/user/部品データ"));
    QStringList labels;
    // Comparing the complete list of label texts makes an extra label fail as well as a missing
    // one.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    EXPECT_EQ(
        labels,
        QStringList(QString::fromUtf8("部品データを格納するフォルダを設定します。選択ボタンで選択可能")));
    ASSERT_EQ(dialog.findChildren<QGroupBox*>().size(), 1);
    EXPECT_EQ(dialog.findChildren<QGroupBox*>()[0]->title(), QString::fromUtf8(" 部品データフォルダ名称 "));
    ASSERT_NE(ButtonTexted(dialog, "設　定"), nullptr);
    EXPECT_TRUE(ButtonTexted(dialog, "設　定")->isDefault());
    EXPECT_NE(ButtonTexted(dialog, "キャンセル"), nullptr);
    SaveRendering(dialog, "parts-folder-dialog");

    // A chosen folder replaces the whole text; a cancel changes nothing.
    dialog.FolderField()->setText("/typed/here");
    // One answer is queued for two presses: the first press uses it up, and the second finds the
    // queue empty, which stands for the cancel.
    services.QueueFolder("/chosen/パーツ");
    Press(dialog, "参　照");
    EXPECT_EQ(dialog.FolderField()->text(), QString::fromUtf8("/chosen/パーツ"));
    Press(dialog, "参　照");
    EXPECT_EQ(dialog.FolderField()->text(), QString::fromUtf8("/chosen/パーツ"));
    // Each request starts from the text in the edit at that moment, first the typed folder and
    // then the chosen one, not from the folder the dialog was built with.
    EXPECT_EQ(services.requests, (std::vector<std::pair<std::string, std::string>>{
                                     {"フォルダーを選択してください", "/typed/here"},
                                     {"フォルダーを選択してください", "/chosen/パーツ"}}));
    EXPECT_TRUE(services.Messages().empty());
}

TEST(InportFolderDlgTest, OkTakesOnlyAFolderTheSettingsFileCanHold)
{
    struct Case {
        std::string text;
        bool taken;
        const char* message;
    };
    // As a std::string this is 119 bytes long, so a limit checked on the UTF-8 text would refuse
    // it wrongly.
    const std::string eightyBytes = "/" + Kanji(39) + "x";  // 1 + 78 + 1
    // The limit is 80 bytes in CP932, inclusive. Kanji(40) and eightyBytes are exactly 80 and
    // pass; Kanji(41) makes 82 and the added "y" makes 81, so both are refused. The emoji path is
    // far below the limit and fails on its encoding alone. An empty text has a message of its own.
    const Case cases[] = {
        {Kanji(40), true, nullptr},
        {eightyBytes, true, nullptr},
        {Kanji(41), false, kPartsFolderRefused},
        {eightyBytes + "y", false, kPartsFolderRefused},
        {"/home/😀", false, kPartsFolderRefused},  // no CP932 spelling
        {"", false, "部品データフォルダ名称を入力してください。"},
    };
    for (const Case& c : cases) {
        // New services and a new dialog for each case, so messages and m_folder left by one case
        // cannot satisfy the next.
        ScriptedUserServices services;
        CInportFolderDlg dialog("/before", services);
        // A dialog that was never shown is not visible either, so without this the visibility
        // check below could not tell a refusal, which keeps the dialog open, from an acceptance.
        dialog.show();
        dialog.FolderField()->setText(QString::fromStdString(c.text));
        Press(dialog, "設　定");
        EXPECT_EQ(dialog.isVisible(), !c.taken) << c.text;
        // Rejected is also the result of a dialog that has not finished, so for a refused text
        // this says "not accepted"; that it is still open comes from the check before.
        EXPECT_EQ(dialog.result(), c.taken ? QDialog::Accepted : QDialog::Rejected) << c.text;
        // A refused text must not reach m_folder, which keeps the folder given to the constructor.
        EXPECT_EQ(dialog.m_folder, c.taken ? fs::path(c.text) : fs::path("/before")) << c.text;
        EXPECT_EQ(services.MessageTexts(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.text;
    }
}

TEST(InportFolderDlgTest, RunGivesTheFolderOnOkAndNothingOnCancel)
{
    ScriptedUserServices services;
    // The answer is arranged before the run call, which returns its result only after the dialog
    // has closed.
    AnswerNextDialog<CInportFolderDlg>([](CInportFolderDlg& dialog) {
        dialog.FolderField()->setText("/new/parts");
        Press(dialog, "設　定");
    });
    EXPECT_EQ(RunInportFolderDlg("/old", services, nullptr), fs::path("/new/parts"));
    AnswerNextDialog<CInportFolderDlg>([](CInportFolderDlg& dialog) {
        // The text is changed before the cancel, so the empty result shows that typed text is
        // dropped.
        dialog.FolderField()->setText("/new/parts");
        Press(dialog, "キャンセル");
    });
    EXPECT_EQ(RunInportFolderDlg("/old", services, nullptr), std::nullopt);
}

// Builds a small parts folder for each test. Dot folders lie at both levels and files at both
// levels, so a filter that works on the top level alone is noticed. root is initialised from temp,
// which therefore has to stay declared before it.
class GaibuDataSaveDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(root / "doors" / "sliding");
        fs::create_directories(root / "doors" / ".svn");
        fs::create_directories(root / ".git" / "objects");
        fs::create_directories(root / "windows");
        WriteBytes(root / "doors" / "a.dxf", std::vector<std::uint8_t>{'0'});
        WriteBytes(root / "b.jww", std::vector<std::uint8_t>{'0'});
    }

    TempFolder temp;
    const fs::path root = temp.Path();
    std::vector<std::string> notices;
    // Captures the fixture, so a dialog holding this function must not outlive the test.
    std::function<void(const std::string&)> notice = [this](const std::string& text) {
        notices.push_back(text);
    };
};

TEST_F(GaibuDataSaveDlgTest, TheTreeShowsTheSubFoldersOnlyAndTheChosenOneIsTheFolder)
{
    CGaibuDataSaveDlg dialog(root, 0, notice);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("部品データ登録場所指定"));
    QStringList formats;
    // The order matters, not just the texts: the index in this list is the number that comes back
    // as m_format, 2 for JWW.
    for (int i = 0; i < dialog.FormatCombo()->count(); ++i) formats << dialog.FormatCombo()->itemText(i);
    EXPECT_EQ(formats,
              QStringList({QString::fromUtf8(" ＤＸＦフォーマット"), QString::fromUtf8(" TRL(TrellCAD)形式"),
                           QString::fromUtf8(" JWW(JW_ＣＡＤ)形式")}));
    EXPECT_EQ(dialog.findChildren<QLabel*>()[0]->text(), QString::fromUtf8(" 登録データ形式"));
    EXPECT_TRUE(ButtonTexted(dialog, "登　録")->isDefault());

    // The tree is read straight after construction, so the constructor has to have filled it.
    QTreeWidget& tree = *dialog.FolderTree();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem& top = *tree.topLevelItem(0);
    EXPECT_EQ(top.text(0), QString::fromStdString(root.string()));
    EXPECT_TRUE(top.isExpanded());
    ASSERT_EQ(top.childCount(), 2);  // no file, no dot folder
    EXPECT_EQ(top.child(0)->text(0), "doors");
    EXPECT_EQ(top.child(1)->text(0), "windows");
    QTreeWidgetItem* sliding = ChildNamed(*top.child(0), "sliding");
    ASSERT_NE(sliding, nullptr);
    // The folder also holds a.dxf and .svn; a count of 1 shows that both are left out below the
    // top level too.
    EXPECT_EQ(top.child(0)->childCount(), 1);

    dialog.show();
    tree.setCurrentItem(sliding);
    dialog.FormatCombo()->setCurrentIndex(2);
    SaveRendering(dialog, "parts-registration-dialog");
    Press(dialog, "登　録");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_path, root / "doors" / "sliding");
    EXPECT_EQ(dialog.m_format, 2);
}

TEST_F(GaibuDataSaveDlgTest, OkWithoutAChoiceGivesThePartsFolderAndDxfAndCancelNothing)
{
    AnswerNextDialog<CGaibuDataSaveDlg>([](CGaibuDataSaveDlg& dialog) { Press(dialog, "登　録"); });
    const auto choice = RunGaibuDataSaveDlg(root, notice, nullptr);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->folder, root);
    EXPECT_EQ(choice->format, 0);

    // Folder and format are both changed before the cancel, so neither may leak into the result.
    AnswerNextDialog<CGaibuDataSaveDlg>([](CGaibuDataSaveDlg& dialog) {
        dialog.FolderTree()->setCurrentItem(dialog.FolderTree()->topLevelItem(0)->child(1));
        dialog.FormatCombo()->setCurrentIndex(1);
        Press(dialog, "キャンセル");
    });
    EXPECT_EQ(RunGaibuDataSaveDlg(root, notice, nullptr), std::nullopt);

    // The root chosen is the parts folder itself.
    AnswerNextDialog<CGaibuDataSaveDlg>([](CGaibuDataSaveDlg& dialog) {
        // Going to another folder first makes the return to the root a real change of the current
        // item, which has to replace the folder chosen in between.
        QTreeWidget& tree = *dialog.FolderTree();
        tree.setCurrentItem(tree.topLevelItem(0)->child(1));
        tree.setCurrentItem(tree.topLevelItem(0));
        dialog.FormatCombo()->setCurrentIndex(1);
        Press(dialog, "登　録");
    });
    const auto rootChoice = RunGaibuDataSaveDlg(root, notice, nullptr);
    ASSERT_TRUE(rootChoice);
    EXPECT_EQ(rootChoice->folder, root);
    EXPECT_EQ(rootChoice->format, 1);
}

TEST_F(GaibuDataSaveDlgTest, ADeepFolderComesWholeAndAMissingPartsFolderIsAnEmptyRoot)
{
    fs::path deep = root / "doors";
    // Six names of 50 characters with their separators add 306 characters to the path, while each
    // name stays within the usual 255 byte limit for a single one.
    for (int level = 0; level < 6; ++level) deep /= std::string(50, char('a' + level));
    fs::create_directories(deep);
    // Guards the premise: a shorter path would pass even with a fixed buffer of that size.
    ASSERT_GT(deep.native().size(), 255u);
    CGaibuDataSaveDlg dialog(root, 0, notice);
    QTreeWidgetItem* item = dialog.FolderTree()->topLevelItem(0)->child(0);
    for (int level = 0; level < 6; ++level)
        item = ChildNamed(*item, std::string(50, char('a' + level)).c_str());
    ASSERT_NE(item, nullptr);
    dialog.FolderTree()->setCurrentItem(item);
    // No button is pressed here: m_path already follows the current item.
    EXPECT_EQ(dialog.m_path, deep);

    const fs::path missing = root / "missing";
    CGaibuDataSaveDlg empty(missing, 0, notice);
    ASSERT_EQ(empty.FolderTree()->topLevelItemCount(), 1);
    EXPECT_EQ(empty.FolderTree()->topLevelItem(0)->text(0), QString::fromStdString(missing.string()));
    EXPECT_EQ(empty.FolderTree()->topLevelItem(0)->childCount(), 0);
    Press(empty, "登　録");
    EXPECT_EQ(empty.m_path, missing);
}
