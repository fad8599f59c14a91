// The plain rules behind the drawing's settings dialogs: a display state and
// its two ticks, when the information dialog's OK needs the password, and
// how the password is compared.
#include "dialogs/settings/layer_display_ticks.h"
#include "dialogs/settings/plan_protection.h"
#include "document/protection.h"

#include <gtest/gtest.h>

namespace {

TEST(LayerDisplayTicksTest, EachStateOpensAsItsTicksAndComesBackAsTheViewShowsIt)
{
    struct Row {
        int state;
        DisplayTicks ticks;
        std::int8_t back;
    };
    const Row rows[] = {
        {2, {true, true}, 2},
        {1, {true, false}, 1},
        {0, {false, false}, 0},
        {-1, {false, true}, -1},
        // A damaged file's state, which the paint pass hides: hidden here too.
        {5, {false, false}, 0},
        {-2, {false, false}, 0},
        {127, {false, false}, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TicksOfDisplayState(row.state), row.ticks) << row.state;
        EXPECT_EQ(DisplayStateOfTicks(TicksOfDisplayState(row.state)), row.back) << row.state;
    }
}

PlanInfoFields Fields(std::int16_t mode, std::int16_t protection, std::string password)
{
    PlanInfoFields fields;
    fields.mode = mode;
    fields.protection = protection;
    fields.password = std::move(password);
    return fields;
}

TEST(PlanProtectionTest, OkAsksForThePasswordBeforeAnyChangeOfAPasswordProtection)
{
    struct Row {
        std::int16_t mode;
        std::int16_t before;
        std::int16_t after;
        const char* password;  // typed into the dialog; the stored one is "secret"
        bool asked;
    };
    const Row rows[] = {
        {1, kNotProtected, kPasswordProtected, "new", false},
        {1, kWriteProhibited, kNotProtected, "secret", false},
        {1, kPasswordProtected, kPasswordProtected, "secret", false},
        {1, kPasswordProtected, kNotProtected, "secret", true},
        {1, kPasswordProtected, kWriteProhibited, "secret", true},
        // A new password on a protected drawing would let anyone lift the
        // protection with it.
        {1, kPasswordProtected, kPasswordProtected, "other", true},
        {1, kPasswordProtected, kPasswordProtected, "", true},
        // The first run for a drawing asks nothing.
        {0, kPasswordProtected, kNotProtected, "other", false},
    };
    for (const Row& row : rows) {
        const PlanInfoFields given = Fields(row.mode, row.before, "secret");
        EXPECT_EQ(PasswordNeededToConfirm(given, Fields(row.mode, row.after, row.password)), row.asked)
            << row.mode << " " << row.before << " -> " << row.after << " " << row.password;
    }
    // Only what the header keeps counts: 8 bytes.
    EXPECT_FALSE(PasswordNeededToConfirm(Fields(1, kPasswordProtected, "abcdefgh"),
                                         Fields(1, kPasswordProtected, "abcdefghij")));
}

TEST(PlanProtectionTest, OnlyTheFirstEightBytesOfThePasswordsAreCompared)
{
    struct Row {
        const char* typed;
        const char* expected;
        bool matches;
    };
    const Row rows[] = {
        {"secret", "secret", true},
        {"Secret", "secret", false},
        {"secre", "secret", false},
        {"", "", true},
        {"x", "", false},
        {"abcdefghXYZ", "abcdefgh", true},
        {"abcdefgh", "abcdefgQ", false},
        // Four kanji are the eight bytes.
        {"図面保護する", "図面保護", true},
        {"図面保存", "図面保護", false},
    };
    for (const Row& row : rows) EXPECT_EQ(PasswordMatches(row.typed, row.expected), row.matches) << row.typed;
}

}  // namespace
