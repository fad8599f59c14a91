/*
 * Encodes and decodes the counts, strings and class tags of the archive stream. The writers keep
 * no state: whoever writes a class reference must know the index the class took in the map. The
 * readers return a value with a status and stop at the first field that fails. ArchiveObjectReader
 * keeps its map from call to call, so one reader must be given the tags of a stream in order from
 * the first; a tag passed over would shift the indexes after it.
 */
#include "formats/framework_archive.h"

#include "platform/cp932.h"

#include <span>

namespace {

// Shares the u16 field with ordinary lengths, so a length of 0xFFFE cannot be written there and
// takes the u32 form.
constexpr std::uint16_t kUtf16Marker = 0xFFFE;
constexpr std::uint8_t kLongLength = 0xFF;
constexpr std::uint16_t kLongerLength = 0xFFFF;

template <typename T>
ArchiveRead<T> Failure(ArchiveStatus status)
{
    return {T{}, status};
}

// A string's length prefix; `utf16` is set when the UTF-16 marker precedes it.
ArchiveRead<std::uint32_t> ReadStringLength(ByteReader& in, bool& utf16)
{
    utf16 = false;
    const std::uint8_t shortLength = in.ReadU8();
    if (in.Failed()) return Failure<std::uint32_t>(ArchiveStatus::Truncated);
    if (shortLength != kLongLength) return {shortLength};
    std::uint16_t length = in.ReadU16();
    if (in.Failed()) return Failure<std::uint32_t>(ArchiveStatus::Truncated);
    // A complete length prefix follows the marker, beginning again with its u8 form: the bytes FF
    // FE FF 03 announce three UTF-16 units.
    if (length == kUtf16Marker) {
        utf16 = true;
        bool nested = false;
        const auto inner = ReadStringLength(in, nested);
        if (inner.ok() && nested) return Failure<std::uint32_t>(ArchiveStatus::Malformed);
        return inner;
    }
    if (length != kLongerLength) return {length};
    const std::uint32_t longLength = in.ReadU32();
    if (in.Failed()) return Failure<std::uint32_t>(ArchiveStatus::Truncated);
    return {longLength};
}

}  // namespace

void PutArchiveCount(ByteWriter& out, std::uint32_t count)
{
    // 0xFFFF is the escape and cannot stand for itself: 65534 is written FE FF, but 65535 becomes
    // FF FF FF FF 00 00.
    if (count < kLongerLength) {
        out.PutU16(static_cast<std::uint16_t>(count));
        return;
    }
    out.PutU16(kLongerLength);
    out.PutU32(count);
}

void PutArchiveString(ByteWriter& out, std::string_view bytes)
{
    const std::size_t length = bytes.size();
    if (length < kLongLength) {
        out.PutU8(static_cast<std::uint8_t>(length));
    } else if (length < kUtf16Marker) {
        // Lengths 255 to 65533 come here; 300 is written FF 2C 01.
        out.PutU8(kLongLength);
        out.PutU16(static_cast<std::uint16_t>(length));
    } else {
        out.PutU8(kLongLength);
        out.PutU16(kLongerLength);
        out.PutU32(static_cast<std::uint32_t>(length));
    }
    out.PutBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), length));
}

void PutArchiveNewClassTag(ByteWriter& out, std::uint16_t schema, std::string_view className)
{
    out.PutU16(kArchiveNewClassTag);
    out.PutU16(schema);
    out.PutU16(static_cast<std::uint16_t>(className.size()));
    out.PutBytes(std::span(reinterpret_cast<const std::uint8_t*>(className.data()), className.size()));
}

void PutArchiveClassReference(ByteWriter& out, std::uint32_t index)
{
    // Index 0x7FFF already takes the long form, though it fits 15 bits: 0x8000 | 0x7FFF would be
    // 0xFFFF, the new-class tag. Index 5 gives 0x8005.
    if (index < kArchiveBigTag) {
        out.PutU16(static_cast<std::uint16_t>(kArchiveClassTag | index));
        return;
    }
    out.PutU16(kArchiveBigTag);
    out.PutU32(kArchiveBigClassTag | index);
}

