// The 24 door and window variants of the picker, by picker index: the kind
// and subkind each one adds, and how it is placed.
#pragma once

#include <array>
#include <cstdint>

struct FittingVariant {
    std::int16_t kind = 0;
    std::int16_t subkind = 0;
    friend bool operator==(const FittingVariant&, const FittingVariant&) = default;
};

inline constexpr int kFittingVariantCount = 24;

// Picker index -> kind and subkind: 0-3 swinging doors (120), 4-7 frame
// strips (121), 8-12 standing out (122), 13 along a polyline (123), 14-15
// end marks (124), 16-23 strips (125).
extern const std::array<FittingVariant, kFittingVariantCount> TateguKindTable;

// The variant of a picker index, read as an unsigned 16-bit number (so -1 is
// 65535): kind 0 and subkind 0, without a table read, from 24 on.
FittingVariant FittingVariantOf(std::uint16_t index);

// How the clicks of a variant place it.
enum class FittingPlacement : std::int8_t {
    None,         // kind 0: clicks and moves do nothing
    TwoClicks,    // start and end
    ThreeClicks,  // start, end and a direction chosen by the mouse
    Polyline,     // points, then a side chosen by the mouse
};
FittingPlacement PlacementOf(FittingVariant variant);
