// Little-endian fields written straight into a buffer that holds the whole
// file already: the writers that know their file's length first (the native
// drawing, TRL) write each field in place, and nothing grows.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

class FieldWriter {
public:
    explicit FieldWriter(std::uint8_t* at) : at_(at) {}

    std::uint8_t* Position() const { return at_; }
    void Seek(std::uint8_t* at) { at_ = at; }

    void U8(std::uint8_t v) { *at_++ = v; }
    void I16(std::int16_t v) { Store(std::uint16_t(v)); }
    void U16(std::uint16_t v) { Store(v); }
    void I32(std::int32_t v) { Store(std::uint32_t(v)); }
    void U32(std::uint32_t v) { Store(v); }
    void F32(float v) { Store(std::bit_cast<std::uint32_t>(v)); }
    void Bytes(const void* bytes, std::size_t n)
    {
        if (n > 0) std::memcpy(at_, bytes, n);
        at_ += n;
    }
    // The buffer starts zeroed: padding is skipped.
    void Skip(std::size_t n) { at_ += n; }

    template <typename T>
    void Array(const T* values, std::size_t n)
    {
        if constexpr (std::endian::native == std::endian::little) {
            Bytes(values, n * sizeof(T));
        } else {
            for (std::size_t i = 0; i < n; ++i)
                Store(std::bit_cast<std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint32_t>>(
                    values[i]));
        }
    }

private:
    template <typename U>
    void Store(U v)
    {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at_, &v, sizeof v);
        } else {
            for (std::size_t i = 0; i < sizeof v; ++i) at_[i] = std::uint8_t(v >> (8 * i));
        }
        at_ += sizeof v;
    }

    std::uint8_t* at_;
};
