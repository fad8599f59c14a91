// The snap pass of the select tool's drags. A move snaps its offset so that
// a characteristic point of a selected entity lands on a snap point of
// another entity or on the grid; a grip snaps its drop point to the same.
// Both look no further than `reach` (10 pixels in world units), through the
// snap points' index. World millimetres throughout.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"

#include <optional>
#include <span>
#include <vector>

class EntityList;
class SnapPointList;

struct DragSnap {
    double reach = 0.0;
    // The grid's step while the view shows the grid.
    std::optional<float> gridStep;
};

// The points of a selected entity that a move tries to put on a snap point,
// by kind: every vertex (lines but a pillar's, splines, images, polygons,
// rooms, doors and windows, stairs, walls), a free curve's ends, a circle's
// centre, a text's anchor, an arc's centre and ends, a leader text's anchor
// and first leader point, a placed part's origin when it shows one, the
// vertices, arc starts and circle centres of fills and hatchings, the
// position of equipment and pillars. None for other kinds.
std::vector<Point2> DragCandidates(const EntityRecord& entity);
// The same, appended to `out`.
void AppendDragCandidates(const EntityRecord& entity, std::vector<Point2>& out);

// The move's offset from its raw value: for each candidate C of each
// selected entity in list order, a snap point strictly nearer to C + v than
// the best so far (never one of the entity's own or of its members) makes v
// put C on it, and then the grid point nearest to C + v the same. The first
// of equally near candidates stays. The selected entities are those of
// `selection` when it is given (a superset, in list order), else of the
// whole list.
Point2 SnapMoveOffset(const EntityList& list, SnapPointList& snapPoints, Point2 raw, const DragSnap& snap,
                      std::span<EntityRecord* const> selection = {});

// The grip's drop point: the nearest of the snap points (but those of the
// grabbed entity and its members, and those on the grabbed point, which move
// with it) and the grid point, within reach of the cursor's point; a snap
// point before a grid point as near. The cursor's point when none is.
Point2 SnapGripDrop(SnapPointList& snapPoints, const EntityRecord& grabbed, Point2 grabbedPoint, Point2 drop,
                    const DragSnap& snap);
