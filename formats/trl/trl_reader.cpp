// Reading a TRL file of version 1, 2, 3 or 5. Every offset, count and
// length is checked before it is used: a block or table reaching past the
// end of the file makes the whole file damaged, and a record whose counts
// cannot be (negative, too few values for its kind) is passed over, as are
// the kinds not read. Where an element may lie is the rule every import
// asks (PlaceReadElements): one far out is told as too far or too large, as
// the other imports tell it. The doubles of versions 3 and 5 are narrowed to
// floats as the other readers of doubles narrow theirs (ReadNarrowed), so
// that a plan far out comes in to the millimetre.
#include "formats/binary_file_io.h"
#include "formats/centring_group.h"
#include "formats/dxf_extents.h"
#include "formats/trl/trl_file.h"
#include "geometry/construction_lines.h"
#include "platform/byte_codec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr std::size_t kVersionOffset = 158;
constexpr std::size_t kHeaderBlock = 192;  // versions 3 and 5
constexpr std::size_t kHeaderBlockSize = 136;
constexpr std::size_t kLayerEntrySize = 40;
constexpr std::size_t kIndexSize = 12;
constexpr std::size_t kColourSlots = 312 - 240;  // in m_headerTail
// Leader texts of versions 3 and 5 with more values are passed over.
constexpr std::int64_t kMaxLeaderValues = 255;

// Where a version keeps a record's fields.
struct RecordLayout {
    std::size_t size;
    std::size_t pen, layer, colour;
    std::size_t slots;      // slot A; B to E follow
    std::size_t valueSize;  // of the slots and of the values blocks: 4 (f32) or 8 (f64)
    std::size_t count, offset;
    bool fontBlocks;  // a font name follows the text block; subkind / 100
};

constexpr RecordLayout kVersion1 = {48, 4, 6, 8, 16, 4, 40, 44, false};
constexpr RecordLayout kVersion3 = {72, 4, 6, 8, 16, 8, 64, 68, true};
constexpr RecordLayout kVersion5 = {80, 6, 8, 12, 24, 8, 72, 76, true};

// The layout of a version's records; none for a version not read.
const RecordLayout* LayoutOf(std::int8_t version)
{
    switch (version) {
        case 1:
        case 2:
            return &kVersion1;
        case 3:
            return &kVersion3;
        case 5:
            return &kVersion5;
        default:
            return nullptr;
    }
}

// Thrown by the readers at anything reaching past the end of the file.
struct Damaged {};

