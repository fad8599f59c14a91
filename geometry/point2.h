// A point or vector of the plane in millimetres, in double precision. Stored
// entity values are floats; they are widened to this before any geometry.
#pragma once

struct Point2 {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Point2&, const Point2&) = default;
};

// The line a*x + b*y + c = 0. Coefficients are not normalised; the normal
// (a, b) points to the right of the line's direction (-b, a).
struct Line2 {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    friend bool operator==(const Line2&, const Line2&) = default;
};

// A segment from start to end.
struct Segment2 {
    Point2 start;
    Point2 end;
    friend bool operator==(const Segment2&, const Segment2&) = default;
};

struct Circle2 {
    Point2 centre;
    double radius = 0.0;
    friend bool operator==(const Circle2&, const Circle2&) = default;
};
