// Helpers of the TRL tests and the reader's seed corpus: a file's fields
// and elements, and files of versions 3 and 5 put together byte by byte.
#pragma once

#include "formats/trl/trl_file.h"
#include "platform/byte_codec.h"
// Named from the top of the tree, as the seed generator, which has no
// tests/ on its include path, finds it.
#include "tests/formats/native/native_fixture_file.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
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

// A record of a version-3 or version-5 file and its data blocks.
struct Record {
    std::int16_t kind;
    std::int16_t subkind = 0;
    std::array<double, 5> slots{};
    std::vector<std::int16_t> codes = {};  // with values: a codes block
    std::vector<double> values = {};
    std::string text = {};  // a text block, then a font block of subkind % 100 bytes
    std::string font = {};
    std::int16_t pen = 2;
    std::int16_t layer = 3;
};

inline void F64(native_fixture::Bytes& b, std::size_t at, double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    b.U32(at, std::uint32_t(bits));
    b.U32(at + 4, std::uint32_t(bits >> 32));
}

// Header, header block with one layer entry, index block, records, data.
inline std::vector<std::uint8_t> LaterVersion(std::uint8_t version, const std::vector<Record>& records)
{
    const bool five = version == 5;
    const std::size_t size = five ? 80 : 72;
    const std::size_t index = 192 + 136 + 40;
    const std::size_t table = index + 12;
    native_fixture::Bytes b(table + size * records.size());
    b.Text(0, "TRL");
    b.U8(158, version);
    b.I32(192 + 132, 1);
    b.Text(192 + 136, "layer");
    b.U32(index + 4, std::uint32_t(table));
    b.U32(index + 8, std::uint32_t(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        const std::size_t at = table + size * i;
        std::array<double, 5> slots = r.slots;
        std::int32_t count = 0, offset = 0;
        const auto append = [&b](std::size_t n) {
            const std::size_t start = b.data.size();
            b.data.resize(start + n, 0);
            return start;
        };
        if (!r.values.empty()) {
            const std::size_t n = r.values.size();
            const std::size_t codes = append(2 * n + 4 - (2 * n) % 4);
            for (std::size_t k = 0; k < n; ++k) b.I16(codes + 2 * k, r.codes[k]);
            const std::size_t values = append(8 * n);
            for (std::size_t k = 0; k < n; ++k) F64(b, values + 8 * k, r.values[k]);
            count = std::int32_t(n);
            offset = std::int32_t(codes);
            if (r.kind == EK_LEADER_TEXT) {
                slots[0] = double(n);
                slots[1] = double(codes);
            }
        }
        if (!r.text.empty()) {
            const std::size_t length = r.text.size() + 4 - r.text.size() % 4;
            const std::size_t text = append(length);
            b.Text(text, r.text);
            b.Text(append(std::size_t(r.subkind % 100)), r.font);
            if (r.kind == EK_LEADER_TEXT) {
                slots[3] = double(length);
                slots[4] = double(text);
            } else {
                count = std::int32_t(length);
                offset = std::int32_t(text);
            }
        }
        b.I16(at, r.kind);
        b.I16(at + 2, r.subkind);
        b.I16(at + (five ? 6 : 4), r.pen);
        b.I16(at + (five ? 8 : 6), r.layer);
        b.U32(at + (five ? 12 : 8), 0x123456);
        for (std::size_t k = 0; k < 5; ++k) F64(b, at + (five ? 24 : 16) + 8 * k, slots[k]);
        b.I32(at + (five ? 72 : 64), count);
        b.I32(at + (five ? 76 : 68), offset);
    }
    return b.data;
}

}  // namespace trl_test
