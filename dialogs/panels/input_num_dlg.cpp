/*
 * Asks for one number in a modal window and hands it back as a float, or as nothing when the user
 * cancels. RunNumericInput builds the dialog and waits. The buttons lead to accept and reject, and
 * only a text that ReadFloatField takes reaches m_value and closes the window as accepted.
 */
#include "dialogs/panels/input_num_dlg.h"

#include "dialogs/number_fields.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

const char* const kLabels[] = {
    "長さ入力 （mm）",  "半径入力 （mm）", "開始角度  (°) ",
    "角度 (開始角度±)", "傾斜角度  (°) ",  "縦長さ （mm）",
};

}  // namespace

const char* NumericInputLabel(std::int16_t kind)
{
    // The kind is signed, so both ends are tested: -1 and 6 fall back to the first label instead
    // of reading outside the six entries.
    return kind >= 0 && kind < std::ssize(kLabels) ? kLabels[kind] : kLabels[0];
}

CInputNumDlg::CInputNumDlg(std::int16_t kind, UserServices& services, QWidget* parent)
    : QDialog(parent),
      m_kind(kind),
      services_(services),
      labelField_(new QLabel(this)),
      valueField_(new QLineEdit(this))
{
    setWindowTitle("数値入力");
    m_label = NumericInputLabel(m_kind);
    labelField_->setText(QString::fromUtf8(m_label));
    valueField_->setText(QString::fromStdString(FormatFloatField(m_value)));
    // With the starting 0 selected, the first key typed replaces it.
    valueField_->selectAll();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("実 行", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton("ｷｬﾝｾﾙ", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CInputNumDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CInputNumDlg::reject);

    auto* field = new QHBoxLayout;
    field->addWidget(labelField_);
    field->addWidget(valueField_, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(field);
    column->addWidget(buttons);
}

void CInputNumDlg::accept()
{
    const FieldReading reading = ReadFloatField(valueField_->text().toStdString());
    if (!reading.Taken()) {
        services_.ShowMessage(reading.refusal);
        valueField_->setFocus();
        valueField_->selectAll();
        // Returning without QDialog::accept keeps the dialog open, and m_value keeps its earlier
        // number.
        return;
    }
    m_value = float(reading.value);
    QDialog::accept();
}

std::optional<float> RunNumericInput(std::int16_t kind, UserServices& services, QWidget* parent)
{
    CInputNumDlg dialog(kind, services, parent);
    // Cancel gives nullopt, so a typed 0 stays distinct from no answer.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.m_value;
}
