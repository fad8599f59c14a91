// Writing a TRL file of version 1: the header, the index block, one 48-byte
// record per element and the elements' data blocks after the table. Every
// coordinate is relative to the lower-left corner of the drawing's widened
// extents, so that the drawing begins a little above and right of (0, 0).
// Elements are written whole, however long their texts or value lists.
#include "formats/dxf_extents.h"
#include "formats/field_writer.h"
#include "formats/trl/trl_file.h"
#include "model/global_settings.h"
#include "model/value_axes.h"
#include "platform/byte_codec.h"
#include "platform/cp932.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kIndexOffset = 512;
constexpr std::size_t kRecordTable = 524;
constexpr std::size_t kRecordSize = 48;
constexpr std::size_t kHeaderTailOffset = 240;
constexpr std::size_t kWrittenLayerFlags = 20;

constexpr std::uint32_t kHeaderColours[] = {0x00FFFFFF, 0x00A8A8A8, 0x0100000D, 0x01000010,
                                            0x01000011, 0x0100000B, 0x01000012};

// A string and 1 to 4 NULs, to a multiple of four.
std::size_t TextBlockSize(std::size_t length)
{
    return length + 4 - length % 4;
}

std::vector<std::uint8_t> Header(const CTrlFile& trl)
{
    std::vector<std::uint8_t> header(kHeaderSize, 0);
    std::ranges::copy(trl.m_header, header.begin());
    std::ranges::copy(trl.m_headerTail, header.begin() + kHeaderTailOffset);
    ByteWriter w(header);
    w.Seek(0);
    w.PutBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("TRL"), 4));
    w.Seek(147);
    w.PutU8(0);  // an empty text field
    w.Seek(156);
    w.PutU8(0);
    w.Seek(158);
    w.PutU16(1);  // the version
    w.PutU32(3);
    w.PutZeros(12);
    w.Seek(184);
    w.PutF32(100.0f);
    w.PutU32(0);
    for (const float v : {0.0f, 0.0f, 0.0f, 29700.0f, 21000.0f, 0.0f}) w.PutF32(v);
    w.PutZeros(24);
    w.PutZeros(8);
    for (const std::uint16_t v : {1, 1, 1, 3, 3, 3}) w.PutU16(v);
    w.PutU32(0);
    for (int i = 0; i < 7; ++i) w.PutF32(200.0f);
    w.PutF32(g_moduleSize);
    w.PutF32(g_moduleSize);
    w.PutU32(0);
    w.PutF32(200.0f);
    w.PutF32(1.0f);
    for (const std::uint32_t colour : kHeaderColours) w.PutU32(colour);
    w.Seek(352);
    w.PutU32(1);
    w.PutBytes(std::span(trl.m_layerFlags).first(kWrittenLayerFlags));
    return header;
}

void PutIndex(ByteWriter& w, std::uint32_t records)
{
    w.Seek(kIndexOffset);
    w.PutU16(1);
    w.PutU16(1);
    w.PutU32(kRecordTable);
    w.PutU32(records);
}

bool IsWritten(const EntityRecord& e, bool selectedOnly)
{
    // A reader rebuilds a dimension's texts and lines from the dimension.
    if (e.parent && e.parent->kind == EK_DIMENSION) return false;
    return !selectedOnly || e.state == ES_SELECTED;
}

// The length of the element's data blocks.
std::size_t BlocksLength(const EntityRecord& e)
{
    const std::size_t n = e.values.size();
    const std::size_t text = e.text.empty() ? 0 : TextBlockSize(e.text.size());
    switch (e.kind) {
        case EK_TEXT:
        case EK_IMAGE:
            return text;
        case EK_SPLINE:
        case EK_DIMENSION:
        case EK_SOLID_FILL:
        case EK_HATCH:
            return TrlCodesBlockSize(n) + 4 * n;
        case EK_LEADER_TEXT:
            return TrlCodesBlockSize(n) + 4 * n + text;
        case EK_FREE_CURVE:
        case EK_POLYGON:
            return 4 * n;
        default:
            return 0;
    }
}

// Writes records and their blocks into the zeroed buffer of the whole file.
class RecordWriter {
public:
    RecordWriter(std::vector<std::uint8_t>& out, std::size_t data, const DxfExtents& origin)
        : base_(out.data()), field_(out.data()), data_(data), origin_(origin)
    {
    }

