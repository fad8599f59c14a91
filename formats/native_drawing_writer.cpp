/*
 * Turns a linked list of element records into the bytes of a native drawing held in one buffer. A
 * first pass over the list counts the stored elements and adds up their block lengths. A second
 * pass has DrawingWriter put each element's blocks into the data area and its fixed-size record
 * into the table ahead of that area. Both passes rest on the same helpers, so what BlocksLength
 * measures must equal what WriteElement writes for every layout.
 */
#include "formats/native_drawing_file.h"

#include "formats/field_writer.h"
#include "formats/native_drawing_layout.h"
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

// Records whose direct parent is a dimension are left out. Both passes ask this, so the table
// length and the records written agree.
bool IsStored(const EntityRecord& e)
{
    return !(e.parent && e.parent->kind == EK_DIMENSION);
}

// The fixed part of one record, filled as the element's blocks are written.
struct RecordImage {
    std::int16_t attr = 0;
    // Its meaning follows the layout: the number of values, the byte length of the text block, or
    // for a leader with text the sum of both.
    std::int32_t count = 0;
    // File offset of the element's first block. It stays 0 for Inline and None, and for a Text or
    // Image element whose text is empty.
    std::uint32_t data = 0;
    std::array<float, kSlotCount> slots{};
};

// The bytes a string block stores: the string up to its first NUL.
std::string_view StoredString(std::string_view cp932)
{
    return cp932.substr(0, cp932.find('\0'));
}

// The cut to the limit comes first and the cut at a NUL second. Measuring and writing both go
// through here, so they see the same name.
std::string_view StoredFontName(const EntityRecord& e)
{
    return StoredString(TruncateCp932(e.fontName, kMaxFontNameBytes));
}

