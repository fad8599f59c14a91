/*
 * Maps an element's kind to how the file stores it: the layout, the number of slot values and the
 * group codes to give back. A lookup goes through a table filled from one switch, and kinds
 * outside the table run the same switch directly, so both paths agree. Rooms share their layout
 * with symbols and are told apart by a separate test.
 */
#include "formats/native/native_drawing_layout.h"

#include "model/entity_record.h"

#include <array>

namespace native_file {

namespace {

// The layouts hold spans into these arrays, not copies, so the arrays must keep static storage.
constexpr std::array<std::int16_t, 2> kPointCodes = {10, 20};
constexpr std::array<std::int16_t, 3> kModuleCodes = {10, 20, 30};
constexpr std::array<std::int16_t, 3> kCircleCodes = {10, 20, 40};
constexpr std::array<std::int16_t, 4> kLineCodes = {10, 20, 11, 22};
constexpr std::array<std::int16_t, 5> kArcCodes = {10, 20, 40, 50, 51};
constexpr std::array<std::int16_t, 5> kTextCodes = {10, 20, 30, 40, 50};

// Where codes are listed, the slot count equals their number and must stay within kSlotCount: an
// arc fills all five.
KindLayout WorkOutLayout(std::int16_t kind)
{
    // Tested first, so a kind accepted here never reaches the switch.
    if (IsSymbolKind(kind)) return {Layout::Symbol, 0, {}};
    switch (kind) {
        case EK_POINT:
            return {Layout::Inline, 2, kPointCodes};
        case EK_MODULE:
            return {Layout::Inline, 3, kModuleCodes};
        case EK_CIRCLE:
            return {Layout::Inline, 3, kCircleCodes};
        case EK_LINE:
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE:
        case EK_PART_GROUP:
            return {Layout::Inline, 4, kLineCodes};
        case EK_ARC:
            return {Layout::Inline, 5, kArcCodes};
        case EK_TEXT:
            return {Layout::Text, 5, kTextCodes};
        case EK_LEADER_TEXT:
            return {Layout::LeaderText, 0, {}};
        case EK_SPLINE:
        case EK_WIDE_LINE:
        case EK_DIMENSION:
        case EK_SOLID_FILL:
        case EK_HATCH:
            return {Layout::CodesAndValues, 0, {}};
        case EK_FREE_CURVE:
        case EK_POLYGON:
            return {Layout::Values, 0, {}};
        case EK_IMAGE:
            return {Layout::Image, 4, kLineCodes};
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            return {Layout::Symbol, 0, {}};
        default:
            // An unknown kind is no error here; callers get None with no codes.
            return {Layout::None, 0, {}};
    }
}

}  // namespace

KindLayout LayoutOfKind(std::int16_t kind)
{
    // Worked out once for the kinds below 256, which hold every kind there
    // is: a file's reading asks for each record, twice.
    static const std::array<KindLayout, 256> kLayouts = [] {
        std::array<KindLayout, 256> layouts;
        for (std::size_t k = 0; k < layouts.size(); ++k)
            layouts[k] = WorkOutLayout(static_cast<std::int16_t>(k));
        return layouts;
    }();
    // Kind -1 or 300 would index outside the table, so it is worked out afresh.
    if (kind >= 0 && static_cast<std::size_t>(kind) < kLayouts.size())
        return kLayouts[static_cast<std::size_t>(kind)];
    return WorkOutLayout(kind);
}

// Needed because a room's KindLayout equals a symbol's, with empty codes.
bool RebuildsRoomCodes(std::int16_t kind)
{
    return kind == EK_ROOM_RECT || kind == EK_ROOM_POLYGON;
}

}  // namespace native_file
