// One element of a drawing, the header a tool fills to create one, and the
// kind codes. Field types are fixed: the native file and the algorithms that
// read records rely on 16-bit integers, 32-bit floats and COLORREF colours.
#pragma once

#include "model/record_array.h"
#include "model/record_text.h"
#include "platform/colour.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

// Kind codes (EntityRecord::kind).
constexpr std::int16_t EK_POINT = 10;
constexpr std::int16_t EK_MODULE = 11;
constexpr std::int16_t EK_LINE = 20;
constexpr std::int16_t EK_HORIZONTAL_LINE = 21;
constexpr std::int16_t EK_VERTICAL_LINE = 22;
constexpr std::int16_t EK_SPLINE = 24;
constexpr std::int16_t EK_RESERVED_25 = 25;
constexpr std::int16_t EK_FREE_CURVE = 26;
constexpr std::int16_t EK_WIDE_LINE = 27;
constexpr std::int16_t EK_CIRCLE = 30;
constexpr std::int16_t EK_ARC = 31;
constexpr std::int16_t EK_RESERVED_32 = 32;
constexpr std::int16_t EK_RESERVED_33 = 33;
constexpr std::int16_t EK_TEXT = 40;
constexpr std::int16_t EK_LEADER_TEXT = 41;
constexpr std::int16_t EK_DIMENSION = 50;
constexpr std::int16_t EK_PART_GROUP = 61;
constexpr std::int16_t EK_SOLID_FILL = 70;
constexpr std::int16_t EK_HATCH = 71;
constexpr std::int16_t EK_IMAGE = 80;
constexpr std::int16_t EK_POLYGON = 90;
constexpr std::int16_t EK_ROOM_RECT = 110;
constexpr std::int16_t EK_ROOM_POLYGON = 111;
constexpr std::int16_t EK_FITTING_SWING = 120;
constexpr std::int16_t EK_FITTING_FRAME = 121;
constexpr std::int16_t EK_FITTING_PROJECTING = 122;
constexpr std::int16_t EK_FITTING_POLYLINE = 123;
constexpr std::int16_t EK_FITTING_END_MARKS = 124;
constexpr std::int16_t EK_FITTING_STRIP = 125;
constexpr std::int16_t EK_STAIRS_A = 130;
constexpr std::int16_t EK_STAIRS_B = 131;
constexpr std::int16_t EK_EQUIPMENT = 140;
constexpr std::int16_t EK_PILLAR = 150;
constexpr std::int16_t EK_WALL = 160;
constexpr std::int16_t EK_AREA_TABLE = 200;

// Doors and windows: the fitting kinds, which follow each other from 120 to
// 125, so that asking this of a kind needs no list of them.
constexpr bool IsFittingKind(std::int16_t kind)
{
    return kind >= EK_FITTING_SWING && kind <= EK_FITTING_STRIP;
}

// The endless horizontal and vertical lines (21, 22).
constexpr bool IsEndlessLine(std::int16_t kind)
{
    return kind == EK_HORIZONTAL_LINE || kind == EK_VERTICAL_LINE;
}

// Family categories (EntityRecord::category).
constexpr std::int16_t CATEGORY_PLAIN = 0;
constexpr std::int16_t CATEGORY_ROOM = 1;
constexpr std::int16_t CATEGORY_SYMBOL = 2;
constexpr std::int16_t CATEGORY_PART = 3;

// Entity states (EntityRecord::state).
constexpr std::int16_t ES_NORMAL = 0;
constexpr std::int16_t ES_HIGHLIGHTED = 1;
constexpr std::int16_t ES_SELECTED = 3;
constexpr std::int16_t ES_REFERENCE = 4;
constexpr std::int16_t ES_MARKED_FOR_REMOVAL = -1;

// "ＭＳゴシック" in CP932: the face of a text created without one.
inline constexpr char kDefaultFontName[] = "\x82\x6c\x82\x72\x83\x53\x83\x56\x83\x62\x83\x4e";

