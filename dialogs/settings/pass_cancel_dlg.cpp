/*
 * Builds the one-field password prompt and checks its text in accept(), against m_expected, which
 * the caller has to fill in between construction and exec().
 */
#include "dialogs/settings/pass_cancel_dlg.h"

#include "dialogs/cp932_field_limit.h"
#include "dialogs/settings/plan_protection.h"
#include "dialogs/settings/settings_buttons.h"
#include "document/drawing_header.h"
#include "platform/user_services.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CPassCancelDlg::CPassCancelDlg(UserServices& services, QWidget* parent)
    : QDialog(parent), services_(services), typed_(new QLineEdit(this))
{
    setWindowTitle(QString::fromUtf8("パスワードの解除"));
    auto* request = new QLabel(QString::fromUtf8("この図面のパスワードを入力してください。"), this);
    request->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    request->setMargin(6);
    typed_->setEchoMode(QLineEdit::Password);
    // The drawing header's password field bounds the input, one byte less than kPasswordSize; a
    // two-byte character uses up two.
    LimitToCp932Bytes(*typed_, drawing_header::kPasswordSize - 1);

    auto* field = new QHBoxLayout;
    field->addWidget(new QLabel(QString::fromUtf8("パスワード （８文字以内）"), this));
    field->addWidget(typed_, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(request);
    column->addLayout(field);
    column->addWidget(MakeOkCancelButtons(*this, "実　行"));
}

void CPassCancelDlg::accept()
{
    m_typed = typed_->text().toStdString();
    // On a mismatch, returning before QDialog::accept() keeps exec() running, so another attempt
    // can be made.
    if (!PasswordMatches(m_typed, m_expected)) {
        services_.ShowMessage(kWrongPasswordMessage);
        typed_->setFocus();
        return;
    }
    QDialog::accept();
}
