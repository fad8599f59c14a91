#include "formats/native/native_drawing_file.h"

#include "formats/field_writer.h"
#include "formats/native/native_drawing_layout.h"
#include "platform/cp932.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

using namespace native_file;

namespace {

// The font-block length goes into the record's 16-bit attribute field.
constexpr std::size_t kMaxFontNameBytes = std::numeric_limits<std::int16_t>::max() - 4;

bool IsStored(const EntityRecord& e)
{
    return !(e.parent && e.parent->kind == EK_DIMENSION);
}

// The fixed part of one record, filled as the element's blocks are written.
struct RecordImage {
    std::int16_t attr = 0;
    std::int32_t count = 0;
    std::uint32_t data = 0;
    std::array<float, kSlotCount> slots{};
};

// The bytes a string block stores: the string up to its first NUL.
std::string_view StoredString(std::string_view cp932)
{
    return cp932.substr(0, cp932.find('\0'));
}

std::string_view StoredFontName(const EntityRecord& e)
{
    return StoredString(TruncateCp932(e.fontName, kMaxFontNameBytes));
}

// The number of values a kind laid out as None stores: its count alone,
// which a reserved kind read back keeps without its values.
std::size_t StoredCount(const EntityRecord& e, const KindLayout& kind)
{
    return kind.layout == Layout::None ? static_cast<std::size_t>(e.valueCount < 0 ? 0 : e.valueCount)
                                       : e.values.size();
}

// The length of the blocks the element stores behind the record table.
std::size_t BlocksLength(const EntityRecord& e)
{
    const KindLayout kind = LayoutOfKind(e.kind);
    const std::size_t n = StoredCount(e, kind);
    const auto texts = [&] {
        return StringBlockLength(StoredString(e.text).size()) + StringBlockLength(StoredFontName(e).size());
    };
    switch (kind.layout) {
        case Layout::Text:
            return e.text.empty() ? 0 : texts();
        case Layout::LeaderText:
            return CodeBlockLength(n) + 4 * n + (e.text.empty() ? 0 : texts());
        case Layout::CodesAndValues:
            return CodeBlockLength(n) + 4 * n;
        case Layout::Values:
        case Layout::Symbol:
            return 4 * n;
        case Layout::Image:
            return e.text.empty() ? 0 : StringBlockLength(StoredString(e.text).size());
        case Layout::Inline:
        case Layout::None:
            return 0;
    }
    return 0;
}

// One stretch of the file written front to back: its bytes gather in a
// buffer that goes to `place` whenever it fills, so that the save of a large
// drawing touches the same few pages over and over instead of a buffer the
// size of the file.
class FileStretch {
public:
    FileStretch(std::uint64_t start, const PlaceBytes& place, std::error_code& error)
        : buffer_(kPieceSize), end_(start), place_(place), error_(error)
    {
    }

    // The file offset of the next byte.
    std::uint64_t End() const { return end_; }

    // `n` zeroed bytes at the end of the stretch to write into; an element's
    // blocks larger than a piece get a buffer of their own size.
    std::uint8_t* Extend(std::size_t n)
    {
        if (held_ + n > buffer_.size()) {
            Flush();
            if (n > buffer_.size()) buffer_.resize(n);
        }
        std::uint8_t* at = buffer_.data() + held_;
        std::memset(at, 0, n);
        held_ += n;
        end_ += n;
        return at;
    }

    void Flush()
    {
        if (held_ > 0 && !error_) error_ = place_(end_ - held_, std::span(buffer_.data(), held_));
        held_ = 0;
    }

private:
    // Large enough that a save makes few system calls, small enough to stay
    // in the processor's cache.
    static constexpr std::size_t kPieceSize = 256 * 1024;

    std::vector<std::uint8_t> buffer_;
    std::size_t held_ = 0;
    std::uint64_t end_;
    const PlaceBytes& place_;
    std::error_code& error_;
};

// The file header and the index, which come before the record table.
std::array<std::uint8_t, kTableOffset> FileHead(const DrawingHeaderBlock& block, std::uint32_t count)
{
    std::array<std::uint8_t, kTableOffset> head{};
    std::uint8_t* const at = head.data();
    FieldWriter field(at);
    field.Bytes(block.header.data(), block.header.size());
    for (std::uint32_t v : block.reservedHeader) field.U32(v);
    for (std::int8_t flag : block.layerFlags) field.U8(static_cast<std::uint8_t>(flag));
    field.I16(block.otherFloorMode);
    // The values the file always carries, whatever the header image says.
    field.Seek(at + drawing_header::kSignature);
    field.Bytes(kSignature, kSignatureLetters + 1);
    field.Seek(at + drawing_header::kAlwaysZero);
    field.U8(0);
    field.Seek(at + drawing_header::kVersion);
    field.U16(kWrittenVersion);

    field.Seek(at + kIndexOffset);
    field.U16(1);
    field.U16(1);
    field.U32(static_cast<std::uint32_t>(kTableOffset));
    field.U32(count);
    field.U32(count);
    return head;
}

// Writes one element: its blocks into `blocks` (BlocksLength bytes, which
// start at file offset `blocksAt`) and its record into `record`.
class ElementWriter {
public:
    ElementWriter(std::uint8_t* blocks, std::uint32_t blocksAt)
        : blocks_(blocks), field_(blocks), at_(blocksAt)
    {
    }

