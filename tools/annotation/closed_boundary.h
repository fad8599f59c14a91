// A closed boundary chained from figures the user picks one after another,
// as the perimeter and area dimensions and the hatching and fill tool take
// it: each new line or arc is met with the one before it (their corner near
// where the new one was picked), and picking the first figure again closes
// the boundary at its corner with the last. A circle, and where the caller
// allows it a polygon, is a boundary by itself when picked first.
//
// The builder holds the figures (by handle: a figure that leaves the list,
// as an undo or another drawing takes it, is no longer held) and the
// corners only; the caller keeps its own pick filter, the states it marks
// figures with and their painting.
#pragma once

#include "geometry/point2.h"
#include "model/entity_handle.h"
#include "model/fill_boundary.h"
#include "view/state/view_coordinates.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

class CQuendolView;
class EntityList;
struct EntityRecord;

class ClosedBoundary {
public:
    // The most figures held; the pick after the 20th is refused, so a
    // boundary closes with at most 19.
    static constexpr int kMostFigures = 20;

    enum class PolygonAlone { Refused, Taken };
    explicit ClosedBoundary(PolygonAlone polygons) : polygons_(polygons) {}

    enum class Pick {
        Refused,  // nothing changed: the caller beeps
        Taken,    // one more figure; the boundary is still open
        Closed,   // the boundary is complete
    };
    // The figure of `list` picked at `pickPoint` (world): the first figure;
    // a later line or arc that meets the one before it; the first figure
    // again, which closes. Refused: a figure of another kind (only lines,
    // endless lines, circles, arcs and, when allowed, polygons take part), a
    // circle or polygon after the first figure, one that does not meet the
    // one before (or follows one no longer in the list), any pick once 20
    // figures are held or once the boundary is closed.
    Pick Add(const EntityList& list, EntityRecord& figure, Point2 pickPoint);

    void Clear();
    int Count() const { return count_; }
    bool Closed() const { return closed_; }
    // The figures taken that are still in the list, the first at index 0.
    std::vector<EntityRecord*> Figures(const EntityList& list) const;

    // The closed boundary as runs of figures: per figure its start vertex
    // (a line) or arc part (the arc's centre and radius, turning from its
    // start vertex toward the next in the direction that leaves the arc
    // nearer its own end); a circle alone as the circle; a polygon alone as
    // its vertices (without the last where it repeats the first, unless the
    // polygon's points are to be kept as stored). Empty while the boundary is
    // open, or when one of its figures has left the list.
    enum class PolygonPoints { Distinct, AsStored };
    std::vector<BoundaryFigure> Runs(const EntityList& list,
                                     PolygonPoints points = PolygonPoints::Distinct) const;

private:
    PolygonAlone polygons_;
    int count_ = 0;
    bool closed_ = false;
    std::array<EntityHandle, kMostFigures> figures_{};
    // Vertex i: the corner of figure i - 1 with figure i; vertex 0 the
    // closing corner.
    std::array<Point2, kMostFigures> vertices_{};
};

// One click of a tool that chains a boundary: the figure nearest to the
// click that the kind filter admits, offered to the boundary with the point
// found on it. A click that finds nothing, or a figure the boundary refuses,
// is refused with a beep.
struct BoundaryClick {
    ClosedBoundary::Pick pick = ClosedBoundary::Pick::Refused;
    EntityRecord* figure = nullptr;
    Point2 found;
    bool first = false;  // the boundary's first figure
};
BoundaryClick PickBoundaryFigure(CQuendolView& v, IntPoint p, int filter, ClosedBoundary& boundary);

// The length of a closed boundary along its runs: the straight runs between
// their vertices, the arc parts along the arc, a circle's circumference.
double BoundaryLength(std::span<const BoundaryFigure> runs);
// The area (absolute) and centroid of a closed boundary; false when it
// encloses no area (below 0.00001) or an arc part cannot be measured.
struct BoundaryArea {
    double area = 0.0;
    Point2 centroid;
};
bool MeasureBoundaryArea(std::span<const BoundaryFigure> runs, BoundaryArea& result);
