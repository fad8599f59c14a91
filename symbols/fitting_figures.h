// The figures of the door and window fittings (kinds 120 to 125), appended as
// children of the fitting just added. Every builder takes the list, the
// fitting, the header it was added with (subkind = variant, attr =
// orientation), the wall width and its points after the wall-thickness
// shortening: x0, y0, x1, y1, or for the fitting along a polyline x, y per
// point. Children carry g_fittingPen unless a figure names a dotted line.
//
// A two-point opening shorter than 0.5 mm, and an orientation outside the
// variant's range, show the wall band rectangle (a strip: its outline) alone;
// an opening without a direction (coinciding ends, fewer than four values)
// gets no children. A polyline's points that fall within 0.5 mm of their
// predecessor are passed over.
#pragma once

#include "model/entity_list.h"
#include "model/entity_record.h"

#include <span>

// Swinging doors (kind 120): subkinds 0 to 3.
void BuildSingleSwingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                             std::span<const float> values);
void BuildDoubleSwingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                             std::span<const float> values);
void BuildUnequalSwingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                              std::span<const float> values);
void BuildAjarSwingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                           std::span<const float> values);

// The frame strip (kind 121) with subkind 0 to 3 dividers.
void BuildFrameFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                       std::span<const float> values);
// Standing out of the wall (kind 122): triangle (0) or box (1); trapezoid (2)
// or trapezoid with leaves (3); arc (4).
void BuildProjectingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                            std::span<const float> values);
void BuildTrapezoidFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                           std::span<const float> values);
void BuildArcProjectingFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                               std::span<const float> values);

// Along a polyline (kind 123): a band 450 mm out from the path on the side the
// orientation picks (0 right, anything else left).
void BuildPolylineFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                          std::span<const float> values);
// Narrow triangles at one end (subkind 0) or both ends (1) (kind 124).
void BuildEndMarkFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                         std::span<const float> values);
// Strips (kind 125): subkinds 0 to 5; zigzags: subkinds 6 and 7.
void BuildStripFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                       std::span<const float> values);
void BuildStripZigzagFitting(EntityList& list, EntityRecord& parent, const EntityInput& input, float width,
                             std::span<const float> values);
