/*
 * Checks that a writer filling a caller's byte vector and a reader over such bytes agree on the
 * layout, and that short data is reported instead of read. Fixed-width strings are covered in both
 * directions.
 */
#include "platform/byte_codec.h"

#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteCodec, WritesLittleEndianFieldsAndReadsThemBack)
{
    std::vector<std::uint8_t> bytes;
    ByteWriter writer(bytes);
    writer.PutI16(-2);
    writer.PutU32(0x11223344);
    writer.PutF32(910.0f);
    writer.PutF64(-0.5);
    // -2 is 0xFFFE, stored as FE FF; 910.0f is 0x44638000, stored as 00 80 63 44.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 10),
              (std::vector<std::uint8_t>{0xFE, 0xFF, 0x44, 0x33, 0x22, 0x11, 0x00, 0x80, 0x63, 0x44}));
    writer.Seek(2);
    writer.PutI32(-1);  // overwrites in place
    EXPECT_EQ(bytes.size(), 18u);

    ByteReader reader(bytes);
    EXPECT_EQ(reader.ReadI16(), -2);
    EXPECT_EQ(reader.ReadI32(), -1);
    EXPECT_EQ(reader.ReadF32(), 910.0f);
    EXPECT_EQ(reader.ReadF64(), -0.5);
    EXPECT_FALSE(reader.Failed());
}

TEST(ByteCodec, ReadsPastTheEndFailWithoutReading)
{
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    ByteReader reader(bytes);
    EXPECT_FALSE(reader.I32At(0));
    EXPECT_FALSE(reader.I16At(2));
    EXPECT_FALSE(reader.U8At(SIZE_MAX));
    // 1 + SIZE_MAX wraps to 0, so a bounds check that adds offset and length would let this
    // through.
    EXPECT_FALSE(reader.FixedStringAt(1, SIZE_MAX));
    // The failed lookups above neither moved the read position nor marked the reader as failed.
    EXPECT_EQ(reader.ReadI16(), 0x0201);
    // Only one byte is left, too few for an I16.
    EXPECT_EQ(reader.ReadI16(), 0);
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(reader.ReadU8(), 0);  // stays failed
}

TEST(ByteCodec, FixedStringsArePaddedCutAndTerminated)
{
    std::vector<std::uint8_t> bytes;
    ByteWriter writer(bytes);
    // "ＡＢ" is four bytes; a field of four keeps one character and a NUL.
    writer.PutFixedString(Utf8ToCp932("ＡＢ"), 4);
    writer.PutFixedString("xy", 4);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x82, 0x60, 0, 0, 'x', 'y', 0, 0}));

    const std::vector<std::uint8_t> unterminated = {'a', 'b', 'c', 'd', 0, 'z'};
    ByteReader reader(unterminated);
    EXPECT_EQ(reader.FixedStringAt(0, 3), "abc");
    EXPECT_EQ(reader.FixedStringAt(0, 6), "abcd");
}

}  // namespace
