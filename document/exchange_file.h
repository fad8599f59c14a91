// Exchange files (DXF, TRL, JWW): writing one that a writer made (the
// export commands and parts registration), and what reading one says.
#pragma once

#include "platform/user_services.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// Said once after an import, or the reading of a part, that left out
// elements whose values the drawing cannot keep (not numbers, or beyond its
// bounds).
inline constexpr char kElementsRefused[] = "値が正しくない図形 %d 個は読み込みませんでした。";
std::string ElementsRefusedMessage(int refused);

// Replaces the file with the bytes, whole or not at all (ReplaceFile). A
// failure is shown: `failureTitle`, the file and the reason; without a
// title the program's usual message. True when the file was written.
bool WriteExchangeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                       const char* failureTitle, UserServices& services);
