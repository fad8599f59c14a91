// The types of room, kept in a room's pen code and in its outline band's
// sub-kind.
#pragma once

#include <cstdint>

inline constexpr std::int16_t kBalconyType = 1;
inline constexpr std::int16_t kNormalRoomType = 2;
inline constexpr std::int16_t kTatamiRoomType = 3;

// Whether a room of the type is shown with a band of the wall width, or the
// band's edges (a balcony): the other types (a porch) show their outline.
constexpr bool RoomTypeHasBand(std::int16_t roomType)
{
    return roomType >= kBalconyType && roomType <= kTatamiRoomType;
}
