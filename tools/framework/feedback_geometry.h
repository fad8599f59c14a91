// The plain computations behind the tools' inverting feedback: where the
// orthogonal rubber line ends, what the segment-length label says and where
// it goes, and the circle on a diameter.
#pragma once

#include "platform/device_context.h"

#include <optional>
#include <string>

// --- The orthogonal rubber line from anchor towards current.
struct OrthoEnd {
    IntPoint end;
    bool horizontal = true;
};
// orthoMode 0 chooses by the larger offset, a tie horizontal; 1 always
// horizontal; any other value always vertical. Horizontal ends at
// (current.x, anchor.y), vertical at (anchor.x, current.y).
OrthoEnd OrthoRubberEnd(IntPoint anchor, IntPoint current, int orthoMode);

// --- The segment-length label.
struct SegmentLengthLabel {
    std::string text;
    // Logical units the label moves left of the segment's middle: 8 per
    // character but the point when the segment lies within 10 degrees of
    // the horizontal (angles from 350 to 360 do not count), else 0.
    int shiftLeft = 0;
};
// The label of the segment from (lx, ly) to (cx, cy), world units; nothing
// when the points are equal or the length is below 0.05.
std::optional<SegmentLengthLabel> MakeSegmentLengthLabel(float lx, float ly, float cx, float cy);

// --- The circle on the diameter from p1 to p2 (device units): the circle
// CircleByDiameter gives, its centre and radius truncated.
struct DeviceCircle {
    IntPoint centre;
    int radius = 0;
};
DeviceCircle CircleOnDiameter(IntPoint p1, IntPoint p2);
