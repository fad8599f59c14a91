// The drawing-information dialog and the password dialog it runs: the
// fields shown and taken, the locks once the information was entered, the
// field lengths in CP932 bytes, and the password asked before any change of
// a password protection, with every message counted.
#include "dialogs/settings/plan_info_dlg.h"
#include "dialogs/settings/pass_cancel_dlg.h"
#include "document/protection.h"
#include "platform/scripted_user_services.h"
#include "support/dialog_script.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QValidator>

#include <gtest/gtest.h>

namespace {

using F = PlanInfoFields;

// The second argument of PlanInfoFromHeader says whether the information was entered before. With
// 0 the author is empty and everything can be edited; with 1, as in ProtectedFields, the author
// and the creation date are locked.
PlanInfoFields NewDrawingFields()
{
    return PlanInfoFromHeader(NewDrawingHeader({2026, 3, 5}), 0);
}

PlanInfoFields ProtectedFields(const char* password)
{
    DrawingHeader header = NewDrawingHeader({2026, 3, 5});
    header.protection = kPasswordProtected;
    header.password = password;
    return PlanInfoFromHeader(header, 1);
}

// The validator is asked directly because QLineEdit::setText does not run it. validate takes its
// text and position by reference and may change them, hence the local variables. The field must
// have a validator.
bool Fits(QLineEdit* field, const char* text)
{
    QString input = QString::fromUtf8(text);
    int position = 0;
    return field->validator()->validate(input, position) == QValidator::Acceptable;
}

class PlanInfoDlgTest : public ::testing::Test {
protected:
    // Runs the information dialog on `given`: `choose` acts on it, then OK;
    // `answer` acts on each password dialog OK opens.
    std::optional<PlanInfoFields> Confirm(const PlanInfoFields& given,
                                          std::function<void(CPlanInfoDlg&)> choose,
                                          std::function<void(CPassCancelDlg&)> answer = nullptr)
    {
        // Scripts are registered before the dialog they answer is opened, because both dialogs
        // block their caller while they run.
        AnswerNextDialog<CPlanInfoDlg>([&](CPlanInfoDlg& dialog) {
            choose(dialog);
            // The password script is registered after the choice and just before OK, the press
            // that may open that dialog. The counter goes with it, so a test can tell whether a
            // password was asked for at all.
            if (answer) AnswerNextDialog<CPassCancelDlg>(answer, passwordDialogs_);
            Press(dialog, "設　定");
            // A refused password leaves the dialog open: the user then cancels.
            if (dialog.isVisible()) Press(dialog, "キャンセル");
        });
        return RunPlanInfoDlg(given, services_, nullptr);
    }
    static void Protect(CPlanInfoDlg& dialog, int mode) { dialog.ProtectionButton(mode)->click(); }
    static void Type(QLineEdit* field, const char* text) { field->setText(QString::fromUtf8(text)); }

    ScriptedUserServices services_;
    std::shared_ptr<int> passwordDialogs_ = std::make_shared<int>(0);
};

TEST_F(PlanInfoDlgTest, ANewDrawingShowsItsHeaderWithAnEmptyAuthorAndEverythingOpen)
{
    CPlanInfoDlg dialog(NewDrawingFields(), services_);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("図面情報"));
    std::vector<QString> groups;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) groups.push_back(group->title());
    EXPECT_EQ(groups, (std::vector<QString>{" 図面名称 ", " 図面保護 ", " 日付 ", " 面積値 "}));
    std::vector<QString> labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels.push_back(label->text());
    EXPECT_EQ(labels, (std::vector<QString>{"作者名称", "パスワード", "（８文字以内）", "作成日付", "年",
                                            "月", "日", "更新日付", "年", "月", "日", "建築面積", "㎡"}));
    // The header date 2026-3-5 is shown with month and day padded to two digits, and the area with
    // two decimals.
    const std::pair<std::string F::*, const char*> shown[] = {
        {&F::drawingName, "無　題"}, {&F::authorName, ""},      {&F::password, ""},
        {&F::creationYear, "2026"},  {&F::creationMonth, "03"}, {&F::creationDay, "05"},
        {&F::updateYear, "2026"},    {&F::updateMonth, "03"},   {&F::updateDay, "05"},
        {&F::buildingArea, "0.00"},
    };
    for (const auto& [member, text] : shown) {
        EXPECT_EQ(dialog.Field(member)->text(), QString::fromUtf8(text)) << text;
        EXPECT_TRUE(dialog.Field(member)->isEnabled()) << text;
    }
    EXPECT_EQ(dialog.Field(&F::password)->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.ProtectionButton(0)->isChecked());
    EXPECT_EQ(dialog.ProtectionButton(1)->text(), QString::fromUtf8("図面の書きこみ禁止"));
    EXPECT_EQ(dialog.ProtectionButton(2)->text(), QString::fromUtf8("パスワード保護"));
}

