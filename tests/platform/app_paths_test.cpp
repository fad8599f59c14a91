/*
 * Checks how the data folder and the parts folder are derived from an XDG data home and a home
 * folder passed in as plain strings, so no environment variable has to be set. A case yields
 * either both folders or nothing. An absolute XDG path moves only the data folder; the parts
 * folder is built on the home folder, so without a home the result is empty even with XDG set.
 */
#include "platform/app_paths.h"

#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AppPaths, FoldersFollowTheXdgDataHomeAndTheHomeFolder)
{
    struct Case {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        std::optional<AppFolders> expected;
    };
    // The limit counts CP932 bytes, where the five Japanese characters take two each: 1 + 5 * 2 =
    // 11. In UTF-8 the same suffix would be 16 bytes.
    const std::string longHome = "/home/" + std::string(64, 'a');  // 70 bytes + "/部品データ" (11) = 81
    const std::string longestHome = "/home/" + std::string(63, 'a');
    const Case cases[] = {
        {"XDG set", "/xdg/data", "/home/ab",
         AppFolders{"/xdg/data/PELLAR KOVA/Quendol2", "/home/ab/部品データ"}},
        {"XDG relative", "xdg/data", "/home/ab",
         AppFolders{"/home/ab/.local/share/PELLAR KOVA/Quendol2", "/home/ab/部品データ"}},
        {"XDG empty", "", "/home/ab",
         AppFolders{"/home/ab/.local/share/PELLAR KOVA/Quendol2", "/home/ab/部品データ"}},
        {"only HOME", nullptr, "/home/ab",
         AppFolders{"/home/ab/.local/share/PELLAR KOVA/Quendol2", "/home/ab/部品データ"}},
        {"Japanese HOME", nullptr, "/home/山田",
         AppFolders{"/home/山田/.local/share/PELLAR KOVA/Quendol2", "/home/山田/部品データ"}},
        {"nothing", nullptr, nullptr, std::nullopt},
        {"no HOME", "/xdg/data", nullptr, std::nullopt},
        {"relative HOME", nullptr, "home/ab", std::nullopt},
        {"parts folder of 80 bytes", nullptr, longestHome.c_str(),
         AppFolders{longestHome + "/.local/share/PELLAR KOVA/Quendol2", longestHome + "/部品データ"}},
        {"parts folder of 81 bytes", nullptr, longHome.c_str(), std::nullopt},
        // CP932 cannot spell é; the program still starts.
        {"HOME outside CP932", nullptr, "/home/josé",
         AppFolders{"/home/josé/.local/share/PELLAR KOVA/Quendol2", "/home/josé/部品データ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folders = ResolveAppFolders(c.xdgDataHome, c.home);
        // Stops the test on a mismatch, since the comparisons below dereference both optionals.
        ASSERT_EQ(folders.has_value(), c.expected.has_value());
        if (!folders) continue;
        EXPECT_EQ(folders->dataFolder, c.expected->dataFolder);
        EXPECT_EQ(folders->partsFolder, c.expected->partsFolder);
        EXPECT_LE(Utf8ToCp932(folders->partsFolder.string()).size(), kMaxPartsFolderBytes);
    }
}

}  // namespace
