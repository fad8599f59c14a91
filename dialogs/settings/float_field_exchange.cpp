/*
 * Moves a float between a settings member and its line edit, leaving the number format and the
 * range check to the number field functions.
 */
#include "dialogs/settings/float_field_exchange.h"

#include "platform/user_services.h"

#include <QLineEdit>

void ShowFloatField(QLineEdit& field, float value)
{
    field.setText(QString::fromStdString(FormatFloatField(value)));
}

bool ReadFloatFieldInto(QLineEdit& field, NumberRange range, UserServices& services, float& value)
{
    const FieldReading reading = ReadFloatField(field.text().toStdString(), range);
    if (!reading.Taken()) {
        services.ShowMessage(reading.refusal);
        field.setFocus();
        // With the text selected, the next typing replaces the refused entry.
        field.selectAll();
        return false;
    }
    value = float(reading.value);
    return true;
}
