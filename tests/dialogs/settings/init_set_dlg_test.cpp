// The module value dialog: both modules shown, the drawing's read-only, and
// the module to set taken only from 500 to 3000.
#include "dialogs/settings/init_set_dlg.h"
#include "platform/scripted_user_services.h"
#include "support/dialog_script.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The two constructor numbers differ, 910 and 1000, so the checks on the two fields would fail if
// the dialog swapped the module to set with the drawing's own.
TEST(InitSetDlgTest, ShowsTheModuleToSetBesideTheDrawingsOwn)
{
    ScriptedUserServices services;
    CInitSetDlg dialog(910.0f, 1000.0f, services);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("モジュール値設定"));
    std::vector<QString> labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels.push_back(label->text());
    // findChildren gives the labels in child order, so this comparison fixes their order as well
    // as their texts.
    EXPECT_EQ(labels, (std::vector<QString>{"現図面のモジュール値", "㎜", "モジュール設定値", "㎜"}));
    EXPECT_EQ(dialog.ModuleField()->text(), "910");
    EXPECT_EQ(dialog.CurrentModuleField()->text(), "1000");
    EXPECT_TRUE(dialog.CurrentModuleField()->isReadOnly());
    EXPECT_FALSE(dialog.ModuleField()->isReadOnly());
}

TEST(InitSetDlgTest, TakesAModuleFrom500To3000AndRefusesAnythingElseWithItsMessage)
{
    struct Row {
        const char* typed;
        std::optional<float> taken;
    };
    const Row rows[] = {
        {"500", 500.0f},          {"3000", 3000.0f},  {" 1000.5 ", 1000.5f}, {"499.9", std::nullopt},
        {"3000.1", std::nullopt}, {"", std::nullopt}, {"9l0", std::nullopt}, {"-910", std::nullopt},
    };
    // "0" lies below the range, so reading it yields the refusal text the dialog is expected to
    // show. The assertion that it is not empty keeps the later comparison from passing on a blank
    // message.
    const std::string rangeMessage = ReadFloatField("0", kModuleRange).refusal;
    ASSERT_FALSE(rangeMessage.empty());
    for (const Row& row : rows) {
        ScriptedUserServices services;
        bool keptOpen = false;
        // The script has to be in place before RunInitSetDlg, which does not return until the
        // dialog is closed.
        AnswerNextDialog<CInitSetDlg>([&](CInitSetDlg& dialog) {
            dialog.ModuleField()->setText(QString::fromUtf8(row.typed));
            Press(dialog, "設　定");
            keptOpen = dialog.isVisible();
            // A refused value leaves the dialog open, so it is cancelled here to let the run end.
            // That is why a refused row comes back as nullopt.
            if (keptOpen) Press(dialog, "キャンセル");
        });
        // Both modules start at 910 and no accepted row types 910, so a returned 500, 3000 or
        // 1000.5 can come from nowhere but the field.
        EXPECT_EQ(RunInitSetDlg(910.0f, 910.0f, services, nullptr), row.taken) << row.typed;
        EXPECT_EQ(keptOpen, !row.taken) << row.typed;
        EXPECT_EQ(services.MessageTexts(),
                  row.taken ? std::vector<std::string>{} : std::vector<std::string>{rangeMessage})
            << row.typed;
    }
}

}  // namespace
