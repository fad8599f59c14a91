/*
 * Shows a PlanInfoFields in line edits and radio buttons and hands back the edited copy. The
 * constructor registers each text field through AddField as a pair of member pointer and edit;
 * ValuesToControls and ValuesFromControls then walk those pairs. given_ stays as it was passed in
 * and is what accept() compares the choice with, while m_fields takes the new values only on a
 * confirmed OK. passwordMasked_ tells whether the password edit holds the mask or real input.
 */
#include "dialogs/settings/plan_info_dlg.h"

#include "dialogs/cp932_field_limit.h"
#include "dialogs/settings/pass_cancel_dlg.h"
#include "dialogs/settings/plan_protection.h"
#include "dialogs/settings/settings_buttons.h"
#include "document/protection.h"
#include "platform/cp932.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kProtectionTexts[] = {"図面の保護をしない", "図面の書きこみ禁止", "パスワード保護"};

constexpr std::size_t kPasswordBytes = drawing_header::kPasswordSize - 1;

// A set password shows as this many characters whatever its length, so that
// the dialog does not tell how long it is.
const QString& PasswordMask()
{
    static const QString mask(int(kPasswordBytes), QChar('*'));
    return mask;
}

// What an edit of the masked field put in: the edited text without the part
// of the mask that is still there before and after the edit.
QString TypedOverMask(const QString& edited)
{
    // With a mask of eight characters, a key typed at its end gives "********a": before is 8,
    // after is 0 and "a" is left. Typed after the third character, "***a*****" gives before 3 and
    // after 5, again "a". Deleting one character leaves seven, all matched, so the result is
    // empty.
    const QString& mask = PasswordMask();
    qsizetype before = 0;
    while (before < mask.size() && before < edited.size() && mask[before] == edited[before]) ++before;
    qsizetype after = 0;
    // The limits keep the two counts from overlapping, in the mask as well as in the edited text;
    // otherwise the length passed to mid() could turn negative.
    while (after < mask.size() - before && after < edited.size() - before &&
           mask[mask.size() - 1 - after] == edited[edited.size() - 1 - after])
        ++after;
    return edited.mid(before, edited.size() - before - after);
}

QLabel* Label(const char* text, QWidget* parent)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

}  // namespace

CPlanInfoDlg::CPlanInfoDlg(const PlanInfoFields& fields, UserServices& services, QWidget* parent)
    : QDialog(parent),
      m_fields(fields),
      given_(fields),
      services_(services),
      protection_(new QButtonGroup(this))
{
    setWindowTitle(QString::fromUtf8("図面情報"));
    using F = PlanInfoFields;

    auto* nameGroup = new QGroupBox(QString::fromUtf8(" 図面名称 "), this);
    auto* names = new QGridLayout(nameGroup);
    names->addWidget(AddField(&F::drawingName, 60), 0, 0, 1, 2);
    names->addWidget(Label("作者名称", nameGroup), 1, 0);
    names->addWidget(AddField(&F::authorName, 40), 1, 1);

    auto* protectionGroup = new QGroupBox(QString::fromUtf8(" 図面保護 "), this);
    auto* protection = new QGridLayout(protectionGroup);
    for (int mode = 0; mode < 3; ++mode) {
        protectionButtons_[mode] =
            new QRadioButton(QString::fromUtf8(kProtectionTexts[mode]), protectionGroup);
        // The id given here is the protection value that checkedId() returns in
        // ValuesFromControls.
        protection_->addButton(protectionButtons_[mode], mode);
        protection->addWidget(protectionButtons_[mode], mode, 0, 1, 3);
    }
    QLineEdit* password = AddField(&F::password, kPasswordBytes);
    password->setEchoMode(QLineEdit::Password);
    // textEdited is sent for the user's edits and not for setText(), so putting in the mask or its
    // replacement does not call OnPasswordEdited.
    connect(password, &QLineEdit::textEdited, this, &CPlanInfoDlg::OnPasswordEdited);
    protection->addWidget(Label("パスワード", protectionGroup), 3, 0);
    protection->addWidget(password, 3, 1);
    protection->addWidget(Label("（８文字以内）", protectionGroup), 3, 2);

    auto* dateGroup = new QGroupBox(QString::fromUtf8(" 日付 "), this);
    auto* dates = new QGridLayout(dateGroup);
    const std::array<std::array<std::string F::*, 3>, 2> dateFields = {
        {{&F::creationYear, &F::creationMonth, &F::creationDay},
         {&F::updateYear, &F::updateMonth, &F::updateDay}}};
    const char* const dateLabels[] = {"作成日付", "更新日付"};
    const char* const unitLabels[] = {"年", "月", "日"};
    const std::size_t partBytes[] = {4, 2, 2};
    for (int row = 0; row < 2; ++row) {
        dates->addWidget(Label(dateLabels[row], dateGroup), row, 0);
        for (int part = 0; part < 3; ++part) {
            QLineEdit* edit = AddField(dateFields[row][part], partBytes[part]);
            edit->setAlignment(Qt::AlignRight);
            // Wide enough for two digits more than the limit, plus 8 pixels: six digit widths for
            // a year, four for a month or day.
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance('0') * int(partBytes[part] + 2) + 8);
            dates->addWidget(edit, row, 1 + 2 * part);
            dates->addWidget(Label(unitLabels[part], dateGroup), row, 2 + 2 * part);
        }
    }
    // The edits and unit labels take up columns 1 to 6; the empty column 7 absorbs spare width and
    // keeps them together at the left.
    dates->setColumnStretch(7, 1);

    auto* areaGroup = new QGroupBox(QString::fromUtf8(" 面積値 "), this);
    auto* area = new QHBoxLayout(areaGroup);
    QLineEdit* areaField = AddField(&F::buildingArea, 14);
    areaField->setAlignment(Qt::AlignRight);
    area->addWidget(Label("建築面積", areaGroup));
    area->addWidget(areaField, 1);
    area->addWidget(Label("㎡", areaGroup));

    auto* column = new QVBoxLayout(this);
    for (QWidget* group : {static_cast<QWidget*>(nameGroup), static_cast<QWidget*>(protectionGroup),
                           static_cast<QWidget*>(dateGroup), static_cast<QWidget*>(areaGroup)})
        column->addWidget(group);
    column->addWidget(MakeOkCancelButtons(*this, "設　定"));

    if (m_fields.mode != 0) {
        for (auto member : {&F::authorName, &F::creationYear, &F::creationMonth, &F::creationDay})
            Field(member)->setEnabled(false);
    } else {
        // The first run asks for the author: the header's placeholder is not shown.
        m_fields.authorName.clear();
    }
    ValuesToControls();
}

