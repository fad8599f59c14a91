#include "frame_fixture.h"

#include "app/msg_operate_dlg.h"
#include "platform/cp932.h"

#include <QEvent>
#include <QImage>
#include <QTest>

#include <string>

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

using MessageWindowTest = FrameFixture;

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
