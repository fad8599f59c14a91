/*
 * Scans a small real folder, fills a tree widget from the result and checks the items: the text
 * shown, the full path held behind it, which folders start open and which icon each state has.
 * Icons are compared as rendered pictures, and those of one open and one closed folder serve as
 * the reference for the others.
 */
#include "parts/parts_tree_items.h"

#include "support/temp_folder.h"
#include "support/test_artefacts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTreeWidget>

namespace fs = std::filesystem;

namespace {

// QIcon has no comparison of its own, so the icon is drawn at 16 by 16 and the pixels are
// compared.
QImage IconImage(const QTreeWidgetItem& item, QIcon::Mode mode = QIcon::Normal)
{
    return item.icon(0).pixmap(16, 16, mode).toImage();
}

}  // namespace

TEST(PartsTreeItemsTest, ItemsShowNamesHoldFullPathsAndSwitchFolderIcons)
{
    TempFolder temp;
    const fs::path root = temp.Path();
    fs::create_directories(root / "doors" / "sliding");
    fs::create_directories(root / "only_files");
    WriteBytes(root / "only_files" / "a.dxf", std::vector<std::uint8_t>{'0'});
    WriteBytes(root / "doors" / "sliding" / "b.trl", std::vector<std::uint8_t>{'0'});

    QTreeWidget tree;
    FillPartsTree(tree, ScanPartsFolder(root, false));
    FillPartsTree(tree, ScanPartsFolder(root, false));  // a second fill replaces the first
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    // The items belong to the tree, so these references are taken after the last fill, which
    // replaces them.
    QTreeWidgetItem& rootItem = *tree.topLevelItem(0);
    EXPECT_EQ(rootItem.text(0).toStdString(), root.string());
    EXPECT_EQ(PartsTreeItemPath(rootItem), root);
    ASSERT_EQ(rootItem.childCount(), 2);
    QTreeWidgetItem& doors = *rootItem.child(0);
    QTreeWidgetItem& sliding = *doors.child(0);
    QTreeWidgetItem& onlyFiles = *rootItem.child(1);
    QTreeWidgetItem& part = *sliding.child(0);
    EXPECT_EQ(doors.text(0), "doors");
    EXPECT_EQ(part.text(0), "b.trl");
    EXPECT_EQ(PartsTreeItemPath(sliding), root / "doors" / "sliding");
    EXPECT_EQ(PartsTreeItemPath(part), root / "doors" / "sliding" / "b.trl");
    // An item that was given no path yields an empty one.
    EXPECT_TRUE(PartsTreeItemPath(QTreeWidgetItem()).empty());

    // Folders with sub-folders open; one of part files alone stays closed.
    EXPECT_TRUE(rootItem.isExpanded());
    EXPECT_TRUE(doors.isExpanded());
    EXPECT_FALSE(sliding.isExpanded());
    EXPECT_FALSE(onlyFiles.isExpanded());

    const QImage open = IconImage(doors);
    const QImage closed = IconImage(onlyFiles);
    EXPECT_NE(open, closed);
    EXPECT_EQ(IconImage(rootItem), open);
    // Each folder is switched and compared with the picture taken from the other, so both
    // directions are covered.
    doors.setExpanded(false);
    EXPECT_EQ(IconImage(doors), closed);
    onlyFiles.setExpanded(true);
    EXPECT_EQ(IconImage(onlyFiles), open);

    // A part file's picture, marked while selected, is neither folder's.
    EXPECT_NE(IconImage(part), closed);
    EXPECT_NE(IconImage(part), open);
    EXPECT_NE(IconImage(part, QIcon::Selected), IconImage(part));
    EXPECT_EQ(IconImage(part).size(), QSize(16, 16));

    // The four pictures, a part file selected, to be looked at.
    doors.setExpanded(true);
    sliding.setExpanded(true);
    tree.setCurrentItem(&part);
    tree.resize(260, 180);
    tree.setHeaderHidden(true);
    EXPECT_TRUE(tree.grab().toImage().save(TestArtefactPath("parts-tree-icons.png")));
}