QLineEdit* CPlanInfoDlg::AddField(std::string PlanInfoFields::*member, std::size_t bytes)
{
    auto* edit = new QLineEdit(this);
    LimitToCp932Bytes(*edit, bytes);
    fields_.emplace_back(member, edit);
    return edit;
}

QLineEdit* CPlanInfoDlg::Field(std::string PlanInfoFields::*member) const
{
    // Member pointers serve as keys; a member that was not registered gives nullptr, so callers
    // that dereference the result rely on the constructor.
    for (const auto& [m, edit] : fields_)
        if (m == member) return edit;
    return nullptr;
}

void CPlanInfoDlg::ValuesToControls()
{
    // The stored password goes into its edit here as well and is covered by the mask below, so the
    // mask has to come second.
    for (const auto& [member, edit] : fields_) edit->setText(QString::fromStdString(m_fields.*member));
    if (!m_fields.password.empty()) {
        QLineEdit& password = *Field(&PlanInfoFields::password);
        passwordMasked_ = true;
        // Room for a key typed after the mask, which the first edit then keeps alone.
        LimitToCp932Bytes(password, 2 * kPasswordBytes);
        password.setText(PasswordMask());
    }
    // A stored value outside the three modes checks no button, and ValuesFromControls then leaves
    // it unchanged.
    if (m_fields.protection >= kNotProtected && m_fields.protection <= kPasswordProtected)
        protectionButtons_[m_fields.protection]->setChecked(true);
}

PlanInfoFields CPlanInfoDlg::ValuesFromControls() const
{
    // Starting from a copy of m_fields carries over what has no control, such as mode, and the
    // password behind an untouched mask.
    PlanInfoFields fields = m_fields;
    for (const auto& [member, edit] : fields_) {
        // A mask left as it was keeps the stored password.
        if (member == &PlanInfoFields::password && passwordMasked_ && edit->text() == PasswordMask())
            continue;
        fields.*member = edit->text().toStdString();
    }
    if (protection_->checkedId() >= 0) fields.protection = std::int16_t(protection_->checkedId());
    return fields;
}

void CPlanInfoDlg::OnPasswordEdited(const QString& text)
{
    if (!passwordMasked_) return;
    passwordMasked_ = false;
    QLineEdit& password = *Field(&PlanInfoFields::password);
    LimitToCp932Bytes(password, kPasswordBytes);
    // The wider limit let up to twice the bytes in, so the typed part is cut to the stored size;
    // TruncateCp932 works on CP932 bytes, hence the conversion there and back.
    const std::string typed(TruncateCp932(Utf8ToCp932(TypedOverMask(text).toStdString()), kPasswordBytes));
    password.setText(QString::fromStdString(Cp932ToUtf8(typed)));
}

void CPlanInfoDlg::accept()
{
    // Read into a local first: if the password dialog is cancelled, m_fields still holds its
    // former values.
    const PlanInfoFields chosen = ValuesFromControls();
    if (PasswordNeededToConfirm(given_, chosen)) {
        CPassCancelDlg password(services_, this);
        password.m_expected = given_.password;
        if (password.exec() != QDialog::Accepted) return;
    }
    m_fields = chosen;
    QDialog::accept();
}

std::optional<PlanInfoFields> RunPlanInfoDlg(const PlanInfoFields& fields, UserServices& services,
                                             QWidget* parent)
{
    CPlanInfoDlg dialog(fields, services, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.m_fields;
}
