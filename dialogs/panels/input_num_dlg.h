// CInputNumDlg "数値入力": the modal dialog in which a radius, an angle or a
// length is typed in place of a click (the view's command "数値入力...").
// The field's label depends on what the tool waits for.
#pragma once

#include "platform/user_services.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

// The label of a kind 0..5; kind 0's for any other.
const char* NumericInputLabel(std::int16_t kind);

class CInputNumDlg : public QDialog {
    Q_OBJECT
public:
    CInputNumDlg(std::int16_t kind, UserServices& services, QWidget* parent = nullptr);

    // OK takes the field only when it holds a number; otherwise the message,
    // the focus on the field, and the dialog stays.
    void accept() override;

    QLabel* Label() const { return labelField_; }
    QLineEdit* Field() const { return valueField_; }

    float m_value = 0.0f;
    std::string m_label;  // UTF-8
    std::int16_t m_kind;

private:
    UserServices& services_;
    QLabel* labelField_;
    QLineEdit* valueField_;
};

// Runs the dialog for a label kind: the number on OK, nothing on Cancel.
std::optional<float> RunNumericInput(std::int16_t kind, UserServices& services, QWidget* parent);
