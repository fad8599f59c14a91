#include "formats/native/native_drawing_file.h"

#include "formats/native/native_drawing_layout.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "platform/byte_codec.h"
#include "platform/file_error_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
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

// A range of bytes of the file.
struct ByteRange {
    std::uint64_t at = 0;
    std::uint64_t length = 0;

    constexpr std::uint64_t End() const { return at + length; }
    constexpr bool Overlaps(const ByteRange& other) const { return at < other.End() && other.at < End(); }
};

// The file header and the index behind it.
constexpr ByteRange kHead = {0, kTableOffset};

// The bytes a decoder reads: a whole file handed over at once, or pieces of
// one, each at its offset in the file: those read before (a checked drawing)
// or those read now, a range at a time as the decoder asks for them.
class DrawingBytes {
public:
    explicit DrawingBytes(std::span<const std::uint8_t> whole) : whole_(whole) {}
    DrawingBytes(std::vector<FilePiece>& pieces, const ReadFileRange* read) : pieces_(&pieces), read_(read)
    {
        for (const FilePiece& piece : pieces) size_ += piece.bytes.size();
    }

    // Whether Fetch reads: false where every byte is there already.
    bool Reads() const { return read_ != nullptr; }

    // Reads the ranges in the order given, a piece each, which lie apart
    // from each other and from those read before; those the file ends
    // within as far as they go. The pieces are kept in the order of their
    // offsets, wherever in the file each was read.
    void Fetch(std::span<const ByteRange> ranges)
    {
        if (!read_) return;
        for (const ByteRange& range : ranges) {
            if (error_ != 0) return;
            if (range.length == 0) continue;
            const auto piece = pieces_->insert(PieceAfter(range.at), FilePiece{range.at, {}});
            error_ = (*read_)(range.at, range.length, piece->bytes);
            size_ += piece->bytes.size();
            if (piece->bytes.empty()) pieces_->erase(piece);
        }
    }

    // The bytes [at, at + length), when they are there.
    std::optional<std::span<const std::uint8_t>> At(std::uint64_t at, std::uint64_t length) const
    {
        if (length == 0) return std::span<const std::uint8_t>();
        if (!pieces_) {
            if (at > whole_.size() || length > whole_.size() - at) return std::nullopt;
            return whole_.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(length));
        }
        // The piece asked of last first: the decoder reads the record table
        // and the blocks each in order.
        if (last_ >= pieces_->size() || !Holds((*pieces_)[last_], at, length)) {
            auto piece = PieceAfter(at);
            if (piece == pieces_->begin() || !Holds(*--piece, at, length)) return std::nullopt;
            last_ = static_cast<std::size_t>(piece - pieces_->begin());
        }
        const FilePiece& piece = (*pieces_)[last_];
        return std::span<const std::uint8_t>(piece.bytes)
            .subspan(static_cast<std::size_t>(at - piece.at), static_cast<std::size_t>(length));
    }

    // How many bytes are there.
    std::uint64_t Size() const { return pieces_ ? size_ : whole_.size(); }
    // The errno of a read that failed, else 0.
    int Error() const { return error_; }

private:
    // The first piece that begins behind `at`.
    std::vector<FilePiece>::iterator PieceAfter(std::uint64_t at) const
    {
        return std::upper_bound(pieces_->begin(), pieces_->end(), at,
                                [](std::uint64_t a, const FilePiece& p) { return a < p.at; });
    }

    static bool Holds(const FilePiece& piece, std::uint64_t at, std::uint64_t length)
    {
        return at >= piece.at && at + length <= piece.at + piece.bytes.size();
    }

    std::span<const std::uint8_t> whole_;
    std::vector<FilePiece>* pieces_ = nullptr;
    const ReadFileRange* read_ = nullptr;
    mutable std::size_t last_ = 0;
    std::uint64_t size_ = 0;
    int error_ = 0;
};

