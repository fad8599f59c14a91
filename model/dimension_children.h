// The generated children of a dimension (the dimension line, extension lines,
// arcs and value texts), appended right after the dimension record whenever
// one is added or read back. They are built from the dimension's values alone,
// so building them again for the same record gives the same children.
//
// Every child is a plain record (category 0, sequence 0, state 0) whose parent
// is the dimension, with the dimension's attribute, pen code, floor, layer,
// colour and three float parameters.
#pragma once

#include <string_view>

class EntityList;
struct EntityRecord;

// Appends the children of `dimension`, which is the list's last record: by
// its subkind 0, 4, 5 the linear builder, 1, 2 the linear builder with the
// chain layout, 3 the perimeter, 6, 7 the angle and 8 the area builder; any
// other subkind gets none.
void BuildDimensionChildren(EntityList& list, EntityRecord& dimension);

// A text child (kind 40, subkind 0, values x, y, height, height, angle, font
// "ＭＳゴシック"), `text` in CP932. 0, or 1 when no record could be allocated
// (then nothing is appended).
int AddDimensionText(EntityList& list, double x, double y, double height, double angle, std::string_view text,
                     EntityRecord& dimension);
// A line child (kind 20 with the dimension's subkind). 0, or 1 as above.
int AddDimensionLine(EntityList& list, double x1, double y1, double x2, double y2, EntityRecord& dimension);

// Distance, radius and diameter (chain false: the points follow 11 other
// values), and the horizontal and vertical chains (chain true: 13 other
// values): the dimension line, the extension lines the format settings ask
// for and a text per segment. A record with fewer than two points, or with a
// point code beyond index 40, gets no children.
void BuildLinearDimension(EntityList& list, bool chain, EntityRecord& dimension);
// The perimeter: the value text and the two lines of its leader.
void BuildPerimeterDimension(EntityList& list, EntityRecord& dimension);
// An angle: the arc, the value text with "°" and, for the angle of an arc
// (subkind 7), the two radial lines.
void BuildAngleDimension(EntityList& list, EntityRecord& dimension);
// An area: the value text.
void BuildAreaDimension(EntityList& list, EntityRecord& dimension);
