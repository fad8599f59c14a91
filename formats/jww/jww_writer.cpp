#include "formats/jww/jww_writer.h"
#include "formats/jww/jww_layout.h"

#include "formats/framework_archive.h"
#include "formats/user_origin.h"
#include "geometry/sjis_text.h"
#include "model/dimension_marks.h"
#include "model/snap/snap_crossings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace {

constexpr std::uint16_t kSchema = 230;
constexpr float kDefaultScale = 100.0f;
constexpr COLORREF kUnusedPenColour = 0x00C0C000;
constexpr std::size_t kColourSlots = 32;
// The bytes of a record at most: its class tag with a name of up to nine
// letters, its attributes and its body (a text's without its strings'
// letters, but with their lengths); and of the count and the final 0.
constexpr std::size_t kRecordHeadBytes = 15 + 13;
constexpr std::size_t kLineRecordBytes = kRecordHeadBytes + 32;
constexpr std::size_t kArcRecordBytes = kRecordHeadBytes + 60;
constexpr std::size_t kPointRecordBytes = kRecordHeadBytes + 20;
constexpr std::size_t kTextRecordBytes = kRecordHeadBytes + 68 + 2 * 7;
constexpr std::size_t kCountBytes = 6 + 2;
// Jw_cad's own value of pi, which its readers expect in the angles.
constexpr double kCircleStart = -0.70125992286628;
constexpr double kCircleSweep = 6.2831853071796;
// A text's start and end points give its direction.
constexpr std::uint32_t kTextKind = 2;
// Line types 0 to 4 as Jw_cad's line styles.
constexpr std::array<std::uint8_t, 5> kLineStyles = {1, 2, 4, 6, 8};

// Value k of the entity, or 0 where a damaged record holds fewer.
float At(const EntityRecord& entity, std::size_t k)
{
    return k < entity.values.size() ? entity.values[k] : 0.0f;
}

double Radians(double degrees)
{
    return degrees * kJwwPi / 180.0;
}

// The sweep from `from` to `to` counter-clockwise, in degrees.
double Sweep(double from, double to)
{
    return from > to ? to + 360.0 - from : to - from;
}

// The frequency table of the colours that become the ten pens: those of the
// plain kinds, whatever their state, up to 32 different ones.
class ColourTally {
public:
    void Add(const EntityRecord& e)
    {
        if (used_ == kColourSlots || (e.kind != EK_POINT && e.kind != EK_LINE && e.kind != EK_CIRCLE &&
                                      e.kind != EK_ARC && e.kind != EK_TEXT))
            return;
        const auto end = slots_.begin() + std::ptrdiff_t(used_);
        const auto found =
            std::find_if(slots_.begin(), end, [&e](const auto& slot) { return slot.first == e.colour; });
        if (found != end)
            ++found->second;
        else
            slots_[used_++] = {e.colour, 1};
    }

    JwwPenColours PenColours()
    {
        // Jw_cad's files from this program have always ordered equal counts
        // this way (not by first appearance); the records' pen numbers follow it.
        for (std::size_t j = 0; j < kColourSlots; ++j)
            for (std::size_t k = 0; k < kColourSlots; ++k)
                if (k != j && slots_[j].second > slots_[k].second) std::swap(slots_[j], slots_[k]);
        JwwPenColours pens;
        pens.fill(kUnusedPenColour);
        for (std::size_t k = 0; k < std::min(used_, pens.size()); ++k) pens[k] = slots_[k].first;
        return pens;
    }

private:
    std::array<std::pair<COLORREF, int>, kColourSlots> slots_{};
    std::size_t used_ = 0;
};

}  // namespace

struct CJwwWriter::RecordForm {
    int pass;
    std::int16_t kind;
    std::string_view className;
    void (CJwwWriter::*body)(const EntityRecord&);
    std::size_t longestBytes;  // of one record, without a text's letters
};

// The element list is written in six passes over the drawing, one line per
// kind and pass: lines, polygons and curves; leader lines; circles; arcs;
// points; texts.
const CJwwWriter::RecordForm CJwwWriter::kRecordForms[] = {
    {1, EK_LINE, "CDataSen", &CJwwWriter::WriteLine, kLineRecordBytes},
    {1, EK_POLYGON, "CDataSen", &CJwwWriter::WritePolygonSides, kLineRecordBytes},
    {1, EK_SPLINE, "CDataSen", &CJwwWriter::WriteCurveSegments, kLineRecordBytes},
    {2, EK_LEADER_TEXT, "CDataSen", &CJwwWriter::WriteLeaderLine, kLineRecordBytes},
    {3, EK_CIRCLE, "CDataEnko", &CJwwWriter::WriteArc, kArcRecordBytes},
    {4, EK_ARC, "CDataEnko", &CJwwWriter::WriteArc, kArcRecordBytes},
    {5, EK_POINT, "CDataTen", &CJwwWriter::WritePoint, kPointRecordBytes},
    {6, EK_TEXT, "CDataMoji", &CJwwWriter::WriteText, kTextRecordBytes},
    {6, EK_LEADER_TEXT, "CDataMoji", &CJwwWriter::WriteText, kTextRecordBytes},
};

