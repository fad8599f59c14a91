// Cutting a line to the world rectangle that the window shows.
#pragma once

// Cuts the segment (x1, y1)-(x2, y2) to the rectangle xmin..xmax, ymin..ymax
// (world units, edges included). Returns 1 when no part of the segment lies
// in the rectangle (the four values are then left alone), 0 when the part
// that does is left in them: an end inside stays, an end outside moves to
// where the segment crosses the rectangle's edge. Computed in double
// precision, so that a segment kilometres long is cut as exactly as a short
// one; a segment whose line passes the rectangle but which stops short of
// it is wholly outside.
int ClipSegmentToRect(float xmin, float ymin, float xmax, float ymax, float& x1, float& y1, float& x2,
                      float& y2);