TEST_F(PlanInfoDlgTest, FieldsTakeAsManyCp932BytesAsTheHeaderKeeps)
{
    CPlanInfoDlg dialog(NewDrawingFields(), services_);
    // Each field is tried at its limit and one byte over. The digit used is a single byte in
    // CP932, so here the character count equals the byte count.
    const struct {
        std::string F::*member;
        std::size_t bytes;
    } limits[] = {{&F::drawingName, 60}, {&F::authorName, 40}, {&F::password, 8},     {&F::creationYear, 4},
                  {&F::updateMonth, 2},  {&F::creationDay, 2}, {&F::buildingArea, 14}};
    for (const auto& limit : limits) {
        QLineEdit* field = dialog.Field(limit.member);
        EXPECT_TRUE(Fits(field, std::string(limit.bytes, '1').c_str())) << limit.bytes;
        EXPECT_FALSE(Fits(field, std::string(limit.bytes + 1, '1').c_str())) << limit.bytes;
    }
    // Each of the four kanji takes two bytes in CP932, which fills the 8 bytes exactly. The added
    // letter makes nine bytes, though the text is just five characters long.
    EXPECT_TRUE(Fits(dialog.Field(&F::password), "図面保護"));
    EXPECT_FALSE(Fits(dialog.Field(&F::password), "図面保護a"));
}

TEST_F(PlanInfoDlgTest, OkTakesWhatWasTypedAndTheChosenProtection)
{
    const auto confirmed = Confirm(NewDrawingFields(), [](CPlanInfoDlg& dialog) {
        Type(dialog.Field(&F::drawingName), "山田邸");
        Type(dialog.Field(&F::authorName), "設計室");
        Type(dialog.Field(&F::password), "pw");
        // The month is typed without padding and is expected back as "4", so OK returns the text
        // as typed and does not reformat it.
        Type(dialog.Field(&F::updateMonth), "4");
        Type(dialog.Field(&F::buildingArea), "66.5");
        Protect(dialog, 2);
    });
    ASSERT_TRUE(confirmed);
    // The expected fields start from the same new drawing, so comparing the whole struct also
    // proves that fields not typed into, such as the creation date, come back unchanged.
    PlanInfoFields expected = NewDrawingFields();
    expected.drawingName = "山田邸";
    expected.authorName = "設計室";
    expected.password = "pw";
    expected.updateMonth = "4";
    expected.buildingArea = "66.5";
    expected.protection = kPasswordProtected;
    EXPECT_EQ(*confirmed, expected);
    // The drawing was not protected before, so putting a password on it asks for none. The
    // password dialog guards a protection that already exists.
    EXPECT_EQ(*passwordDialogs_, 0);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(PlanInfoDlgTest, EnteredInformationLocksTheAuthorAndTheCreationDate)
{
    CPlanInfoDlg dialog(ProtectedFields("secret"), services_);
    for (auto member : {&F::authorName, &F::creationYear, &F::creationMonth, &F::creationDay})
        EXPECT_FALSE(dialog.Field(member)->isEnabled());
    // With the information entered, the author shows the header's own text, whereas a new drawing
    // shows an empty field.
    EXPECT_EQ(dialog.Field(&F::authorName)->text(), QString::fromUtf8("名称未設定"));
    for (auto member : {&F::drawingName, &F::password, &F::updateYear, &F::buildingArea})
        EXPECT_TRUE(dialog.Field(member)->isEnabled());
    EXPECT_TRUE(dialog.ProtectionButton(2)->isChecked());
}

// The user's edits: key presses sent to the field.
void PressKey(QLineEdit& field, Qt::Key key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&field, &press);
}

