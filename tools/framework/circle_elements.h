// The circle (kind 30) and arc (kind 31) elements that the drafting tools
// add, made from their figures, and the inverting preview of such an element
// drawn as the painter will draw it once it is added.
#pragma once

#include "geometry/point2.h"
#include "geometry/stored_arc.h"
#include "tools/framework/entity_recreation.h"

class CDrawTool;
class CQuendolView;

// New elements with the picker's pen and colour on the view's floor and
// layer: the circle's centre and radius (codes 10, 20, 40); the arc's centre,
// radius, start and end angle (10, 20, 40, 50, 51) and its direction as the
// subkind.
Recreation CircleElement(const CQuendolView& v, const Circle2& circle);
Recreation ArcElement(const CQuendolView& v, const StoredArc& arc);

// The element's circle or arc in the tool's rubber colour, inverting, read
// back from its values as the painter reads them: the same call again wipes
// it.
void ToggleElementPreview(const CDrawTool& tool, CQuendolView& v, const Recreation& element);