// A slot used as a count or an offset: a whole number of the range, or
// nothing.
std::optional<std::int64_t> SlotInteger(double v)
{
    if (!std::isfinite(v) || v < 0.0 || v > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int64_t(v);
}

class TrlReader {
public:
    TrlReader(std::span<const std::uint8_t> bytes, CTrlFile& trl, ElementBound& bound, Point2 reference)
        : in_(bytes), trl_(trl), bound_(bound), reference_(reference)
    {
    }

    // Records of the kinds read passed over: their counts cannot be.
    int refused = 0;

    // The elements of a file of the layout's version into `elements`, which
    // are emptied first and keep their storage; throws Damaged.
    void Read(const RecordLayout& layout, std::vector<TrlElement>& elements)
    {
        elements.clear();
        if (layout.fontBlocks)
            ReadVersion3(layout, elements);
        else
            ReadVersion1(elements);
    }

private:
    // Versions 1 and 2.
    void ReadVersion1(std::vector<TrlElement>& elements)
    {
        const auto header = Bytes(kTrlHeaderCopySize, 512 - kTrlHeaderCopySize);
        for (std::size_t i = 0; i < 12; ++i) trl_.m_limits[i] = *in_.F32At(kTrlHeaderCopySize + 4 * i);
        std::ranges::copy(header.subspan(240 - kTrlHeaderCopySize, kTrlHeaderTailSize),
                          trl_.m_headerTail.begin());
        std::ranges::copy(header.subspan(356 - kTrlHeaderCopySize, 20), trl_.m_layerFlags.begin());
        trl_.m_layerCount = 20;
        Records(512, kVersion1, elements);
    }

    // Versions 3 and 5, which differ only in their records.
    void ReadVersion3(const RecordLayout& layout, std::vector<TrlElement>& elements)
    {
        Bytes(kHeaderBlock, kHeaderBlockSize);
        for (std::size_t i = 0; i < 12; ++i) trl_.m_limits[i] = *in_.F64At(kHeaderBlock + 8 * i);
        std::ranges::copy(*in_.BytesAt(kHeaderBlock + 96, 32), trl_.m_headerTail.begin() + kColourSlots);
        const std::int32_t layers = *in_.I32At(kHeaderBlock + 132);
        if (layers < 0) throw Damaged{};
        trl_.m_layerCount = layers;
        const std::size_t entries = kHeaderBlock + kHeaderBlockSize;
        const std::size_t index = entries + kLayerEntrySize * std::size_t(layers);
        Bytes(entries, index - entries);
        // Entries past the names kept are read past.
        for (std::size_t i = 0; i < std::min(std::size_t(layers), kTrlMaxLayers); ++i) {
            const std::size_t at = entries + kLayerEntrySize * i;
            const std::string name = *in_.FixedStringAt(at, kLayerEntrySize - 1);
            std::ranges::copy(name, trl_.m_layerNames[i].begin());
            trl_.m_layerFlags[i] = *in_.U8At(at + kLayerEntrySize - 1);
        }
        Records(index, layout, elements);
    }

    std::span<const std::uint8_t> Bytes(std::size_t at, std::size_t n) const
    {
        const auto bytes = in_.BytesAt(at, n);
        if (!bytes) throw Damaged{};
        return *bytes;
    }

    void Records(std::size_t index, const RecordLayout& layout, std::vector<TrlElement>& elements)
    {
        Bytes(index, kIndexSize);
        const std::uint64_t table = *in_.U32At(index + 4);
        const std::uint64_t count = *in_.U32At(index + 8);
        if (count > (in_.Size() - std::min<std::uint64_t>(table, in_.Size())) / layout.size) throw Damaged{};
        if (count > 0) Bytes(table, count * layout.size);
        for (std::uint64_t i = 0; i < count; ++i) {
            bool readKind = true;
            std::optional<TrlElement> e = Record(table + layout.size * i, layout, readKind);
            if (!e) {
                if (readKind) ++refused;
                continue;
            }
            // Past the bound those kept go at once and the rest are only counted.
            if (bound_.Take())
                elements.push_back(std::move(*e));
            else if (elements.capacity() > 0)
                elements = {};
        }
    }

    double Slot(std::size_t at, const RecordLayout& layout, std::size_t i) const
    {
        const std::size_t offset = at + layout.slots + layout.valueSize * i;
        return layout.valueSize == 4 ? double(*in_.F32At(offset)) : *in_.F64At(offset);
    }

    // n values into read_ (and n codes before them when `codes`) from the
    // block at `offset`.
    void Block(TrlElement& e, std::int64_t offset, std::int64_t n, bool codes, const RecordLayout& layout)
    {
        const std::size_t count = std::size_t(n);
        std::size_t at = std::size_t(offset);
        if (codes) {
            const auto block = Bytes(at, TrlCodesBlockSize(count));
            e.codes.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                e.codes[i] = std::int16_t(block[2 * i] | block[2 * i + 1] << 8);
            at += TrlCodesBlockSize(count);
        }
        Bytes(at, layout.valueSize * count);
        read_.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            read_[i] = layout.valueSize == 4 ? double(*in_.F32At(at + 4 * i)) : *in_.F64At(at + 8 * i);
    }

    // The string of a block: its bytes up to the first NUL, or to the block's
    // end. An empty block is an empty string wherever it says it lies.
    std::string String(std::int64_t offset, std::int64_t length) const
    {
        if (length <= 0) return {};
        if (offset < 0) throw Damaged{};
        const auto block = Bytes(std::size_t(offset), std::size_t(length));
        const auto end = std::ranges::find(block, std::uint8_t(0));
        return std::string(block.begin(), end);
    }

    // A text and, in versions 3 and 5, the font name after its block; false
    // for a record whose counts cannot be.
    bool Texts(TrlElement& e, std::int16_t stored, std::optional<std::int64_t> offset,
               std::optional<std::int64_t> length, const RecordLayout& layout)
    {
        if (!offset || !length || *length < 0) return false;
        e.text = String(*offset, *length);
        if (layout.fontBlocks) {
            // A negative subkind would give a negative font length.
            if (stored < 0) return false;
            e.input.subkind = std::int16_t(stored / 100);
            e.fontName = String(*offset + *length, stored % 100);
        }
        return true;
    }

    // The element of a record; nothing for one of a kind not read
    // (`readKind` cleared) and for one whose values or counts cannot be.
    std::optional<TrlElement> Record(std::size_t at, const RecordLayout& layout, bool& readKind)
    {
        TrlElement e;
        read_.clear();
        std::int16_t kind = *in_.I16At(at);
        const std::int16_t stored = *in_.I16At(at + 2);
        e.input.subkind = stored;
        e.input.penCode = *in_.I16At(at + layout.pen);
        e.input.layer = *in_.I16At(at + layout.layer);
        e.colour = *in_.U32At(at + layout.colour);
        const std::int32_t count = *in_.I32At(at + layout.count);
        const std::int32_t offset = *in_.I32At(at + layout.offset);
        std::array<double, 5> s{};
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = Slot(at, layout, i);
        const auto fixed = [&](std::initializer_list<double> values,
                               std::initializer_list<std::int16_t> codes) {
            read_.assign(values);
            e.codes.assign(codes);
        };
        const bool v1 = !layout.fontBlocks;
        switch (kind) {
            case EK_POINT:
                fixed({s[0], s[1]}, {10, 20});
                break;
            case EK_LINE:
            case 23:
                // Kind 23 keeps no values in a drawing: it comes as a line.
                kind = EK_LINE;
                fixed({s[0], s[1], s[3], s[4]}, {10, 20, 11, 22});
                break;
            case EK_HORIZONTAL_LINE:
                // An endless line comes by its place, its far ends where the
                // drawing keeps them (the file's are moved by its origin).
                fixed({-kEndlessLineReach, s[1], kEndlessLineReach, s[4]}, {10, 20, 11, 22});
                break;
            case EK_VERTICAL_LINE:
                fixed({s[0], -kEndlessLineReach, s[3], kEndlessLineReach}, {10, 20, 11, 22});
                break;
            case EK_CIRCLE:
                fixed({s[0], s[1], s[2]}, {10, 20, 40});
                break;
            case EK_ARC:
                fixed({s[0], s[1], s[2], s[3], s[4]}, {10, 20, 40, 50, 51});
                break;
            case EK_TEXT: {
                // Version 1 keeps no width; later ones a factor below 1.5.
                const double width = v1 || s[3] < 1.5 ? s[2] : s[3];
                fixed({s[0], s[1], s[2], width, s[4]}, {10, 20, 30, 40, 50});
                if (!Texts(e, stored, offset, count, layout)) return std::nullopt;
                break;
            }
            case EK_LEADER_TEXT: {
                const std::optional<std::int64_t> n = SlotInteger(s[0]);
                if (!n || (!v1 && *n > kMaxLeaderValues)) return std::nullopt;
                const std::optional<std::int64_t> codes = SlotInteger(s[1]);
                if (!codes) throw Damaged{};
                Block(e, *codes, *n, true, layout);
                if (!Texts(e, stored, SlotInteger(s[4]), SlotInteger(s[3]), layout)) return std::nullopt;
                break;
            }
            case EK_SPLINE:
            case EK_DIMENSION:
            case EK_SOLID_FILL:
            case EK_HATCH: {
                // Versions 3 and 5 lead dimensions and fills with values
                // this program does not keep.
                const std::int64_t dropped = v1                      ? 0
                                             : kind == EK_DIMENSION  ? 3
                                             : kind == EK_SOLID_FILL ? 2
                                                                     : 0;
                if (count < dropped) return std::nullopt;
                if (offset < 0) throw Damaged{};
                Block(e, offset, count, true, layout);
                e.codes.erase(e.codes.begin(), e.codes.begin() + dropped);
                read_.erase(read_.begin(), read_.begin() + dropped);
                break;
            }
            case EK_FREE_CURVE:
            case EK_POLYGON:
                if (count < 0) return std::nullopt;
                if (offset < 0) throw Damaged{};
                Block(e, offset, count, false, layout);
                break;
            case EK_IMAGE:
                fixed({s[0], s[1], s[3], s[4]}, {10, 20, 11, 22});
                e.text = String(offset, count);
                break;
            default:
                readKind = false;
                return std::nullopt;
        }
        // More than a record can count.
        if (read_.size() > std::size_t(std::numeric_limits<std::int16_t>::max())) return std::nullopt;
        e.values.resize(read_.size());
        NarrowElement(kind, e.codes, read_, reference_, e.values);
        e.input.kind = kind;
        e.input.valueCount = std::int16_t(e.values.size());
        if (kind == EK_FREE_CURVE || kind == EK_POLYGON) e.codes.clear();
        // The drawing has layers 0-19 and pens 0-7; the line type stays.
        if (e.input.layer < 0 || e.input.layer > 19) e.input.layer = 0;
        if (e.input.penCode < 0) e.input.penCode = 0;
        if (e.input.penCode % 10 > 7) e.input.penCode = std::int16_t(e.input.penCode - e.input.penCode % 10);
        return e;
    }

    ByteReader in_;
    CTrlFile& trl_;
    ElementBound& bound_;
    // The point the values' coordinates are taken from (NarrowingReference).
    Point2 reference_;
    // The values of the record being read, as the file holds them; kept
    // from one record to the next.
    std::vector<double> read_;
};

}  // namespace

