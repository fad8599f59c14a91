/*
 * Checks the parts folder scan on real folder trees built in a temporary folder: what is listed,
 * in what order, how links are followed and where the scan stops. A test either asks
 * ScanPartsFolder for the finished tree or drives a PartsFolderScan with Step and then reads its
 * tree, its counters and the reason it was cut. The tree is flattened to lines of depth and name,
 * so contents and order compare as one list, or a single entry is looked up by path. Entries carry
 * the path they were reached by, so a part behind a link is sought under the link's name.
 */
#include "parts/parts_folder_scan.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <limits>

#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A single byte is enough: these tests list files by name and kind, and the content need not be a
// readable part.
void Touch(const fs::path& file)
{
    WriteBytes(file, std::vector<std::uint8_t>{'0'});
}

// The tree as lines "depth name" (folders with a trailing '/'), in order.
void Flatten(const PartsFolderEntry& entry, int depth, std::vector<std::string>& lines)
{
    // A folder's line comes directly before the lines of its children, one depth further in: "0
    // doors/", "1 inner/", "2 z.trl", then "1 door.jww". The entry passed in gets no line itself.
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

// Searches depth first and compares paths as they are spelled, without resolving links. The result
// points into the tree passed in and is valid only as long as that tree; nullptr means the path
// was not listed.
const PartsFolderEntry* Find(const PartsFolderEntry& entry, const fs::path& path)
{
    if (entry.path == path) return &entry;
    for (const PartsFolderEntry& child : entry.children) {
        if (const PartsFolderEntry* found = Find(child, path)) return found;
    }
    return nullptr;
}

// root is bound from temp, so temp has to stay declared first.
class PartsFolderScanTest : public ::testing::Test {
protected:
    TempFolder temp;
    const fs::path& root = temp.Path();
};

}  // namespace

TEST_F(PartsFolderScanTest, ListsPartFilesByLastExtensionAndHidesDotFolders)
{
    // Only the last extension counts, in any case: a.b.dxf and d.jWw are parts, i.dxf.bak and
    // j.dxff are not. The dot hides folders but not files, so .k.dxf is expected in the list.
    for (const char* name : {"b.DXF", "a.b.dxf", "c.Trl", "d.jWw", "e.jwc", "f.qdl", "g.txt", "h",
                             "i.dxf.bak", "j.dxff", ".k.dxf"}) {
        Touch(root / name);
    }
    fs::create_directories(root / "doors" / "inner");
    fs::create_directories(root / ".hidden" / "sub");
    fs::create_directories(root / "windows.dxf");
    // This part would show up if the hidden folder were merely left unlisted but still entered.
    Touch(root / ".hidden" / "x.dxf");
    Touch(root / "doors" / "door.jww");
    Touch(root / "doors" / "inner" / "z.trl");
    // The name fits but the entry is no regular file, and opening a pipe to read can block until
    // somebody writes to it.
    mkfifo((root / "pipe.dxf").c_str(), 0600);

    // With false the part files are listed too; the scan with true further down gives folders
    // alone.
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
    // The type numbers are 1 for DXF, 2 for TRL and 3 for JWW; a folder has 0.
    EXPECT_EQ(door->fileType, 3);
    EXPECT_FALSE(door->folder);
    EXPECT_EQ(Find(scan, root / "c.Trl")->fileType, 2);
    EXPECT_EQ(Find(scan, root / "a.b.dxf")->fileType, 1);
    EXPECT_EQ(Find(scan, root / "doors")->fileType, 0);

    EXPECT_EQ(Flatten(ScanPartsFolder(root, true)),
              (std::vector<std::string>{"0 doors/", "1 inner/", "0 windows.dxf/"}));
}

