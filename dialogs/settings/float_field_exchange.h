// The float fields of the settings dialogs, exchanged with their members: the
// member shown in the field's number form, and read back only when the whole
// text is a number in the field's range; otherwise the refusal is shown and
// the field takes the focus, its text selected.
#pragma once

#include "dialogs/number_fields.h"

class QLineEdit;
class UserServices;

void ShowFloatField(QLineEdit& field, float value);
// False, with `value` unchanged, when the field was refused.
bool ReadFloatFieldInto(QLineEdit& field, NumberRange range, UserServices& services, float& value);
