/*
 * Measures each cursor position as an angle from the start ray and compares its quadrant with the
 * previous one to keep or flip the direction.
 */
#include "geometry/arc_direction.h"

#include "geometry/arc_sweep.h"

#include <cmath>
#include <numbers>

ArcDirectionTracker::ArcDirectionTracker(Point2 centre, Point2 start)
    : centre_(centre), startRadians_(AngleAbout(centre, start))
{
}

double ArcDirectionTracker::AngleFromStart(Point2 p) const
{
    const double dx = p.x - centre_.x;
    const double dy = p.y - centre_.y;
    const double c = std::cos(startRadians_);
    const double s = std::sin(startRadians_);
    // Turns the offset back by the start angle: with the start at 90 degrees and p at 0, atan2
    // gives -90, returned as 270.
    const double degrees = std::atan2(dy * c - dx * s, dx * c + dy * s) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

void ArcDirectionTracker::Follow(Point2 p)
{
    const double h = AngleFromStart(p);
    if (h <= 90.0) {
        // Tests the previous position's quadrant, so quadrant_ may only be overwritten afterwards.
        if (direction_ == 0 || quadrant_ == 3) direction_ = 1;
        quadrant_ = 0;
    } else if (h <= 180.0) {
        quadrant_ = 1;
    } else if (h <= 270.0) {
        quadrant_ = 2;
    } else {
        if (direction_ == 0) direction_ = 1;
        // Crossing the start ray clockwise, or the first position just
        // clockwise of it.
        if (quadrant_ == 0) direction_ = -1;
        quadrant_ = 3;
    }
}