// One record of the table, with the fields it is read by.
class StoredRecord {
public:
    explicit StoredRecord(std::span<const std::uint8_t> bytes)
    {
        std::copy(bytes.begin(), bytes.end(), bytes_.begin());
    }

    template <typename T>
    T Field(std::size_t offset) const
    {
        T value;
        LoadLittleEndian(bytes_.data() + offset, &value, 1);
        return value;
    }
    std::int16_t I16(std::size_t offset) const { return Field<std::int16_t>(offset); }
    float Slot(std::size_t k) const { return Field<float>(kRecSlots + 4 * k); }
    // The first n slots, in order.
    void Slots(float* out, std::size_t n) const { LoadLittleEndian(bytes_.data() + kRecSlots, out, n); }

private:
    std::array<std::uint8_t, kRecordSize> bytes_;
};

// Where a record's variable data lies, worked out from the record alone.
struct RecordData {
    std::size_t valueCount = 0;  // where the record gives one
    // The blocks, empty where there are none: group codes, values, then a
    // string (a text or an image path) and the font name behind a text.
    ByteRange codes, values, string, font;
    bool hasStrings = false;

    // The bytes from the first block to the end of the last, which lie side
    // by side.
    ByteRange Extent() const
    {
        ByteRange extent;
        for (const ByteRange* block : {&codes, &values, &string, &font}) {
            if (block->length == 0) continue;
            if (extent.length == 0) {
                extent = *block;
            } else {
                const std::uint64_t end = std::max(extent.End(), block->End());
                extent.at = std::min(extent.at, block->at);
                extent.length = end - extent.at;
            }
        }
        return extent;
    }
};

// Decodes one file. Every count, offset and length is checked against the
// bytes that are really there before anything is allocated, and the blocks
// the records name may not add up to more than the bytes there, so that a
// few records pointing at one large block cannot multiply it.
class DrawingDecoder {
public:
    explicit DrawingDecoder(DrawingBytes& bytes) : bytes_(bytes) {}

