// The colour and pattern swatches of the room dialogs and the sample of a
// room preset drawn with them: the fill in its palette colour and pattern,
// the room type's marks and the label with its white shadow.
#pragma once

#include "formats/settings/room_presets_file.h"
#include "platform/colour.h"

#include <QBrush>
#include <QRect>

#include <span>
#include <vector>

class QPainter;

// The colour swatches edit palette slots 0..27, the patterns 0..6.
inline constexpr int kRoomColourSwatchCount = 28;
inline constexpr int kRoomPatternCount = 7;

// The fill of a room pattern in a colour: 0 (and any pattern outside 1..6)
// solid, 1..6 horizontal, vertical, cross, "/", "\" and diagonal cross hatching.
QBrush RoomPatternBrush(int pattern, QColor colour);

// A pattern swatch filling `rect`: white, hatched in black for 1..6.
void PaintPatternSwatch(QPainter& painter, const QRect& rect, int pattern);

enum class SwatchKind { None = -1, Colour = 0, Pattern = 1 };
struct SwatchHit {
    SwatchKind kind = SwatchKind::None;
    int index = -1;
    bool operator==(const SwatchHit&) const = default;
};
// The first colour swatch, then the first pattern swatch, whose rectangle
// holds the point strictly inside.
SwatchHit HitTestSwatch(QPoint point, std::span<const QRect> colourSwatches,
                        std::span<const QRect> patternSwatches);

// The preset drawn into `frame` (the sample's rectangle inside its border):
// fill colour palette[colourIndex] (slot 0 for an index outside the swatches),
// the room type's marks and the label "name8帖" as the preset's label options
// give it, in the font face fontName (CP932).
void PaintRoomSample(QPainter& painter, const QRect& frame, const RoomPreset& preset,
                     std::span<const COLORREF> palette, const std::string& fontName);
