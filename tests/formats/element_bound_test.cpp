// The refusal of a file of more elements than a reader takes: the counts
// with their thousands set apart.
#include "formats/read_element.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ElementBoundTest, TheRefusalSetsTheThousandsApart)
{
    const struct {
        std::size_t most;
        std::size_t met;
        const char* file;
        const char* taken;
    } cases[] = {
        {999, 1000, "1,000", "999"},
        {kMostReadElements, kMostReadElements + 1, "2,000,001", "2,000,000"},
        {99'999, 12'345'678, "12,345,678", "99,999"},
    };
    for (const auto& c : cases) {
        ElementBound bound(c.most);
        EXPECT_FALSE(bound.Take(c.met));
        EXPECT_EQ(bound.Refusal(), std::string("このファイルには図形が ") + c.file +
                                       " 個あります。読み込める図形は " + c.taken + " 個までです。");
    }
}

}  // namespace
