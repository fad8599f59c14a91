// OwnerDrawnComboBox: a drop-down list whose entries its subclass draws, in
// the open list and in the closed box alike (the pen and line-sample combos).
// Every entry of the list is kOwnerDrawnItemHeight pixels high.
#pragma once

#include <QComboBox>

class QPainter;

inline constexpr int kOwnerDrawnItemHeight = 18;

class OwnerDrawnComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit OwnerDrawnComboBox(QWidget* parent = nullptr);

protected:
    // Draws entry `index` in rect. In the open list `selected` and `focused`
    // are the entry's highlight and focus frame and `palette` the list's; the
    // closed box shows its entry selected while it has the focus, never with
    // the focus frame, in its own palette.
    virtual void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool focused,
                          const QPalette& palette) const = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    class ItemDelegate;
};
