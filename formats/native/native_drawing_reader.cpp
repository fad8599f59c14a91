#include "formats/native/native_drawing_file.h"

#include "formats/native/native_drawing_layout.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "platform/byte_codec.h"
#include "platform/file_error_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <type_traits>

using namespace native_file;

namespace {

constexpr std::int16_t kLastFloor = 2;
constexpr std::int16_t kLastLayer = static_cast<std::int16_t>(kLayerCount) - 1;
// A text stored with a width of at most this takes its height as its width.
constexpr float kNarrowestTextWidth = 1.1f;

// n little-endian values of T from `bytes` (which holds them all).
template <typename T>
void LoadLittleEndian(const std::uint8_t* bytes, T* out, std::size_t n)
{
    if constexpr (std::endian::native == std::endian::little) {
        if (n > 0) std::memcpy(out, bytes, n * sizeof(T));
    } else {
        using U = std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint32_t>;
        static_assert(sizeof(T) == 2 || sizeof(T) == 4);
        for (std::size_t i = 0; i < n; ++i) {
            U v = 0;
            for (std::size_t b = 0; b < sizeof(T); ++b) v = U(v | (U(bytes[i * sizeof(T) + b]) << (8 * b)));
            out[i] = std::bit_cast<T>(v);
        }
    }
}

std::string Problem(std::string_view what, std::size_t record)
{
    return "要素 " + std::to_string(record + 1) + "：" + std::string(what);
}

// The bytes a decoder reads: a whole file handed over at once, or the start
// of one that is read on only as far as the header, the record table and
// the blocks the records name reach, so that whatever follows the drawing
// in its file is never read.
class DrawingBytes {
public:
    explicit DrawingBytes(std::span<const std::uint8_t> whole) : view_(whole) {}
    DrawingBytes(std::vector<std::uint8_t>& start, const ReadMore& more)
        : grown_(&start), more_(&more), view_(start)
    {
    }

    // Whether the first `end` bytes are there, read on for first when not.
    bool Reach(std::uint64_t end)
    {
        if (end <= view_.size()) return true;
        if (!grown_ || error_ != 0 || end > std::numeric_limits<std::size_t>::max()) return false;
        error_ = (*more_)(*grown_, static_cast<std::size_t>(end));
        view_ = *grown_;
        return end <= view_.size();
    }

    // What is there now; reading on may move it.
    ByteReader File() const { return ByteReader(view_); }
    std::size_t Size() const { return view_.size(); }
    // The errno of a read that failed, else 0.
    int Error() const { return error_; }

private:
    std::vector<std::uint8_t>* grown_ = nullptr;
    const ReadMore* more_ = nullptr;
    std::span<const std::uint8_t> view_;
    int error_ = 0;
};

// Decodes one file. Every count, offset and length is checked against the
// bytes that are really there before anything is allocated, and the blocks
// the records name may not add up to more than the bytes there, so that a
// few records pointing at one large block cannot multiply it.
class DrawingDecoder {
public:
    explicit DrawingDecoder(DrawingBytes& bytes) : bytes_(bytes) {}

    // Reads the header and the index; false, with what is wrong, for a file
    // that is not a drawing or whose record table is cut short.
    bool Open(DrawingHeaderBlock& header, std::string& message)
    {
        if (!bytes_.Reach(kHeaderSize) || !std::equal(kSignature, kSignature + kSignatureLetters,
                                                      bytes_.File().BytesAt(0, kSignatureLetters)->begin())) {
            message = Failure("Quendol2 の図面ファイル（.qnd）ではありません。");
            return false;
        }
        if (!bytes_.Reach(kIndexOffset + kIndexSize)) {
            message = Failure("ファイルが途中で切れています（索引）。");
            return false;
        }
        const ByteReader file = bytes_.File();
        DecodeHeader(file, header);
        version_ = *file.U16At(drawing_header::kVersion);
        table_ = *file.U32At(kIndexTableOffset);
        count_ = *file.U32At(kIndexSecondCount);
        if (!bytes_.Reach(table_ + count_ * kRecordSize)) {
            message = Failure("ファイルが途中で切れています（要素の表）。");
            return false;
        }
        return true;
    }

