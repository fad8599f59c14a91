/*
 * Works out what an entity becomes when it is moved or copied by (dx, dy). MoveFateOf decides
 * whether it is made again, dropped because its owner brings it back, or kept; MovedCopyOf does
 * not ask it, so that decision belongs to the caller. MovedValues shifts the coordinate pairs that
 * the kind's layout names and leaves sizes and angles, and MovedCopyOf joins the result with
 * matching group codes into a Recreation. Rooms take a separate path, which computes area and
 * label again from the moved outline. The source entity is read but not changed.
 */
#include "tools/editing/moved_copies.h"

#include "formats/room_label.h"
#include "model/value_axes.h"
#include "tools/framework/label_placement.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace {

// x is the index of the pair's first value. A pair that does not fit whole is left alone, which
// lets layouts name optional pairs: index 7 needs at least nine values.
void ShiftPair(std::vector<float>& v, std::size_t x, float dx, float dy)
{
    if (x + 1 >= v.size()) return;
    v[x] += dx;
    v[x + 1] += dy;
}

// An unpaired last value is copied without a shift, so the number of values stays the same.
std::vector<float> ShiftAllPairs(std::span<const float> values, float dx, float dy)
{
    std::vector<float> v(values.begin(), values.end());
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) ShiftPair(v, i, dx, dy);
    return v;
}

// The first `count` values (fewer when the entity holds fewer) with the
// pairs starting at the given indices shifted.
std::vector<float> ShiftLayout(std::span<const float> values, std::size_t count,
                               std::initializer_list<std::size_t> pairs, float dx, float dy)
{
    // The smaller of the two counts keeps the copy from reading past the end of a short entity.
    std::vector<float> v(values.begin(), values.begin() + std::ptrdiff_t(std::min(count, values.size())));
    for (std::size_t x : pairs) ShiftPair(v, x, dx, dy);
    return v;
}

// Shifts the boundary figures from index first on, leaving values that are not coordinates.
// Figures with code 0 or 1 have a second pair three values after the first: with i = 7, the pairs
// at 7 and 10 move and value 9 stays. Shifting changes no sizes, so the walk's indices stay valid.
void ShiftBoundary(std::vector<float>& v, std::span<const std::int16_t> codes, std::size_t first, float dx,
                   float dy)
{
    WalkBoundary(codes, v.size(), first, [&](std::int16_t code, std::size_t i) {
        ShiftPair(v, i, dx, dy);
        if (code == 0 || code == 1) ShiftPair(v, i + 3, dx, dy);
    });
}

// The layout must come from FittingDimensionLayout: the copy takes layout.count values without a
// check of its own. Values beyond that count are left out of the result.
std::vector<float> MovedDimensionValues(const EntityRecord& dimension, const DimensionLayout& layout,
                                        float dx, float dy)
{
    std::vector<float> v(dimension.values.begin(), dimension.values.begin() + std::ptrdiff_t(layout.count));
    for (std::size_t x : layout.shiftedPairs) ShiftPair(v, x, dx, dy);
    if (dimension.subkind == 1 || dimension.subkind == 2) {
        // The angle of a horizontal or vertical dimension is kept within 0 to 360.
        if (v[2] < 0.0f) v[2] += 360.0f;
        // One turn is added or taken off, so -30 becomes 330 and 400 becomes 40, while exactly 360
        // stays. This covers angles from -360 to 720.
        if (v[2] > 360.0f) v[2] -= 360.0f;
    }
    return v;
}

}  // namespace

// MoveFateOf drops the lines, circles and arcs of these owners, because the owner's recreation
// draws them again. Rooms and walls are missing here since their lines follow rules of their own
// there.
bool OwnerMakesMembers(std::int16_t kind)
{
    return kind == EK_DIMENSION || IsFittingKind(kind) || IsStairsKind(kind) || kind == EK_EQUIPMENT ||
           kind == EK_PILLAR || kind == EK_AREA_TABLE;
}

