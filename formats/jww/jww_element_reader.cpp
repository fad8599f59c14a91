// The bodies of Jw_cad's element records, as its public description of the
// format ("Jw_cadのデータ形式") lays them out. Every body begins with the same
// attributes; coordinates are paper millimetres from the paper's centre.
#include "formats/jww/jww_layout.h"
#include "formats/jww/jww_reader.h"

#include "platform/cp932.h"

#include <algorithm>

namespace {

// Jw_cad's own value of pi, which its angles were written with.
// The attributes hold a pen width from this version on.
constexpr std::uint32_t kWidthVersion = 351;
// A dimension holds its extension lines and points from this version on.
constexpr std::uint32_t kDimensionExtrasVersion = 420;
// A point of this style carries a code, an angle and a scale.
constexpr std::uint8_t kPointWithCode = 100;
// A solid of this colour number carries its own colour.
constexpr std::uint16_t kSolidOwnColour = 10;
constexpr std::uint32_t kFullCircle = 1;

constexpr std::int16_t kPointCodes[] = {10, 20};
constexpr std::int16_t kLineCodes[] = {10, 20, 11, 22};
constexpr std::int16_t kCircleCodes[] = {10, 20, 40};
constexpr std::int16_t kArcCodes[] = {10, 20, 40, 50, 51};
constexpr std::int16_t kTextCodes[] = {10, 20, 30, 40, 50};

// The pen codes of a line style: lines, points, circles and arcs take a line
// type (pen number 0), texts a pen number (line type 0).
struct StylePens {
    std::int16_t figure;
    std::int16_t text;
};
constexpr StylePens kStylePens[] = {
    {0, 0}, {0, 0}, {10, 1}, {20, 2}, {20, 2}, {30, 3}, {30, 3}, {40, 4}, {40, 4}, {10, 1},
};

double Degrees(double radians)
{
    return radians / kJwwPi * 180.0;
}

}  // namespace

CJwwReader::Attributes CJwwReader::ReadAttributes(ByteReader& in)
{
    Attributes a;
    in.Skip(4);  // the group
    a.style = in.ReadU8();
    a.colour = in.ReadU16();
    if (m_version >= kWidthVersion) in.Skip(2);
    a.layer = in.ReadU16();
    in.Skip(2 + 2);  // the layer group and the flags
    return a;
}

ReadElement& CJwwReader::Append(std::int16_t kind, const Attributes& a, std::span<const std::int16_t> codes)
{
    const StylePens pens = a.style < std::size(kStylePens) ? kStylePens[a.style] : StylePens{0, 0};
    ReadElement& e = elements_.emplace_back();
    // The drawing has layers 0 to 19; the layer group is not kept.
    const std::int16_t layer = a.layer < 20 ? std::int16_t(a.layer) : 0;
    e.input = {kind, 0, 0, kind == EK_TEXT ? pens.text : pens.figure, 0, layer, std::int16_t(codes.size())};
    e.colour = m_penColours[a.colour < m_penColours.size() ? a.colour : 0];
    e.codes.assign(codes.begin(), codes.end());
    return e;
}

void CJwwReader::ReadLine(ByteReader& in)
{
    const Attributes a = ReadAttributes(in);
    const double x1 = in.ReadF64(), y1 = in.ReadF64(), x2 = in.ReadF64(), y2 = in.ReadF64();
    Append(EK_LINE, a, kLineCodes).values = {PaperToWorldX(x1), PaperToWorldY(y1), PaperToWorldX(x2),
                                             PaperToWorldY(y2)};
}

