/*
 * Exercises RecentFileList in memory first, then through a MemoryProfile. Add and Remove shape the
 * list, Save writes its entries under numbered keys with the newest at File1, and Load reads them
 * back in that order.
 */
#include "platform/recent_file_list.h"

#include "platform/memory_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

TEST(RecentFileList, NewestFirstWithoutRepeatsAndAtMostFour)
{
    RecentFileList list;
    for (const char* path : {"/a.qnd", "/b.qnd", "/c.qnd"}) list.Add(path);
    EXPECT_EQ(list.Entries(), (Paths{"/c.qnd", "/b.qnd", "/a.qnd"}));

    // A path already listed moves to the front instead of appearing twice.
    list.Add("/a.qnd");
    EXPECT_EQ(list.Entries(), (Paths{"/a.qnd", "/c.qnd", "/b.qnd"}));

    list.Add("/d.qnd");
    // The list is full at d, a, c, b, so this fifth path pushes out /b.qnd, the oldest.
    list.Add("/e.qnd");
    EXPECT_EQ(list.Entries(), (Paths{"/e.qnd", "/d.qnd", "/a.qnd", "/c.qnd"}));

    list.Remove("/d.qnd");
    // Removing a path that is not listed leaves the entries as they were.
    list.Remove("/not-there.qnd");
    EXPECT_EQ(list.Entries(), (Paths{"/e.qnd", "/a.qnd", "/c.qnd"}));
}

TEST(RecentFileList, SavesUnderTheFrameworkKeysAndLoadsBack)
{
    MemoryProfile profile;
    RecentFileList list;
    for (const char* path : {"/1.qnd", "/2.qnd", "/３階.qnd", "/4.qnd"}) list.Add(path);
    list.Save(profile);
    EXPECT_EQ(profile.GetString("Recent File List", "File1", ""), "/4.qnd");
    EXPECT_EQ(profile.GetString("Recent File List", "File4", ""), "/1.qnd");

    // A removed entry must not come back from its old key.
    list.Remove("/1.qnd");
    list.Save(profile);
    EXPECT_EQ(profile.GetString("Recent File List", "File4", "none"), "none");

    RecentFileList loaded;
    loaded.Load(profile);
    EXPECT_EQ(loaded.Entries(), (Paths{"/4.qnd", "/３階.qnd", "/2.qnd"}));
}

TEST(RecentFileList, LoadSkipsEmptyAndRepeatedEntries)
{
    MemoryProfile profile;
    profile.WriteString("Recent File List", "File1", "/a.qnd");
    profile.WriteString("Recent File List", "File2", "");
    profile.WriteString("Recent File List", "File3", "/a.qnd");
    profile.WriteString("Recent File List", "File4", "/b.qnd");
    RecentFileList list;
    // This path is not in the profile, so its absence after Load shows that loading replaces the
    // current entries.
    list.Add("/old.qnd");
    list.Load(profile);
    EXPECT_EQ(list.Entries(), (Paths{"/a.qnd", "/b.qnd"}));
}

}  // namespace
