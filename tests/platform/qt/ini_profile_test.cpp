/*
 * Checks that values put in an ini profile last in its file. The two tests that write do so
 * through one IniProfile in an inner block, let it be destroyed, and read through a second one on
 * the same path, so nothing held by the first object can answer for the file. Each works in a
 * temporary folder of its own, which goes when the test ends.
 */
#include "platform/qt/ini_profile.h"

#include "platform/recent_file_list.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::filesystem::path ProfileFile(const QTemporaryDir& dir)
{
    // A fresh temporary directory holds neither this folder nor the file, so the profile that
    // writes first has to bring both about.
    return std::filesystem::path(dir.path().toStdString()) / "PELLAR KOVA" / "Quendol2.ini";
}

TEST(IniProfile, ValuesRoundTripThroughTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        IniProfile profile(ProfileFile(dir));
        profile.WriteString("設定", "部屋", "６帖　和室①㎡");
        profile.WriteString("Recent File List", "File1", "/home/ab/図面, 1階.qnd");
        profile.WriteInt("Mail", "MAPI", -7);
        // Written before it is removed, so that the fallback read below shows the removal and not
        // a key that never was.
        profile.WriteString("Mail", "gone", "x");
        profile.RemoveKey("Mail", "gone");
    }
    ASSERT_TRUE(std::filesystem::exists(ProfileFile(dir)));

    const IniProfile profile(ProfileFile(dir));
    EXPECT_EQ(profile.GetString("設定", "部屋", ""), "６帖　和室①㎡");
    EXPECT_EQ(profile.GetString("Recent File List", "File1", ""), "/home/ab/図面, 1階.qnd");
    EXPECT_EQ(profile.GetInt("Mail", "MAPI", 0), -7);
    EXPECT_EQ(profile.GetString("Mail", "gone", "fallback"), "fallback");
    EXPECT_EQ(profile.GetInt("設定", "部屋", 42), 42);  // not a number
    EXPECT_EQ(profile.GetInt("Mail", "missing", 3), 3);
}

TEST(IniProfile, RecentFileListLastsBetweenRuns)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        IniProfile profile(ProfileFile(dir));
        RecentFileList list;
        // Five paths go in and four come back, the newest first: 一, added before the others, drops
        // out.
        for (const char* path : {"/p/一.qnd", "/p/二.qnd", "/p/三.qnd", "/p/四.qnd", "/p/五.qnd"})
            list.Add(path);
        list.Save(profile);
    }
    const IniProfile profile(ProfileFile(dir));
    RecentFileList list;
    list.Load(profile);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/p/五.qnd", "/p/四.qnd", "/p/三.qnd", "/p/二.qnd"}));
}

TEST(IniProfile, DefaultFileIsUnderTheMakersConfigFolder)
{
    const std::filesystem::path file = IniProfile::DefaultFile();
    EXPECT_EQ(file.filename(), "Quendol2.ini");
    EXPECT_EQ(file.parent_path().filename(), "PELLAR KOVA");
}

}  // namespace
