// CPassCancelDlg "パスワードの解除": asks for the drawing's password before
// the drawing-information dialog takes a change of a password protection.
// It ends with OK only when the right password was typed; a wrong one shows
// "パスワードが違っています。" and keeps the dialog open with its text.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class UserServices;

inline constexpr char kWrongPasswordMessage[] = "パスワードが違っています。";

class CPassCancelDlg : public QDialog {
    Q_OBJECT
public:
    CPassCancelDlg(UserServices& services, QWidget* parent = nullptr);

    void accept() override;

    QLineEdit* PasswordField() const { return typed_; }

    std::string m_typed;     // UTF-8, at most 8 CP932 bytes
    std::string m_expected;  // the stored password

private:
    UserServices& services_;
    QLineEdit* typed_;
};
