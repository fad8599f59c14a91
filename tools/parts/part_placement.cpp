#include "tools/parts/part_placement.h"

#include "model/hatch_lines.h"
#include "tools/annotation/hatch_elements.h"
#include "tools/drafting/text_codes.h"

#include <algorithm>
#include <iterator>

namespace {

// --- What a part's copy keeps beyond the move tool's rule.

// A leader text keeps its kind's own group codes (the move tool writes
// others, which the TRL files read as other values).
void KeepLeaderTextCodes(const EntityRecord&, Recreation& r)
{
    const std::size_t count = std::min(r.values.size(), std::size(kTextValueCodes));
    r.codes.assign(std::begin(kTextValueCodes), std::begin(kTextValueCodes) + std::ptrdiff_t(count));
}

// A hatching keeps its codes, the box codes among them, and its box is the
// one round its placed boundary: the placed corners of a turned box are no
// box. A boundary that gives no box keeps the placed corners' box.
void BoxPlacedHatching(const EntityRecord& hatching, Recreation& r)
{
    r.codes.assign(hatching.codes.begin(), hatching.codes.end());
    const StoredHatch placed = ReadStoredHatch(PreviewRecord(r));
    if (placed.boundary.figures.empty()) return;
    const BoundaryBox box = BoxAround(placed.boundary.figures);
    r.values[3] = float(box.xmin);
    r.values[4] = float(box.ymin);
    r.values[5] = float(box.xmax);
    r.values[6] = float(box.ymax);
}

// The inserters, one per kind a part places: members of the record or
// entities of their own, with what each keeps beyond the move tool's rule.
struct Inserter {
    std::int16_t kind;
    bool member;
    void (*keep)(const EntityRecord& entity, Recreation& r);
};
constexpr Inserter kInserters[] = {
    {EK_POINT, true, nullptr},       {EK_LINE, true, nullptr},
    {EK_CIRCLE, true, nullptr},      {EK_ARC, true, nullptr},
    {EK_TEXT, true, nullptr},        {EK_SPLINE, false, nullptr},
    {EK_POLYGON, false, nullptr},    {EK_LEADER_TEXT, false, KeepLeaderTextCodes},
    {EK_SOLID_FILL, false, nullptr}, {EK_HATCH, false, BoxPlacedHatching},
};

const Inserter* InserterOf(std::int16_t kind)
{
    for (const Inserter& inserter : kInserters)
        if (inserter.kind == kind) return &inserter;
    return nullptr;
}

}  // namespace

Placement PartPlacement(Point2 reference, Point2 click, float scale, float angleDegrees, std::int16_t floor,
                        std::int16_t layer)
{
    Placement placement = TransformPlacement(reference, click, scale, angleDegrees);
    placement.floor = floor;
    placement.layer = layer;
    return placement;
}

Recreation PartRecord(const Placement& placement)
{
    Recreation record;
    record.input = {EK_PART_GROUP, 0, 0, 0, placement.floor, placement.layer, 4};
    record.codes = {10, 20, 10, 20};
    record.values = {float(placement.base.x), float(placement.base.y), float(placement.scale),
                     float(placement.angle)};
    return record;
}

std::optional<PartMember> PlacedPartMember(const EntityRecord& entity, const Placement& placement)
{
    // A dimension's texts and lines go with it.
    if (entity.parent && entity.parent->kind == EK_DIMENSION) return std::nullopt;
    const Inserter* inserter = InserterOf(entity.kind);
    if (!inserter) return std::nullopt;
    SelectionEdit edit = PlacedEditOf(entity, placement);
    if (edit.fate != EditFate::Recreate) return std::nullopt;
    if (inserter->keep) inserter->keep(entity, edit.recreation);
    return PartMember{std::move(edit.recreation), inserter->member};
}

std::vector<PartMember> PlacedPartMembers(const EntityList& part, const Placement& placement)
{
    // Counted first: a part of thousands of entities would otherwise move its
    // copies, each with its vectors and texts, at every growth.
    std::size_t count = 0;
    for (const EntityRecord* e = part.first(); e; e = e->next) ++count;
    std::vector<PartMember> members;
    members.reserve(count);
    for (const EntityRecord* e = part.first(); e; e = e->next)
        if (std::optional<PartMember> member = PlacedPartMember(*e, placement))
            members.push_back(std::move(*member));
    return members;
}
