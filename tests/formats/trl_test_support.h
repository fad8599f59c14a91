// Helpers of the TRL tests: reading a file's fields and a file's elements.
#pragma once

#include "formats/trl_file.h"
#include "platform/byte_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace trl_test {

// The file's record i (48 bytes from 524) and its fields.
struct WrittenRecord {
    std::int16_t kind, subkind, pen, layer;
    std::uint32_t colour;
    float a, b, c, d, e;
    std::int32_t count, offset;
};

inline std::uint32_t RecordCount(const std::vector<std::uint8_t>& file)
{
    return ByteReader(file).U32At(520).value_or(0);
}

inline WrittenRecord RecordOf(const std::vector<std::uint8_t>& file, std::size_t i)
{
    const ByteReader r(file);
    const std::size_t at = 524 + 48 * i;
    return {*r.I16At(at),      *r.I16At(at + 2),  *r.I16At(at + 4),  *r.I16At(at + 6),
            *r.U32At(at + 8),  *r.F32At(at + 16), *r.F32At(at + 20), *r.F32At(at + 24),
            *r.F32At(at + 28), *r.F32At(at + 32), *r.I32At(at + 40), *r.I32At(at + 44)};
}

// The elements of a file, read without moving them; a refused file fails
// the test.
inline std::vector<TrlElement> ReadElements(const std::vector<std::uint8_t>& file)
{
    CTrlFile trl;
    trl.Reset();
    const TrlReadResult read = trl.Read(false, file);
    EXPECT_TRUE(read.ok) << read.message;
    return trl.Elements();
}

}  // namespace trl_test
