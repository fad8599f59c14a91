// Writing an exchange file (DXF, TRL, JWW) that a writer made: the export
// commands and parts registration.
#pragma once

#include "platform/user_services.h"

#include <cstdint>
#include <filesystem>
#include <span>

// Replaces the file with the bytes, whole or not at all (ReplaceFile). A
// failure is shown: `failureTitle`, the file and the reason; without a
// title the program's usual message. True when the file was written.
bool WriteExchangeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                       const char* failureTitle, UserServices& services);