TEST_F(PartsFolderScanTest, EachRealFolderIsEnteredOnceAndThroughNoLinkWhereItCanBe)
{
    const fs::path parts = root / "parts";
    fs::create_directories(parts / "a" / "b");
    fs::create_directories(parts / "other");
    fs::create_directories(root / "outside");
    Touch(parts / "other" / "o.dxf");
    Touch(parts / "a" / "b" / "p.dxf");
    Touch(root / "outside" / "x.jww");
    // to_parts, to_a and self lead back to a folder the scan is already inside, so following them
    // without a memory of visited folders would not end.
    fs::create_directory_symlink(parts, parts / "a" / "b" / "to_parts");
    fs::create_directory_symlink(parts / "a", parts / "a" / "to_a");
    // Relative targets count from the folder holding the link: from parts/a/b this is parts/other,
    // and from parts/a the next one is the outside folder beside parts.
    fs::create_directory_symlink("../../other", parts / "a" / "b" / "to_other");
    fs::create_directory_symlink("../../outside", parts / "a" / "shared");
    fs::create_directory_symlink("../outside", parts / "shared_too");
    fs::create_directory_symlink(".", parts / "a" / "b" / "self");

    // other lies inside parts, so o.dxf is expected under "0 other/" and to_other stays empty
    // although it is met earlier. outside is reached by links alone, so x.jww comes under
    // a/shared, and shared_too, met later, stays empty.
    const PartsFolderEntry scan = ScanPartsFolder(parts, false);
    // Every route is listed; each folder's parts come once, under its own
    // path where it lies inside, under the first link met where only links
    // lead to it.
    EXPECT_EQ(Flatten(scan), (std::vector<std::string>{"0 a/", "1 b/", "2 self/", "2 to_other/",
                                                       "2 to_parts/", "2 p.dxf", "1 shared/", "2 x.jww",
                                                       "1 to_a/", "0 other/", "1 o.dxf", "0 shared_too/"}));
}

// The two folders that once took minutes and gigabytes: sixteen levels of
// folders each holding two links to the next, and a link to the root of the
// file system.
TEST_F(PartsFolderScanTest, FoldersReachedByManyLinksOrALinkToTheRootEnd)
{
    const fs::path parts = root / "p";
    // Seventeen folders, X0 to X16, under a dot folder that is not listed, so the link "start" is
    // the only way in.
    for (int level = 0; level <= 16; ++level)
        fs::create_directories(parts / ".s" / ("X" + std::to_string(level)));
    // Two links at each of sixteen levels make 65536 different routes to X16, which is why the
    // scan has to go by the real folder and not by the route.
    for (int level = 0; level < 16; ++level) {
        const fs::path folder = parts / ".s" / ("X" + std::to_string(level));
        const std::string next = "../X" + std::to_string(level + 1);
        fs::create_directory_symlink(next, folder / "a");
        fs::create_directory_symlink(next, folder / "b");
    }
    Touch(parts / ".s" / "X16" / "part.dxf");
    fs::create_directory_symlink(".s/X0", parts / "start");

    PartsFolderScan scan(parts, false);
    // The largest possible count leaves the scan no step limit to pause at.
    scan.Step(std::numeric_limits<std::size_t>::max());
    EXPECT_EQ(scan.Cut(), PartsScanCut::None);
    // "start" and, at each level, "a" entered and "b" listed; the part once.
    EXPECT_EQ(scan.ItemsListed(), 1u + 16 * 2 + 1);
    // "a" comes before "b" in name order, so the part hangs below sixteen times "a".
    fs::path part = parts / "start";
    for (int level = 0; level < 16; ++level) part /= "a";
    EXPECT_NE(Find(scan.Tree(), part / "part.dxf"), nullptr);

    const fs::path q = root / "q";
    fs::create_directories(q);
    fs::create_directory_symlink("/", q / "root");
    PartsFolderScan rootScan(q, false);
    rootScan.Step(std::numeric_limits<std::size_t>::max());
    // What the root of the file system holds depends on the machine, so only the upper bound is
    // checked and not whether the scan was cut.
    EXPECT_LE(rootScan.EntriesRead(), PartsScanBounds{}.entries);
    EXPECT_NE(Find(rootScan.Tree(), q / "root" / "usr"), nullptr);
}

