// CPlanInfoDlg "図面情報": the drawing's name, author, creation and update
// dates, building area and protection with its password. Once the
// information was entered (or the drawing was read), the author and the
// creation date are locked, and OK takes no change of a password protection
// without the stored password (plan_protection.h, CPassCancelDlg). A set
// password shows as a mask of fixed length; the first edit of the field
// replaces the mask, and a mask left as it was keeps the stored password.
#pragma once

#include "document/plan_info.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QRadioButton;
class UserServices;

class CPlanInfoDlg : public QDialog {
    Q_OBJECT
public:
    // The fields as PlanInfoFromHeader gives them; mode 0 is the first run
    // for the drawing, whose author field starts empty.
    CPlanInfoDlg(const PlanInfoFields& fields, UserServices& services, QWidget* parent = nullptr);

    // The fields taken, after the password where it is needed; a wrong
    // password or Cancel in the password dialog keeps this one open as the
    // user left it.
    void accept() override;

    QLineEdit* Field(std::string PlanInfoFields::*member) const;
    QRadioButton* ProtectionButton(int mode) const { return protectionButtons_[mode]; }

    PlanInfoFields m_fields;  // as given; the confirmed fields after OK

private:
    // Dialog data exchange: the fields into the controls, and back.
    void ValuesToControls();
    PlanInfoFields ValuesFromControls() const;
    QLineEdit* AddField(std::string PlanInfoFields::*member, std::size_t bytes);
    // The first edit of the masked password field: what it typed, alone.
    void OnPasswordEdited(const QString& text);

    const PlanInfoFields given_;
    UserServices& services_;
    std::vector<std::pair<std::string PlanInfoFields::*, QLineEdit*>> fields_;
    QButtonGroup* protection_;
    std::array<QRadioButton*, 3> protectionButtons_{};
    bool passwordMasked_ = false;  // the password field shows the mask, not a typed password
};

// Runs the dialog modally: the fields on OK.
std::optional<PlanInfoFields> RunPlanInfoDlg(const PlanInfoFields& fields, UserServices& services,
                                             QWidget* parent);
