// The fourteen numeric-entry boxes of the operation bar as data: each box's
// controls in screen order, with the member each one exchanges, the setting
// it writes and when, the order of the box's data exchange, and which
// controls a switch of the box disables. The frame seeds the members
// (dialogs/panels/operation_box.h); OperationBoxController runs a box over this table.
#pragma once

#include "dialogs/number_fields.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum class BoxControl {
    FloatEdit,  // a float member; taken when the field is left
    WholeEdit,  // an integer member; taken when the field is left
    Check,      // a 0/1 member; taken when pressed
    Radio,      // no member: writes its value at once, without an exchange
    List,       // a drop-down list of items; the member is the selected index
    FontList,   // the face names of a font table; writes g_fontName
};

struct BoxField {
    int id;  // the control id
    BoxControl control;
    const char* text;  // UTF-8: the label before an edit or list, a check's or radio's caption
    int labelId;       // the label's own id (it is enabled with its field), 0 when it has none
    int member;        // index into the box's members; -1 for radios and the font list
    // The setting written: a float (two for the text size, which is height
    // and width), or a 16-bit value (the number, 0/1, the index, or the
    // radio's value).
    float* floatSetting = nullptr;
    float* floatSetting2 = nullptr;
    std::int16_t* shortSetting = nullptr;
    std::int16_t radioValue = 0;
    std::optional<NumberRange> range = std::nullopt;
    std::span<const char* const> items = {};  // a list's entries (UTF-8)
};

// Controls a switch of the box makes unavailable: the switch is on while its
// check box member is 1, or while its radio's value is the setting.
struct BoxSwitch {
    int switchId;
    std::span<const int> disables;
};

struct BoxLayout {
    int kind;
    const char* className;             // the box's name, given to its widget
    std::span<const BoxField> fields;  // screen order
    std::span<const int> exchangeOrder;
    std::optional<BoxSwitch> enabling = std::nullopt;
    // The font table a font list shows (its names CP932).
    std::vector<std::string>* fontTable = nullptr;
};

// The layout of a box kind 1..14, or null.
const BoxLayout* FindBoxLayout(int kind);

// The font tables of the two text boxes, refilled each time their box opens.
extern std::vector<std::string> g_textBoxFonts;
extern std::vector<std::string> g_leaderTextBoxFonts;