void CJwwReader::ReadArc(ByteReader& in)
{
    const Attributes a = ReadAttributes(in);
    const double x = in.ReadF64(), y = in.ReadF64(), radius = in.ReadF64();
    const double start = in.ReadF64(), sweep = in.ReadF64(), tilt = in.ReadF64();
    const double flatness = in.ReadF64();
    // An ellipse, or an arc of one, becomes the circle or arc of its larger
    // radius, turned by its tilt.
    if (flatness != 1.0) losses_.Add(ExchangeLoss::Approximated, kJwwEllipseName);
    if (in.ReadU32() == kFullCircle) {
        Append(EK_CIRCLE, a, kCircleCodes).values = {PaperToWorldX(x), PaperToWorldY(y),
                                                     PaperToWorldLength(radius)};
        return;
    }
    const float from = float(Degrees(tilt) + Degrees(start));
    const float to = float(Degrees(sweep) + Degrees(start) + Degrees(tilt));
    ReadElement& arc = Append(EK_ARC, a, kArcCodes);
    // Counter-clockwise from `from` to `to`; a negative sweep the other way.
    arc.input.subkind = from > to ? -1 : 1;
    arc.values = {PaperToWorldX(x), PaperToWorldY(y), PaperToWorldLength(radius), from, to};
}

void CJwwReader::ReadPoint(ByteReader& in)
{
    const Attributes a = ReadAttributes(in);
    const double x = in.ReadF64(), y = in.ReadF64();
    in.Skip(4);  // a temporary point's flag: it is read as a point too
    if (a.style == kPointWithCode) in.Skip(4 + 8 + 8);
    Append(EK_POINT, a, kPointCodes).values = {PaperToWorldX(x), PaperToWorldY(y)};
}

void CJwwReader::ReadText(ByteReader& in)
{
    const Attributes a = ReadAttributes(in);
    const double x = in.ReadF64(), y = in.ReadF64();
    in.Skip(8 + 8 + 4);  // the end point and the kind of text
    const double width = in.ReadF64(), height = in.ReadF64();
    in.Skip(8);  // the spacing
    const double angle = in.ReadF64();
    const std::string font = ReadString(in);
    const std::string text = ReadString(in);
    ReadElement& e = Append(EK_TEXT, a, kTextCodes);
    e.values = {PaperToWorldX(x), PaperToWorldY(y), PaperToWorldLength(height), PaperToWorldLength(width),
                float(angle)};
    e.fontName = TruncateCp932(font, kJwwFontNameBytes);
    e.text = TruncateCp932(text, kJwwTextBytes);
    // Told after the import: a file may hold more, as this program's own
    // writer writes a text whole.
    e.shortened = e.text.size() < text.size();
}

void CJwwReader::ReadDimension(ByteReader& in)
{
    ReadAttributes(in);  // the dimension's own, not kept
    ReadLine(in);
    ReadText(in);
    if (m_version < kDimensionExtrasVersion) return;
    in.Skip(2);  // the SXF mode
    ReadLine(in);
    ReadLine(in);
    for (int k = 0; k < 4; ++k) ReadPoint(in);
}

void CJwwReader::SkipSolid(ByteReader& in)
{
    losses_.Add(ExchangeLoss::NotRead, kJwwSolidName);
    const Attributes a = ReadAttributes(in);
    in.Skip(8 * 8);
    if (a.colour == kSolidOwnColour) in.Skip(4);
}

void CJwwReader::SkipBlock(ByteReader& in)
{
    losses_.Add(ExchangeLoss::NotRead, kJwwBlockName);
    ReadAttributes(in);
    in.Skip(5 * 8 + 4);
}

std::string CJwwReader::ReadString(ByteReader& in)
{
    ArchiveRead<std::string> s = ReadArchiveString(in);
    if (!s.ok() && stringStatus_ == ArchiveStatus::Ok) stringStatus_ = s.status;
    return std::move(s.value);
}

ArchiveStatus CJwwReader::StreamStatus(const ByteReader& in) const
{
    if (stringStatus_ != ArchiveStatus::Ok) return stringStatus_;
    return in.Failed() ? ArchiveStatus::Truncated : ArchiveStatus::Ok;
}

// In double precision, narrowed once: a plan in survey coordinates keeps its
// millimetres.
float CJwwReader::PaperToWorldX(double x) const
{
    return float(x * m_scale + m_paperCentre[0] - m_reference.x);
}

float CJwwReader::PaperToWorldY(double y) const
{
    return float(y * m_scale + m_paperCentre[1] - m_reference.y);
}

float CJwwReader::PaperToWorldLength(double length) const
{
    return float(length) * m_scale;
}