    std::size_t Count() const { return static_cast<std::size_t>(count_); }

    // Decodes the elements in file order, each into `e` (whose arrays and
    // strings are reused), handing each to `take`; false, with what is wrong
    // and where, at the first element that does not decode.
    template <typename Take>
    bool ForEachElement(StoredElement& e, std::string& message, Take&& take)
    {
        for (std::size_t i = 0; i < Count(); ++i) {
            Clear(e);
            if (const char* problem = DecodeRecord(table_ + kRecordSize * i, e)) {
                message = Failure(Problem(problem, i));
                return false;
            }
            take(e);
        }
        return true;
    }

private:
    using Record = std::array<std::uint8_t, kRecordSize>;

    // What is wrong: a read that failed says so in place of what the bytes
    // that came before it looked like.
    std::string Failure(std::string what) const
    {
        return bytes_.Error() != 0 ? FileErrorText(bytes_.Error(), FileAccess::Reading) : std::move(what);
    }

    static void DecodeHeader(const ByteReader& file, DrawingHeaderBlock& block)
    {
        const auto image = *file.BytesAt(0, kDrawingHeaderSize);
        std::copy(image.begin(), image.end(), block.header.begin());
        for (std::size_t i = 0; i < kReservedHeaderCount; ++i)
            block.reservedHeader[i] = *file.U32At(kReservedValues + 4 * i);
        for (std::size_t i = 0; i < kDisplayStateCount; ++i)
            block.layerFlags[i] = static_cast<std::int8_t>(*file.U8At(kDisplayStates + i));
        block.otherFloorMode = *file.I16At(kOtherFloorMode);
    }

