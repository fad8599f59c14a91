/*
 * Checks that ScriptedUserServices hands out answers queued beforehand and records what it was
 * asked. A queued answer serves one call; once none is left, a question gets No and a chooser gets
 * nullopt. Messages and questions share one record in call order, while beeps are only counted.
 */
#include "platform/scripted_user_services.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedUserServices, RecordsMessagesInOrderAndAnswersFromItsQueues)
{
    ScriptedUserServices services;
    services.QueueAnswer(MessageAnswer::Yes);
    services.QueueFileToSave("/tmp/図面.qnd");
    services.QueueColour(RGB(1, 2, 3));
    services.SetFontFamilies({"IPAGothic", "IPAMincho"});

    services.ShowMessage("この図面は、書きこみ禁止状態になっています。");
    EXPECT_EQ(services.AskYesNo("保存しますか？"), MessageAnswer::Yes);
    EXPECT_EQ(services.AskYesNo("もう一度？"), MessageAnswer::No);  // queue empty
    services.Beep();
    services.Beep();

    using Kind = RecordedMessage::Kind;
    const std::vector<RecordedMessage> expected = {
        {Kind::Message, "この図面は、書きこみ禁止状態になっています。"},
        {Kind::Question, "保存しますか？"},
        {Kind::Question, "もう一度？"},
    };
    EXPECT_EQ(services.Messages(), expected);
    EXPECT_EQ(services.MessageTexts().front(), "この図面は、書きこみ禁止状態になっています。");
    EXPECT_EQ(services.BeepCount(), 2u);

    const FileDialogRequest request{
        "DXF形式で部品データの登録", "/parts", {{"図面データ (*.DXF)", {"*.dxf"}}}, "dxf"};
    EXPECT_EQ(services.ChooseFileToSave(request), "/tmp/図面.qnd");
    // The one queued path went to the call before, so this save and the open below get nullopt,
    // yet all three requests are recorded.
    EXPECT_EQ(services.ChooseFileToSave(request), std::nullopt);
    EXPECT_EQ(services.ChooseFileToOpen(request), std::nullopt);
    ASSERT_EQ(services.FileRequests().size(), 3u);
    EXPECT_EQ(services.FileRequests()[0].defaultExtension, "dxf");

    CustomColours custom{};
    EXPECT_EQ(services.ChooseColour(0, custom), RGB(1, 2, 3));
    EXPECT_EQ(services.ChooseColour(0, custom), std::nullopt);
    EXPECT_EQ(services.ChooseFolder("フォルダーを選択してください", "/"), std::nullopt);
    // The font families are set as a whole, not queued.
    EXPECT_EQ(services.ListFontFamilies(), (std::vector<std::string>{"IPAGothic", "IPAMincho"}));
}

}  // namespace
