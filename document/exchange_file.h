// Exchange files (DXF, TRL, JWW): writing one that a writer made (the
// export commands and parts registration), and what reading or writing one
// says about the elements it could not carry over.
#pragma once

#include "formats/exchange_losses.h"
#include "platform/user_services.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// The lines of the message said once after an import, an export, the
// reading of a part or its registration that left elements out or
// approximated them: each kind with its count ("LWPOLYLINE 120 個"), by cause.
inline constexpr char kNothingRead[] = "読み込める図形はありませんでした。";
inline constexpr char kKindsNotRead[] = "読み込めなかった図形: ";
inline constexpr char kPaperSpaceNotRead[] = "読み込まなかったペーパー空間の図形: ";
inline constexpr char kKindsApproximated[] = "近似して読み込んだ図形: ";
inline constexpr char kKindsNotWritten[] = "書き出せなかった図形: ";
inline constexpr char kElementsRefused[] = "値が正しくない図形 %d 個は読み込みませんでした。";
inline constexpr char kElementsTooFar[] = "ほかの図形から離れすぎている図形 %d 個は読み込みませんでした。";
inline constexpr char kElementsTooLarge[] = "図面に収まらないほど大きい図形 %d 個は読み込みませんでした。";
inline constexpr char kElementsOutsideArea[] = "図面で扱える範囲の外にある図形 %d 個は書き出しませんでした。";
inline constexpr char kTextsShortened[] = "長すぎる文字列 %d 個は切り詰めて読み込みました。";
// Empty when nothing was lost.
std::string ElementsRefusedMessage(const ExchangeLosses& losses);

// Replaces the file with the bytes, whole or not at all (ReplaceFile). A
// failure is shown: `failureTitle`, the file and the reason; without a
// title the program's usual message. True when the file was written.
bool WriteExchangeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                       const char* failureTitle, UserServices& services);