// What a kind's record owns: both arrays, the values only, or neither.
enum class KindStorage { None, Values, CodesAndValues };
// Doors and windows, stairs, equipment, pillars, walls and the area table:
// the owners of generated symbol figures (category 2).
bool IsSymbolKind(std::int16_t kind);
// Whether a record of the kind can own members (be a parent): dimensions,
// placed parts' headers and the floor-plan elements (110 and above). No
// record of another kind is ever given members, so that a look for the
// members of one can stop at its kind.
bool CanOwnMembers(std::int16_t kind);
// Rooms (110, 111) and stairs (130, 131).
bool IsRoomKind(std::int16_t kind);
bool IsStairsKind(std::int16_t kind);
KindStorage StorageOfKind(std::int16_t kind);
// The category a record of this kind gets when it is added at top level.
std::int16_t CategoryOfKind(std::int16_t kind);
// Kinds 40, 41 and 80 carry EntityRecord::text; 40 and 41 also a font.
bool KindHasText(std::int16_t kind);
bool KindHasFont(std::int16_t kind);
// 25, 32 and 33: kinds that own arrays but that nothing makes, draws or reads.
bool IsReservedKind(std::int16_t kind);

// A number no other record made in this run has had, for EntityHandle.
std::uint64_t NextEntitySerial();

// What a record of a list draws, and whether it may lie in a drawing, as
// the list measured it when the record joined it or was rewritten in it
// (KeepMeasure, drawing_area.h): fit-all and the exports read it for every
// element of a drawing. A copy of a record is measured afresh, as its values
// may change before it joins a list.
struct KeptMeasure {
    KeptMeasure() = default;
    KeptMeasure(const KeptMeasure&) {}
    KeptMeasure& operator=(const KeptMeasure&)
    {
        kept = false;
        return *this;
    }

    // What it draws, rounded outwards to floats; when it has a box.
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    std::uint8_t place = 0;  // an AreaPlace
    bool hasBox = false;
    bool kept = false;
};

struct EntityRecord {
    // Links of the list (or of a detached undo chain). The EntityList owns
    // every record it links; nobody else deletes one.
    EntityRecord* prev = nullptr;
    EntityRecord* next = nullptr;
    EntityRecord* parent = nullptr;  // owner of a generated child; null at top level

    std::int16_t kind = 0;
    std::int16_t subkind = 0;
    std::int16_t attr = 0;
    std::int16_t penCode = 0;
    std::int16_t state = 0;
    std::int16_t floor = 0;
    std::int16_t layer = 0;
    // The count as created or stored. For kinds that own arrays, values (and
    // codes where the kind has them) hold exactly this many entries, but for a
    // reserved kind read from a drawing, which keeps its count without its
    // values; other kinds own no arrays whatever it says. Read values.size().
    std::int16_t valueCount = 0;
    std::int16_t category = 0;
    std::int16_t sequence = 0;
    // Beside the links and the kind, which a walk of the list reads too.
    KeptMeasure measure;

    float memberValue = 0.0f;
    float widthValue = 0.0f;
    float areaValue = 0.0f;
    COLORREF colour = 0;

    // Vector-like (record_array.h); the entries of lines, circles, arcs,
    // points and texts are held inside the record.
    RecordArray<std::int16_t, 8> codes;  // empty where the kind owns no codes
    RecordArray<float, 6> values;        // empty where the kind owns no values
    RecordText text;                     // CP932; kinds 40, 41 (text) and 80 (image path)
    RecordText fontName;                 // CP932; kinds 40 and 41

    // Given when the record is made and never given again, so that a holder
    // can tell this record from one later made where it lay (EntityHandle).
    std::uint64_t serial = NextEntitySerial();

    // Records are allocated from the record pool (record_pool.h), which keeps
    // a drawing's records together in memory; new and delete work as ever.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* record, std::size_t size) noexcept;
    static void operator delete(void* record, std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void*, void*) noexcept {}
};

// The creation header a tool fills.
struct EntityInput {
    std::int16_t kind = 0;
    std::int16_t subkind = 0;
    std::int16_t attr = 0;
    std::int16_t penCode = 0;
    std::int16_t floor = 0;
    std::int16_t layer = 0;
    std::int16_t valueCount = 0;
};

// How many values the input says it gives: none for a negative count.
inline std::size_t GivenValueCount(const EntityInput& input)
{
    return input.valueCount < 0 ? 0 : static_cast<std::size_t>(input.valueCount);
}

// The header of a record read back from a stored drawing.
struct StoredEntityHeader {
    std::int16_t kind = 0;
    std::int16_t subkind = 0;
    std::int16_t attr = 0;
    std::int16_t penCode = 0;
    std::int16_t floor = 0;
    std::int16_t layer = 0;
    std::int16_t valueCount = 0;
    std::int16_t category = 0;
    std::int16_t sequence = 0;
};
