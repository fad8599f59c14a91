// The framework archive's counts, strings and object tags over bytes.
#include "formats/framework_archive.h"

#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The length prefix grows in three steps: one byte up to 254, then 0xFF and a u16 up to 65533,
// then 0xFF, 0xFFFF and a u32. 65534 already needs the 7-byte form, because 0xFFFE in the u16
// place marks a UTF-16 string.
TEST(FrameworkArchive, StringsRoundTripWithTheirLengthPrefix)
{
    struct Case {
        std::size_t length;
        std::size_t prefix;
    };
    for (const Case c :
         {Case{0, 1}, Case{254, 1}, Case{255, 3}, Case{65533, 3}, Case{65534, 7}, Case{70000, 7}}) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        // A last letter unlike the rest shows a read that is one byte short or shifted. The guard
        // is needed because back() on an empty string is undefined.
        if (c.length > 0) text.back() = 'y';
        Bytes bytes;
        ByteWriter out(bytes);
        PutArchiveString(out, text);
        ASSERT_EQ(bytes.size(), c.prefix + c.length);
        ByteReader in(bytes);
        const auto read = ReadArchiveString(in);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value, text);
        // Nothing may be left over, or whatever follows the string in an archive would be read
        // from the wrong place.
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

// After the three marker bytes the length has its own prefix, in the same forms as a plain string.
// It counts code units, so 2 stands for four bytes of text here, and the reader returns the text
// converted.
TEST(FrameworkArchive, Utf16StringsComeBackInCp932)
{
    // 0xFF 0xFFFE, then the length in code units: "あA".
    const Bytes shortForm = {0xFF, 0xFE, 0xFF, 0x02, 0x42, 0x30, 0x41, 0x00};
    // The same with the length in the u16 form.
    const Bytes longForm = {0xFF, 0xFE, 0xFF, 0xFF, 0x02, 0x00, 0x42, 0x30, 0x41, 0x00};
    for (const Bytes& bytes : {shortForm, longForm}) {
        ByteReader in(bytes);
        const auto read = ReadArchiveString(in);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value, Utf8ToCp932("あA"));
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

// Unlike a string length, a count has no UTF-16 marker to keep clear of: 65534 still fits the
// plain u16. Only 0xFFFF is the escape, followed by a u32, which makes 6 bytes.
TEST(FrameworkArchive, CountsUseTheLongFormFrom65535)
{
    struct Case {
        std::uint32_t count;
        std::size_t size;
    };
    for (const Case c : {Case{0, 2}, Case{65534, 2}, Case{65535, 6}, Case{70000, 6}}) {
        SCOPED_TRACE(c.count);
        Bytes bytes;
        ByteWriter out(bytes);
        PutArchiveCount(out, c.count);
        ASSERT_EQ(bytes.size(), c.size);
        ByteReader in(bytes);
        const auto read = ReadArchiveCount(in);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value, c.count);
    }
}

TEST(FrameworkArchive, DamagedStringsAreErrorsWithoutAllocatingTheirLength)
{
    // The fourth case states a length of 0xFFFFFFF0 with a single byte behind it. Others end
    // inside the prefix itself: {0xFF, 0x10} holds half of the u16 length, and the one ending in
    // 0x7F a quarter of the u32.
    const std::vector<std::pair<Bytes, ArchiveStatus>> cases = {
        {{}, ArchiveStatus::Truncated},
        {{0x05, 'a', 'b'}, ArchiveStatus::Truncated},
        {{0xFF, 0x10}, ArchiveStatus::Truncated},
        {{0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 'a'}, ArchiveStatus::Truncated},
        {{0xFF, 0xFE, 0xFF, 0x02, 0x42, 0x30, 0x41}, ArchiveStatus::Truncated},
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, ArchiveStatus::Truncated},
        // A second UTF-16 marker where the length should stand.
        {{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x01, 'a', 0}, ArchiveStatus::Malformed},
    };
    for (const auto& [bytes, status] : cases) {
        ByteReader in(bytes);
        EXPECT_EQ(ReadArchiveString(in).status, status) << testing::PrintToString(bytes);
    }
}

