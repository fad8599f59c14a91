// The object archive of the Windows application framework, as Jw_cad's JWW
// files use it: counts, length-prefixed strings and the tags that announce
// classes and objects. Little-endian throughout. Every read is bounded by the
// bytes left, and a damaged stream gives an error value, never a crash or an
// allocation larger than the input.
#pragma once

#include "platform/byte_codec.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Tag values of the object protocol.
inline constexpr std::uint16_t kArchiveNullTag = 0x0000;
inline constexpr std::uint16_t kArchiveBigTag = 0x7FFF;  // a u32 tag follows
inline constexpr std::uint16_t kArchiveClassTag = 0x8000;
inline constexpr std::uint16_t kArchiveNewClassTag = 0xFFFF;
inline constexpr std::uint32_t kArchiveBigClassTag = 0x80000000;

// --- Writing.

// u16, or 0xFFFF and a u32 from 0xFFFF on.
void PutArchiveCount(ByteWriter& out, std::uint32_t count);
// The length (u8 below 255; 0xFF and a u16 below 0xFFFE; else 0xFF, 0xFFFF and
// a u32) and the bytes, without a terminator.
void PutArchiveString(ByteWriter& out, std::string_view bytes);
// A new class: 0xFFFF, the schema, the u16 name length and the letters.
void PutArchiveNewClassTag(ByteWriter& out, std::uint16_t schema, std::string_view className);
// A further object of the class at `index` of the archive's map: 0x8000 | index,
// or 0x7FFF and 0x80000000 | index when the index needs more than 15 bits.
void PutArchiveClassReference(ByteWriter& out, std::uint32_t index);

// --- Reading.

enum class ArchiveStatus {
    Ok,
    Truncated,  // the stream ends inside the field
    Malformed,  // a tag naming nothing it may name, or a length the format cannot hold
};

template <typename T>
struct ArchiveRead {
    T value{};
    ArchiveStatus status = ArchiveStatus::Ok;
    bool ok() const { return status == ArchiveStatus::Ok; }
};

ArchiveRead<std::uint32_t> ReadArchiveCount(ByteReader& in);
// A string's bytes; a UTF-16 string (marked 0xFF 0xFFFE, its length in code
// units) comes back in CP932.
ArchiveRead<std::string> ReadArchiveString(ByteReader& in);

struct ArchiveTag {
    enum class Kind { Null, NewObject, Reference };
    Kind kind = Kind::Null;
    // NewObject: the object's class, as announced in the stream.
    std::string className;
    std::uint16_t schema = 0;
    // NewObject: the map index the object takes; Reference: the index named.
    std::uint32_t index = 0;
};

// Reads object tags and keeps the archive's index map: index 0 is the null
// object; each new-class tag and each new object take the next index, so a
// class announced twice takes a new index each time.
class ArchiveObjectReader {
public:
    ArchiveRead<ArchiveTag> ReadTag(ByteReader& in);

private:
    struct Entry {
        bool isClass = false;
        std::uint32_t classNumber = 0;  // into classes_
    };
    struct ClassInfo {
        std::string name;
        std::uint16_t schema = 0;
    };

    ArchiveRead<ArchiveTag> NewObject(std::uint32_t classNumber);

    std::vector<Entry> map_ = {Entry{}};
    std::vector<ClassInfo> classes_;
};
