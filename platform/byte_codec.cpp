/*
 * Stores and loads fixed-width values, text fields and raw bytes in a caller's buffer, lowest byte
 * first whatever the host's order. Writes go through Reserve, which grows the buffer and moves the
 * position. Sequential reads pass the result of the matching read at an offset to Advance, which
 * alone decides whether the cursor moves or the reader is marked failed.
 */
#include "platform/byte_codec.h"

#include <algorithm>
#include <bit>

#include "platform/cp932.h"

namespace {

template <typename U>
U LoadLittleEndian(const std::uint8_t* src)
{
    U v = 0;
    // The bytes 34 12 (hex) give 0x1234. The caller has already checked that sizeof(U) bytes are
    // there.
    for (std::size_t i = 0; i < sizeof(U); ++i) v = U(v | (U(src[i]) << (8 * i)));
    return v;
}

}  // namespace

void ByteWriter::Grow(std::size_t size)
{
    out_.resize(size, 0);
}

void ByteWriter::PutBytes(std::span<const std::uint8_t> bytes)
{
    // The bytes must not lie in the writer's own buffer, because Reserve may reallocate it.
    std::copy(bytes.begin(), bytes.end(), Reserve(bytes.size()));
}

void ByteWriter::PutFixedString(std::string_view cp932, std::size_t fieldSize)
{
    if (fieldSize == 0) return;
    // With a field of 4 bytes, two double-byte characters are cut to the first: the limit is 3,
    // and half a character is never kept. Two NULs then fill the field.
    std::string_view text = TruncateCp932(cp932.substr(0, cp932.find('\0')), fieldSize - 1);
    std::uint8_t* at = Reserve(fieldSize);
    std::copy(text.begin(), text.end(), at);
    std::fill(at + text.size(), at + fieldSize, std::uint8_t(0));
}

void ByteWriter::PutZeros(std::size_t fieldSize)
{
    std::uint8_t* at = Reserve(fieldSize);
    // After a Seek back the reserved bytes may hold older data, and growth clears just the new
    // ones.
    std::fill(at, at + fieldSize, std::uint8_t(0));
}

std::optional<std::span<const std::uint8_t>> ByteReader::BytesAt(std::size_t offset, std::size_t n) const
{
    if (!Fits(offset, n)) return std::nullopt;
    // A view into the reader's data, not a copy, so it must not outlive that buffer.
    return data_.subspan(offset, n);
}

std::optional<std::uint8_t> ByteReader::U8At(std::size_t offset) const
{
    if (!Fits(offset, 1)) return std::nullopt;
    return data_[offset];
}

std::optional<std::uint16_t> ByteReader::U16At(std::size_t offset) const
{
    if (!Fits(offset, 2)) return std::nullopt;
    return LoadLittleEndian<std::uint16_t>(data_.data() + offset);
}

std::optional<std::int16_t> ByteReader::I16At(std::size_t offset) const
{
    auto v = U16At(offset);
    if (!v) return std::nullopt;
    return std::int16_t(*v);
}

std::optional<std::uint32_t> ByteReader::U32At(std::size_t offset) const
{
    if (!Fits(offset, 4)) return std::nullopt;
    return LoadLittleEndian<std::uint32_t>(data_.data() + offset);
}

std::optional<std::int32_t> ByteReader::I32At(std::size_t offset) const
{
    auto v = U32At(offset);
    if (!v) return std::nullopt;
    return std::int32_t(*v);
}

std::optional<float> ByteReader::F32At(std::size_t offset) const
{
    auto v = U32At(offset);
    if (!v) return std::nullopt;
    return std::bit_cast<float>(*v);
}

std::optional<double> ByteReader::F64At(std::size_t offset) const
{
    if (!Fits(offset, 8)) return std::nullopt;
    return std::bit_cast<double>(LoadLittleEndian<std::uint64_t>(data_.data() + offset));
}

std::optional<std::string> ByteReader::FixedStringAt(std::size_t offset, std::size_t fieldSize) const
{
    auto bytes = BytesAt(offset, fieldSize);
    if (!bytes) return std::nullopt;
    auto end = std::find(bytes->begin(), bytes->end(), std::uint8_t(0));
    return std::string(bytes->begin(), end);
}

// A failed read leaves the cursor where it was. Seek does not clear the failure, so later reads
// give zero values even at a valid position.
template <typename T>
T ByteReader::Advance(std::optional<T> value, std::size_t n)
{
    if (failed_ || !value) {
        failed_ = true;
        return T{};
    }
    pos_ += n;
    return *value;
}

std::uint8_t ByteReader::ReadU8()
{
    return Advance(U8At(pos_), 1);
}
std::int16_t ByteReader::ReadI16()
{
    return Advance(I16At(pos_), 2);
}
std::uint16_t ByteReader::ReadU16()
{
    return Advance(U16At(pos_), 2);
}
std::int32_t ByteReader::ReadI32()
{
    return Advance(I32At(pos_), 4);
}
std::uint32_t ByteReader::ReadU32()
{
    return Advance(U32At(pos_), 4);
}
float ByteReader::ReadF32()
{
    return Advance(F32At(pos_), 4);
}
double ByteReader::ReadF64()
{
    return Advance(F64At(pos_), 8);
}
std::string ByteReader::ReadFixedString(std::size_t fieldSize)
{
    // The cursor passes the whole field, however short its text.
    return Advance(FixedStringAt(pos_, fieldSize), fieldSize);
}

void ByteReader::Skip(std::size_t n)
{
    if (failed_ || !Fits(pos_, n)) {
        failed_ = true;
        return;
    }
    pos_ += n;
}
