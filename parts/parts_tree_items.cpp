/*
 * Turns a scanned folder into tree widget items, one for each entry and in the same order, with
 * icons painted in code. MakeItem and AddChildren call each other down the tree; ExpandFolders
 * then walks it again, relying on child i of an item standing for child i of its folder. Folder
 * icons change on the tree's expansion signals, so FollowExpansion has to be connected before the
 * new items are expanded. The path travels in a data role, apart from the text shown.
 */
#include "parts/parts_tree_items.h"

#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <string>

namespace {

constexpr int kIconSide = 16;
constexpr int kPathRole = Qt::UserRole;
// The object name by which FollowExpansion recognises a tree it has already connected.
const char* const kIconSwitchName = "partsTreeFolderIcons";

const QColor kOutline(0x80, 0x60, 0x00);
const QColor kFolderFill(0xF0, 0xC8, 0x40);
const QColor kFolderInside(0xD0, 0xA0, 0x20);

QPixmap BlankIcon()
{
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A folder; `open` tips its front leaf forward to show the darker inside.
QPixmap FolderIcon(bool open)
{
    QPixmap pixmap = BlankIcon();
    QPainter painter(&pixmap);
    painter.setPen(kOutline);
    // Painted back to front: the body first, darker when open, then the leaf over its lower part.
    // The open leaf reaches x 15, one pixel beyond the body's right edge at 14.
    painter.setBrush(open ? kFolderInside : kFolderFill);
    painter.drawPolygon(QPolygon({{1, 3}, {6, 3}, {7, 5}, {14, 5}, {14, 13}, {1, 13}}));
    painter.setBrush(kFolderFill);
    if (open) {
        painter.drawPolygon(QPolygon({{3, 8}, {15, 8}, {13, 13}, {1, 13}}));
    } else {
        painter.drawLine(1, 6, 14, 6);
    }
    return pixmap;
}

// A page with a folded corner and a small plan on it; `selected` fills the
// page in the selection's blue.
QPixmap PartFileIcon(bool selected)
{
    QPixmap pixmap = BlankIcon();
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(selected ? QColor(0x30, 0x60, 0xD0) : QColor(Qt::white));
    painter.drawPolygon(QPolygon({{2, 1}, {10, 1}, {13, 4}, {13, 14}, {2, 14}}));
    painter.drawPolyline(QPolygon({{10, 1}, {10, 4}, {13, 4}}));
    painter.setPen(selected ? QColor(Qt::white) : QColor(0x20, 0x40, 0xC0));
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen the outline runs from x 4 to 10 and y 7 to 12, so the line at x 7
    // divides the plan into two equal rooms.
    painter.drawRect(4, 7, 6, 5);
    painter.drawLine(7, 7, 7, 12);
    return pixmap;
}

struct PartsTreeIcons {
    QIcon closedFolder;
    QIcon openFolder;
    QIcon partFile;  // its selected mode marks the chosen part
};

// Made on the first call and shared by all trees. They can't be plain globals, because a QPixmap
// needs the application object to exist first.
const PartsTreeIcons& Icons()
{
    static const PartsTreeIcons icons = [] {
        PartsTreeIcons made{QIcon(FolderIcon(false)), QIcon(FolderIcon(true)), QIcon(PartFileIcon(false))};
        // The view picks this pixmap itself for a selected item, so no code here has to follow the
        // selection.
        made.partFile.addPixmap(PartFileIcon(true), QIcon::Selected);
        return made;
    }();
    return icons;
}

// For showing only: decoding may lose bytes, so a path must not be rebuilt from this text.
QString DisplayName(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

void AddChildren(QTreeWidgetItem& parent, const PartsFolderEntry& folder);

// The item has no owner until the caller adds it to a parent or a tree. Its whole subtree is built
// before it is returned.
QTreeWidgetItem* MakeItem(const PartsFolderEntry& entry, const QString& text)
{
    auto* item = new QTreeWidgetItem(QStringList(text));
    // The path's own bytes, so that a name the locale cannot decode still
    // leads back to its file.
    item->setData(0, kPathRole, QByteArray::fromStdString(entry.path.native()));
    item->setIcon(0, entry.folder ? Icons().closedFolder : Icons().partFile);
    AddChildren(*item, entry);
    return item;
}

void AddChildren(QTreeWidgetItem& parent, const PartsFolderEntry& folder)
{
    for (const PartsFolderEntry& child : folder.children) {
        parent.addChild(MakeItem(child, DisplayName(child.path.filename())));
    }
}

// Works only on items already in a tree, since setExpanded() does nothing for an item without a
// view. Folders without sub-folders are visited but not opened.
void ExpandFolders(QTreeWidgetItem& item, const PartsFolderEntry& folder)
{
    for (std::size_t i = 0; i < folder.children.size(); ++i) {
        if (!folder.children[i].folder) continue;
        item.setExpanded(true);
        ExpandFolders(*item.child(static_cast<int>(i)), folder.children[i]);
    }
}

void SetFolderIcon(QTreeWidgetItem* item, bool open)
{
    item->setIcon(0, open ? Icons().openFolder : Icons().closedFolder);
}

// The folder icons follow expanding and collapsing; connected once per tree,
// whichever fill comes first.
void FollowExpansion(QTreeWidget& tree)
{
    if (tree.findChild<QObject*>(kIconSwitchName, Qt::FindDirectChildrenOnly) != nullptr) return;
    // Being a child of the tree, the helper goes with it and takes both connections along.
    auto* iconSwitch = new QObject(&tree);
    iconSwitch->setObjectName(kIconSwitchName);
    QObject::connect(&tree, &QTreeWidget::itemExpanded, iconSwitch,
                     [](QTreeWidgetItem* item) { SetFolderIcon(item, true); });
    QObject::connect(&tree, &QTreeWidget::itemCollapsed, iconSwitch,
                     [](QTreeWidgetItem* item) { SetFolderIcon(item, false); });
}

}  // namespace

void FillPartsTree(QTreeWidget& tree, const PartsFolderEntry& root)
{
    FollowExpansion(tree);
    // Deletes the old items, so pointers to them must not be kept across a fill.
    tree.clear();
    QTreeWidgetItem* rootItem = MakeItem(root, DisplayName(root.path));
    // Has to precede ExpandFolders, which needs the items to be in the tree.
    tree.addTopLevelItem(rootItem);
    ExpandFolders(*rootItem, root);
}

std::filesystem::path PartsTreeItemPath(const QTreeWidgetItem& item)
{
    // A role never set gives an invalid QVariant, hence an empty byte array and an empty path.
    return std::filesystem::path(item.data(0, kPathRole).toByteArray().toStdString());
}
