// The extent of a part as the parts picker measures it, and the reference
// point by which the parts tool places it.
#pragma once

#include "geometry/point2.h"
#include "model/drawn_box.h"
#include "model/entity_list.h"

#include <optional>

// The box of what the part draws, measured as every element is.
using PartExtent = DrawnBox;

// The box of what the part's elements draw, as the imports measure a file
// (ExtentsBox). Nothing when no entity counts.
std::optional<PartExtent> ComputeExtent(const EntityList& part);

// Base points of the picker's list.
enum PartBasePoint : int { kBaseCentre = 0, kBaseTopLeft = 1, kBaseBottomLeft = 2 };
// The extent's centre, top-left or bottom-left corner (any other kind: the centre).
Point2 ReferencePoint(const PartExtent& extent, int basePoint);
