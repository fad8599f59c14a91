// The behaviour of a numeric-entry box without its widgets: the members the
// frame seeded, the exchange of the whole box in its order (the first field
// that is no number, or out of range, stops it and is refused; nothing is
// written then), the settings each control writes when it is left, pressed
// or chosen, the radios that write without an exchange, the switches that
// disable fields, and the font list. The widgets reach it through
// BoxControls; tests give it a fake.
#pragma once

#include "dialogs/panels/operation_box.h"
#include "dialogs/panels/operation_box_fields.h"

#include <string>
#include <vector>

// The controls of a box by id, as the controller reads and sets them. Texts
// are UTF-8.
class BoxControls {
public:
    virtual ~BoxControls() = default;
    virtual std::string Text(int id) const = 0;
    virtual void SetText(int id, const std::string& text) = 0;
    virtual bool Checked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    virtual int Selection(int id) const = 0;  // -1 when none
    virtual void SetSelection(int id, int index) = 0;
    virtual void SetItems(int id, const std::vector<std::string>& items) = 0;
    // A field with its label.
    virtual void SetEnabled(int id, bool enabled) = 0;
    // A field that stopped the exchange: the message is shown, the field
    // shows inForce, the text of the value in force, and takes the focus.
    virtual void Refuse(int id, const std::string& message, const std::string& inForce) = 0;
};

class OperationBoxController {
public:
    OperationBoxController(const BoxLayout& layout, std::vector<BoxValue> members, BoxControls& controls);

    // The box's own opening, its controls made: the radios of the settings
    // (none for a value outside them), the fields its switch disables, and
    // the font list (fontFamilies as UserServices lists them) with the entry
    // of g_fontName selected.
    void Open(const std::vector<std::string>& fontFamilies);
    // The members into the controls.
    void ValuesToControls();
    // The controls into the members, when the box goes: nothing is written
    // and nothing refused.
    void ValuesFromControls();

    // An edit field lost the focus; a check box or radio was pressed; a list
    // entry was chosen.
    void OnLeave(int id);
    void OnPress(int id);
    void OnSelect(int id);

    const BoxLayout& Layout() const { return layout_; }
    const std::vector<BoxValue>& Members() const { return members_; }

private:
    struct Refusal {
        int id;
        std::string message;
    };
    // The whole box's exchange in its order; the first refusal, if any.
    std::optional<Refusal> Exchange();
    // Exchanges, then writes the field's setting, or refuses.
    void ExchangeAndWrite(const BoxField& field);
    void Write(const BoxField& field);
    void ApplySwitch();
    const BoxField* Field(int id) const;
    float FloatMember(int index) const;
    std::int32_t IntMember(int index) const;

    const BoxLayout& layout_;
    std::vector<BoxValue> members_;
    BoxControls& controls_;
};
