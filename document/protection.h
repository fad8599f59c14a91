// The protection of a drawing against changes: the drawing-information
// dialog sets it and a drawing that is read brings its own. Every service
// that adds to the drawing asks here first.
#pragma once

#include "platform/user_services.h"

#include <cstdint>
#include <optional>
#include <string>

enum ProtectionMode : std::int16_t {
    kNotProtected = 0,
    kWriteProhibited = 1,
    kPasswordProtected = 2,
};

// The message that refuses a change in this mode (UTF-8), or nothing when
// the mode allows changes.
std::optional<std::string> ProtectionRefusal(std::int16_t mode);
// Shows the refusal when the mode has one; true when the change is refused.
bool RefuseWhenProtected(std::int16_t mode, UserServices& userServices);
