/*
 * Limits a line edit by the CP932 size of its text, using a validator that the field owns.
 */
#include "dialogs/cp932_field_limit.h"

#include "platform/cp932.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class Cp932LengthValidator : public QValidator {
public:
    Cp932LengthValidator(std::size_t bytes, QObject* parent) : QValidator(parent), bytes_(bytes) {}

    State validate(QString& input, int&) const override
    {
        // Invalid, unlike Intermediate, makes the line edit reject the keystroke outright.
        return Utf8ToCp932(input.toStdString()).size() <= bytes_ ? Acceptable : Invalid;
    }

private:
    std::size_t bytes_;
};

}  // namespace

void LimitToCp932Bytes(QLineEdit& field, std::size_t bytes)
{
    field.setValidator(new Cp932LengthValidator(bytes, &field));
}
