// The element list of a JWW file and what becomes of it: the archive's tags
// resolved by its index map, each record read by the reader of its class,
// the elements centred on the user origin.
#include "formats/jww/jww_reader.h"

#include "formats/binary_file_io.h"
#include "formats/centring_group.h"
#include "formats/dxf_extents.h"

#include <algorithm>
#include <cmath>

struct CJwwReader::ElementClass {
    std::string_view firstEight;
    void (CJwwReader::*body)(ByteReader&);
};

// Jw_cad's element classes, known by the first eight letters of their names.
// A block-definition list ("CDataList") belongs after the element list, and
// its layout in one is not known: there it is no class this reader reads.
const CJwwReader::ElementClass CJwwReader::kElementClasses[] = {
    {"CDataSen", &CJwwReader::ReadLine},      {"CDataEnk", &CJwwReader::ReadArc},
    {"CDataTen", &CJwwReader::ReadPoint},     {"CDataMoj", &CJwwReader::ReadText},
    {"CDataSun", &CJwwReader::ReadDimension}, {"CDataSol", &CJwwReader::SkipSolid},
    {"CDataBlo", &CJwwReader::SkipBlock},
};

JwwReadResult CJwwReader::ReadFile(const std::filesystem::path& file, std::size_t mostElements)
{
    elements_.clear();
    losses_ = {};
    const WholeFile whole = ReadWholeFile(file, kMaxJwwFileBytes);
    if (!whole.failure.empty()) return {false, OpenFailureMessage(kJwwOpenError, file, whole.failure)};
    return NamingTheFile(Read(whole.bytes, mostElements), kJwwOpenError, file);
}

JwwReadResult CJwwReader::Read(std::span<const std::uint8_t> bytes, std::size_t mostElements)
{
    elements_.clear();
    losses_ = {};
    stringStatus_ = ArchiveStatus::Ok;
    ByteReader in(bytes);
    if (std::string refusal = ReadHeader(in); !refusal.empty()) return {false, std::move(refusal)};
    m_paperCentre = {m_paperSize[0] * 0.5f, m_paperSize[1] * 0.5f};
    const std::size_t objects = in.Position();
    ElementBound bound(mostElements);
    std::string message;
    // Past the bound nothing is kept, and nothing read again.
    ReadNarrowed(Centring::Exact, [&](Point2 reference) -> const std::vector<ReadElement>& {
        m_reference = reference;
        elements_.clear();
        losses_ = {};
        stringStatus_ = ArchiveStatus::Ok;
        in.Seek(objects);
        bound = ElementBound(mostElements);
        message = ReadObjects(in, bound);
        return elements_;
    });
    // Counted up to where the list was read: a damaged rest is not counted.
    if (bound.Exceeded()) return {false, bound.Refusal(), true};
    PlaceReadElements(elements_, Centring::Exact, losses_);
    return {true, std::move(message)};
}

std::string CJwwReader::ReadObjects(ByteReader& in, ElementBound& bound)
{
    const ArchiveRead<std::uint32_t> count = ReadArchiveCount(in);
    if (!count.ok()) return kJwwTruncated;
    ArchiveObjectReader tags;
    // What follows the counted records (Jw_cad's block definitions and
    // images) is not read.
    for (std::uint32_t i = 0; i < count.value; ++i) {
        const ArchiveRead<ArchiveTag> tag = tags.ReadTag(in);
        if (tag.status == ArchiveStatus::Truncated) return kJwwTruncated;
        if (tag.ok() && tag.value.kind == ArchiveTag::Kind::Null) return kJwwNullElement;
        // A tag naming no class, or an element already read.
        const bool newElement = tag.ok() && tag.value.kind == ArchiveTag::Kind::NewObject;
        const ElementClass* elementClass = newElement ? ReadClassName(tag.value.className) : nullptr;
        if (!elementClass) return kJwwUnknownElement;
        const std::size_t before = elements_.size();
        (this->*elementClass->body)(in);
        if (const ArchiveStatus status = StreamStatus(in); status != ArchiveStatus::Ok) {
            // The record's elements are incomplete.
            elements_.erase(elements_.begin() + std::ptrdiff_t(before), elements_.end());
            return status == ArchiveStatus::Truncated ? kJwwTruncated : kJwwUnknownElement;
        }
        // Past the bound nothing is kept: the rest are only counted.
        if (!bound.Take(elements_.size() - before)) {
            elements_.clear();
            elements_.shrink_to_fit();
        }
    }
    return {};
}

const CJwwReader::ElementClass* CJwwReader::ReadClassName(std::string_view name)
{
    const auto found = std::ranges::find_if(kElementClasses, [name](const ElementClass& c) {
        return name.substr(0, c.firstEight.size()) == c.firstEight;
    });
    return found == std::end(kElementClasses) ? nullptr : &*found;
}

ExchangeLosses CJwwReader::AppendTo(EntityList& list)
{
    ExchangeLosses losses = AppendReadElements(elements_, std::move(losses_), list);
    elements_.clear();
    losses_ = {};
    return losses;
}
