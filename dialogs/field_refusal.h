// The refusal of a number typed into an edit field that writes its setting
// as it is left (the pickers' and the numeric-entry boxes' fields): the
// message, then the field shows the value in force again, selected, with the
// focus back in it, so that what it shows is what the tools use.
//
// The message waits until no mouse button is held: a modal message shown
// between a press and its release would take the release from the window
// that was pressed (the view, whose click left the field), which would then
// keep the mouse.
#pragma once

#include <string>

class QLineEdit;
class UserServices;

class FieldRefusal {
public:
    explicit FieldRefusal(UserServices& services) : services_(services) {}

    // A refusal waits or its message is on show: the field's losing the
    // focus to the message takes nothing, and a second refusal is dropped.
    bool Pending() const { return pending_; }

    // Refuses the text of field with message; inForce is the text of the
    // value in force. Dropped when the field goes before the message shows.
    void Refuse(QLineEdit& field, const std::string& message, const std::string& inForce);

private:
    UserServices& services_;
    bool pending_ = false;
};
