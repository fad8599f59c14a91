/*
 * Turns one selected entity and one grip drag into a verdict: drop it, keep it, or make it again
 * from a changed copy of its record. GripEditOf looks at the entity's owner first and at its own
 * kind second, then hands circles, arcs, images and rooms to a helper each. The helpers get the
 * new shape from the grip geometry and write it into a copy of the values. The entity itself is
 * only read; carrying out the returned edit is left to the caller.
 */
#include "tools/editing/grip_edits.h"

#include "tools/editing/moved_copies.h"

#include <algorithm>
#include <vector>

namespace {

// Owners of members that no grip reshapes.
bool HoldsFixedMembers(std::int16_t kind)
{
    return kind == EK_DIMENSION || kind == EK_EQUIPMENT || kind == EK_PILLAR || kind == EK_AREA_TABLE;
}

// The codes are copied as they are, so callers pass values in the old order and number, with only
// the numbers changed.
SelectionEdit Recreated(const EntityRecord& e, RecreationRoute route, std::vector<float> values)
{
    SelectionEdit edit{EditFate::Recreate, RecreationOf(e, route)};
    edit.recreation.codes = e.codes;
    edit.recreation.values = std::move(values);
    return edit;
}

SelectionEdit Kept()
{
    return {};
}

SelectionEdit CircleEdit(const EntityRecord& circle, const GripDrag& drag)
{
    // A circle answers to a grabbed point only, not to the edge of mode 2. The size test guards
    // the three reads that follow.
    if (drag.mode != 1 || circle.values.size() < 3) return Kept();
    const Point2 centre{circle.values[0], circle.values[1]};
    const std::array<Point2, 4> quadrants = CircleQuadrants(centre, circle.values[2]);
    for (std::size_t i = 0; i < quadrants.size(); ++i) {
        // Stored as the snap points hold them.
        const Point2 at{float(quadrants[i].x), float(quadrants[i].y)};
        if (!SameGripPoint(at, drag.grabbed)) continue;
        // Leftmost and rightmost, lowest and highest face each other.
        const Point2 opposite = quadrants[i ^ 1];
        // The facing quadrant point stays on the circle and the drop point becomes the other end
        // of the diameter. With centre (0, 0) and radius 100, dragging (100, 0) to (300, 0) holds
        // (-100, 0) and gives centre (100, 0), radius 200.
        const std::optional<CircleShape> shape =
            CircleOnDiameter({float(opposite.x), float(opposite.y)}, drag.drop);
        if (!shape) return Kept();
        std::vector<float> values = circle.values;
        values[0] = float(shape->centre.x);
        values[1] = float(shape->centre.y);
        values[2] = float(shape->radius);
        return Recreated(circle, RecreationRoute::List, std::move(values));
    }
    return Kept();
}

SelectionEdit ArcEdit(const EntityRecord& arc, const GripDrag& drag)
{
    if (drag.mode != 1) return Kept();
    // Also covers a record with fewer than five values: it yields no grip, so the writes to
    // values[0] to values[4] below stay in range.
    const std::optional<ArcEndGrip> grip = ArcEndGripAt(arc, drag.grabbed);
    if (!grip) return Kept();
    const std::optional<ArcShape> shape = ReshapeArcByEnd(drag.drop, *grip);
    if (!shape) return Kept();
    std::vector<float> values = arc.values;
    values[0] = float(shape->centre.x);
    values[1] = float(shape->centre.y);
    values[2] = float(shape->radius);
    values[3] = float(shape->startDegrees);
    values[4] = float(shape->endDegrees);
    SelectionEdit edit = Recreated(arc, RecreationRoute::List, std::move(values));
    // The reshaped arc always starts at the dragged end, so its direction can differ from the old
    // one. Without this line an arc dragged by its end would run the wrong way round.
    edit.recreation.input.subkind = shape->direction;
    return edit;
}

SelectionEdit ImageEdit(const EntityRecord& image, const GripDrag& drag)
{
    if (drag.mode != 1) return Kept();
    const std::optional<Point2> fixed = OppositeImageCorner(image.values, drag.grabbed);
    if (!fixed) return Kept();
    const Point2 p = drag.drop;
    SelectionEdit edit{EditFate::Recreate, RecreationOf(image, RecreationRoute::Image)};
    edit.recreation.input.attr = 0;
    edit.recreation.codes = {10, 20, 11, 22};
    // Sorting the corners keeps the smaller x and y first even when the drop passes the fixed
    // corner: fixed (0, 0) and drop (-50, 80) give -50, 0, 0, 80.
    edit.recreation.values = {float(std::min(p.x, fixed->x)), float(std::min(p.y, fixed->y)),
                              float(std::max(p.x, fixed->x)), float(std::max(p.y, fixed->y))};
    edit.recreation.fontName.clear();
    return edit;
}

SelectionEdit RoomEdit(const EntityRecord& room, const GripDrag& drag)
{
    std::vector<float> values = MoveGripVertices(room.values, drag);
    // Labelled from the moved outline, and before the values are moved into the recreation, which
    // leaves the vector unusable.
    const RoomLabelling labelling = LabelRoom(room, values);
    return {EditFate::Recreate,
            RoomRecreation(room, std::move(values), labelling, labelling.labelX, labelling.labelY)};
}

}  // namespace

SelectionEdit GripEditOf(const EntityRecord& e, const GripDrag& drag, bool cadDrawingMode)
{
    const EntityRecord* parent = e.parent;
    // This test comes before those on kind: a member that is remade through its owner would
    // otherwise be made a second time here.
    if (parent && parent->state == ES_SELECTED &&
        ((IsRoomKind(parent->kind) && !cadDrawingMode) || parent->kind == EK_WALL ||
         IsFittingKind(parent->kind) || IsStairsKind(parent->kind)))
        return {EditFate::Drop, {}};
    const bool fixedMember = parent && HoldsFixedMembers(parent->kind);
    if (IsFittingKind(e.kind) || IsStairsKind(e.kind) || e.kind == EK_WALL)
        return Recreated(e, RecreationRoute::Symbol, MoveGripVertices(e.values, drag));
    switch (e.kind) {
        case EK_LINE:
            if (fixedMember || (parent && IsRoomKind(parent->kind))) return Kept();
            [[fallthrough]];
        case EK_SPLINE:
        case EK_POLYGON:
            // An entity with no vertex on the grip is made again too, with the values it had.
            return Recreated(e, RecreationRoute::List, MoveGripVertices(e.values, drag));
        case EK_ROOM_RECT:
        case EK_ROOM_POLYGON:
            return cadDrawingMode ? Kept() : RoomEdit(e, drag);
        case EK_CIRCLE:
            // Neither members of owners nor those of placed parts.
            if (fixedMember || (parent && parent->kind == EK_PART_GROUP)) return Kept();
            return CircleEdit(e, drag);
        case EK_ARC:
            return fixedMember ? Kept() : ArcEdit(e, drag);
        case EK_IMAGE:
            return ImageEdit(e, drag);
        case EK_PART_GROUP: {
            // The offset is zero, so the group is made again where it stands, whichever point was
            // grabbed.
            std::optional<Recreation> copy = MovedCopyOf(e, 0.0f, 0.0f, nullptr);
            if (!copy) return Kept();
            return {EditFate::Recreate, std::move(*copy)};
        }
        default:
            return Kept();
    }
}