    // Writes the element's data blocks at the data offset (advanced past
    // them) and its record at `at`.
    void Write(const EntityRecord& e, std::size_t at)
    {
        std::array<float, 5> slots{};
        std::int32_t count = 0, offset = 0;
        const auto value = [&e](std::size_t i) { return i < e.values.size() ? e.values[i] : 0.0f; };
        switch (e.kind) {
            case EK_POINT:
                slots = {X(value(0)), Y(value(1))};
                break;
            case EK_MODULE:
                slots = {value(0), value(1), value(2)};
                break;
            case EK_LINE:
            case EK_HORIZONTAL_LINE:
            case EK_VERTICAL_LINE:
                slots = {X(value(0)), Y(value(1)), 0.0f, X(value(2)), Y(value(3))};
                break;
            case EK_CIRCLE:
                slots = {X(value(0)), Y(value(1)), value(2)};
                break;
            case EK_ARC:
                slots = {X(value(0)), Y(value(1)), value(2), value(3), value(4)};
                break;
            case EK_TEXT:
                slots = {X(value(0)), Y(value(1)), value(2), value(3), value(4)};
                count = TextBlock(e.text, offset);
                break;
            case EK_IMAGE:
                slots = {X(value(0)), Y(value(1)), 0.0f, X(value(2)), Y(value(3))};
                count = TextBlock(e.text, offset);
                break;
            case EK_SPLINE:
            case EK_DIMENSION:
            case EK_SOLID_FILL:
            case EK_HATCH:
                count = std::int32_t(e.values.size());
                offset = std::int32_t(data_);
                CodesAndValues(e);
                break;
            case EK_FREE_CURVE:
            case EK_POLYGON:
                count = std::int32_t(e.values.size());
                offset = std::int32_t(data_);
                Values(e);
                break;
            case EK_LEADER_TEXT: {
                const std::int32_t n = std::int32_t(e.values.size());
                offset = std::int32_t(data_);
                CodesAndValues(e);
                std::int32_t textOffset = 0;
                const std::int32_t textLength = TextBlock(e.text, textOffset);
                slots = {float(n), float(offset), 0.0f, float(textLength), float(textOffset)};
                count = n + textLength;
                break;
            }
            default:
                break;
        }
        field_.Seek(base_ + at);
        field_.I16(e.kind);
        field_.I16(e.subkind);
        field_.I16(e.penCode);
        field_.I16(e.layer);
        field_.U32(e.colour);
        field_.Skip(4);
        for (const float slot : slots) field_.F32(slot);
        field_.Skip(4);
        field_.I32(count);
        field_.I32(offset);
    }

private:
    float X(float x) const { return x - float(origin_.minX); }
    float Y(float y) const { return y - float(origin_.minY); }

    // The text block at the data offset; its length (0 and no block for an
    // empty text).
    std::int32_t TextBlock(const std::string& text, std::int32_t& offset)
    {
        if (text.empty()) return 0;
        offset = std::int32_t(data_);
        field_.Seek(base_ + data_);
        field_.Bytes(text.data(), text.size());
        data_ += TextBlockSize(text.size());
        return std::int32_t(TextBlockSize(text.size()));
    }

    void CodesAndValues(const EntityRecord& e)
    {
        const std::size_t n = e.values.size();
        field_.Seek(base_ + data_);
        for (std::size_t i = 0; i < n; ++i) field_.I16(i < e.codes.size() ? e.codes[i] : std::int16_t(0));
        data_ += TrlCodesBlockSize(n);
        Values(e);
    }

    void Values(const EntityRecord& e)
    {
        const std::span<const std::int16_t> codes(e.codes.data(), e.codes.size());
        ValueAxes(e.kind, codes, e.values.size(), axes_);
        field_.Seek(base_ + data_);
        for (std::size_t i = 0; i < e.values.size(); ++i) {
            float v = e.values[i];
            switch (axes_[i]) {
                case ValueAxis::X:
                    v = X(v);
                    break;
                case ValueAxis::Y:
                    v = Y(v);
                    break;
                case ValueAxis::None:
                    // The sibling product reads a leader's code 40 as a
                    // scale it always writes as 1.
                    if (e.kind == EK_LEADER_TEXT && i < codes.size() && codes[i] == 40) v = 1.0f;
                    break;
            }
            field_.F32(v);
        }
        data_ += 4 * e.values.size();
    }

    std::uint8_t* base_;
    FieldWriter field_;
    std::size_t data_;
    DxfExtents origin_;
    std::vector<ValueAxis> axes_;
};

}  // namespace

void CTrlFile::Reset()
{
    m_selectedOnly = 0;
    m_limits = {0, 0, 0, 99999999.0, 99999999.0, 99999999.0, 0, 0, 0, 99999999.0, 99999999.0, 99999999.0};
    m_layerNames = {};
    m_layerFlags = {};
}

ExchangeWriteResult CTrlFile::Write(const EntityList& list) const
{
    if (!list.first()) return {};
    // The origin is the whole drawing's corner, also when only the
    // selection is written. One walk of the list for the elements written
    // and the file's length, so that the file is written into one buffer
    // that never grows.
    const DxfExtents origin = ComputeExtents(list);
    ExchangeLosses losses;
    std::vector<const EntityRecord*> written;
    std::size_t blocks = 0;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (!IsWritten(*e, m_selectedOnly != 0) || !WrittenInArea(*e, losses)) continue;
        written.push_back(e);
        blocks += BlocksLength(*e);
    }
    const std::size_t data = kRecordTable + kRecordSize * written.size();
    // Records find their blocks by signed 32-bit offsets.
    if (data + blocks > std::size_t(std::numeric_limits<std::int32_t>::max())) return {{}, kTrlTooLarge, {}};
    std::vector<std::uint8_t> out = Header(*this);
    out.resize(data + blocks, 0);
    ByteWriter index(out);
    PutIndex(index, std::uint32_t(written.size()));
    RecordWriter writer(out, data, origin);
    for (std::size_t i = 0; i < written.size(); ++i)
        writer.Write(*written[i], kRecordTable + kRecordSize * i);
    return {std::move(out), {}, std::move(losses)};
}

ExchangeWriteResult CTrlFile::WriteFile(const EntityList& list, const ExchangeWriteSettings& settings)
{
    CTrlFile trl;
    trl.Reset();
    std::vector<std::uint8_t> header(trl.m_header.begin(), trl.m_header.end());
    ByteWriter w(header);
    w.Seek(kTrlDrawingNameOffset);
    w.PutFixedString(settings.drawingName, kTrlDrawingNameSize);
    w.Seek(kTrlAuthorOffset);
    w.PutFixedString(settings.authorName, kTrlAuthorSize);
    std::ranges::copy(header, trl.m_header.begin());
    trl.m_selectedOnly = settings.selectionOnly ? 1 : 0;
    return trl.Write(list);
}
