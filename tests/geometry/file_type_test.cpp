/*
 * Runs one table of names through the lookup: the extension alone picks the type number, letter
 * case is ignored, and an unlisted or absent extension gives -1.
 */
#include "geometry/file_type.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(GetFileTypeByExtension, ExtensionAfterTheLastDotOfTheName)
{
    struct Case {
        std::string_view name;
        int expected;
    };
    const Case cases[] = {
        {"plan.dxf", 1},
        {"PLAN.Dxf", 1},
        {"a.jww", 3},
        {"x.qdl", 0},
        {"x.TRL", 2},
        {"x.jwc", 4},
        {"plan.dxf2", -1},
        {"plan", -1},
        {"plan.", -1},
        {"", -1},
        {"x.qnd", -1},
        {"my.plan.dxf", 1},
        {"/home/user/my.plans/plan.jww", 3},
        {"/home/user/my.plans/plan", -1},  // the dot of a folder is no extension
        {"C:\\data.old\\part.jwc", 4},
        {"C:\\data.dxf\\part", -1},
    };
    // The name is printed on failure, since all rows share this line.
    for (const auto& c : cases) EXPECT_EQ(GetFileTypeByExtension(c.name), c.expected) << c.name;
}

}  // namespace