// Gives, by subkind, how many values a dimension holds, the group code of each, and the indices
// where its movable pairs start. There must be as many codes as values, because MovedCopyOf stores
// both side by side. Except for subkinds 1 and 2 the entity's size is not looked at;
// FittingDimensionLayout does that.
std::optional<DimensionLayout> DimensionLayoutOf(const EntityRecord& dimension)
{
    const std::size_t size = dimension.values.size();
    switch (dimension.subkind) {
        case 0:
        case 5:
            return DimensionLayout{
                15, {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51}, {9, 11, 13}};
        case 4:
            return DimensionLayout{
                15, {10, 11, 12, 13, 14, 15, 16, 18, 19, 42, 43, 40, 41, 50, 51}, {9, 11, 13}};
        case 1:
        case 2: {
            // Also guards the subtraction below, which would wrap round for an unsigned size under
            // 13.
            if (size < 13) return std::nullopt;
            // Thirteen fixed values are followed by n points. With 17 values n is 2: the codes go
            // on with 40, 41, 50, 51 and the movable pairs start at 11, 13 and 15. An odd value
            // left at the end is not counted.
            const std::size_t n = (size - 13) / 2;
            DimensionLayout layout{13 + 2 * n, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, {11}};
            for (std::size_t i = 0; i < n; ++i) {
                layout.codes.push_back(std::int16_t(40 + 10 * i));
                layout.codes.push_back(std::int16_t(41 + 10 * i));
                layout.shiftedPairs.push_back(13 + 2 * i);
            }
            return layout;
        }
        case 3:
            return DimensionLayout{13, {10, 11, 12, 13, 14, 40, 41, 50, 51, 60, 61, 42, 43}, {5, 7, 9, 11}};
        case 6:
        case 7:
            return DimensionLayout{
                16, {10, 11, 12, 13, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 42, 43}, {9, 14}};
        case 8:
            return DimensionLayout{6, {10, 11, 12, 13, 40, 41}, {4}};
        default:
            return std::nullopt;
    }
}

std::optional<DimensionLayout> FittingDimensionLayout(const EntityRecord& dimension)
{
    std::optional<DimensionLayout> layout = DimensionLayoutOf(dimension);
    // Matters for the subkinds with a fixed count; subkinds 1 and 2 derive theirs from the size
    // and so fit.
    if (!layout || dimension.values.size() < layout->count) return std::nullopt;
    return layout;
}

// Builds exactly count codes: first the fixed ones, then the old entity's codes at the same
// positions, then 0. With five fixed codes, a count of 7 and six old codes, the sixth comes from
// the old entity and the seventh is 0.
std::vector<std::int16_t> LayoutCodes(std::initializer_list<std::int16_t> fixed, std::size_t count,
                                      const EntityRecord& old)
{
    std::vector<std::int16_t> codes(fixed.begin(),
                                    fixed.begin() + std::ptrdiff_t(std::min(count, fixed.size())));
    for (std::size_t i = codes.size(); i < count; ++i)
        codes.push_back(i < old.codes.size() ? old.codes[i] : 0);
    return codes;
}

// Five text values and two leader points make 9; a subkind of 10 or more adds a third point,
// making 11.
std::size_t LeaderTextCount(const EntityRecord& text)
{
    return text.subkind / 10 != 0 ? 11 : 9;
}

// Alternates the codes for x and y: a count of 4 gives 10, 20, 10, 20.
std::vector<std::int16_t> PairCodes(std::size_t count)
{
    std::vector<std::int16_t> codes(count);
    for (std::size_t i = 0; i < count; ++i) codes[i] = i % 2 == 0 ? 10 : 20;
    return codes;
}

// The order of the tests within a case matters, since the first that matches wins. Members are
// dropped where their owner is made again; otherwise the move would leave them twice.
EditFate MoveFateOf(const EntityRecord& e, bool cadDrawingMode)
{
    const EntityRecord* parent = e.parent;
    const bool roomParent = parent && IsRoomKind(parent->kind);
    if (IsFittingKind(e.kind)) return EditFate::Recreate;
    switch (e.kind) {
        case EK_POINT:
            // The points of stairs are made again with the stairs.
            return parent && IsStairsKind(parent->kind) ? EditFate::Drop : EditFate::Recreate;
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE:
        case EK_SPLINE:
        case EK_FREE_CURVE:
        case EK_POLYGON:
        case EK_LEADER_TEXT:
        case EK_DIMENSION:
        case EK_PART_GROUP:
        case EK_HATCH:
        case EK_IMAGE:
        case EK_STAIRS_A:
        case EK_STAIRS_B:
        case EK_EQUIPMENT:
        case EK_PILLAR:
        case EK_AREA_TABLE:
        case EK_WALL:
            return EditFate::Recreate;
        case EK_LINE:
            // Must come before the next test, which would drop the line: in CAD-drawing mode the
            // room itself is kept, so nothing would bring its lines back.
            if (roomParent && cadDrawingMode) return EditFate::Keep;
            if (parent && (IsRoomKind(parent->kind) || OwnerMakesMembers(parent->kind)))
                return EditFate::Drop;
            // A wall's outline line (CAD-drawing mode) is built again for the
            // wall where it stands after the move; moved as a line of its
            // own, it would no longer follow its wall.
            if (parent && parent->kind == EK_WALL)
                return parent->state == ES_SELECTED || parent->state == ES_MARKED_FOR_REMOVAL
                           ? EditFate::Drop
                           : EditFate::Keep;
            return EditFate::Recreate;
        case EK_CIRCLE:
        case EK_ARC:
            return parent && OwnerMakesMembers(parent->kind) ? EditFate::Drop : EditFate::Recreate;
        case EK_TEXT:
            if (roomParent && cadDrawingMode) return EditFate::Keep;
            // If the room is not part of the selection, this fails and the label is moved as a
            // text of its own, still owned by the room.
            if (roomParent && (parent->state == ES_SELECTED || parent->state == ES_MARKED_FOR_REMOVAL))
                return EditFate::Drop;
            if (parent && (parent->kind == EK_DIMENSION || parent->kind == EK_AREA_TABLE))
                return EditFate::Drop;
            return EditFate::Recreate;
        case EK_SOLID_FILL:
            return parent && parent->kind == EK_EQUIPMENT ? EditFate::Drop : EditFate::Recreate;
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            // Matches the preview, which draws no rooms in CAD-drawing mode.
            return cadDrawingMode ? EditFate::Keep : EditFate::Recreate;
        default:
            // The room's outline band, made again with the room.
            return EditFate::Drop;
    }
}

