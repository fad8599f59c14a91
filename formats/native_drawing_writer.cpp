#include "formats/native_drawing_file.h"

#include "formats/native_drawing_layout.h"
#include "platform/byte_codec.h"
#include "platform/cp932.h"

#include <array>
#include <limits>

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

class DrawingWriter {
public:
    explicit DrawingWriter(std::vector<std::uint8_t>& out) : out_(out), writer_(out) {}

    void WriteHeader(const DrawingHeaderBlock& block)
    {
        writer_.Seek(0);
        writer_.PutBytes(block.header);
        for (std::uint32_t v : block.reservedHeader) writer_.PutU32(v);
        for (std::int8_t flag : block.layerFlags) writer_.PutU8(static_cast<std::uint8_t>(flag));
        writer_.PutI16(block.otherFloorMode);
        writer_.PutZeros(kHeaderSize - kHeaderTail);
        // The values the file always carries, whatever the header image says.
        writer_.Seek(drawing_header::kSignature);
        writer_.PutBytes({reinterpret_cast<const std::uint8_t*>(kSignature), kSignatureLetters + 1});
        writer_.Seek(drawing_header::kAlwaysZero);
        writer_.PutU8(0);
        writer_.Seek(drawing_header::kVersion);
        writer_.PutU16(kWrittenVersion);
    }

    void WriteIndex(std::uint32_t count)
    {
        writer_.Seek(kIndexOffset);
        writer_.PutU16(1);
        writer_.PutU16(1);
        writer_.PutU32(static_cast<std::uint32_t>(kTableOffset));
        writer_.PutU32(count);
        writer_.PutU32(count);
    }

    // Writes the element's blocks at the end of the data and its record in
    // the table. False when an offset no longer fits the record's field.
    bool WriteElement(const EntityRecord& e, std::size_t index)
    {
        const KindLayout kind = LayoutOfKind(e.kind);
        // A kind laid out as None stores its count alone, which a reserved
        // kind read back keeps without its values.
        const std::size_t n = kind.layout == Layout::None
                                  ? static_cast<std::size_t>(e.valueCount < 0 ? 0 : e.valueCount)
                                  : e.values.size();
        RecordImage rec;
        rec.attr = e.attr;
        rec.count = static_cast<std::int32_t>(n);
        writer_.Seek(out_.size());
        switch (kind.layout) {
            case Layout::Inline:
                FillSlots(rec, e, kind.slotValues);
                break;
            case Layout::Text:
                FillSlots(rec, e, kind.slotValues);
                if (!e.text.empty()) {
                    rec.data = DataEnd();
                    rec.count = static_cast<std::int32_t>(PutString(e.text));
                    rec.attr =
                        static_cast<std::int16_t>(PutString(TruncateCp932(e.fontName, kMaxFontNameBytes)));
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
                    rec.attr =
                        static_cast<std::int16_t>(PutString(TruncateCp932(e.fontName, kMaxFontNameBytes)));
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
        // Offsets and counts are 32-bit signed fields of the record.
        if (out_.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
        PutRecord(e, rec, index);
        return true;
    }

private:
    std::uint32_t DataEnd() const { return static_cast<std::uint32_t>(out_.size()); }

    static void FillSlots(RecordImage& rec, const EntityRecord& e, std::size_t count)
    {
        for (std::size_t i = 0; i < count && i < e.values.size(); ++i) rec.slots[i] = e.values[i];
    }

    void PutCodes(const EntityRecord& e, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) writer_.PutI16(i < e.codes.size() ? e.codes[i] : 0);
        writer_.PutZeros(CodeBlockLength(n) - 2 * n);
    }

    void PutValues(const EntityRecord& e)
    {
        for (float v : e.values) writer_.PutF32(v);
    }

    // The string's bytes up to its first NUL and the padding; returns the
    // block length.
    std::size_t PutString(std::string_view cp932)
    {
        cp932 = cp932.substr(0, cp932.find('\0'));
        const std::size_t length = StringBlockLength(cp932.size());
        writer_.PutBytes({reinterpret_cast<const std::uint8_t*>(cp932.data()), cp932.size()});
        writer_.PutZeros(length - cp932.size());
        return length;
    }

    void PutRecord(const EntityRecord& e, const RecordImage& rec, std::size_t index)
    {
        writer_.Seek(kTableOffset + kRecordSize * index);
        writer_.PutI16(e.kind);
        writer_.PutI16(e.subkind);
        writer_.PutI16(rec.attr);
        writer_.PutI16(e.penCode);
        writer_.PutI16(e.floor);
        writer_.PutI16(e.layer);
        writer_.PutI16(e.category);
        writer_.PutI16(e.sequence);
        writer_.PutU32(e.colour);
        writer_.PutI32(rec.count);
        writer_.PutU32(rec.data);
        for (float slot : rec.slots) writer_.PutF32(slot);
    }

    std::vector<std::uint8_t>& out_;
    ByteWriter writer_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> WriteNativeDrawing(const DrawingHeaderBlock& header,
                                                            const EntityRecord* first)
{
    if (!first) return std::nullopt;
    std::size_t count = 0;
    for (const EntityRecord* e = first; e; e = e->next) count += IsStored(*e) ? 1 : 0;
    if (count > (std::numeric_limits<std::int32_t>::max() - kTableOffset) / kRecordSize) return std::nullopt;

    std::vector<std::uint8_t> out;
    // The record table is laid out first; each record is filled once its
    // blocks are written behind it.
    out.reserve(kTableOffset + kRecordSize * count);
    out.resize(kTableOffset + kRecordSize * count, 0);
    DrawingWriter writer(out);
    writer.WriteHeader(header);
    writer.WriteIndex(static_cast<std::uint32_t>(count));
    std::size_t index = 0;
    for (const EntityRecord* e = first; e; e = e->next) {
        if (!IsStored(*e)) continue;
        if (!writer.WriteElement(*e, index++)) return std::nullopt;
    }
    return out;
}
