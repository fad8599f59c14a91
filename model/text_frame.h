// Where a text of the drawing lies: its top-left corner, the turn of its
// glyphs and the frame they are laid out in, from the values a text keeps
// (x, y, height, width, angle). The text painters place their glyphs by it,
// and the drawing measures a text by it.
#pragma once

#include "geometry/point2.h"
#include "platform/text_face_advance.h"

#include <array>
#include <cstddef>
#include <span>

// The values of the text kinds: x, y, height, width, angle; a leader text's
// leader points follow.
inline constexpr std::size_t kTextValues = 5;

// The top-left corner of a text whose baseline corner is (x, y): `height`
// above it, turned with the text about (x, y) when the angle (degrees) is
// more than a tenth of a degree either way.
Point2 TextTopLeft(float x, float y, float height, float angleDegrees);

// The escapement of a text at `angleDegrees`, in whole tenths of a degree
// (truncated, so that 0.05 degree draws level); held within +-2^29.
int TextEscapement(float angleDegrees);

// The four corners of the frame a text's glyphs may reach, turned with them:
// in the frame of its top-left corner, along the baseline for as far as
// `bytes` bytes of its string may advance and down for a font height, a
// margin around. Text style 0 has fonts of the text's height with cells of
// half its width, the other styles fonts of twice the width with cells of
// the width. The frame holds every glyph whatever its face, so it is larger
// than the text looks: what a repaint must cover. `values` holds at least
// kTextValues.
std::array<Point2, 4> TextGlyphFrame(std::span<const float> values, std::size_t bytes, int textStyle);

// The four corners of the frame a text is laid out in, turned with it: along
// the baseline from its top-left corner for as far as its `bytes` bytes
// advance in its face, a font height down. A byte advances a half-width cell
// (a full-width character takes two) in a face whose glyphs keep to their
// cells, and the face's widest advance for a byte in any other (`face`,
// FaceAdvanceOf: a proportional face's wide capitals run past the cells).
// What the text draws, as the drawing measures it.
std::array<Point2, 4> TextLayoutFrame(std::span<const float> values, std::size_t bytes, int textStyle,
                                      const FaceAdvance& face);
