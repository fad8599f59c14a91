// The settings block that opens a JWW file of version 230 as this program
// writes it: Jw_cad's settings with fixed values, apart from the scale and
// the colours of the ten screen pens.
#pragma once

#include "platform/byte_codec.h"
#include "platform/colour.h"

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::string_view kJwwSignature = "JwwData.";
inline constexpr std::uint32_t kJwwWrittenVersion = 230;
// Every string in the block is empty, so its length never changes.
inline constexpr std::size_t kJwwHeaderSize = 4137;

using JwwPenColours = std::array<COLORREF, 10>;

void PutJwwHeader(ByteWriter& out, double scale, const JwwPenColours& penColours);