// Reads tags until the stream ends, as "class" for a new object, "#i" for a
// reference, "null", or the error that stopped the reading.
std::vector<std::string> ReadTags(const Bytes& bytes)
{
    // One reader serves the whole stream, since it numbers classes and objects as it goes; with a
    // new one for each tag, back references would name nothing.
    ArchiveObjectReader reader;
    ByteReader in(bytes);
    std::vector<std::string> seen;
    // These streams hold tags with no object data between them, so the next tag starts right where
    // the last one ended.
    while (in.Remaining() > 0) {
        const auto tag = reader.ReadTag(in);
        if (!tag.ok()) {
            seen.push_back(tag.status == ArchiveStatus::Truncated ? "truncated" : "malformed");
            // After a bad tag the place of the next one is unknown, so reading stops and the error
            // is the last entry.
            break;
        }
        switch (tag.value.kind) {
            case ArchiveTag::Kind::Null:
                seen.push_back("null");
                break;
            case ArchiveTag::Kind::Reference:
                seen.push_back("#" + std::to_string(tag.value.index));
                break;
            case ArchiveTag::Kind::NewObject:
                // The index is the new object's own, not its class's: the first class in a stream
                // takes 1 and its object 2, hence "CDataSen@2".
                seen.push_back(tag.value.className + "@" + std::to_string(tag.value.index));
                break;
        }
    }
    return seen;
}

// Builds a stream by chained calls. The bytes must be declared before the writer, which is bound
// to them on construction. Nothing here keeps track of indexes, so a test has to count them
// itself.
struct TagStream {
    Bytes bytes;
    ByteWriter out{bytes};
    TagStream& NewClass(std::string_view name)
    {
        PutArchiveNewClassTag(out, 230, name);
        return *this;
    }
    TagStream& Class(std::uint32_t index)
    {
        PutArchiveClassReference(out, index);
        return *this;
    }
    TagStream& U16(std::uint16_t v)
    {
        out.PutU16(v);
        return *this;
    }
    TagStream& U32(std::uint32_t v)
    {
        out.PutU32(v);
        return *this;
    }
};

