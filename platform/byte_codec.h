// Little-endian field codec for the binary files. Records are written and read
// field by field at their offsets, never by copying a struct's memory, so that
// unaligned fields and the host's padding cannot change a file's layout.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Appends fields to a byte buffer, or overwrites them from a chosen position
// (Seek), growing the buffer with zero bytes where a write passes its end.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out), pos_(out.size()) {}

    std::size_t Position() const { return pos_; }
    void Seek(std::size_t offset) { pos_ = offset; }

    // Inline: the writers of whole drawings put millions of fields.
    void PutU8(std::uint8_t v) { *Reserve(1) = v; }
    void PutI16(std::int16_t v) { PutU16(std::uint16_t(v)); }
    void PutU16(std::uint16_t v) { PutLittleEndian(v); }
    void PutI32(std::int32_t v) { PutU32(std::uint32_t(v)); }
    void PutU32(std::uint32_t v) { PutLittleEndian(v); }
    void PutF32(float v) { PutU32(std::bit_cast<std::uint32_t>(v)); }
    void PutF64(double v) { PutLittleEndian(std::bit_cast<std::uint64_t>(v)); }
    void PutBytes(std::span<const std::uint8_t> bytes);
    // A fixed-size CP932 field: the text, cut on a character boundary so that
    // at least one NUL follows it, then NUL padding up to fieldSize bytes.
    void PutFixedString(std::string_view cp932, std::size_t fieldSize);
    // fieldSize zero bytes.
    void PutZeros(std::size_t fieldSize);

private:
    std::uint8_t* Reserve(std::size_t n)
    {
        if (out_.size() < pos_ + n) Grow(pos_ + n);
        std::uint8_t* at = out_.data() + pos_;
        pos_ += n;
        return at;
    }
    void Grow(std::size_t size);
    template <typename U>
    void PutLittleEndian(U v)
    {
        std::uint8_t* at = Reserve(sizeof(U));
        for (std::size_t i = 0; i < sizeof(U); ++i) at[i] = std::uint8_t(v >> (8 * i));
    }

    std::vector<std::uint8_t>& out_;
    std::size_t pos_;
};

// Reads fields from a byte span without ever reading outside it. The *At
// functions read at an absolute offset and return nothing past the end; the
// Read functions advance a cursor, and once a read runs past the end they
// return zero values and Failed() stays true.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t Size() const { return data_.size(); }
    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
    bool Failed() const { return failed_; }
    void Seek(std::size_t offset) { pos_ = offset; }

    std::optional<std::uint8_t> U8At(std::size_t offset) const;
    std::optional<std::int16_t> I16At(std::size_t offset) const;
    std::optional<std::uint16_t> U16At(std::size_t offset) const;
    std::optional<std::int32_t> I32At(std::size_t offset) const;
    std::optional<std::uint32_t> U32At(std::size_t offset) const;
    std::optional<float> F32At(std::size_t offset) const;
    std::optional<double> F64At(std::size_t offset) const;
    // A fixed-size text field: its bytes up to the first NUL, or all fieldSize
    // bytes when the field holds no NUL (the text is terminated here either way).
    std::optional<std::string> FixedStringAt(std::size_t offset, std::size_t fieldSize) const;
    std::optional<std::span<const std::uint8_t>> BytesAt(std::size_t offset, std::size_t n) const;

    std::uint8_t ReadU8();
    std::int16_t ReadI16();
    std::uint16_t ReadU16();
    std::int32_t ReadI32();
    std::uint32_t ReadU32();
    float ReadF32();
    double ReadF64();
    std::string ReadFixedString(std::size_t fieldSize);
    // Skips n bytes; fails like a read when fewer remain.
    void Skip(std::size_t n);

private:
    bool Fits(std::size_t offset, std::size_t n) const
    {
        return offset <= data_.size() && n <= data_.size() - offset;
    }
    template <typename T>
    T Advance(std::optional<T> value, std::size_t n);

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};
