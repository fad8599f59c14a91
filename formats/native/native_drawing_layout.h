// The layout of the native drawing file (".qnd"): a 336-byte header, a 16-byte
// index, one 48-byte record per stored element in list order, then the
// elements' variable blocks (group codes, values, texts), each 4-byte aligned
// and directly behind the previous one. Little-endian throughout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace native_file {

// File header (offsets 0..167 are the DrawingHeaderBlock's header image).
inline constexpr std::size_t kHeaderSize = 336;
inline constexpr char kSignature[] = "QDL";
inline constexpr std::size_t kSignatureLetters = 3;
inline constexpr std::uint16_t kWrittenVersion = 2;
// Files of version 1 stored the equipment sub-kind as category * 10 + item.
inline constexpr std::uint16_t kEquipmentTensVersion = 1;
inline constexpr std::size_t kReservedValues = 168;  // 8 x 32-bit
inline constexpr std::size_t kDisplayStates = 200;   // i8[128]
inline constexpr std::size_t kOtherFloorMode = 328;  // i16
inline constexpr std::size_t kHeaderTail = 330;      // 6 zero bytes

// Index: u16 1, u16 1, u32 table offset, u32 count, u32 count.
inline constexpr std::size_t kIndexOffset = 336;
inline constexpr std::size_t kIndexSize = 16;
inline constexpr std::size_t kIndexTableOffset = kIndexOffset + 4;
inline constexpr std::size_t kIndexFirstCount = kIndexOffset + 8;
inline constexpr std::size_t kIndexSecondCount = kIndexOffset + 12;
inline constexpr std::size_t kTableOffset = kIndexOffset + kIndexSize;  // 352

// Record: nine i16 header fields, colour, count, data offset, five f32 slots.
inline constexpr std::size_t kRecordSize = 48;
inline constexpr std::size_t kRecKind = 0;
inline constexpr std::size_t kRecSubkind = 2;
inline constexpr std::size_t kRecAttr = 4;  // font-block length for texts that have one
inline constexpr std::size_t kRecPenCode = 6;
inline constexpr std::size_t kRecFloor = 8;
inline constexpr std::size_t kRecLayer = 10;
inline constexpr std::size_t kRecCategory = 12;
inline constexpr std::size_t kRecSequence = 14;
inline constexpr std::size_t kRecColour = 16;
inline constexpr std::size_t kRecCount = 20;
inline constexpr std::size_t kRecData = 24;
inline constexpr std::size_t kRecSlots = 28;
inline constexpr std::size_t kSlotCount = 5;

// How a kind's element is laid out in its record and blocks.
enum class Layout {
    Inline,          // the first values in the slots (10, 11, 20-22, 30, 31, 61)
    Text,            // 40: values in the slots; text block, then font block
    LeaderText,      // 41: codes, values, text, font blocks
    CodesAndValues,  // 24, 27, 50, 70, 71: codes then values; member, width in slots
    Values,          // 26, 90: values block
    Image,           // 80: four values in the slots; path block
    Symbol,          // 110-200 families: values block; member, width, area in slots
    None,            // any other kind: the count alone
};

struct KindLayout {
    Layout layout = Layout::None;
    // Inline, Text, Image: the number of values the slots hold.
    std::size_t slotValues = 0;
    // The group codes the reader gives back where the file stores none; empty
    // for the value-only kinds and for rooms (10, 20 repeated).
    std::span<const std::int16_t> codes;
};

KindLayout LayoutOfKind(std::int16_t kind);

// Rooms (110, 111) get their codes back as 10, 20, 10, 20, ...
bool RebuildsRoomCodes(std::int16_t kind);

// n group codes with their zero padding: 2 bytes when n is odd, 4 when even.
constexpr std::size_t CodeBlockLength(std::size_t n)
{
    return 2 * n - (2 * n) % 4 + 4;
}
// A string of `length` bytes and at least one NUL, padded to a multiple of 4.
constexpr std::size_t StringBlockLength(std::size_t length)
{
    return length - length % 4 + 4;
}

}  // namespace native_file
