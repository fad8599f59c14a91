/*
 * Asks for a module length and shows the current drawing's module beside it for comparison. The
 * constructor fills both fields from the members; accept() reads back only the module, checked
 * against kModuleRange, and RunInitSetDlg() returns it on OK. The current module is not read back
 * from its field.
 */
#include "dialogs/settings/init_set_dlg.h"

#include "dialogs/settings/float_field_exchange.h"
#include "dialogs/settings/settings_buttons.h"
#include "platform/user_services.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CInitSetDlg::CInitSetDlg(float module, float currentModule, UserServices& services, QWidget* parent)
    : QDialog(parent),
      m_module(module),
      m_currentModule(currentModule),
      services_(services),
      currentModule_(new QLineEdit(this)),
      module_(new QLineEdit(this))
{
    setWindowTitle(QString::fromUtf8("モジュール値設定"));
    // Read-only, and shown so: a read-only line edit looks editable otherwise.
    currentModule_->setReadOnly(true);
    QPalette readOnly = currentModule_->palette();
    // Gives the text area the window's own background colour, taken from the same palette so that
    // it follows the desktop's theme.
    readOnly.setColor(QPalette::Base, readOnly.color(QPalette::Window));
    currentModule_->setPalette(readOnly);
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    const std::pair<const char*, QLineEdit*> rows[] = {{"現図面のモジュール値", currentModule_},
                                                       {"モジュール設定値", module_}};
    for (int row = 0; row < 2; ++row) {
        rows[row].second->setAlignment(Qt::AlignRight);
        grid->addWidget(new QLabel(QString::fromUtf8(rows[row].first), frame), row, 0);
        grid->addWidget(rows[row].second, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8("㎜"), frame), row, 2);
    }
    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addWidget(MakeOkCancelButtons(*this, "設　定"));
    ValuesToControls();
    // Follows ValuesToControls() because setText() clears a selection. The user can then type
    // straight over the old module.
    module_->setFocus();
    module_->selectAll();
}

void CInitSetDlg::ValuesToControls()
{
    ShowFloatField(*module_, m_module);
    ShowFloatField(*currentModule_, m_currentModule);
}

bool CInitSetDlg::ValuesFromControls()
{
    // On a refusal m_module keeps its earlier value and accept() leaves the dialog open.
    return ReadFloatFieldInto(*module_, kModuleRange, services_, m_module);
}

void CInitSetDlg::accept()
{
    if (ValuesFromControls()) QDialog::accept();
}

std::optional<float> RunInitSetDlg(float module, float currentModule, UserServices& services, QWidget* parent)
{
    CInitSetDlg dialog(module, currentModule, services, parent);
    // An empty result lets the caller tell a cancelled dialog from a module confirmed unchanged.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.m_module;
}
