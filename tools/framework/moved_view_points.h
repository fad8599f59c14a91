// Where the logical points a tool holds land after a zoom: each is taken
// through its world point from the view's coordinates before the repaint to
// the present ones. A point that lay on one of the tool's clicked points
// (m_x, m_y) lands exactly where that point lands now, so that a band starts
// on its cross again.
#pragma once

#include "view/state/view_coordinates.h"

class CDrawTool;

class MovedViewPoints {
public:
    MovedViewPoints(const CDrawTool& tool, const ViewTransform& from, const ViewTransform& to);

    IntPoint operator()(IntPoint logical) const;
    // Whether the coordinates changed at all (a zoom, not a scroll).
    bool Moves() const { return !(from_ == to_); }

private:
    const CDrawTool& tool_;
    ViewTransform from_;
    ViewTransform to_;
};
