// The rules of the drawing's protection that the drawing-information dialog
// keeps: when its OK must first have the stored password, and whether a typed
// password is the stored one.
#pragma once

#include "document/plan_info.h"

#include <string_view>

// The password is asked for when the information was entered before (or the
// drawing was read) and the drawing was password-protected when the dialog
// opened, and OK would change the mode or the password. Without the check on
// the password itself, anyone could put a new password on a protected
// drawing and then lift the protection with it.
bool PasswordNeededToConfirm(const PlanInfoFields& given, const PlanInfoFields& chosen);

// Only the first 8 CP932 bytes of both count, as the header keeps no more;
// the comparison is case-sensitive. UTF-8 in.
bool PasswordMatches(std::string_view typed, std::string_view expected);