    void Write(const EntityRecord& e, std::uint8_t* record)
    {
        const KindLayout kind = LayoutOfKind(e.kind);
        const std::size_t n = StoredCount(e, kind);
        RecordImage rec;
        rec.attr = e.attr;
        rec.count = static_cast<std::int32_t>(n);
        switch (kind.layout) {
            case Layout::Inline:
                FillSlots(rec, e, kind.slotValues);
                break;
            case Layout::Text:
                FillSlots(rec, e, kind.slotValues);
                if (!e.text.empty()) {
                    rec.data = DataEnd();
                    rec.count = static_cast<std::int32_t>(PutString(e.text));
                    rec.attr = static_cast<std::int16_t>(PutString(StoredFontName(e)));
                }
                break;
            case Layout::LeaderText: {
                const std::uint32_t codesAt = DataEnd();
                PutCodes(e, n);
                PutValues(e);
                rec.data = codesAt;
                rec.slots[0] = static_cast<float>(n);
                rec.slots[1] = static_cast<float>(codesAt);
                if (!e.text.empty()) {
                    const std::uint32_t textAt = DataEnd();
                    const std::size_t textLength = PutString(e.text);
                    rec.count += static_cast<std::int32_t>(textLength);
                    rec.slots[2] = static_cast<float>(textLength);
                    rec.slots[3] = static_cast<float>(textAt);
                    rec.attr = static_cast<std::int16_t>(PutString(StoredFontName(e)));
                }
                break;
            }
            case Layout::CodesAndValues:
                rec.data = DataEnd();
                PutCodes(e, n);
                PutValues(e);
                rec.slots[0] = e.memberValue;
                rec.slots[1] = e.widthValue;
                break;
            case Layout::Values:
                rec.data = DataEnd();
                PutValues(e);
                break;
            case Layout::Image:
                FillSlots(rec, e, kind.slotValues);
                if (!e.text.empty()) {
                    rec.data = DataEnd();
                    rec.count = static_cast<std::int32_t>(PutString(e.text));
                }
                break;
            case Layout::Symbol:
                rec.data = DataEnd();
                PutValues(e);
                rec.slots[0] = e.memberValue;
                rec.slots[1] = e.widthValue;
                rec.slots[2] = e.areaValue;
                break;
            case Layout::None:
                break;
        }
        PutRecord(e, rec, record);
    }

private:
    std::uint32_t DataEnd() const { return at_ + static_cast<std::uint32_t>(field_.Position() - blocks_); }

    static void FillSlots(RecordImage& rec, const EntityRecord& e, std::size_t count)
    {
        for (std::size_t i = 0; i < count && i < e.values.size(); ++i) rec.slots[i] = e.values[i];
    }

    void PutCodes(const EntityRecord& e, std::size_t n)
    {
        const std::size_t held = std::min(n, e.codes.size());
        field_.Array(e.codes.data(), held);
        // Codes the record lacks are written as 0, as is the padding.
        field_.Skip(2 * (n - held) + CodeBlockLength(n) - 2 * n);
    }

    void PutValues(const EntityRecord& e) { field_.Array(e.values.data(), e.values.size()); }

    // The string's bytes up to its first NUL and the padding; returns the
    // block length.
    std::size_t PutString(std::string_view cp932)
    {
        cp932 = StoredString(cp932);
        const std::size_t length = StringBlockLength(cp932.size());
        field_.Bytes(cp932.data(), cp932.size());
        field_.Skip(length - cp932.size());
        return length;
    }

    static void PutRecord(const EntityRecord& e, const RecordImage& rec, std::uint8_t* record)
    {
        FieldWriter field(record);
        field.I16(e.kind);
        field.I16(e.subkind);
        field.I16(rec.attr);
        field.I16(e.penCode);
        field.I16(e.floor);
        field.I16(e.layer);
        field.I16(e.category);
        field.I16(e.sequence);
        field.U32(e.colour);
        field.I32(rec.count);
        field.U32(rec.data);
        for (float slot : rec.slots) field.F32(slot);
    }

    std::uint8_t* blocks_;
    FieldWriter field_;
    std::uint32_t at_;
};

}  // namespace

std::error_code WriteNativeDrawing(const DrawingHeaderBlock& header, const EntityRecord& first,
                                   const PlaceBytes& place)
{
    // Offsets and counts are 32-bit signed fields of the records: a drawing
    // that does not fit is refused.
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int32_t>::max();
    const std::error_code tooLarge = std::make_error_code(std::errc::value_too_large);
    std::uint64_t count = 0;
    for (const EntityRecord* e = &first; e; e = e->next) count += IsStored(*e);
    const std::uint64_t dataStart = kTableOffset + kRecordSize * count;
    if (dataStart > kLargest) return tooLarge;

    const auto head = FileHead(header, static_cast<std::uint32_t>(count));
    std::error_code error = place(0, head);
    // The records and the blocks they point to are written side by side,
    // each into a stretch of its own.
    FileStretch table(kTableOffset, place, error);
    FileStretch blocks(dataStart, place, error);
    for (const EntityRecord* e = &first; e && !error; e = e->next) {
        if (!IsStored(*e)) continue;
        const std::size_t length = BlocksLength(*e);
        if (blocks.End() + length > kLargest) return tooLarge;
        const auto blocksAt = static_cast<std::uint32_t>(blocks.End());
        ElementWriter(blocks.Extend(length), blocksAt).Write(*e, table.Extend(kRecordSize));
    }
    table.Flush();
    blocks.Flush();
    return error;
}

std::optional<std::vector<std::uint8_t>> WriteNativeDrawing(const DrawingHeaderBlock& header,
                                                            const EntityRecord* first)
{
    if (!first) return std::nullopt;
    std::vector<std::uint8_t> out;
    const std::error_code error =
        WriteNativeDrawing(header, *first, [&](std::uint64_t offset, std::span<const std::uint8_t> piece) {
            if (out.size() < offset + piece.size()) out.resize(offset + piece.size());
            std::copy(piece.begin(), piece.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
            return std::error_code();
        });
    if (error) return std::nullopt;
    return out;
}