// The preview and the commit both use these values, so a change here alters what is shown and what
// is stored alike. No value means the entity cannot be placed: a kind not listed, a dimension that
// does not fit its layout, or equipment with fewer than three values.
std::optional<std::vector<float>> MovedValues(const EntityRecord& e, float dx, float dy)
{
    const std::span<const float> values = e.values;
    switch (e.kind) {
        case EK_HORIZONTAL_LINE:
        case EK_VERTICAL_LINE: {
            // Across itself only: its far ends span the drawing wherever it is.
            std::vector<float> v(values.begin(), values.end());
            MoveValues(e.kind, e.codes, v, dx, dy);
            return v;
        }
        case EK_POINT:
        case EK_LINE:
        case EK_SPLINE:
        case EK_FREE_CURVE:
        case EK_POLYGON:
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
        case EK_FITTING_POLYLINE:
        case EK_STAIRS_A:
        case EK_STAIRS_B:
        case EK_WALL:
            return ShiftAllPairs(values, dx, dy);
        case EK_CIRCLE:
        case EK_ARC:
        case EK_TEXT:
        case EK_PILLAR:
            // Just the first pair is a position; the values after it are copied as they are.
            return ShiftLayout(values, values.size(), {0}, dx, dy);
        case EK_LEADER_TEXT:
            // Index 9 is named for both forms. With nine values ShiftPair finds no such pair and
            // skips it.
            return ShiftLayout(values, LeaderTextCount(e), {0, 5, 7, 9}, dx, dy);
        case EK_DIMENSION: {
            const std::optional<DimensionLayout> layout = FittingDimensionLayout(e);
            if (!layout) return std::nullopt;
            return MovedDimensionValues(e, *layout, dx, dy);
        }
        case EK_PART_GROUP:
            return ShiftLayout(values, 4, {0}, dx, dy);
        case EK_SOLID_FILL: {
            std::vector<float> v(values.begin(), values.end());
            ShiftBoundary(v, e.codes, 0, dx, dy);
            return v;
        }
        case EK_HATCH: {
            std::vector<float> v(values.begin(), values.end());
            // The seven header values hold two positions, at 3 and 5; the boundary figures follow
            // from index 7.
            ShiftPair(v, 3, dx, dy);
            ShiftPair(v, 5, dx, dy);
            ShiftBoundary(v, e.codes, 7, dx, dy);
            return v;
        }
        case EK_IMAGE:
        case EK_FITTING_SWING:
        case EK_FITTING_FRAME:
        case EK_FITTING_PROJECTING:
        case EK_FITTING_END_MARKS:
        case EK_FITTING_STRIP:
            return ShiftLayout(values, 4, {0, 2}, dx, dy);
        case EK_EQUIPMENT: {
            // The three values read below must exist; the result has five however many the entity
            // held.
            if (values.size() < 3) return std::nullopt;
            // Position and angle; the values after them start at 0 again.
            return std::vector<float>{values[0] + dx, values[1] + dy, values[2], 0.0f, 0.0f};
        }
        case EK_AREA_TABLE:
            return ShiftLayout(values, values.size(), {0, 2}, dx, dy);
        default:
            return std::nullopt;
    }
}

