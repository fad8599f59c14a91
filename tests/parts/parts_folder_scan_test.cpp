#include "parts/parts_folder_scan.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& file)
{
    WriteBytes(file, std::vector<std::uint8_t>{'0'});
}

// The tree as lines "depth name" (folders with a trailing '/'), in order.
void Flatten(const PartsFolderEntry& entry, int depth, std::vector<std::string>& lines)
{
    for (const PartsFolderEntry& child : entry.children) {
        lines.push_back(std::to_string(depth) + " " + child.path.filename().string() +
                        (child.folder ? "/" : ""));
        Flatten(child, depth + 1, lines);
    }
}

std::vector<std::string> Flatten(const PartsFolderEntry& root)
{
    std::vector<std::string> lines;
    Flatten(root, 0, lines);
    return lines;
}

const PartsFolderEntry* Find(const PartsFolderEntry& entry, const fs::path& path)
{
    if (entry.path == path) return &entry;
    for (const PartsFolderEntry& child : entry.children) {
        if (const PartsFolderEntry* found = Find(child, path)) return found;
    }
    return nullptr;
}

class PartsFolderScanTest : public ::testing::Test {
protected:
    TempFolder temp;
    const fs::path& root = temp.Path();
};

}  // namespace

TEST_F(PartsFolderScanTest, ListsPartFilesByLastExtensionAndHidesDotFolders)
{
    for (const char* name : {"b.DXF", "a.b.dxf", "c.Trl", "d.jWw", "e.jwc", "f.qdl", "g.txt", "h",
                             "i.dxf.bak", "j.dxff", ".k.dxf"}) {
        Touch(root / name);
    }
    fs::create_directories(root / "doors" / "inner");
    fs::create_directories(root / ".hidden" / "sub");
    fs::create_directories(root / "windows.dxf");
    Touch(root / ".hidden" / "x.dxf");
    Touch(root / "doors" / "door.jww");
    Touch(root / "doors" / "inner" / "z.trl");
    mkfifo((root / "pipe.dxf").c_str(), 0600);

    const PartsFolderEntry scan = ScanPartsFolder(root, false);
    EXPECT_EQ(scan.path, root);
    EXPECT_TRUE(scan.folder);
    // Folders first, then files, each by name; a folder named like a part
    // is a folder; a pipe named like one is left out.
    EXPECT_EQ(Flatten(scan),
              (std::vector<std::string>{"0 doors/", "1 inner/", "2 z.trl", "1 door.jww", "0 windows.dxf/",
                                        "0 .k.dxf", "0 a.b.dxf", "0 b.DXF", "0 c.Trl", "0 d.jWw"}));
    const PartsFolderEntry* door = Find(scan, root / "doors" / "door.jww");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->fileType, 3);
    EXPECT_FALSE(door->folder);
    EXPECT_EQ(Find(scan, root / "c.Trl")->fileType, 2);
    EXPECT_EQ(Find(scan, root / "a.b.dxf")->fileType, 1);
    EXPECT_EQ(Find(scan, root / "doors")->fileType, 0);

    EXPECT_EQ(Flatten(ScanPartsFolder(root, true)),
              (std::vector<std::string>{"0 doors/", "1 inner/", "0 windows.dxf/"}));
}

TEST_F(PartsFolderScanTest, FolderLinksAreEnteredOnceAlongAPath)
{
    fs::create_directories(root / "a" / "b");
    fs::create_directories(root / "other");
    Touch(root / "other" / "o.dxf");
    Touch(root / "a" / "b" / "p.dxf");
    fs::create_directory_symlink(root, root / "a" / "b" / "to_root");
    fs::create_directory_symlink(root / "a", root / "a" / "to_a");
    fs::create_directory_symlink("../../other", root / "a" / "b" / "to_other");

    const PartsFolderEntry scan = ScanPartsFolder(root, false);
    // The links back up are shown but not entered; a link aside is entered.
    EXPECT_EQ(Flatten(scan), (std::vector<std::string>{"0 a/", "1 b/", "2 to_other/", "3 o.dxf", "2 to_root/",
                                                       "2 p.dxf", "1 to_a/", "0 other/", "1 o.dxf"}));
    EXPECT_NE(Find(scan, root / "a" / "b" / "to_other" / "o.dxf"), nullptr);
}

TEST_F(PartsFolderScanTest, AMissingFolderIsARootWithoutChildren)
{
    Touch(root / "here.dxf");
    const fs::path missing = root / "missing";
    const PartsFolderEntry scan = ScanPartsFolder(missing, false);
    EXPECT_EQ(scan.path, missing);
    EXPECT_TRUE(scan.folder);
    EXPECT_TRUE(scan.children.empty());

    // Not the current folder either, whatever it holds.
    const fs::path current = fs::current_path();
    fs::current_path(root);
    EXPECT_TRUE(ScanPartsFolder("missing", false).children.empty());
    EXPECT_EQ(ScanPartsFolder("missing", false).path, missing);
    EXPECT_EQ(ScanPartsFolder("./", false).path, root);
    EXPECT_TRUE(ScanPartsFolder("", false).children.empty());
    fs::current_path(current);

    Touch(root / "file");
    EXPECT_TRUE(ScanPartsFolder(root / "file", false).children.empty());
}

TEST_F(PartsFolderScanTest, DeepPathsComeWhole)
{
    fs::path deep = root;
    const std::string name(60, 'd');
    for (int level = 0; level < 8; ++level) deep /= name + std::to_string(level);
    fs::create_directories(deep);
    Touch(deep / "leaf.jww");
    ASSERT_GT(deep.native().size(), 255u);

    const PartsFolderEntry scan = ScanPartsFolder(root, false);
    const PartsFolderEntry* leaf = Find(scan, deep / "leaf.jww");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->fileType, 3);
    EXPECT_EQ(Find(ScanPartsFolder(root, true), deep)->children.size(), 0u);
}
