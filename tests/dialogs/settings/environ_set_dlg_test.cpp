// The pillar and wall settings dialog: the name rows and their byte limit,
// the length ranges, and a colour dialog of its own.
#include "dialogs/settings/environ_set_dlg.h"
#include "dialogs/colour_button.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/scripted_user_services.h"
#include "support/dialog_script.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Types the text into the field one key press at a time.
void Type(QLineEdit& field, const QString& text)
{
    for (const QChar character : text) {
        // The key code is 0 and only the text is filled in, which is what QLineEdit inserts.
        // Unlike setText, this sends the characters through the field's input handling one by one,
        // so a limit acts on each as it would in typing.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&field, &press);
    }
}

// Starting values shared by the tests. They lie within the accepted ranges, so a test that changes
// one field is not refused because of another.
PillarWallSettings Settings()
{
    PillarWallSettings settings;
    settings.wallWidth = 150.0f;
    settings.pillarSize = 120.0f;
    settings.wallColour = 0x00112233;
    const char* names[] = {"四角柱", "管柱", "円柱", "階段柱", "通し柱"};
    // The settings hold names in CP932, while these literals are UTF-8. In CP932 each of these
    // kanji takes two bytes, so a name of three kanji is 6 bytes long.
    for (std::size_t kind = 0; kind < kPillarKindCount; ++kind)
        settings.pillarNames[kind] = Utf8ToCp932(names[kind]);
    return settings;
}

TEST(EnvironSetDlgTest, ShowsTheNamesInTheirRowsBesideTheSizesAndColour)
{
    ScriptedUserServices services;
    CEnvironSetDlg dialog(Settings(), services);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("柱・壁属性設定"));
    // Rows from the top: kinds 0, 2, 1, 3, 4.
    const int rowKinds[] = {0, 2, 1, 3, 4};
    // The layout places the fields when the dialog is shown, so their y positions can be compared
    // only after this.
    dialog.show();
    for (int row = 1; row < 5; ++row)
        EXPECT_LT(dialog.NameField(rowKinds[row - 1])->y(), dialog.NameField(rowKinds[row])->y()) << row;
    EXPECT_EQ(dialog.NameField(2)->text(), QString::fromUtf8("円柱"));
    EXPECT_EQ(dialog.WallWidthField()->text(), "150");
    EXPECT_EQ(dialog.PillarSizeField()->text(), "120");
    EXPECT_EQ(dialog.WallColourButton()->Colour(), 0x00112233u);
}

// The limit counts CP932 bytes, 12 in all: six kanji of two bytes or twelve letters of one. The
// seventh kanji and the letter M are therefore dropped.
TEST(EnvironSetDlgTest, ANameTakesSixDoubleByteCharactersAndNoMore)
{
    ScriptedUserServices services;
    CEnvironSetDlg dialog(Settings(), services);
    QLineEdit& name = *dialog.NameField(1);
    name.clear();
    Type(name, QString::fromUtf8("一二三四五六七"));
    EXPECT_EQ(name.text(), QString::fromUtf8("一二三四五六"));
    name.clear();
    Type(name, QString::fromUtf8("ABCDEFGHIJKLM"));
    EXPECT_EQ(name.text(), "ABCDEFGHIJKL");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_settings.pillarNames[1], "ABCDEFGHIJKL");
}

TEST(EnvironSetDlgTest, AWallFrom1AndAPillarFrom0To99999AreTakenAndAnythingElseKeepsTheDialogOpen)
{
    // One attempt to accept the dialog: the two texts typed, and the single message expected when
    // they are refused.
    struct Row {
        const char* width;
        const char* size;
        const char* refusal;  // empty when taken
    };
    const char* const wallRange = "1 から 99999 までの数値を入力してください。";
    const char* const pillarRange = "0 から 99999 までの数値を入力してください。";
    const Row rows[] = {
        {"1", "0", ""},
        {"99999", "99999", ""},
        {"0", "100", wallRange},
        {"0.5", "100", wallRange},
        {"100000", "100", wallRange},
        {"100", "-1", pillarRange},
        {"1O0", "100", wallRange},
    };
    // Each row gets its own services and dialog, so messages and settings do not carry over. The
    // last row's width has a letter O in the middle, so it is refused as text that is not a
    // number.
    for (const Row& row : rows) {
        ScriptedUserServices services;
        CEnvironSetDlg dialog(Settings(), services);
        dialog.WallWidthField()->setText(row.width);
        dialog.PillarSizeField()->setText(row.size);
        dialog.accept();
        // A new QDialog has the result Rejected, so after a refusal result() still differs from
        // Accepted.
        const bool taken = *row.refusal == '\0';
        EXPECT_EQ(dialog.result() == QDialog::Accepted, taken) << row.width << " " << row.size;
        if (taken) {
            EXPECT_TRUE(services.Messages().empty()) << row.width;
            EXPECT_EQ(dialog.m_settings.wallWidth, std::stof(row.width));
            EXPECT_EQ(dialog.m_settings.pillarSize, std::stof(row.size));
        } else {
            EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{row.refusal}) << row.width;
            // After a refusal the settings still hold the 150 from Settings(), even when the typed
            // width was valid and the pillar size was the one refused.
            EXPECT_EQ(dialog.m_settings.wallWidth, 150.0f);
        }
    }
}

// Marks the custom colours the colour dialog is given, as a user's choice of
// a custom colour would change them.
class CustomColourServices : public ScriptedUserServices {
public:
    std::optional<COLORREF> ChooseColour(COLORREF initial, CustomColours& customColours) override
    {
        // The mark goes into whichever list the caller passes, before the base class supplies the
        // answer. If the dialog passed g_customColours, the global would change.
        customColours[0] = 0x00FEDCBA;
        return ScriptedUserServices::ChooseColour(initial, customColours);
    }
};

TEST(EnvironSetDlgTest, TheColourDialogKeepsItsOwnCustomColours)
{
    CustomColourServices services;
    // A copy taken before the dialog runs, to compare with the global afterwards.
    const auto customBefore = g_customColours;
    services.QueueColour(0x00ABCDEF);
    std::optional<PillarWallSettings> result;
    // The script has to be in place before RunEnvironSetDlg, which opens the dialog and returns
    // only once it has been answered.
    AnswerNextDialog<CEnvironSetDlg>([](CEnvironSetDlg& dialog) {
        dialog.WallColourButton()->click();
        EXPECT_EQ(dialog.WallColourButton()->Colour(), 0x00ABCDEFu);
        Press(dialog, "設　定");
    });
    result = RunEnvironSetDlg(Settings(), services, nullptr);
    // Stops the test when no settings came back, since the next line reads through the optional.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->wallColour, 0x00ABCDEFu);
    EXPECT_EQ(g_customColours, customBefore);
}

}  // namespace