    // Null when the record decoded, else what is wrong with it. The record
    // lies within the table, whose bounds are checked already; it is copied,
    // as reading on for its blocks may move the bytes.
    const char* DecodeRecord(std::size_t at, StoredElement& e)
    {
        Record record;
        const auto stored = *bytes_.File().BytesAt(at, kRecordSize);
        std::copy(stored.begin(), stored.end(), record.begin());
        auto field = [&]<typename T>(std::size_t offset, T) {
            T value;
            LoadLittleEndian(record.data() + offset, &value, 1);
            return value;
        };
        auto i16 = [&](std::size_t offset) { return field(offset, std::int16_t()); };
        auto slot = [&](std::size_t k) { return field(kRecSlots + 4 * k, float()); };
        StoredEntityHeader& h = e.header;
        h.kind = i16(kRecKind);
        h.subkind = i16(kRecSubkind);
        h.attr = i16(kRecAttr);
        h.penCode = i16(kRecPenCode);
        // Floor and layer index the display-state arrays everywhere.
        h.floor = std::clamp<std::int16_t>(i16(kRecFloor), 0, kLastFloor);
        h.layer = std::clamp<std::int16_t>(i16(kRecLayer), 0, kLastLayer);
        h.category = i16(kRecCategory);
        h.sequence = i16(kRecSequence);
        e.colour = field(kRecColour, std::uint32_t());
        const std::int32_t count = field(kRecCount, std::int32_t());
        const std::uint32_t data = field(kRecData, std::uint32_t());
        const std::int16_t fontLength = i16(kRecAttr);

        const KindLayout kind = LayoutOfKind(h.kind);
        std::size_t n = 0;
        const char* problem = nullptr;
        switch (kind.layout) {
            case Layout::Inline:
                SlotValues(e, record, kind);
                break;
            case Layout::Text:
                SlotValues(e, record, kind);
                if (!(e.values[3] > kNarrowestTextWidth)) e.values[3] = e.values[2];
                if (data != 0) problem = ReadTexts(e, data, count, fontLength);
                break;
            case Layout::LeaderText: {
                if (!CountFromFloat(slot(0), n)) return "値の数が正しくありません。";
                if (const char* p = ReadCodesAndValues(e, data, n)) return p;
                const float textLength = slot(2);
                if (textLength != 0.0f) {
                    std::size_t length = 0;
                    if (!CountFromFloat(textLength, length)) return "文字列の長さが正しくありません。";
                    // The text lies directly behind the values. Its offset is
                    // also stored as a float, which cannot hold every offset of
                    // a file larger than 16 MB exactly.
                    problem = ReadTexts(e, data + CodeBlockLength(n) + 4 * n,
                                        static_cast<std::int64_t>(length), fontLength);
                }
                break;
            }
            case Layout::CodesAndValues:
                if (!CountFromInt(count, n)) return "値の数が正しくありません。";
                problem = ReadCodesAndValues(e, data, n);
                e.memberValue = slot(0);
                e.widthValue = slot(1);
                break;
            case Layout::Values:
                if (!CountFromInt(count, n)) return "値の数が正しくありません。";
                problem = ReadValues(e, data, n);
                break;
            case Layout::Image:
                SlotValues(e, record, kind);
                if (data != 0) problem = ReadString(data, count, e.text);
                break;
            case Layout::Symbol:
                if (!CountFromInt(count, n)) return "値の数が正しくありません。";
                problem = ReadValues(e, data, n);
                e.memberValue = slot(0);
                e.widthValue = slot(1);
                e.areaValue = slot(2);
                if (RebuildsRoomCodes(h.kind)) {
                    e.codes.resize(n);
                    for (std::size_t k = 0; k < n; ++k) e.codes[k] = k % 2 == 0 ? 10 : 20;
                }
                break;
            case Layout::None:
                if (!CountFromInt(count, n)) return "値の数が正しくありません。";
                break;
        }
        if (problem) return problem;
        // A kind laid out as None (the reserved kinds 25, 32 and 33, and kinds
        // the program does not know) keeps the stored count alone.
        h.valueCount = static_cast<std::int16_t>(kind.layout == Layout::None ? n : e.values.size());
        if (h.kind == EK_EQUIPMENT && version_ == kEquipmentTensVersion) {
            const int s = h.subkind;
            h.subkind = static_cast<std::int16_t>(s + (s / 10) * 90);
        }
        return nullptr;
    }

    static void SlotValues(StoredElement& e, const Record& record, const KindLayout& kind)
    {
        e.values.resize(kind.slotValues);
        LoadLittleEndian(record.data() + kRecSlots, e.values.data(), kind.slotValues);
        e.codes.assign(kind.codes.begin(), kind.codes.end());
    }

    static bool CountFromInt(std::int64_t count, std::size_t& n)
    {
        if (count < 0 || count > std::numeric_limits<std::int16_t>::max()) return false;
        n = static_cast<std::size_t>(count);
        return true;
    }

    static bool CountFromFloat(float value, std::size_t& n)
    {
        if (!(value >= 0.0f && value <= std::numeric_limits<std::int16_t>::max())) return false;
        return CountFromInt(static_cast<std::int64_t>(value), n);
    }

    // The bytes [at, at + length) of the file, charged against the bytes
    // there; nothing when they are not all there or more is asked for in
    // total than that. The span lasts until the next block is asked for.
    std::optional<std::span<const std::uint8_t>> Block(std::uint64_t at, std::size_t length)
    {
        if (!bytes_.Reach(at + length) || length > bytes_.Size() - charged_) return std::nullopt;
        charged_ += length;
        return bytes_.File().BytesAt(static_cast<std::size_t>(at), length);
    }

