#include "frame_fixture.h"

#include "app/msg_operate_dlg.h"
#include "platform/cp932.h"
#include "resources/command_texts.h"
#include "tools/framework/general_tool_modes.h"
#include "view/window/tool_commands.h"

#include <QEvent>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Repeat(const std::string& text, int count)
{
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

TEST(CutPromptTest, APromptIsCutTo127BytesOnAWholeCharacter)
{
    struct Case {
        std::string utf8;
        std::size_t bytes;  // CP932 bytes kept
    };
    const Case cases[] = {
        {Repeat("あ", 100), 126},       // 200 bytes: the 64th character would be split
        {"A" + Repeat("あ", 99), 127},  // 199 bytes: 127 ends on a character
        {Repeat("ｱ", 200), 127},        // half-width katakana: one byte each
        {"終了位置をクリックしてください。", 32},
    };
    for (const Case& c : cases) {
        const std::string cut = CutPrompt(c.utf8);
        EXPECT_EQ(cut.size(), c.bytes) << c.utf8;
        EXPECT_EQ(cut, Utf8ToCp932(c.utf8).substr(0, c.bytes)) << c.utf8;
    }
}

// The number of pixels of one colour in the window as painted.
int PixelsOf(QWidget& widget, QColor colour)
{
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The rightmost column that holds a pixel of the colour, or -1.
int RightmostColumnOf(QWidget& widget, QColor colour)
{
    const QImage image = widget.grab().toImage();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = right + 1; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) right = x;
    return right;
}

using MessageWindowTest = FrameFixture;

// The longest prompt of the program's tables, in CP932 bytes: in the
// window's fixed-pitch font, the widest.
std::string LongestTablePrompt()
{
    std::vector<std::string> prompts;
    for (const int id : AllCommandIds()) prompts.push_back(TextsOfCommand(id).prompt);
    for (const ToolCommand& command : ToolCommands()) prompts.push_back(command.prompt);
    for (int kind = 0; kind < kGeneralToolKinds; ++kind)
        for (const GeneralToolMode& mode : GeneralToolModes(kind)) prompts.push_back(mode.prompt);
    return *std::max_element(prompts.begin(), prompts.end(), [](const std::string& a, const std::string& b) {
        return Utf8ToCp932(a).size() < Utf8ToCp932(b).size();
    });
}

// Run also under LANG=ja_JP.UTF-8 (CTest's test_app_under_japanese_locale),
// whose desktop font made the window too narrow for the prompts.
TEST_F(MessageWindowTest, EveryPromptShowsWholeAndThoseOfTheTablesWithoutWideningTheWindow)
{
    CMsgOperateDlg& window = *frame_->MessageWindow();
    const int built = window.width();
    const std::string longest[] = {LongestTablePrompt(), Repeat("Ｗ", 63) + "W", Repeat("W", 127)};
    for (const std::string& prompt : longest) {
        window.ShowPrompt(prompt);
        ASSERT_EQ(window.Text(), QString::fromStdString(prompt)) << "not cut to the window's 127 bytes";
        const int right = RightmostColumnOf(window, Qt::blue);
        ASSERT_GT(right, 0) << prompt;
        // Cut by the window, the text would run into its frame.
        EXPECT_LT(right, window.width() - window.frameWidth() - 2)
            << prompt << " in a window " << window.width() << " wide, desktop font "
            << window.font().family().toStdString();
    }
    window.ShowPrompt(LongestTablePrompt());
    EXPECT_GE(window.width(), built) << "never narrower";
    CMsgOperateDlg fresh;
    fresh.Hold(LongestTablePrompt());
    EXPECT_EQ(fresh.width(), built) << "the frame's window holds the longest table prompt from the start";
}

TEST_F(MessageWindowTest, APromptShowsAtOnceBlueOrRedWhenAlert)
{
    frame_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
    QCoreApplication::processEvents();
    CMsgOperateDlg& window = *frame_->MessageWindow();
    PaintCounter counter;
    window.installEventFilter(&counter);

    window.ShowPrompt("矩形の部屋を作図します。開始位置をクリックしてください。");

    // Painted before the event loop runs again.
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(window.Text(), QString("矩形の部屋を作図します。開始位置をクリックしてください。"));
    EXPECT_GT(PixelsOf(window, Qt::blue), 20);
    EXPECT_EQ(PixelsOf(window, Qt::red), 0);

    window.ShowPrompt("最大コーナー数をオーバーしました。", 1);
    EXPECT_EQ(window.Alert(), 1);
    EXPECT_GT(PixelsOf(window, Qt::red), 20);
    EXPECT_EQ(PixelsOf(window, Qt::blue), 0);

    window.ShowPrompt("");
    EXPECT_EQ(PixelsOf(window, Qt::red) + PixelsOf(window, Qt::blue), 0);
}

}  // namespace
