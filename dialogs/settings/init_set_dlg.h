// CInitSetDlg "モジュール値設定": the module to set, 500 to 3000 mm, beside
// the module of the drawing on show, which it only shows. A field that is no
// number or out of range shows its message and keeps the dialog open.
#pragma once

#include "dialogs/number_fields.h"
#include "formats/native/native_drawing_file.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class UserServices;

// The native file keeps every module of this range as it is.
inline constexpr NumberRange kModuleRange{500.0, kMaximumReadModule};

class CInitSetDlg : public QDialog {
    Q_OBJECT
public:
    CInitSetDlg(float module, float currentModule, UserServices& services, QWidget* parent = nullptr);

    void accept() override;

    QLineEdit* ModuleField() const { return module_; }
    QLineEdit* CurrentModuleField() const { return currentModule_; }

    float m_module;         // "モジュール設定値", mm
    float m_currentModule;  // "現図面のモジュール値", mm

private:
    // Dialog data exchange: the members into the fields, and back (false
    // when the module is refused).
    void ValuesToControls();
    bool ValuesFromControls();

    UserServices& services_;
    QLineEdit* currentModule_;
    QLineEdit* module_;
};

// Runs the dialog modally: the module on OK.
std::optional<float> RunInitSetDlg(float module, float currentModule, UserServices& services,
                                   QWidget* parent);