// The number of values a kind laid out as None stores: its count alone,
// which a reserved kind read back keeps without its values.
std::size_t StoredCount(const EntityRecord& e, const KindLayout& kind)
{
    // A negative count is taken as 0, since converting it to an unsigned size would give a huge
    // number.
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
            // Without a text the font name is not stored either, and the record keeps the
            // element's own attribute.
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

// Fills a buffer that the caller has already sized and zeroed; it keeps only a pointer, so the
// vector must not be resized while the writer lives. One cursor, field_, serves both the table and
// the data area, and dataEnd_ remembers where the next blocks go while the cursor is away in the
// table. Call StartData before the first WriteElement.
class DrawingWriter {
public:
    explicit DrawingWriter(std::vector<std::uint8_t>& out) : data_(out.data()), field_(out.data()) {}

    void WriteHeader(const DrawingHeaderBlock& block)
    {
        field_.Seek(At(0));
        field_.Bytes(block.header.data(), block.header.size());
        for (std::uint32_t v : block.reservedHeader) field_.U32(v);
        for (std::int8_t flag : block.layerFlags) field_.U8(static_cast<std::uint8_t>(flag));
        field_.I16(block.otherFloorMode);
        // The values the file always carries, whatever the header image says.
        field_.Seek(At(drawing_header::kSignature));
        field_.Bytes(kSignature, kSignatureLetters + 1);
        field_.Seek(At(drawing_header::kAlwaysZero));
        field_.U8(0);
        field_.Seek(At(drawing_header::kVersion));
        field_.U16(kWrittenVersion);
    }

    void WriteIndex(std::uint32_t count)
    {
        field_.Seek(At(kIndexOffset));
        field_.U16(1);
        field_.U16(1);
        field_.U32(static_cast<std::uint32_t>(kTableOffset));
        field_.U32(count);
        field_.U32(count);
    }

    // Writes the element's blocks at the end of the data and its record in
    // the table.
    void WriteElement(const EntityRecord& e, std::size_t index)
    {
        const KindLayout kind = LayoutOfKind(e.kind);
        const std::size_t n = StoredCount(e, kind);
        RecordImage rec;
        rec.attr = e.attr;
        rec.count = static_cast<std::int32_t>(n);
        // The previous element left the cursor behind its table record, so it has to return to the
        // data area before any block is written.
        field_.Seek(At(dataEnd_));
        switch (kind.layout) {
            case Layout::Inline:
                FillSlots(rec, e, kind.slotValues);
                break;
            case Layout::Text:
                FillSlots(rec, e, kind.slotValues);
                if (!e.text.empty()) {
                    rec.data = DataEnd();
                    // The text's block length replaces the value count. The font name's block
                    // follows directly, so it begins at data + count, and its own length takes the
                    // place of the attribute.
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
                    // The count becomes values plus text bytes: 3 values and a text block of 8
                    // bytes give 11, with slot 0 holding 3 and slot 2 holding 8 to tell them
                    // apart.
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
        // Taken before PutRecord, which moves the cursor into the table.
        dataEnd_ = static_cast<std::size_t>(field_.Position() - data_);
        PutRecord(e, rec, index);
    }

    // Until this is called the data end is 0, and blocks would land on the header.
    void StartData(std::size_t at) { dataEnd_ = at; }

private:
    std::uint8_t* At(std::size_t offset) const { return data_ + offset; }
    // Reads the cursor rather than dataEnd_, so it gives a block's offset only while blocks are
    // being written. The cast fits because the whole length was held to the signed 32-bit range.
    std::uint32_t DataEnd() const { return static_cast<std::uint32_t>(field_.Position() - data_); }

    // Slots without a value stay 0, and values past count are not stored here. The count must not
    // exceed kSlotCount.
    static void FillSlots(RecordImage& rec, const EntityRecord& e, std::size_t count)
    {
        for (std::size_t i = 0; i < count && i < e.values.size(); ++i) rec.slots[i] = e.values[i];
    }

    void PutCodes(const EntityRecord& e, std::size_t n)
    {
        // Codes beyond n are dropped. With n = 5 and 3 codes held, 6 bytes are written and the
        // skip covers 4 more plus the padding, so the cursor always advances by
        // CodeBlockLength(n).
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

    void PutRecord(const EntityRecord& e, const RecordImage& rec, std::size_t index)
    {
        field_.Seek(At(kTableOffset + kRecordSize * index));
        field_.I16(e.kind);
        field_.I16(e.subkind);
        field_.I16(rec.attr);
        field_.I16(e.penCode);
        field_.I16(e.floor);
        field_.I16(e.layer);
        field_.I16(e.category);
        field_.I16(e.sequence);
        field_.U32(e.colour);
        field_.I32(rec.count);
        field_.U32(rec.data);
        for (float slot : rec.slots) field_.F32(slot);
    }

    std::uint8_t* data_;
    FieldWriter field_;
    std::size_t dataEnd_ = 0;
};

}  // namespace

// Gives no bytes for a null list or a drawing that is too long. A list in which no element is
// stored still gives a header and an index with a count of 0.
std::optional<std::vector<std::uint8_t>> WriteNativeDrawing(const DrawingHeaderBlock& header,
                                                            const EntityRecord* first)
{
    if (!first) return std::nullopt;
    // The whole length first, so that the file is written into one buffer
    // that never grows. Offsets and counts are 32-bit signed fields of the
    // records: a drawing that does not fit is refused.
    constexpr std::size_t kLargest = std::numeric_limits<std::int32_t>::max();
    std::size_t count = 0;
    std::size_t length = kTableOffset;
    for (const EntityRecord* e = first; e; e = e->next) {
        if (!IsStored(*e)) continue;
        ++count;
        length += kRecordSize + BlocksLength(*e);
        // Checked after each element, so the later casts of counts and offsets to 32 bits lose
        // nothing.
        if (length > kLargest) return std::nullopt;
    }

    // The zero fill matters: the padding and missing codes are only skipped over, never written.
    std::vector<std::uint8_t> out(length, 0);
    DrawingWriter writer(out);
    writer.WriteHeader(header);
    writer.WriteIndex(static_cast<std::uint32_t>(count));
    // The blocks start right behind the last record, which is why the count had to be known first.
    writer.StartData(kTableOffset + kRecordSize * count);
    std::size_t index = 0;
    for (const EntityRecord* e = first; e; e = e->next) {
        // The index advances for stored elements only, so the table has no gaps.
        if (IsStored(*e)) writer.WriteElement(*e, index++);
    }
    return out;
}
