// The box of a drawing's elements that the DXF and TRL readers centre and
// their writers take as their origin.
#pragma once

#include "formats/user_origin.h"
#include "model/entity_list.h"

#include <cstdint>
#include <span>
#include <string_view>

struct DxfExtents {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
};

// Gathers the box element by element: points, lines, curves, polygons,
// circles, arcs and texts (a text from its point to half its height per
// character along and its height up; a leader text with its leader); other
// kinds add nothing.
class ExtentsBox {
public:
    void TakeElement(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const float> values,
                     std::string_view text);
    // The box pushed apart on every side by a tenth of its larger side; an
    // empty box is (0, 0) - (0, 0).
    DxfExtents Widened() const;
    // The box as gathered; (0, 0) - (0, 0) while empty.
    DxfExtents Box() const { return box_; }
    bool Empty() const { return empty_; }

private:
    void Take(double x, double y);
    void TakePairs(std::span<const float> values);
    void TakeText(std::span<const float> values, std::string_view text);

    DxfExtents box_;
    bool empty_ = true;
};

// The box of one element.
ExtentsBox ExtentsOf(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const float> values,
                     std::string_view text);

// The widened box of every element of the list.
DxfExtents ComputeExtents(const EntityList& list);

// The user origin, on which the imports centre what they read.
inline constexpr double kImportCentreX = kUserOriginX;
inline constexpr double kImportCentreY = kUserOriginY;

struct CentringMove {
    float dx = 0.0f;
    float dy = 0.0f;
};
// The move that brings the middle of the widened box onto the user origin;
// none for an empty box, which has no middle.
CentringMove CentringMoveOf(const ExtentsBox& box);
// Moves an element of the plain kinds that the DXF and JWW readers give
// (point, line, circle, arc, text): a line by both its ends, the others by
// their first point.
void MovePlainElement(std::int16_t kind, std::span<float> values, CentringMove move);
