// Where a room's label goes, and the outline measures it is placed by: the
// centre of a rectangle, the middle between the widest horizontal edge of a
// rectilinear outline and the edge facing it, or the centroid of an outline
// with slanted edges. Coordinates are world millimetres; outlines are n
// points, for rooms a closed ring whose last point repeats the first; texts
// are CP932 and measured in bytes (a double-byte character counts two).
#pragma once

#include <string_view>

// The label's insertion point that centres the text in the rectangle
// (xmin, ymin, xmax, ymax): charSize to the right of half its byte length
// left of the middle, charSize above the middle. An empty text goes to
// (xmin, ymin). `count` is not used.
void CentreTextInRect(int count, const float rect[4], float charSize, std::string_view text, float& outX,
                      float& outY);

// The label's insertion point for any room outline, about its middle
// (GetOrthoLabelPoint) or, with a slanted edge, its centroid, with the
// offsets of CentreTextInRect. An empty text goes to (xs[0], ys[1]), the
// upper left corner of a rectangular room.
void GetRoomLabelPosition(int n, const float* xs, const float* ys, float charSize, std::string_view text,
                          float& outX, float& outY);

// Whether a direction is slanted: more than 5 whole degrees off the
// horizontal and the vertical (its angle truncated to whole degrees is 6 to
// 84 or 96 to 174). A zero vector is horizontal.
bool IsSlantedDirection(double dx, double dy);
// 1 when an edge of the outline (point i to i + 1) is slanted, else 0.
int HasSlantedEdges(int n, const float* xs, const float* ys);

// For an outline of horizontal and vertical edges: halfway between the
// middle of the widest horizontal edge and the nearest edge that the
// vertical line through that middle meets; the centroid when it meets none.
void GetOrthoLabelPoint(int n, const float* xs, const float* ys, float& outX, float& outY);

// The centroid and the area (square millimetres, positive) of the closed
// outline of n points, of any length; (0, 0) for an outline without area.
void GetPolygonCentroid(int n, const float* xs, const float* ys, float& outCx, float& outCy, double& outArea);
