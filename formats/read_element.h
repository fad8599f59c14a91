// What the readers of foreign drawings (DXF, JWC) share: an element read and
// waiting to be appended, and whether a file was read.
#pragma once

#include "model/entity_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// An element of at most five values under their group codes.
struct ReadElement {
    EntityInput input;
    COLORREF colour = 0;
    std::array<std::int16_t, 5> codes{};
    std::array<float, 5> values{};
    std::string text;  // CP932

    std::span<const float> Values() const { return std::span(values).first(std::size_t(input.valueCount)); }
    std::span<const std::int16_t> Codes() const
    {
        return std::span(codes).first(std::size_t(input.valueCount));
    }
};

struct ExchangeReadResult {
    bool ok = false;
    // Why the file was not read, for the user; empty when it was.
    std::string message;
};