CJwwWriter::CJwwWriter(bool selectedOnly, float scale)
    : m_selectedOnly(selectedOnly), m_scale(std::isfinite(scale) && scale >= 1.0f ? scale : kDefaultScale)
{
    m_penColours.fill(kUnusedPenColour);
}

ExchangeWriteResult CJwwWriter::WriteFile(const EntityList& list, const ExchangeWriteSettings& settings)
{
    return CJwwWriter(settings.selectionOnly, settings.scale).Write(list);
}

ExchangeWriteResult CJwwWriter::Write(const EntityList& list)
{
    bytes_.clear();
    out_.Seek(0);
    std::size_t recordBytes = 0;
    const std::uint64_t records = CollectRecords(list, recordBytes);
    // The archive counts the element list in 32 bits.
    if (records > std::numeric_limits<std::uint32_t>::max()) return {{}, kJwwTooManyRecords, {}};
    const auto count = std::uint32_t(records);
    PutJwwHeader(out_, m_scale, m_penColours);
    // Sized once for the records at their longest, so that the fields are
    // written in place rather than each growing the buffer; cut to length
    // at the end.
    bytes_.resize(out_.Position() + kCountBytes + recordBytes);
    // Written even when no record follows, so that a reader finds the list's end.
    WriteObjects(count);
    bytes_.resize(out_.Position());
    return {std::move(bytes_), {}, std::move(losses_)};
}

bool CJwwWriter::Passes(const EntityRecord& entity) const
{
    return entity.state != ES_MARKED_FOR_REMOVAL && (!m_selectedOnly || entity.state == ES_SELECTED);
}

std::uint64_t CJwwWriter::RecordCount(const EntityRecord& entity, const RecordForm& form)
{
    const std::uint32_t points = std::uint32_t(entity.values.size() / 2);
    // Curves and polygons of fewer than two points have nothing to write.
    if (form.kind == EK_POLYGON) return points < 2 ? 0 : points - 1;
    // The chords the painter draws the curve with.
    if (form.kind == EK_SPLINE) return SplineChordCount(entity);
    return 1;
}

std::uint64_t CJwwWriter::CollectRecords(const EntityList& list, std::size_t& recordBytes)
{
    // One walk of the list sorts the records into their passes, which are
    // then written from these short lists rather than by six more walks.
    for (auto& pass : passes_) pass.clear();
    losses_ = {};
    ColourTally colours;
    std::uint64_t count = 0;
    for (const EntityRecord* e = list.first(); e != nullptr; e = e->next) {
        colours.Add(*e);
        if (!Passes(*e) || !WrittenInArea(*e, losses_)) continue;
        CountLosses(*e);
        for (const RecordForm& form : kRecordForms) {
            if (form.kind != e->kind) continue;
            const std::uint64_t records = RecordCount(*e, form);
            if (records == 0) continue;
            passes_[std::size_t(form.pass - 1)].push_back({e, &form});
            count += records;
            recordBytes += std::size_t(records) * form.longestBytes;
            if (form.body == &CJwwWriter::WriteText) recordBytes += e->text.size() + e->fontName.size();
        }
    }
    m_penColours = colours.PenColours();
    return count;
}

void CJwwWriter::CountLosses(const EntityRecord& e)
{
    // The lines and texts of dimensions are written as the elements they
    // are; their marks, and a leader's, are drawn only.
    if (e.kind == EK_DIMENSION) {
        const DimensionMarks marks = DimensionMarksOf(e);
        losses_.Add(ExchangeLoss::NotWritten, kEndMarksName,
                    int(std::ranges::count_if(marks.marks,
                                              [](const DimensionMark& m) { return IsDrawnMark(m.kind); })));
    } else if (e.kind == EK_LEADER_TEXT) {
        losses_.Add(ExchangeLoss::NotWritten, kEndMarksName, IsDrawnMark(e.subkind % 10) ? 1 : 0);
    } else if (const std::string_view name = DrawingKindName(e.kind); !name.empty()) {
        if (std::ranges::none_of(kRecordForms, [&e](const RecordForm& f) { return f.kind == e.kind; }))
            losses_.Add(ExchangeLoss::NotWritten, name);
    }
}

void CJwwWriter::WriteObjects(std::uint32_t count)
{
    PutArchiveCount(out_, count);
    for (const auto& pass : passes_) {
        for (const auto& [entity, form] : pass) {
            out_.PutU16(kArchiveNewClassTag);
            out_.PutU16(kSchema);
            WriteClassName(out_, *form);
            (this->*form->body)(*entity);
        }
    }
    out_.PutU16(0);
}

void CJwwWriter::WriteClassName(ByteWriter& out, const RecordForm& form)
{
    out.PutU16(std::uint16_t(form.className.size()));
    out.PutBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(form.className.data()), form.className.size()));
}

