#include "model/record_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace {

// Texts as records hold them: empty, short, CP932 bytes, a NUL inside, long.
TEST(RecordText, HoldsTheBytesItIsGiven)
{
    using namespace std::string_literals;
    for (const std::string& bytes : {""s, "a"s, "\x97\x6d\x8e\xba"s, "a\0b"s, std::string(300, 'x')}) {
        SCOPED_TRACE(bytes.size());
        RecordText text = bytes;
        EXPECT_EQ(text, bytes);
        EXPECT_EQ(text.size(), bytes.size());
        EXPECT_EQ(text.empty(), bytes.empty());
        EXPECT_EQ(text.str(), bytes);
        EXPECT_EQ(text.c_str()[text.size()], '\0');

        RecordText copy = text;
        EXPECT_EQ(copy, text);
        RecordText moved = std::move(copy);
        EXPECT_EQ(moved, bytes);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from text is empty
        moved = moved;              // assigned from itself
        EXPECT_EQ(moved, bytes);
        moved = moved.substr(moved.size() / 2);  // from its own bytes
        EXPECT_EQ(moved, bytes.substr(bytes.size() / 2));
        moved.clear();
        EXPECT_TRUE(moved.empty());
        EXPECT_STREQ(moved.c_str(), "");
    }
}

}  // namespace
