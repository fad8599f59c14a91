// The main window's picker factory: the floating picker of a picker kind,
// made with the main window as its parent.
#pragma once

#include <functional>

class QWidget;
class UserServices;

// Makes the pickers of the floor-plan tools (kinds 1 room, 2 pillar, 3 door
// and window, 4 stairs, 5 equipment; 0 counts as 1) and returns null for
// the kinds it does not know. Messages go to userServices, which must
// outlive the factory.
std::function<QWidget*(int pickerKind, QWidget* parent)> MakePickerFactory(UserServices& userServices);