// Classes and objects share one numbering from 1, with 0 for null. In the first case CDataSen is 1
// and its objects 2 and 3, CDataEnko is 4 and its objects 5 and 6, and Class(1) then makes object
// 7. References and nulls take no number.
TEST(FrameworkArchive, ObjectTagsFollowTheIndexMap)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::string> expected;
    };
    // A big tag is 0x7FFF and a u32 whose top bit tells a class from an object: 0x80000001 makes a
    // new object of class 1, while 3 refers to object 3. In the last case the name claims 9
    // letters and 4 bytes follow.
    const Case cases[] = {
        {"framework: each class once, then 0x8000 | i",
         TagStream()
             .NewClass("CDataSen")
             .Class(1)
             .NewClass("CDataEnko")
             .Class(4)
             .Class(1)
             .U16(2)
             .U16(0)
             .bytes,
         {"CDataSen@2", "CDataSen@3", "CDataEnko@5", "CDataEnko@6", "CDataSen@7", "#2", "null"}},
        {"a repeated new-class tag takes a new index",
         TagStream().NewClass("CDataSen").Class(1).NewClass("CDataSen").Class(4).Class(1).bytes,
         {"CDataSen@2", "CDataSen@3", "CDataSen@5", "CDataSen@6", "CDataSen@7"}},
        {"big tags name classes and objects",
         TagStream().NewClass("CDataTen").U16(0x7FFF).U32(0x80000001).U16(0x7FFF).U32(3).bytes,
         {"CDataTen@2", "CDataTen@3", "#3"}},
        {"a class tag naming an object",
         TagStream().NewClass("CDataSen").Class(2).bytes,
         {"CDataSen@2", "malformed"}},
        {"a class tag naming nothing",
         TagStream().NewClass("CDataSen").Class(3).bytes,
         {"CDataSen@2", "malformed"}},
        {"0x8000 names the null object", TagStream().U16(0x8000).bytes, {"malformed"}},
        {"an object tag naming a class",
         TagStream().NewClass("CDataSen").U16(1).bytes,
         {"CDataSen@2", "malformed"}},
        {"an object tag naming nothing",
         TagStream().NewClass("CDataSen").U16(3).bytes,
         {"CDataSen@2", "malformed"}},
        {"a big tag naming nothing", TagStream().U16(0x7FFF).U32(0x80000009).bytes, {"malformed"}},
        {"a big tag naming the null object", TagStream().U16(0x7FFF).U32(0).bytes, {"malformed"}},
        {"a class name past the end", TagStream().U16(0xFFFF).U16(230).U16(9).U32(0).bytes, {"truncated"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadTags(c.bytes), c.expected) << c.name;
}

// A short class tag is 0x8000 | index. For 0x7FFE that gives 0xFFFE, but 0x7FFF would give 0xFFFF,
// the new-class tag, so it is written as 0x7FFF and the u32 0x80007FFF, low byte first.
TEST(FrameworkArchive, ClassReferencesPast0x7FFEAreBigTags)
{
    EXPECT_EQ(TagStream().Class(0x7FFE).bytes, (Bytes{0xFE, 0xFF}));
    EXPECT_EQ(TagStream().Class(0x7FFF).bytes, (Bytes{0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80}));
}

TEST(FrameworkArchive, ClassNamesAreReadToTheirStatedLength)
{
    // The letters may hold a NUL; the next tag starts after all of them.
    Bytes bytes = TagStream().U16(0xFFFF).U16(230).U16(4).bytes;
    bytes.insert(bytes.end(), {'A', 0, 'B', 'C'});
    // Refers to class 1, the one just defined. If the name were cut at its NUL, the reader would
    // take 'B', 'C' for this tag.
    ByteWriter(bytes).PutU16(0x8001);
    ArchiveObjectReader reader;
    ByteReader in(bytes);
    const auto first = reader.ReadTag(in);
    ASSERT_TRUE(first.ok());
    // The explicit length matters: built from the literal alone, the expected string would end at
    // the NUL.
    EXPECT_EQ(first.value.className, std::string("A\0BC", 4));
    EXPECT_EQ(first.value.schema, 230);
    const auto second = reader.ReadTag(in);
    ASSERT_TRUE(second.ok());
    // The second tag carries only an index, so the name has to come from what the reader kept of
    // the first.
    EXPECT_EQ(second.value.className, std::string("A\0BC", 4));
}

TEST(FrameworkArchive, EveryCutOfAStreamIsAnErrorOrACleanEnd)
{
    Bytes bytes;
    ByteWriter out(bytes);
    PutArchiveCount(out, 70000);
    PutArchiveString(out, std::string(300, 's'));
    PutArchiveNewClassTag(out, 230, "CDataMoji");
    out.PutU16(0x7FFF);
    out.PutU32(0x80000001);
    // The uncut stream is left out, as it would read without error. The parts take 6, 303, 15 and
    // 6 bytes, so the cuts run from 0 to 329; a cut at 324 falls between the two tags and leaves
    // the last read nothing.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        ByteReader in(std::span<const std::uint8_t>(bytes).first(cut));
        ArchiveObjectReader reader;
        // && keeps the reads in the order the parts were written and stops at the first failure,
        // so no read starts from a misplaced position.
        const bool ok = ReadArchiveCount(in).ok() && ReadArchiveString(in).ok() && reader.ReadTag(in).ok() &&
                        reader.ReadTag(in).ok();
        EXPECT_FALSE(ok);
    }
}

}  // namespace
