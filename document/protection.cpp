/*
 * Turns a protection mode into its refusal text and shows that text only when there is one.
 */
#include "document/protection.h"

std::optional<std::string> ProtectionRefusal(std::int16_t mode)
{
    switch (mode) {
        case kWriteProhibited:
            return "この図面は、書きこみ禁止状態になっています。";
        case kPasswordProtected:
            return "この図面は、パスワードによって保護されています。";
        // Values outside the enum, such as 3 or -1, allow changes too.
        default:
            return std::nullopt;
    }
}

bool RefuseWhenProtected(std::int16_t mode, UserServices& userServices)
{
    const std::optional<std::string> refusal = ProtectionRefusal(mode);
    if (refusal) userServices.ShowMessage(*refusal);
    return refusal.has_value();
}
