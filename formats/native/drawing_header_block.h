// The block of drawing-wide data the document hands to the native file writer
// and takes back from the reader: the 168-byte header image (names, password,
// protection, dates, scale, building area), eight reserved 32-bit values, the
// display mode of the floor below and the 128 display-state bytes.
//
// The header image is kept as bytes because the file carries it byte for
// byte, reserved bytes included; its named fields lie at the offsets below.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kDrawingHeaderSize = 168;
inline constexpr std::size_t kReservedHeaderCount = 8;
inline constexpr std::size_t kDisplayStateCount = 128;
// The first display-state bytes are the layer display states.
inline constexpr std::size_t kLayerCount = 20;

// Offsets and sizes (NUL included) of the fields of the header image.
namespace drawing_header {
inline constexpr std::size_t kSignature = 0;
inline constexpr std::size_t kSignatureSize = 4;
inline constexpr std::size_t kDrawingName = 4;
inline constexpr std::size_t kDrawingNameSize = 61;
inline constexpr std::size_t kAuthorName = 65;
inline constexpr std::size_t kAuthorNameSize = 41;
inline constexpr std::size_t kPassword = 117;
inline constexpr std::size_t kPasswordSize = 9;
inline constexpr std::size_t kProtection = 126;  // i8: 0 none, 1 write-protected, 2 password
inline constexpr std::size_t kAlwaysZero = 127;
inline constexpr std::size_t kVersion = 142;       // u16
inline constexpr std::size_t kCreationDate = 144;  // i32, year * 10000 + month * 100 + day
inline constexpr std::size_t kUpdateDate = 148;    // i32, same form
inline constexpr std::size_t kScale = 152;         // f32, drawing scale denominator
inline constexpr std::size_t kBuildingArea = 156;  // f32, square metres
}  // namespace drawing_header

struct DrawingHeaderBlock {
    std::array<std::uint8_t, kDrawingHeaderSize> header{};
    // Carried through bit for bit: never read them as floats, which could
    // quieten a signalling NaN.
    std::array<std::uint32_t, kReservedHeaderCount> reservedHeader{};
    // Display states: 2 own colours, 1 dimmed, 0 hidden, -1 hidden with the
    // normal-colour choice remembered. A block starts with every state 1, the
    // defaults a file's header then replaces.
    std::int16_t otherFloorMode = 1;
    std::array<std::int8_t, kDisplayStateCount> layerFlags = [] {
        std::array<std::int8_t, kDisplayStateCount> flags{};
        flags.fill(1);
        return flags;
    }();

    bool operator==(const DrawingHeaderBlock&) const = default;
};