// Computes area, label text and label position from the given outline, which may already be moved,
// while preset and attributes come from the room.
RoomLabelling LabelRoom(const EntityRecord& room, const std::vector<float>& values)
{
    // Labels are placed with characters of 170 and stand one label height
    // (340) below the point found.
    constexpr float kLabelCharacter = 170.0f;
    constexpr float kLabelDrop = 340.0f;
    std::vector<float> xs, ys;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        xs.push_back(values[i]);
        ys.push_back(values[i + 1]);
    }
    RoomLabelling labelling;
    float cx = 0.0f, cy = 0.0f;
    // The centroid is not used further; the call is made for the area.
    GetPolygonCentroid(int(xs.size()), xs.data(), ys.data(), cx, cy, labelling.areaMm2);
    const RoomAreaTexts texts = RoomAreaTextsOf(labelling.areaMm2);
    labelling.squareMetres = texts.squareMetres;
    labelling.label = RoomLabelText(room.attr, RoomPresetName(room.subkind), texts.tatami);
    // An outline without points skips the search, and the label position stays as RoomLabelling
    // sets it up.
    if (!xs.empty()) {
        GetRoomLabelPosition(int(xs.size()), xs.data(), ys.data(), kLabelCharacter, labelling.label,
                             labelling.labelX, labelling.labelY);
        labelling.labelY -= kLabelDrop;
    }
    return labelling;
}

Recreation RoomRecreation(const EntityRecord& room, std::vector<float> values, const RoomLabelling& labelling,
                          float labelX, float labelY)
{
    Recreation r = RecreationOf(room, RecreationRoute::Room);
    // The codes must be made before the next line moves the values away, or the count would be
    // lost.
    r.codes = PairCodes(values.size());
    r.values = std::move(values);
    r.areaValue = labelling.squareMetres;
    r.label = labelling.label;
    r.labelX = labelX;
    r.labelY = labelY;
    return r;
}

// The first switch picks the route by which the entity is made again, the second sets its codes
// and clears or keeps fields by kind. roomLabel may be null and matters for rooms alone.
std::optional<Recreation> MovedCopyOf(const EntityRecord& e, float dx, float dy,
                                      const EntityRecord* roomLabel)
{
    std::optional<std::vector<float>> values = MovedValues(e, dx, dy);
    if (!values) return std::nullopt;
    const std::size_t count = values->size();
    if (IsRoomKind(e.kind)) {
        const RoomLabelling labelling = LabelRoom(e, *values);
        // The label keeps its place beside the room.
        float x = labelling.labelX, y = labelling.labelY;
        // An existing label is shifted with the room instead of being placed afresh: at x 1000
        // with dx 500 it lands at 1500. Its text still comes from the new labelling.
        if (roomLabel && roomLabel->values.size() >= 2) {
            x = roomLabel->values[0] + dx;
            y = roomLabel->values[1] + dy;
        }
        return RoomRecreation(e, std::move(*values), labelling, x, y);
    }

    Recreation r;
    switch (e.kind) {
        case EK_EQUIPMENT:
            r = RecreationOf(e, RecreationRoute::Fixture);
            break;
        case EK_IMAGE:
            r = RecreationOf(e, RecreationRoute::Image);
            r.input.attr = 0;
            r.codes = {10, 20, 11, 22};
            // ShiftLayout gives an image at most four values, so this can shorten the codes for a
            // short entity but does not pad them.
            r.codes.resize(count);
            r.fontName.clear();
            break;
        default:
            // Doors and windows, stairs, pillars, walls and the area table
            // (the owners of symbol figures but equipment) with their figures.
            r = RecreationOf(e, IsSymbolKind(e.kind) ? RecreationRoute::Symbol : RecreationRoute::List);
            break;
    }
    switch (e.kind) {
        case EK_TEXT:
            // The whole text, however long, with its font and owner.
            r.codes = LayoutCodes({10, 20, 30, 40, 50}, count, e);
            r.parent = e.parent;
            break;
        case EK_LEADER_TEXT:
            r.input.attr = 0;
            r.codes = LayoutCodes({10, 20, 30, 40, 50, 40, 41, 50, 51, 60, 61}, count, e);
            break;
        case EK_DIMENSION:
            r.input.attr = 0;
            // The layout is certain to exist here, since MovedValues has already returned nothing
            // for a dimension without one.
            r.codes = DimensionLayoutOf(e)->codes;
            break;
        case EK_PART_GROUP:
            r.codes = LayoutCodes({10, 20, 11, 22}, count, e);
            r.colour = 0;
            break;
        // The codes were set in the first switch; the default branch would overwrite them with the
        // entity's own.
        case EK_IMAGE:
            break;
        default:
            // Kinds with group codes keep theirs; the others have none.
            r.codes.assign(e.codes.begin(),
                           e.codes.begin() + std::ptrdiff_t(std::min(count, e.codes.size())));
            break;
    }
    // Comes last because it empties the source; count was taken beforehand for the code lists.
    r.values = std::move(*values);
    return r;
}
