/*
 * Adds a room's tatami layout to the entity list as separate lines. AddTatamiLines accepts only
 * rooms with bounds, right angles and a layout; AddTatamiLayoutLines then asks the host once for
 * permission, pulls in the line ends and appends each line.
 */
#include "symbols/tatami_lines.h"

#include "model/global_settings.h"

#include <array>

namespace {

constexpr std::array<std::int16_t, 4> kLineCodes = {10, 20, 11, 22};

// A coordinate on the nominal rectangle's side moves inwards by `inset`.
float PulledIn(float coordinate, float size, float inset)
{
    // Exact comparison works because coordinate and size both come from the same table of whole
    // numbers. With inset 60 and size 1820, 0 becomes 60, 1820 becomes 1760 and 910 stays.
    if (coordinate == 0.0f) return coordinate + inset;
    if (coordinate == size) return coordinate - inset;
    return coordinate;
}

}  // namespace

void AddTatamiLines(EntityList& list, EntityRecord& room, TatamiLineHost& host)
{
    OutlineBounds bounds;
    if (!GetOutlineBounds(room, bounds) || IsRectilinear(room) != 0) return;
    if (const auto layout = ChooseTatamiLayout(bounds))
        AddTatamiLayoutLines(list, room, bounds, *layout, host);
}

void AddTatamiLayoutLines(EntityList& list, EntityRecord& room, const OutlineBounds& bounds,
                          const TatamiLayout& layout, TatamiLineHost& host)
{
    // One refusal for the whole layout: the drawing's protection does not
    // change from one line to the next.
    if (layout.lines.empty() || !host.MayAdd()) return;
    const float inset = room.widthValue / 2.0f;
    // Pen 3 with line style 2 gives 23.
    const auto penCode = static_cast<std::int16_t>(g_tatamiPen + 10 * g_lineStyle);
    const EntityInput input{EK_LINE, 0, 0, penCode, room.floor, room.layer, 4};
    for (const TatamiLine& line : layout.lines) {
        const std::array<float, 4> values = {bounds.minX + PulledIn(line.x1, layout.width, inset),
                                             bounds.minY + PulledIn(line.y1, layout.height, inset),
                                             bounds.minX + PulledIn(line.x2, layout.width, inset),
                                             bounds.minY + PulledIn(line.y2, layout.height, inset)};
        // A refused line is skipped and the rest are still tried; last() is the new line only
        // after a 0.
        if (list.AddEntity(input, kLineCodes, 0, values) != 0) continue;
        EntityRecord& added = *list.last();
        // The host is called before the owner and state are set below, so it cannot rely on them.
        host.LineAdded(added);
        added.parent = &room;
        added.state = room.state;
    }
}
