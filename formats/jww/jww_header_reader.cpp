// The settings block of a JWW file: the version, the scale of layer group 0,
// the paper size and the screen pens' colours are kept; the rest, whose
// length grows with the version, is read past.
#include "formats/jww/jww_layout.h"
#include "formats/jww/jww_reader.h"

#include <algorithm>

namespace {

constexpr std::size_t kU32 = 4;
constexpr std::size_t kF64 = 8;
// Versions up to this one are not Jw_cad's; from the next one to the one
// before 230 they are too old.
constexpr std::uint32_t kLastNotJwwVersion = 10;
constexpr std::uint32_t kFirstReadVersion = 230;
constexpr std::uint32_t kVersion300 = 300;
constexpr std::uint32_t kVersion420 = 420;

struct Paper {
    float width;
    float height;
};
// Width by height in millimetres by size code; codes 5 to 7 have none.
constexpr Paper kPaperSizes[] = {
    {1189, 840},  {841, 594},     {594, 420},     {420, 297},     {297, 210},
    {0, 0},       {0, 0},         {0, 0},         {2378, 1680},   {4756, 3360},
    {9512, 6720}, {19024, 13440}, {10000, 10000}, {50000, 50000}, {100000, 100000},
};

}  // namespace

std::string CJwwReader::ReadHeader(ByteReader& in)
{
    const auto signature = in.BytesAt(0, kJwwSignature.size());
    if (!signature || !std::ranges::equal(*signature, kJwwSignature,
                                          [](std::uint8_t a, char b) { return a == std::uint8_t(b); }))
        return kJwwNotJww;
    in.Skip(kJwwSignature.size());
    m_version = in.ReadU32();
    if (in.Failed()) return kJwwTruncated;
    if (m_version <= kLastNotJwwVersion) return kJwwNotJww;
    if (m_version < kFirstReadVersion) return kJwwOldVersion;

    const auto skipStrings = [&](std::size_t count, std::size_t bytesAfterEach) {
        for (std::size_t i = 0; i < count && StreamStatus(in) == ArchiveStatus::Ok; ++i) {
            ReadString(in);
            in.Skip(bytesAfterEach);
        }
    };
    skipStrings(1, 0);  // the memo
    const std::uint32_t paperCode = in.ReadU32();
    in.Skip(kU32);  // the layer group written to
    for (std::size_t group = 0; group < kJwwLayerGroups; ++group) {
        in.Skip(2 * kU32);
        const double scale = in.ReadF64();
        if (group == 0) m_scale = float(scale);
        in.Skip(kU32 + kJwwLayersPerGroup * 2 * kU32);
    }
    in.Skip(21 * kU32 + 3 * kF64 + 2 * kU32 + 5 * kF64);
    skipStrings(kJwwLayerGroups * kJwwLayersPerGroup + kJwwLayerGroups, 0);  // layer and group names
    in.Skip(2 * kF64 + kU32 + kF64);
    const bool from300 = m_version >= kVersion300;
    if (from300) in.Skip(2 * kF64);
    in.Skip(kU32 + 6 * kF64);
    in.Skip(from300 ? 8 * (3 * kF64 + kU32) : 4 * 3 * kF64);
    if (from300) in.Skip(2 * (3 * kF64 + kU32));
    in.Skip(11 * kF64);
    for (COLORREF& colour : m_penColours) {
        colour = in.ReadU32();
        in.Skip(kU32);  // the width
    }
    in.Skip(10 * (2 * kU32 + kF64) + 8 * 4 * kU32 + 5 * 5 * kU32 + 4 * 4 * kU32 + 16 * kU32 + 9 * kF64 +
            2 * kU32);
    if (m_version >= kVersion420) {
        in.Skip(257 * 2 * kU32);
        skipStrings(257, 2 * kU32 + kF64);
        in.Skip(33 * 4 * kU32);
        skipStrings(33, kU32 + 10 * kF64);
    }
    in.Skip(10 * (3 * kF64 + kU32) + 3 * kF64 + 2 * kU32 + 2 * kF64 + kU32 + 6 * kF64);

    switch (StreamStatus(in)) {
        case ArchiveStatus::Ok:
            break;
        case ArchiveStatus::Truncated:
            return kJwwTruncated;
        case ArchiveStatus::Malformed:
            return kJwwNotJww;
    }
    const Paper paper = paperCode < std::size(kPaperSizes) ? kPaperSizes[paperCode] : Paper{0, 0};
    m_paperSize = {paper.width * m_scale, paper.height * m_scale};
    return {};
}
