/*
 * A linear scan skips records that are not live rooms, then tests ring edges one by one through
 * EdgeUnder and returns at the first hit, so the room pointer in the result is usable only while
 * that record exists.
 */
#include "symbols/room_edge_search.h"

#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

bool IsRoom(const EntityRecord& e)
{
    return (e.kind == EK_ROOM_RECT || e.kind == EK_ROOM_POLYGON) && e.state != ES_MARKED_FOR_REMOVAL;
}

bool EdgeUnder(Point2 click, Point2 start, Point2 end, double tolerance)
{
    Line2 line;
    Point2 foot;
    // A nonzero return from either call counts as a miss, so foot is read only after it has been
    // computed.
    if (LineFromPoints(start, end, line) != 0 || FootOfPerpendicular(click, line, foot) != 0) return false;
    return std::fabs(foot.x - click.x) <= tolerance && std::fabs(foot.y - click.y) <= tolerance &&
           PointOnSegment(foot, start, end) == 0;
}

}  // namespace

std::optional<RoomEdge> FindRoomEdge(const EntityList& list, Point2 click, double tolerance)
{
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (!IsRoom(*e)) continue;
        // The ring closes on its first vertex: its edges run from each vertex
        // to the next, the last one into the closing vertex.
        const std::size_t vertices = e->values.size() / 2;
        // Writing i + 1 < vertices avoids unsigned wraparound on an empty ring; four stored
        // points, the last repeating the first, give edges 0 to 2.
        for (std::size_t i = 0; i + 1 < vertices; ++i) {
            const Point2 start{e->values[2 * i], e->values[2 * i + 1]};
            const Point2 end{e->values[2 * i + 2], e->values[2 * i + 3]};
            if (EdgeUnder(click, start, end, tolerance)) return RoomEdge{e, start, end, int(i)};
        }
    }
    return std::nullopt;
}