TEST_F(PlanInfoDlgTest, ASetPasswordShowsAsAFixedMaskThatTheFirstEditReplaces)
{
    // The password is set but the drawing stays unprotected. OK therefore opens no password
    // dialog, which would block the direct accept call below.
    const auto fields = [](const char* password) {
        PlanInfoFields given = PlanInfoFromHeader(NewDrawingHeader({2026, 3, 5}), 1);
        given.password = password;
        return given;
    };
    CPlanInfoDlg shortOne(fields("a"), services_);
    CPlanInfoDlg longOne(fields("abcdefgh"), services_);
    QLineEdit& shortField = *shortOne.Field(&F::password);
    // Passwords of one and of eight characters give the same eight-character text, so the field
    // reveals neither the password nor its length.
    EXPECT_EQ(shortField.text().size(), 8);
    EXPECT_EQ(shortField.text(), longOne.Field(&F::password)->text());
    EXPECT_NE(shortField.text(), "a");

    struct Row {
        const char* name;
        std::function<void(QLineEdit&)> edit;
        const char* taken;
    };
    // An untouched mask must return the stored "a" and not the mask text. The first edit drops the
    // whole mask wherever the cursor stands, and later keys add to what was typed: "n", "ne",
    // "new". Erasing one character also drops all of it, which leaves an empty password.
    const Row rows[] = {
        {"left as it was", [](QLineEdit&) {}, "a"},
        {"typed after the mask",
         [](QLineEdit& f) {
             PressKey(f, Qt::Key_N, "n");
             PressKey(f, Qt::Key_E, "e");
             PressKey(f, Qt::Key_W, "w");
         },
         "new"},
        {"typed over the mask selected",
         [](QLineEdit& f) {
             f.selectAll();
             PressKey(f, Qt::Key_X, "x");
         },
         "x"},
        {"typed amid the mask",
         [](QLineEdit& f) {
             f.setCursorPosition(3);
             PressKey(f, Qt::Key_Asterisk, "*");
         },
         "*"},
        {"one character erased", [](QLineEdit& f) { PressKey(f, Qt::Key_Backspace); }, ""},
    };
    for (const Row& row : rows) {
        // Each row gets a new dialog, because the mask is gone after the first edit.
        CPlanInfoDlg dialog(fields("a"), services_);
        row.edit(*dialog.Field(&F::password));
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << row.name;
        EXPECT_EQ(dialog.m_fields.password, row.taken) << row.name;
    }
}

