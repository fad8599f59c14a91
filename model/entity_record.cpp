/*
 * Answers questions about a kind code by comparing it with constants, and hands out record
 * serials. The storage and category look-ups both ask IsSymbolKind first, so their switches list
 * only the remaining kinds; a kind missing from both gets no arrays and the plain category.
 */
#include "model/entity_record.h"

#include <atomic>

bool IsSymbolKind(std::int16_t kind)
{
    return IsFittingKind(kind) || IsStairsKind(kind) || kind == EK_EQUIPMENT || kind == EK_PILLAR ||
           kind == EK_WALL || kind == EK_AREA_TABLE;
}

bool CanOwnMembers(std::int16_t kind)
{
    // The open upper range also accepts codes that have no constant, such as 115; polygons (90)
    // stay below it.
    return kind == EK_DIMENSION || kind == EK_PART_GROUP || kind >= EK_ROOM_RECT;
}

bool IsRoomKind(std::int16_t kind)
{
    return kind == EK_ROOM_RECT || kind == EK_ROOM_POLYGON;
}

bool IsStairsKind(std::int16_t kind)
{
    return kind == EK_STAIRS_A || kind == EK_STAIRS_B;
}

KindStorage StorageOfKind(std::int16_t kind)
{
    // A wall (160) leaves here with values only, while a room (110) reaches the switch and gets
    // codes too.
    if (IsSymbolKind(kind)) return KindStorage::Values;
    switch (kind) {
        case EK_FREE_CURVE:
        case EK_POLYGON:
            return KindStorage::Values;
        case EK_POINT:
        case EK_MODULE:
        case EK_LINE:
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE:
        case EK_SPLINE:
        case EK_RESERVED_25:
        case EK_WIDE_LINE:
        case EK_CIRCLE:
        case EK_ARC:
        case EK_RESERVED_32:
        case EK_RESERVED_33:
        case EK_TEXT:
        case EK_LEADER_TEXT:
        case EK_DIMENSION:
        case EK_PART_GROUP:
        case EK_SOLID_FILL:
        case EK_HATCH:
        case EK_IMAGE:
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            return KindStorage::CodesAndValues;
        default:
            return KindStorage::None;
    }
}

std::int16_t CategoryOfKind(std::int16_t kind)
{
    if (IsSymbolKind(kind)) return CATEGORY_SYMBOL;
    switch (kind) {
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            return CATEGORY_ROOM;
        case EK_PART_GROUP:
            return CATEGORY_PART;
        default:
            // Dimensions (50) end here: they can own members, yet their category is 0.
            return CATEGORY_PLAIN;
    }
}

bool KindHasText(std::int16_t kind)
{
    return kind == EK_TEXT || kind == EK_LEADER_TEXT || kind == EK_IMAGE;
}

bool KindHasFont(std::int16_t kind)
{
    return kind == EK_TEXT || kind == EK_LEADER_TEXT;
}

bool IsReservedKind(std::int16_t kind)
{
    return kind == EK_RESERVED_25 || kind == EK_RESERVED_32 || kind == EK_RESERVED_33;
}

std::uint64_t NextEntitySerial()
{
    // The atomic increment gives concurrent callers different numbers. It returns the value after
    // adding, so the first serial is 1 and 0 can mean no record.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