    // Reads the header, the index and the record table; false, with what is
    // wrong, for a file that is not a drawing or whose record table is cut
    // short or lies within the header.
    bool Open(DrawingHeaderBlock& header, std::string& message)
    {
        bytes_.Fetch({&kHead, 1});
        const auto head = bytes_.At(0, kHeaderSize);
        if (!head || !std::equal(kSignature, kSignature + kSignatureLetters, head->begin())) {
            message = Failure("Quendol2 の図面ファイル（.qnd）ではありません。");
            return false;
        }
        const auto index = bytes_.At(kHead.at, kHead.length);
        if (!index) {
            message = Failure("ファイルが途中で切れています（索引）。");
            return false;
        }
        const ByteReader file(*index);
        DecodeHeader(file, header);
        version_ = *file.U16At(drawing_header::kVersion);
        table_ = *file.U32At(kIndexTableOffset);
        count_ = *file.U32At(kIndexSecondCount);
        if (table_ < kTableOffset) {
            message = "要素の表の位置が正しくありません。";
            return false;
        }
        const ByteRange table = Table();
        bytes_.Fetch({&table, 1});
        if (!bytes_.At(table.at, table.length)) {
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
        FetchBlocks();
        for (std::size_t i = 0; i < Count(); ++i) {
            Clear(e);
            if (const char* problem = DecodeRecord(RecordAt(i), e)) {
                message = Failure(Problem(problem, i));
                return false;
            }
            take(e);
        }
        return true;
    }

private:
    // What is wrong: a read that failed says so in place of what the bytes
    // that came before it looked like. A source that reads forward only (a
    // pipe) refuses a range behind those it has read: here only a block
    // before the record table, which is read first.
    std::string Failure(std::string what) const
    {
        if (bytes_.Error() == ESPIPE)
            return "要素のデータが要素の表より前にあるため、パイプからは読めません。";
        return bytes_.Error() != 0 ? FileErrorText(bytes_.Error(), FileAccess::Reading) : std::move(what);
    }

    ByteRange Table() const { return {table_, count_ * kRecordSize}; }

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

    // The record lies within the table, which Open found there.
    StoredRecord RecordAt(std::size_t i) const
    {
        return StoredRecord(*bytes_.At(table_ + kRecordSize * i, kRecordSize));
    }

    // Reads the blocks the records name, in the order of their offsets, and
    // nothing between them. Each record's blocks lie side by side, and in a
    // file as written those of the records follow each other behind the
    // table, so that they come in one read; a file may hold them in any
    // order, before the table too. The records from the first that does not
    // locate on are left to the decoding, which refuses it.
    void FetchBlocks()
    {
        if (!bytes_.Reads()) return;
        std::vector<ByteRange> ranges;
        for (std::size_t i = 0; i < Count(); ++i) {
            const StoredRecord record = RecordAt(i);
            RecordData data;
            if (Locate(record, LayoutOfKind(record.I16(kRecKind)).layout, data)) break;
            const ByteRange extent = data.Extent();
            if (extent.length == 0) continue;
            if (!ranges.empty() && extent.at >= ranges.back().at && extent.at <= ranges.back().End()) {
                ranges.back().length = std::max(ranges.back().End(), extent.End()) - ranges.back().at;
            } else {
                ranges.push_back(extent);
            }
        }
        std::sort(ranges.begin(), ranges.end(),
                  [](const ByteRange& a, const ByteRange& b) { return a.at < b.at; });
        std::vector<ByteRange> apart;
        for (const ByteRange& range : ranges) {
            if (!apart.empty() && range.at <= apart.back().End()) {
                apart.back().length = std::max(apart.back().End(), range.End()) - apart.back().at;
            } else {
                apart.push_back(range);
            }
        }
        bytes_.Fetch(apart);
    }

    // Null when the record names its value count and blocks rightly, else
    // what is wrong. A block may lie anywhere in the file but in the header,
    // the index and the record table.
    const char* Locate(const StoredRecord& record, Layout layout, RecordData& data) const
    {
        const std::int32_t count = record.Field<std::int32_t>(kRecCount);
        const std::uint32_t at = record.Field<std::uint32_t>(kRecData);
        const std::int16_t fontLength = record.I16(kRecAttr);
        auto strings = [&](std::uint64_t from, std::int64_t length, std::int64_t font) {
            if (length < 0 || font < 0) return false;
            data.hasStrings = true;
            data.string = {from, static_cast<std::uint64_t>(length)};
            data.font = {data.string.End(), static_cast<std::uint64_t>(font)};
            return true;
        };
        auto codesAndValues = [&](std::uint64_t from) {
            data.codes = {from, CodeBlockLength(data.valueCount)};
            data.values = {data.codes.End(), 4 * data.valueCount};
        };
        switch (layout) {
            case Layout::Inline:
                break;
            case Layout::Text:
                if (at != 0 && !strings(at, count, fontLength)) return "文字列の長さが正しくありません。";
                break;
            case Layout::LeaderText: {
                if (!CountFromFloat(record.Slot(0), data.valueCount)) return "値の数が正しくありません。";
                codesAndValues(at);
                // The text lies directly behind the values. Its offset is
                // also stored as a float, which cannot hold every offset of
                // a file larger than 16 MB exactly.
                const float textLength = record.Slot(2);
                std::size_t length = 0;
                if (textLength != 0.0f &&
                    (!CountFromFloat(textLength, length) ||
                     !strings(data.values.End(), static_cast<std::int64_t>(length), fontLength))) {
                    return "文字列の長さが正しくありません。";
                }
                break;
            }
            case Layout::CodesAndValues:
                if (!CountFromInt(count, data.valueCount)) return "値の数が正しくありません。";
                codesAndValues(at);
                break;
            case Layout::Values:
            case Layout::Symbol:
                if (!CountFromInt(count, data.valueCount)) return "値の数が正しくありません。";
                data.values = {at, 4 * data.valueCount};
                break;
            case Layout::Image:
                if (at != 0 && !strings(at, count, 0)) return "文字列の長さが正しくありません。";
                break;
            case Layout::None:
                if (!CountFromInt(count, data.valueCount)) return "値の数が正しくありません。";
                break;
        }
        const ByteRange extent = data.Extent();
        if (extent.length != 0 && (extent.Overlaps(kHead) || extent.Overlaps(Table())))
            return "データの位置が正しくありません。";
        return nullptr;
    }

    // Null when the record decoded, else what is wrong with it.
    const char* DecodeRecord(const StoredRecord& record, StoredElement& e)
    {
        StoredEntityHeader& h = e.header;
        h.kind = record.I16(kRecKind);
        const KindLayout kind = LayoutOfKind(h.kind);
        RecordData data;
        if (const char* problem = Locate(record, kind.layout, data)) return problem;
        h.subkind = record.I16(kRecSubkind);
        h.attr = record.I16(kRecAttr);
        h.penCode = record.I16(kRecPenCode);
        // Floor and layer index the display-state arrays everywhere.
        h.floor = std::clamp<std::int16_t>(record.I16(kRecFloor), 0, kLastFloor);
        h.layer = std::clamp<std::int16_t>(record.I16(kRecLayer), 0, kLastLayer);
        h.category = record.I16(kRecCategory);
        h.sequence = record.I16(kRecSequence);
        e.colour = record.Field<std::uint32_t>(kRecColour);

        const char* problem = nullptr;
        switch (kind.layout) {
            case Layout::Inline:
                SlotValues(e, record, kind);
                break;
            case Layout::Text:
                SlotValues(e, record, kind);
                if (!(e.values[3] > kNarrowestTextWidth)) e.values[3] = e.values[2];
                if (data.hasStrings) problem = ReadTexts(e, data);
                break;
            case Layout::LeaderText:
                problem = ReadCodesAndValues(e, data);
                if (!problem && data.hasStrings) problem = ReadTexts(e, data);
                break;
            case Layout::CodesAndValues:
                problem = ReadCodesAndValues(e, data);
                e.memberValue = record.Slot(0);
                e.widthValue = record.Slot(1);
                break;
            case Layout::Values:
                problem = ReadValues(e, data);
                break;
            case Layout::Image:
                SlotValues(e, record, kind);
                if (data.hasStrings) problem = ReadString(data.string, e.text);
                break;
            case Layout::Symbol: {
                problem = ReadValues(e, data);
                e.memberValue = record.Slot(0);
                e.widthValue = record.Slot(1);
                e.areaValue = record.Slot(2);
                if (RebuildsRoomCodes(h.kind)) {
                    const std::size_t n = data.valueCount;
                    e.codes.resize(n);
                    for (std::size_t k = 0; k < n; ++k) e.codes[k] = k % 2 == 0 ? 10 : 20;
                }
                break;
            }
            case Layout::None:
                break;
        }
        if (problem) return problem;
        // A kind laid out as None (the reserved kinds 25, 32 and 33, and kinds
        // the program does not know) keeps the stored count alone.
        h.valueCount =
            static_cast<std::int16_t>(kind.layout == Layout::None ? data.valueCount : e.values.size());
        if (h.kind == EK_EQUIPMENT && version_ == kEquipmentTensVersion) {
            const int s = h.subkind;
            h.subkind = static_cast<std::int16_t>(s + (s / 10) * 90);
        }
        return nullptr;
    }

    static void SlotValues(StoredElement& e, const StoredRecord& record, const KindLayout& kind)
    {
        e.values.resize(kind.slotValues);
        record.Slots(e.values.data(), kind.slotValues);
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

    // The bytes of the block, charged against the bytes there; nothing when
    // they are not all there or more is asked for in total than that.
    std::optional<std::span<const std::uint8_t>> Block(const ByteRange& block)
    {
        const auto bytes = bytes_.At(block.at, block.length);
        if (!bytes || block.length > bytes_.Size() - charged_) return std::nullopt;
        charged_ += block.length;
        return bytes;
    }

    const char* ReadCodesAndValues(StoredElement& e, const RecordData& data)
    {
        auto codes = Block(data.codes);
        if (!codes) return "ファイルが途中で切れています。";
        e.codes.resize(data.valueCount);
        LoadLittleEndian(codes->data(), e.codes.data(), data.valueCount);
        return ReadValues(e, data);
    }

    const char* ReadValues(StoredElement& e, const RecordData& data)
    {
        auto values = Block(data.values);
        if (!values) return "ファイルが途中で切れています。";
        e.values.resize(data.valueCount);
        LoadLittleEndian(values->data(), e.values.data(), data.valueCount);
        return nullptr;
    }

    // A string block: its bytes up to the first NUL, which must be inside it.
    const char* ReadString(const ByteRange& at, std::string& out)
    {
        auto block = Block(at);
        if (!block) return "ファイルが途中で切れています。";
        if (block->empty()) return nullptr;
        const auto nul = std::find(block->begin(), block->end(), std::uint8_t(0));
        if (nul == block->end()) return "文字列が終わっていません。";
        out.assign(block->begin(), nul);
        return nullptr;
    }

    // The text block and the font-name block directly behind it, whose length
    // the record's attribute field holds; the element's attribute becomes it.
    const char* ReadTexts(StoredElement& e, const RecordData& data)
    {
        if (const char* p = ReadString(data.string, e.text)) return p;
        if (const char* p = ReadString(data.font, e.fontName)) return p;
        e.header.attr = static_cast<std::int16_t>(data.font.length);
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
    std::uint64_t charged_ = 0;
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

// `pieces` are those `source` holds, kept when they hold a good drawing.
CheckedNativeDrawing Check(DrawingBytes& source, std::vector<FilePiece>& pieces)
{
    CheckedNativeDrawing result;
    DrawingDecoder decoder(source);
    StoredElement scratch;
    if (!decoder.Open(result.header, result.message) ||
        !decoder.ForEachElement(scratch, result.message, [](const StoredElement&) {})) {
        return result;
    }
    result.ok = true;
    result.pieces = std::move(pieces);
    return result;
}

}  // namespace

NativeDecodeResult DecodeNativeDrawing(std::span<const std::uint8_t> bytes)
{
    DrawingBytes whole(bytes);
    return Decode(whole);
}

NativeDecodeResult DecodeNativeDrawing(const ReadFileRange& read)
{
    std::vector<FilePiece> pieces;
    DrawingBytes bytes(pieces, &read);
    return Decode(bytes);
}

CheckedNativeDrawing CheckNativeDrawing(std::vector<std::uint8_t> bytes)
{
    std::vector<FilePiece> pieces;
    pieces.push_back({0, std::move(bytes)});
    DrawingBytes whole(pieces, nullptr);
    return Check(whole, pieces);
}

CheckedNativeDrawing CheckNativeDrawing(const ReadFileRange& read)
{
    std::vector<FilePiece> pieces;
    DrawingBytes bytes(pieces, &read);
    return Check(bytes, pieces);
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
        DrawingBytes read(drawing.pieces, nullptr);
        DrawingDecoder decoder(read);
        DrawingHeaderBlock header;
        std::string message;
        StoredElement scratch;
        // Checked already: neither can fail.
        if (decoder.Open(header, message)) {
            appender.Reserve(decoder.Count());
            decoder.ForEachElement(scratch, message, [&](const StoredElement& e) { appender.Append(e); });
        }
    }
    std::vector<FilePiece>().swap(drawing.pieces);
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