TrlReadResult CTrlFile::ReadFile(bool recentre, const std::filesystem::path& file, std::size_t mostElements)
{
    elements_.clear();
    const WholeFile whole = ReadWholeFile(file, kMaxTrlFileBytes);
    if (!whole.failure.empty()) return {false, OpenFailureMessage(kTrlReadOpenError, file, whole.failure)};
    return NamingTheFile(Read(recentre, whole.bytes, mostElements), kTrlReadOpenError, file);
}

TrlReadResult CTrlFile::Read(bool recentre, std::span<const std::uint8_t> bytes, std::size_t mostElements)
{
    elements_.clear();
    losses_ = {};
    if (bytes.size() < kTrlHeaderCopySize || bytes[0] != 'T' || bytes[1] != 'R') return {false, kTrlNotTrl};
    std::ranges::copy(bytes.first(kTrlHeaderCopySize), m_header.begin());
    const RecordLayout* layout = LayoutOf(std::int8_t(bytes[kVersionOffset]));
    if (!layout) return {false, kTrlUnknownVersion};
    const Centring centring = recentre ? Centring::Exact : Centring::None;
    ElementBound bound(mostElements);
    std::vector<TrlElement> elements;
    try {
        // Past the bound nothing is kept, and nothing read again.
        ReadNarrowed(centring, [&](Point2 reference) -> const std::vector<TrlElement>& {
            bound = ElementBound(mostElements);
            TrlReader reader(bytes, *this, bound, reference);
            reader.Read(*layout, elements);
            losses_.refused = reader.refused;
            return elements;
        });
    } catch (const Damaged&) {
        return {false, kTrlDamaged};
    }
    if (bound.Exceeded()) return {false, bound.Refusal(), true};
    PlaceReadElements(elements, centring, losses_);
    elements_ = std::move(elements);
    return {true, {}};
}

ExchangeLosses CTrlFile::AppendTo(EntityList& list)
{
    ExchangeLosses losses = AppendReadElements(elements_, std::move(losses_), list);
    elements_.clear();
    losses_ = {};
    return losses;
}