TEST_F(PartsFolderScanTest, PastItsBoundsTheScanKeepsWhatItFoundAndSaysWhy)
{
    fs::path deep = root;
    for (const char* name : {"d1", "d2", "d3", "d4"}) {
        deep /= name;
        fs::create_directories(deep);
        Touch(deep / "part.dxf");
    }
    for (const char* name : {"a.dxf", "b.dxf", "c.dxf", "e.dxf"}) Touch(root / name);

    // The bounds are the number of entries read, then the depth. The whole tree has 12 entries, so
    // with 100 allowed only the depth can cut this scan.
    PartsFolderScan deepScan(root, false, {100, 2});
    deepScan.Step(1000);
    ASSERT_TRUE(deepScan.Ended());
    EXPECT_EQ(deepScan.Cut(), PartsScanCut::TooDeep);
    // d2 is listed, two levels down, but not entered.
    EXPECT_EQ(Flatten(deepScan.Tree()), (std::vector<std::string>{"0 d1/", "1 d2/", "1 part.dxf", "0 a.dxf",
                                                                  "0 b.dxf", "0 c.dxf", "0 e.dxf"}));

    // Four entries of the root's five: the tree holds what they gave, in
    // listing order.
    PartsFolderScan shortScan(root, false, {4, 32});
    // Everything in the root is a folder or a part, so each entry read is also an item listed and
    // both counters stand at 4.
    shortScan.Step(1000);
    ASSERT_TRUE(shortScan.Ended());
    EXPECT_EQ(shortScan.Cut(), PartsScanCut::TooManyEntries);
    EXPECT_EQ(shortScan.EntriesRead(), 4u);
    EXPECT_EQ(shortScan.ItemsListed(), 4u);
    // The file system gives entries in no fixed order, so which of the five is missing is not
    // known; the test checks their number and sorting instead of names.
    EXPECT_EQ(shortScan.Tree().children.size(), 4u);
    EXPECT_TRUE(std::is_sorted(shortScan.Tree().children.begin(), shortScan.Tree().children.end(),
                               [](const PartsFolderEntry& a, const PartsFolderEntry& b) {
                                   return a.folder != b.folder ? a.folder : a.path < b.path;
                               }));
}

TEST_F(PartsFolderScanTest, AScanInStepsListsAsAWholeOneAndACancelKeepsWhatWasFound)
{
    for (const char* folder : {"x", "x/y", "z"}) {
        fs::create_directories(root / folder);
        for (const char* name : {"1.dxf", "2.trl", "3.jww", "4.txt"}) Touch(root / folder / name);
    }
    fs::create_directory_symlink("x", root / "link");
    // The uninterrupted scan is the reference for the stepped ones.
    const std::vector<std::string> whole = Flatten(ScanPartsFolder(root, false));
    for (const std::size_t steps : {1u, 2u, 7u}) {
        PartsFolderScan scan(root, false);
        // Counts the calls that returned false, that is, with the scan not ended yet. More than
        // three even at 7 steps a call prove that it was really interrupted and resumed.
        int calls = 0;
        while (!scan.Step(steps)) ++calls;
        EXPECT_GT(calls, 3) << steps;
        EXPECT_EQ(Flatten(scan.Tree()), whole) << steps;
    }

    PartsFolderScan cancelled(root, false);
    cancelled.Step(12);  // the root's entries and into x
    cancelled.Cancel();
    EXPECT_TRUE(cancelled.Ended());
    // After a cancel a further step reports the end at once and leaves the reason as it was.
    EXPECT_TRUE(cancelled.Step(1));
    EXPECT_EQ(cancelled.Cut(), PartsScanCut::Cancelled);
    const std::vector<std::string> found = Flatten(cancelled.Tree());
    EXPECT_LT(found.size(), whole.size());
    // Even a tree broken off early has its entries in listing order, with the link and x ahead of
    // the rest.
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.begin() + 2),
              (std::vector<std::string>{"0 link/", "0 x/"}));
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
    // The current folder belongs to the whole process, so it is put back below before other tests
    // run.
    fs::current_path(root);
    EXPECT_TRUE(ScanPartsFolder("missing", false).children.empty());
    EXPECT_EQ(ScanPartsFolder("missing", false).path, missing);
    // The root's path is made absolute and loses the dot and the trailing separator, so the paths
    // of its children can be compared with others.
    EXPECT_EQ(ScanPartsFolder("./", false).path, root);
    EXPECT_TRUE(ScanPartsFolder("", false).children.empty());
    fs::current_path(current);

    // An existing path that is no folder behaves like a missing one.
    Touch(root / "file");
    EXPECT_TRUE(ScanPartsFolder(root / "file", false).children.empty());
}

TEST_F(PartsFolderScanTest, DeepPathsComeWhole)
{
    fs::path deep = root;
    const std::string name(60, 'd');
    // Eight names of 61 characters with separators make 496 characters, well past 255.
    for (int level = 0; level < 8; ++level) deep /= name + std::to_string(level);
    fs::create_directories(deep);
    Touch(deep / "leaf.jww");
    ASSERT_GT(deep.native().size(), 255u);

    const PartsFolderEntry scan = ScanPartsFolder(root, false);
    const PartsFolderEntry* leaf = Find(scan, deep / "leaf.jww");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->fileType, 3);
    // The temporary tree lives until the end of this statement, so the pointer from Find may be
    // used here but not kept. Without files the deepest folder has no children.
    EXPECT_EQ(Find(ScanPartsFolder(root, true), deep)->children.size(), 0u);
}