TEST_F(PlanInfoDlgTest, AChangeOfAPasswordProtectionNeedsTheStoredPassword)
{
    struct Row {
        const char* name;
        const char* stored;
        std::function<void(CPlanInfoDlg&)> choose;
        std::function<void(CPassCancelDlg&)> answer;
        std::int16_t protection;  // on OK; -1 for the dialog cancelled
        int passwordDialogs;
        std::vector<std::string> messages;
    };
    const auto lift = [](CPlanInfoDlg& d) { Protect(d, kNotProtected); };
    const auto newPassword = [](CPlanInfoDlg& d) { Type(d.Field(&F::password), "mine"); };
    // Builds an answer that types the text and presses the execute button. A wrong password leaves
    // the dialog open, so it is then cancelled; otherwise the run would not end. The captured
    // pointer is fine for the string literals passed here, which live as long as the program.
    const auto typed = [](const char* text) {
        return [text](CPassCancelDlg& d) {
            Type(d.PasswordField(), text);
            Press(d, "実　行");
            if (d.isVisible()) Press(d, "キャンセル");
        };
    };
    const std::vector<std::string> wrong = {kWrongPasswordMessage};
    // Lifting the protection, changing its kind and changing the password each need the stored
    // password, while a new drawing name needs none. The comparison is case-sensitive, so "Secret"
    // fails against "secret". An empty stored password still opens the dialog once.
    const Row rows[] = {
        {"right password", "secret", lift, typed("secret"), kNotProtected, 1, {}},
        {"wrong password", "secret", lift, typed("Secret"), -1, 1, wrong},
        {"cancelled", "secret", lift, [](CPassCancelDlg& d) { Press(d, "キャンセル"); }, -1, 1, {}},
        {"to write protection",
         "secret",
         [](CPlanInfoDlg& d) { Protect(d, kWriteProhibited); },
         typed("secret"),
         kWriteProhibited,
         1,
         {}},
        // The new password is no key to the protection.
        {"new password, wrong old one", "secret", newPassword, typed("mine"), -1, 1, wrong},
        {"new password, right old one", "secret", newPassword, typed("secret"), kPasswordProtected, 1, {}},
        {"only the name changed",
         "secret",
         [](CPlanInfoDlg& d) { Type(d.Field(&F::drawingName), "改"); },
         nullptr,
         kPasswordProtected,
         0,
         {}},
        {"empty password", "", lift, typed(""), kNotProtected, 1, {}},
        {"only 8 bytes count", "secret12", lift, typed("secret12"), kNotProtected, 1, {}},
    };
    for (const Row& row : rows) {
        *passwordDialogs_ = 0;
        // The services object collects messages over the whole test, so the count before the row
        // marks where this row's own messages start.
        const std::size_t before = services_.MessageTexts().size();
        const auto confirmed = Confirm(ProtectedFields(row.stored), row.choose, row.answer);
        // A cancelled dialog returns no fields, and -1 stands for that since it is none of the
        // protection modes.
        EXPECT_EQ(confirmed ? confirmed->protection : -1, row.protection) << row.name;
        EXPECT_EQ(*passwordDialogs_, row.passwordDialogs) << row.name;
        const std::vector<std::string> texts = services_.MessageTexts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + before, texts.end()), row.messages) << row.name;
    }
}

TEST_F(PlanInfoDlgTest, AWrongPasswordKeepsBothDialogsOpenUntilTheRightOne)
{
    // An empty stored password is given by an empty field.
    int shown = 0;
    // Confirm cancels after one refusal, so this test scripts the dialogs itself in order to press
    // OK twice in the same information dialog.
    AnswerNextDialog<CPlanInfoDlg>([&](CPlanInfoDlg& dialog) {
        Protect(dialog, kNotProtected);
        AnswerNextDialog<CPassCancelDlg>([&](CPassCancelDlg& password) {
            ++shown;
            EXPECT_EQ(password.windowTitle(), QString::fromUtf8("パスワードの解除"));
            EXPECT_NE(password.findChild<QLabel*>(), nullptr);
            EXPECT_EQ(password.PasswordField()->echoMode(), QLineEdit::Password);
            // The stored password is empty, so "x" is wrong. The checks after the press show that
            // the refused text stays in the field for correction.
            Type(password.PasswordField(), "x");
            Press(password, "実　行");
            EXPECT_TRUE(password.isVisible());
            EXPECT_EQ(password.PasswordField()->text(), "x");
            Press(password, "キャンセル");
        });
        // This press returns once the password dialog has closed, so the checks after it see the
        // information dialog as the cancel left it.
        Press(dialog, "設　定");
        // The information dialog stays, its radio as the user left it.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.ProtectionButton(kNotProtected)->isChecked());
        // The first password script has been used up, so the second OK needs its own, registered
        // before the press.
        AnswerNextDialog<CPassCancelDlg>([&](CPassCancelDlg& password) {
            ++shown;
            // Nothing is typed. The new password dialog has an empty field, not the earlier "x",
            // and that matches the empty stored password.
            Press(password, "実　行");
        });
        Press(dialog, "設　定");
    });
    const auto confirmed = RunPlanInfoDlg(ProtectedFields(""), services_, nullptr);
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->protection, kNotProtected);
    // Two password dialogs but a single message: the cancel and the correct answer add none.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kWrongPasswordMessage});
}

}  // namespace
