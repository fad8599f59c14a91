// A scanned parts folder as items of a tree widget: the root item shows the
// folder's full path, every other item its own name; each holds its full
// path. Folders show a closed folder, or an open one while expanded; part
// files a page, marked while selected.
#pragma once

#include "parts/parts_folder_scan.h"

#include <QTreeWidget>

#include <filesystem>

// Replaces the tree's items by `root` and its children, every folder that has
// a sub-folder expanded (a folder of part files alone stays closed).
void FillPartsTree(QTreeWidget& tree, const PartsFolderEntry& root);

// The full path `item` holds (empty for an item that FillPartsTree did not make).
std::filesystem::path PartsTreeItemPath(const QTreeWidgetItem& item);