void CJwwWriter::WriteAttributes(const EntityRecord& entity)
{
    const int lineType = entity.penCode / 10;
    const auto pen = std::find(m_penColours.begin(), m_penColours.end(), entity.colour);
    // Layers 16 to 19 go to group 1, as Jw_cad's groups hold 16 layers each.
    const auto layer = static_cast<std::uint16_t>(entity.layer);
    out_.PutU32(0);  // group
    out_.PutU8(lineType >= 0 && lineType < int(kLineStyles.size()) ? kLineStyles[std::size_t(lineType)] : 0);
    out_.PutU16(pen == m_penColours.end() ? 0 : std::uint16_t(pen - m_penColours.begin()));
    out_.PutU16(std::uint16_t(layer % kJwwLayersPerGroup));
    out_.PutU16(std::uint16_t(layer / kJwwLayersPerGroup));
    out_.PutU16(0);
}

void CJwwWriter::WriteSegment(const EntityRecord& entity, double x1, double y1, double x2, double y2)
{
    WriteAttributes(entity);
    for (const double v : {x1, y1, x2, y2}) out_.PutF64(v);
}

void CJwwWriter::WriteLine(const EntityRecord& e)
{
    WriteSegment(e, PaperX(At(e, 0)), PaperY(At(e, 1)), PaperX(At(e, 2)), PaperY(At(e, 3)));
}

void CJwwWriter::WritePolygonSides(const EntityRecord& e)
{
    const std::size_t sides = e.values.size() / 2 - 1;
    for (std::size_t k = 0; k < sides; ++k) {
        // The class of the later sides is the first one announced, CDataSen.
        if (k > 0) PutArchiveClassReference(out_, 1);
        WriteSegment(e, PaperX(e.values[2 * k]), PaperY(e.values[2 * k + 1]), PaperX(e.values[2 * k + 2]),
                     PaperY(e.values[2 * k + 3]));
    }
}

void CJwwWriter::WriteCurveSegments(const EntityRecord& e)
{
    // The polyline the painter draws: the sampled points in double
    // precision, the last stored point as the other points of records.
    const std::vector<Point2> polyline = SplinePolyline(e);
    const std::size_t points = e.values.size() / 2;
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        // The class of the later chords is the first one announced, CDataSen.
        if (i > 1) PutArchiveClassReference(out_, 1);
        const bool last = i + 1 == polyline.size();
        WriteSegment(e, PaperX(polyline[i - 1].x), PaperY(polyline[i - 1].y),
                     last ? PaperX(e.values[2 * points - 2]) : PaperX(polyline[i].x),
                     last ? PaperY(e.values[2 * points - 1]) : PaperY(polyline[i].y));
    }
}

void CJwwWriter::WriteLeaderLine(const EntityRecord& e)
{
    WriteSegment(e, PaperX(At(e, 5)), PaperY(At(e, 6)), PaperX(At(e, 7)), PaperY(At(e, 8)));
}

void CJwwWriter::WriteArc(const EntityRecord& e)
{
    WriteAttributes(e);
    out_.PutF64(PaperX(At(e, 0)));
    out_.PutF64(PaperY(At(e, 1)));
    out_.PutF64(PaperLength(At(e, 2)));
    const bool circle = e.kind == EK_CIRCLE;
    // Subkind 1 runs counter-clockwise from value 3 to value 4; any other the
    // other way, which is counter-clockwise from value 4 to value 3.
    const double from = e.subkind == 1 ? At(e, 3) : At(e, 4);
    const double to = e.subkind == 1 ? At(e, 4) : At(e, 3);
    out_.PutF64(circle ? kCircleStart : Radians(from));
    out_.PutF64(circle ? kCircleSweep : Radians(Sweep(from, to)));
    out_.PutF64(0.0);
    out_.PutF64(1.0);
    out_.PutU32(circle ? 1 : 0);
}

void CJwwWriter::WritePoint(const EntityRecord& e)
{
    WriteAttributes(e);
    out_.PutF64(PaperX(At(e, 0)));
    out_.PutF64(PaperY(At(e, 1)));
    out_.PutU32(0);
}

void CJwwWriter::WriteText(const EntityRecord& e)
{
    const double x = At(e, 0), y = At(e, 1), height = At(e, 2);
    const double columns = double(SjisTextColumns(e.text));
    WriteAttributes(e);
    out_.PutF64(PaperX(x));
    out_.PutF64(PaperY(y));
    out_.PutF64(PaperX(x + 0.5 * height * columns));
    out_.PutF64(PaperY(y + height));
    out_.PutU32(kTextKind);
    out_.PutF64(PaperLength(At(e, 3)));
    out_.PutF64(PaperLength(At(e, 2)));
    out_.PutF64(0.0);  // spacing
    out_.PutF64(At(e, 4));
    PutArchiveString(out_, e.fontName);
    PutArchiveString(out_, e.text);
}

double CJwwWriter::PaperX(double x) const
{
    return (x - kUserOriginX) / m_scale;
}
double CJwwWriter::PaperY(double y) const
{
    return (y - kUserOriginY) / m_scale;
}
double CJwwWriter::PaperLength(double length) const
{
    return length / m_scale;
}
