// CLineComboBox: a drop-down list of line samples. Each entry's item data is
// a sample code: 0..4 a one-pixel line of that pen style (solid, dashed,
// dotted, dash-dot, dash-dot-dot), 30001..30003 solid lines 2, 4 and 8 pixels
// wide, 40001..40004 a square dot drawn with a pen of 1, 2, 4 and 8 pixels.
// The entry's index is the value the dialog keeps (line type, point size).
#pragma once

#include "dialogs/owner_drawn_combo_box.h"
#include "platform/device_context.h"

#include <array>
#include <cstdint>

// The line types in the order of their pen-code digit, and the point sizes.
inline constexpr std::array<std::int32_t, 8> kLineTypeSamples = {0, 2, 1, 3, 4, 30001, 30002, 30003};
inline constexpr std::array<std::int32_t, 4> kPointSizeSamples = {40001, 40002, 40003, 40004};

// What a sample code draws: a pen (style and width in pixels), as a line
// across the entry or as a square dot in its middle.
struct LineSample {
    bool dot = false;
    PenStyle style = PenStyle::Solid;
    int width = 1;
    friend bool operator==(const LineSample&, const LineSample&) = default;
};
LineSample LineSampleOf(std::int32_t code);

// Draws the entry of a sample code in rect, in the list's colours (the
// highlight while selected) and with the focus frame while it has the focus.
void DrawLineItem(QPainter& painter, const QRect& rect, std::int32_t code, bool selected, bool focused,
                  const QPalette& palette);

class CLineComboBox : public OwnerDrawnComboBox {
    Q_OBJECT
public:
    explicit CLineComboBox(QWidget* parent = nullptr);
    // Appends an entry of a sample code.
    void AddItem(std::int32_t code);
    std::int32_t ItemCode(int index) const;

protected:
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused,
                  const QPalette& palette) const override;
};
