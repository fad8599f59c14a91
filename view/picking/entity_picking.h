// Picking: the entity nearest to the cursor within 10 pixels under a kind
// filter (ViewState::PickEntity), and the room under the cursor (FindRoomAt).
//
// The pick depends on the order of the entity list: its tolerance shrinks to
// every candidate that passes, an image under the cursor takes over whatever
// was found before it, and the module record (on the grid), texts, fills and
// hatchings under the cursor end it at once. PickWalk is that walk, fed the
// entities in list order; PickEntity feeds it only the entities that the
// view's place index (place_index.h) proposes, which are all those whose hit
// can reach the cursor, so the answer is the one the walk over the whole list
// gives.
#pragma once

#include "geometry/point2.h"
#include "model/entity_record.h"
#include "view/state/view_coordinates.h"

#include <cstdint>

class ViewState;

// The filter that picks nothing (the tools pass it while snapping is off).
inline constexpr int kPickNothing = -999;
// Filters the tools name: every kind, every kind but the module record,
// points (and the module record), the three kinds of straight line.
inline constexpr int kPickAnyKind = 0;
inline constexpr int kPickAnyButModule = 1;
inline constexpr int kPickPoints = -10;
inline constexpr int kPickLines = -20;

// The filter of a pick that snaps the cursor to a figure: `filter` while
// snapping is on (g_snapEnabled), else kPickNothing.
int SnapPickFilter(int filter);

// Whether the kind filter admits the kind: 0 any, 1 any but the module
// record, -10 points and the module record, -11 those and texts, -20 lines,
// -21 lines and arcs, -22 lines, circles and arcs, -23 plain lines, circles
// and arcs, -24 lines, curves, circles and arcs, -25 lines, circles, arcs and
// polygons, -30 circles and arcs, -50 points and lines; any other value that
// kind only.
bool PickFilterAdmits(int filter, std::int16_t kind);

// One pick at the cursor's world point with the view's tolerance of 10
// logical units.
class PickWalk {
public:
    PickWalk(const ViewState& view, int filter, WorldPoint cursor);

    // The tolerance the walk starts with, in world units: no entity whose
    // reach (pick_reach.h) lies farther from the cursor can take part.
    double InitialTolerance() const { return initialTolerance_; }
    Point2 Cursor() const { return cursor_; }
    // Visits the next entity in list order; true when the pick ends with it.
    // Kinds without a test of the pick are passed over.
    bool Visit(EntityRecord& entity);
    // Whether the walk so far, over the entities that a pick with the
    // smaller tolerance given may hit (and those it looks at whatever the
    // tolerance), decides as the walk over the whole list would. Without
    // images under the cursor, the module record's grid (which act by the
    // tolerance they meet) and distances that are not numbers, the whole
    // walk's pick is the first entity in list order of the least distance,
    // or the text, fill or hatching that ended it; this walk finds it too
    // when it ended or its pick lies within the smaller tolerance.
    bool DecidedWithin(double tolerance) const;
    // The entity picked and the point found on it; null and (0, 0) when none.
    EntityRecord* Result(float& wx, float& wy) const;

private:
    void Offer(EntityRecord& entity, double dx, double dy, Point2 nearest);

    const ViewState& view_;
    int filter_;
    Point2 cursor_;
    double initialTolerance_;
    double tolerance_;
    double bestDistance_;
    EntityRecord* best_ = nullptr;
    Point2 bestPoint_;
    bool ended_ = false;
    // An image, the grid or a distance that is not a number met: the pick
    // depends on the tolerance at the place of each in the list.
    bool orderDependent_ = false;
};

// The first room (110, 111) in list order on the view's current floor and
// layer, not marked for removal, that contains the cursor: a rectangular room
// by the box of its ring, a polygon room by its outline. The outs get the
// cursor's world point on a hit.
EntityRecord* FindRoomAt(const ViewState& view, int lx, int ly, float& wx, float& wy);
