// CPenComboBox: the drop-down list of the eight pens, each entry filled with
// its pen's colour and labelled "Pen №1".."Pen №8" in the inverted colour,
// framed in that colour while selected. The entry's index is the pen number.
#pragma once

#include "dialogs/owner_drawn_combo_box.h"
#include "platform/colour.h"

// The colour with each of red, green and blue replaced by 255 minus itself.
COLORREF InvertedColour(COLORREF colour);
// Draws pen entry `index` (0..7 labelled; another index has no label) in rect.
void DrawPenItem(QPainter& painter, const QRect& rect, int index, COLORREF colour, bool selected);

class CPenComboBox : public OwnerDrawnComboBox {
    Q_OBJECT
public:
    explicit CPenComboBox(QWidget* parent = nullptr);
    // Appends an entry whose item data is the colour.
    void AddItem(COLORREF colour);
    COLORREF ItemColour(int index) const;

protected:
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused,
                  const QPalette& palette) const override;
};