    const char* ReadCodesAndValues(StoredElement& e, std::uint64_t at, std::size_t n)
    {
        auto codes = Block(at, CodeBlockLength(n));
        if (!codes) return "ファイルが途中で切れています。";
        e.codes.resize(n);
        LoadLittleEndian(codes->data(), e.codes.data(), n);
        return ReadValues(e, at + CodeBlockLength(n), n);
    }

    const char* ReadValues(StoredElement& e, std::uint64_t at, std::size_t n)
    {
        auto values = Block(at, 4 * n);
        if (!values) return "ファイルが途中で切れています。";
        e.values.resize(n);
        LoadLittleEndian(values->data(), e.values.data(), n);
        return nullptr;
    }

    // A string block: its bytes up to the first NUL, which must be inside it.
    const char* ReadString(std::uint64_t at, std::int64_t length, std::string& out)
    {
        if (length < 0) return "文字列の長さが正しくありません。";
        auto block = Block(at, static_cast<std::size_t>(length));
        if (!block) return "ファイルが途中で切れています。";
        if (length == 0) return nullptr;
        const auto nul = std::find(block->begin(), block->end(), std::uint8_t(0));
        if (nul == block->end()) return "文字列が終わっていません。";
        out.assign(block->begin(), nul);
        return nullptr;
    }

    // The text block and the font-name block directly behind it, whose length
    // the record's attribute field holds; the element's attribute becomes it.
    const char* ReadTexts(StoredElement& e, std::uint64_t at, std::int64_t textLength,
                          std::int16_t fontLength)
    {
        if (const char* p = ReadString(at, textLength, e.text)) return p;
        if (const char* p = ReadString(at + static_cast<std::uint64_t>(textLength), fontLength, e.fontName))
            return p;
        e.header.attr = fontLength;
        return nullptr;
    }

    static void Clear(StoredElement& e)
    {
        e.header = {};
        e.colour = 0;
        e.codes.clear();
        e.values.clear();
        e.text.clear();
        e.fontName.clear();
        e.memberValue = e.widthValue = e.areaValue = 0.0f;
    }

    DrawingBytes& bytes_;
    std::size_t charged_ = 0;
    std::uint16_t version_ = 0;
    std::uint64_t table_ = 0;
    std::uint64_t count_ = 0;
};

// Appends decoded elements to a list and registers their snap points.
class DrawingAppender {
public:
    // eachRecord, when not null and not empty, is given every record added.
    DrawingAppender(EntityList& list, SnapPointList& snapPoints,
                    const std::function<void(EntityRecord&)>* eachRecord = nullptr)
        : list_(list), snapPoints_(snapPoints), eachRecord_(eachRecord && *eachRecord ? eachRecord : nullptr)
    {
    }

    void Append(const StoredElement& e)
    {
        std::span<const float> values = e.values;
        if (!list_.first() && e.header.kind == EK_MODULE && values.size() >= 3) {
            // The module record that opens a drawing brings back every module
            // the program accepts; anything else falls back to the default.
            module_.assign(values.begin(), values.end());
            float& module = module_[2];
            if (!(module >= kMinimumReadModule && module <= kMaximumReadModule)) module = kDefaultReadModule;
            values = module_;
        }
        EntityRecord* before = list_.last();
        if (list_.AddStoredEntity(e.header, e.codes, e.colour, values, e.text, e.fontName, e.memberValue,
                                  e.widthValue, e.areaValue) != 0) {
            ++refused_;
            return;
        }
        if (eachRecord_) {
            for (EntityRecord* r = before ? before->next : list_.first(); r; r = r->next) (*eachRecord_)(*r);
        }
        // The last record is the element, or the last rebuilt part of a
        // dimension, registered as after a dimension is drawn.
        registered_.push_back(list_.last());
    }

    void Reserve(std::size_t elements) { registered_.reserve(elements); }