ArchiveRead<std::uint32_t> ReadArchiveCount(ByteReader& in)
{
    const std::uint16_t count = in.ReadU16();
    if (in.Failed()) return Failure<std::uint32_t>(ArchiveStatus::Truncated);
    if (count != kLongerLength) return {count};
    const std::uint32_t longCount = in.ReadU32();
    if (in.Failed()) return Failure<std::uint32_t>(ArchiveStatus::Truncated);
    return {longCount};
}

ArchiveRead<std::string> ReadArchiveString(ByteReader& in)
{
    bool utf16 = false;
    const auto length = ReadStringLength(in, utf16);
    if (!length.ok()) return Failure<std::string>(length.status);
    // Checked against the bytes left before anything is allocated.
    const std::uint64_t byteCount = std::uint64_t(length.value) * (utf16 ? 2 : 1);
    // The product is 64-bit, so doubling a large UTF-16 length cannot wrap round to a small number
    // that passes this test. Passing it is also what lets the bytes be dereferenced below.
    if (byteCount > in.Remaining()) return Failure<std::string>(ArchiveStatus::Truncated);
    const auto bytes = in.BytesAt(in.Position(), std::size_t(byteCount));
    in.Skip(std::size_t(byteCount));
    if (!utf16) return {std::string(bytes->begin(), bytes->end())};
    std::u16string units(length.value, u'\0');
    // Each unit is put together low byte first: 42 30 gives 0x3042.
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>((*bytes)[2 * i] | ((*bytes)[2 * i + 1] << 8));
    return {Utf16ToCp932(units)};
}

ArchiveRead<ArchiveTag> ArchiveObjectReader::ReadTag(ByteReader& in)
{
    const std::uint16_t tag = in.ReadU16();
    if (in.Failed()) return Failure<ArchiveTag>(ArchiveStatus::Truncated);
    if (tag == kArchiveNullTag) return {ArchiveTag{}};
    // Tested before the class bit is looked at, because 0xFFFF has that bit set too and would pass
    // for a reference to class 0x7FFF.
    if (tag == kArchiveNewClassTag) {
        ClassInfo info;
        info.schema = in.ReadU16();
        const std::uint16_t nameLength = in.ReadU16();
        if (in.Failed() || nameLength > in.Remaining()) return Failure<ArchiveTag>(ArchiveStatus::Truncated);
        const auto letters = in.BytesAt(in.Position(), nameLength);
        info.name.assign(letters->begin(), letters->end());
        in.Skip(nameLength);
        classes_.push_back(std::move(info));
        // The class takes its index before its first object does. In a fresh stream the first
        // class is 1 and its object 2, a second class 3 and its object 4; the tag 0x8001 then
        // makes another object of the first class, at index 5.
        map_.push_back({true, std::uint32_t(classes_.size() - 1)});
        return NewObject(std::uint32_t(classes_.size() - 1));
    }
    std::uint32_t fullTag = tag;
    bool classTag = (tag & kArchiveClassTag) != 0;
    if (tag == kArchiveBigTag) {
        fullTag = in.ReadU32();
        if (in.Failed()) return Failure<ArchiveTag>(ArchiveStatus::Truncated);
        classTag = (fullTag & kArchiveBigClassTag) != 0;
        fullTag &= ~kArchiveBigClassTag;
    } else {
        fullTag &= ~std::uint32_t(kArchiveClassTag);
    }
    // Index 0 is the null object, which only the null tag names.
    if (fullTag == 0 || fullTag >= map_.size() || map_[fullTag].isClass != classTag)
        return Failure<ArchiveTag>(ArchiveStatus::Malformed);
    if (classTag) return NewObject(map_[fullTag].classNumber);
    // Naming an object again adds nothing to the map: tag 0x0002 returns index 2 and later indexes
    // stay as they were.
    ArchiveTag reference;
    reference.kind = ArchiveTag::Kind::Reference;
    reference.index = fullTag;
    return {reference};
}

ArchiveRead<ArchiveTag> ArchiveObjectReader::NewObject(std::uint32_t classNumber)
{
    map_.push_back({false, classNumber});
    ArchiveTag tag;
    tag.kind = ArchiveTag::Kind::NewObject;
    tag.className = classes_[classNumber].name;
    tag.schema = classes_[classNumber].schema;
    tag.index = std::uint32_t(map_.size() - 1);
    return {tag};
}
