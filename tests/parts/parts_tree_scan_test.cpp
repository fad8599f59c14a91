// The parts folder scanned into a tree between events: progress and cancel,
// the tree when the scan ends, and what the message window is told. No wait
// here is timed: a scan that never ends fails by the test's timeout.
#include "parts/parts_tree_scan.h"
#include "parts/parts_tree_items.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class PartsTreeScanTest : public ::testing::Test {
protected:
    PartsTreeScan& Start(const fs::path& folder, PartsScanPacing pacing = {})
    {
        return *new PartsTreeScan(tree, folder, false, notice, pacing);
    }
    static void WaitFor(const PartsTreeScan& scan)
    {
        while (!scan.Ended()) QCoreApplication::processEvents();
        QCoreApplication::processEvents();  // the notice is posted
    }
    int Items()
    {
        int items = 0;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) ++items;
        return items;
    }
    // A folder of three sub-folders of 100 parts each: some 300 steps.
    fs::path ManyParts()
    {
        const fs::path folder = temp.Path() / "many";
        for (const char* sub : {"a", "b", "c"}) {
            fs::create_directories(folder / sub);
            for (int i = 0; i < 100; ++i) WriteBytes(folder / sub / (std::to_string(i) + ".dxf"), {});
        }
        return folder;
    }

    TempFolder temp;
    QTreeWidget tree;
    std::vector<std::string> notices;
    std::function<void(const std::string&)> notice = [this](const std::string& text) {
        notices.push_back(text);
    };
};

TEST_F(PartsTreeScanTest, ALongScanShowsProgressBetweenEventsAndItsCancelKeepsWhatWasFound)
{
    const fs::path folder = ManyParts();
    // Progress at once, and a slice of a single look at the clock.
    PartsTreeScan& scan = Start(folder, {std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    EXPECT_FALSE(scan.Ended());
    EXPECT_EQ(Items(), 1);  // the folder alone until the scan ends
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QString::fromStdString(folder.string()));
    QCoreApplication::processEvents();
    ASSERT_FALSE(scan.Ended());
    QProgressDialog* progress = scan.Progress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(progress->labelText().startsWith(QString::fromUtf8("部品データフォルダを検索しています。")));

    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QString::fromUtf8("キャンセル"));
    cancel->click();
    EXPECT_TRUE(scan.Ended());
    QCoreApplication::processEvents();
    EXPECT_EQ(scan.Progress(), nullptr);
    EXPECT_EQ(notices, std::vector<std::string>{kPartsScanCancelled});
    // The sub-folders were listed before the cancel, and some of their parts.
    EXPECT_GT(Items(), 4);
    EXPECT_LT(Items(), 1 + 3 + 300);
}

TEST_F(PartsTreeScanTest, AScanLeftToItselfListsTheWholeFolderAndSaysNothing)
{
    const fs::path folder = ManyParts();
    PartsTreeScan& scan = Start(folder, {std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    WaitFor(scan);
    EXPECT_EQ(Items(), 1 + 3 + 300);
    EXPECT_EQ(scan.Progress(), nullptr);
    EXPECT_TRUE(notices.empty());
    // Folders keep their listing order.
    EXPECT_EQ(tree.topLevelItem(0)->child(2)->text(0), "c");
}

TEST_F(PartsTreeScanTest, AFolderCutShortIsShownAsFarAsItWasReadAndTheMessageWindowSaysWhy)
{
    // Deeper than the scan goes: listed down to its bound.
    fs::path deep = temp.Path() / "deep";
    for (int level = 0; level < PartsScanBounds{}.depth + 3; ++level) deep /= "d";
    fs::create_directories(deep);
    PartsTreeScan& deepScan = Start(temp.Path() / "deep");
    WaitFor(deepScan);
    EXPECT_EQ(Items(), 1 + PartsScanBounds{}.depth);
    EXPECT_EQ(notices, std::vector<std::string>{kPartsScanTooDeep});

    // A link to the root of the file system: the scan stops at its count.
    notices.clear();
    fs::create_directories(temp.Path() / "q");
    fs::create_directory_symlink("/", temp.Path() / "q" / "root");
    PartsTreeScan& rootScan = Start(temp.Path() / "q");
    WaitFor(rootScan);
    EXPECT_EQ(notices, std::vector<std::string>{kPartsScanTooManyEntries});
    ASSERT_EQ(tree.topLevelItem(0)->childCount(), 1);
    EXPECT_GT(tree.topLevelItem(0)->child(0)->childCount(), 0);
}

}  // namespace
