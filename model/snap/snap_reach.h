// Where the crossings of one figure can lie, as snapping pairs figures: for
// lines, the thin strip about the line the crossings are computed on and, for
// a segment, the box of its ends a hair wider; for circles the ring between
// two radii, and for curves their box, widened by a margin. Two figures whose
// reaches cannot meet give no crossing; neither does a figure with a point
// outside the box of its reach.
#pragma once

#include "model/entity_record.h"

#include <limits>

struct SnapReach {
    enum class Form { Box, Line, Circle };
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    Form form = Form::Box;
    double x0 = -kInfinity, y0 = -kInfinity, x1 = kInfinity, y1 = kInfinity;
    double a = 0.0, b = 0.0, c = 0.0, halfWidth = 0.0;    // Line: |a x + b y + c| <= halfWidth
    double cx = 0.0, cy = 0.0, inner = 0.0, outer = 0.0;  // Circle

    // A plain box.
    static SnapReach OfBox(double x0, double y0, double x1, double y1);

    bool BoxIsFinite() const;
    // False only when no point of the other's box can be within the strip or ring.
    bool MayMeetBox(const SnapReach& other) const;
    // The range of x that the reach covers for y in [ya, yb], and of y for x
    // in [xa, xb]; false when none.
    bool ColumnSpan(double ya, double yb, double& xlo, double& xhi) const;
    bool RowSpan(double xa, double xb, double& ylo, double& yhi) const;
    // A horizontal or vertical strip of finite width (lines of kind 21 and
    // 22, and segments along an axis).
    bool IsHorizontalStrip() const;
    bool IsVerticalStrip() const;
};

// The reach of a record that takes part in crossings; false for records that
// can give none (other kinds, too few values, zero-length lines). A figure
// with a value that is not finite reaches everywhere.
bool SnapReachOf(const EntityRecord& record, SnapReach& reach);
// Whether SnapReachOf gives the record a reach, without working it out.
bool IsSnapFigure(const EntityRecord& record);
