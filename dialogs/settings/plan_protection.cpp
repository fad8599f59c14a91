/*
 * Compares passwords in the form the drawing header can hold: both sides are converted to CP932
 * and cut to kPasswordBytes bytes before they are compared.
 */
#include "dialogs/settings/plan_protection.h"

#include "document/drawing_header.h"
#include "document/protection.h"
#include "platform/cp932.h"

#include <string>

namespace {

constexpr std::size_t kPasswordBytes = drawing_header::kPasswordSize - 1;

std::string StoredPart(std::string_view utf8)
{
    std::string cp932 = Utf8ToCp932(utf8);
    // With eight bytes kept, "abcdefghi" and "abcdefgh" count as the same password.
    if (cp932.size() > kPasswordBytes) cp932.resize(kPasswordBytes);
    return cp932;
}

}  // namespace

bool PasswordNeededToConfirm(const PlanInfoFields& given, const PlanInfoFields& chosen)
{
    if (given.mode == 0 || given.protection != kPasswordProtected) return false;
    return chosen.protection != kPasswordProtected ||
           StoredPart(chosen.password) != StoredPart(given.password);
}

bool PasswordMatches(std::string_view typed, std::string_view expected)
{
    return StoredPart(typed) == StoredPart(expected);
}