    // Registers the snap points of what was appended, in list order; the
    // number of elements left out.
    std::size_t Finish()
    {
        snapPoints_.RegisterInBulk(registered_);
        return refused_;
    }

private:
    EntityList& list_;
    SnapPointList& snapPoints_;
    const std::function<void(EntityRecord&)>* eachRecord_;
    std::vector<EntityRecord*> registered_;
    std::vector<float> module_;
    std::size_t refused_ = 0;
};

NativeDecodeResult Decode(DrawingBytes& bytes)
{
    NativeDecodeResult result;
    DrawingDecoder decoder(bytes);
    if (!decoder.Open(result.drawing.header, result.message)) return result;
    std::vector<StoredElement>& elements = result.drawing.elements;
    elements.reserve(decoder.Count());
    StoredElement scratch;
    if (!decoder.ForEachElement(scratch, result.message,
                                [&](StoredElement& e) { elements.push_back(std::move(e)); })) {
        elements.clear();
        return result;
    }
    result.ok = true;
    return result;
}

// `bytes` are those `source` reads, kept when they hold a good drawing.
CheckedNativeDrawing Check(DrawingBytes& source, std::vector<std::uint8_t>& bytes)
{
    CheckedNativeDrawing result;
    DrawingDecoder decoder(source);
    StoredElement scratch;
    if (!decoder.Open(result.header, result.message) ||
        !decoder.ForEachElement(scratch, result.message, [](const StoredElement&) {})) {
        return result;
    }
    result.ok = true;
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace

NativeDecodeResult DecodeNativeDrawing(std::span<const std::uint8_t> bytes)
{
    DrawingBytes whole(bytes);
    return Decode(whole);
}

NativeDecodeResult DecodeNativeDrawing(const ReadMore& readMore)
{
    std::vector<std::uint8_t> bytes;
    DrawingBytes read(bytes, readMore);
    return Decode(read);
}

CheckedNativeDrawing CheckNativeDrawing(std::vector<std::uint8_t> bytes)
{
    DrawingBytes whole(bytes);
    return Check(whole, bytes);
}

CheckedNativeDrawing CheckNativeDrawing(const ReadMore& readMore)
{
    std::vector<std::uint8_t> bytes;
    DrawingBytes read(bytes, readMore);
    return Check(read, bytes);
}

std::size_t AppendNativeDrawing(const NativeDrawing& drawing, EntityList& list, SnapPointList& snapPoints)
{
    DrawingAppender appender(list, snapPoints);
    appender.Reserve(drawing.elements.size());
    for (const StoredElement& e : drawing.elements) appender.Append(e);
    return appender.Finish();
}

std::size_t AppendNativeDrawing(CheckedNativeDrawing&& drawing, EntityList& list, SnapPointList& snapPoints,
                                const std::function<void(EntityRecord&)>& eachRecord)
{
    DrawingAppender appender(list, snapPoints, &eachRecord);
    if (drawing.ok) {
        DrawingBytes whole(drawing.bytes);
        DrawingDecoder decoder(whole);
        DrawingHeaderBlock header;
        std::string message;
        StoredElement scratch;
        // Checked already: neither can fail.
        if (decoder.Open(header, message)) {
            appender.Reserve(decoder.Count());
            decoder.ForEachElement(scratch, message, [&](const StoredElement& e) { appender.Append(e); });
        }
    }
    std::vector<std::uint8_t>().swap(drawing.bytes);
    return appender.Finish();
}

NativeReadResult ReadNativeDrawing(std::span<const std::uint8_t> bytes, DrawingHeaderBlock& header,
                                   EntityList& list, SnapPointList& snapPoints)
{
    CheckedNativeDrawing checked = CheckNativeDrawing({bytes.begin(), bytes.end()});
    NativeReadResult result;
    result.ok = checked.ok;
    result.message = std::move(checked.message);
    if (!checked.ok) return result;
    header = checked.header;
    result.refusedElements = AppendNativeDrawing(std::move(checked), list, snapPoints);
    return result;
}
