// The numeric-entry boxes that the operation bar shows one at a time, as the
// frame sees them: fourteen kinds, each with its dialog, its title and the
// settings it starts from. A box writes its settings back itself when a field
// loses the focus or a button is pressed.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

// One member a box starts with: a float setting, or an int (a 16-bit setting
// widened, or a switch as 0 or 1).
using BoxValue = std::variant<float, std::int32_t>;

struct OperationBoxKind {
    int kind;           // 1..14
    int dialogId;       // the dialog resource the box is laid out after
    const char* title;  // UTF-8: the box's first text, trailing blanks included
    // The box's members from the settings, in member order (a font combo is
    // filled by the box itself and has no value here).
    std::vector<BoxValue> (*seed)();
};

inline constexpr int kOperationBoxKinds = 14;

// The row of a kind 1..14, or null.
const OperationBoxKind* FindOperationBoxKind(int kind);

class OperationBox : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Dialog data exchange: the members into the controls, and, as the box
    // goes, the controls' values into the members. The settings are written
    // by the box's own fields as they are left or pressed, not here.
    virtual void ValuesToControls() = 0;
    virtual void ValuesFromControls() = 0;
};

// Makes the box of a kind with its seeded members, its window a child of
// parent. The frame calls ValuesToControls on it afterwards.
using OperationBoxFactory = std::function<OperationBox*(const OperationBoxKind& kind,
                                                        std::vector<BoxValue> members, QWidget* parent)>;
