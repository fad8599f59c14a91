/*
 * Checks how the frame swaps the boxes of its operation bar, with a fake box in place of the real
 * ones. The fixture gives the frame a factory that logs each creation, and the box adds its fills,
 * commits and destruction to the same log. Tests call ShowOperationBox and compare the whole log,
 * so an extra, absent or reordered step fails. Others look at the bar's visibility, the values
 * handed to the factory and the keyboard focus.
 */
#include "frame_fixture.h"

#include "app/operation_bar.h"
#include "model/global_settings.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace {

// A box that writes what happens to it into a log.
class FakeBox : public OperationBox {
public:
    FakeBox(int kind, std::vector<std::string>& log, QWidget* parent)
        : OperationBox(parent), edit(new QLineEdit(this)), kind_(kind), log_(log)
    {
        (new QHBoxLayout(this))->addWidget(edit);
        // Focus given to the box lands in its edit, which is where the focus test looks for it.
        setFocusProxy(edit);
    }
    // Tests read the log right after a switch without running the event loop, so a deletion put
    // off with deleteLater would leave this entry out.
    ~FakeBox() override { Write("destroy"); }
    void ValuesToControls() override { Write("fill"); }
    void ValuesFromControls() override { Write("commit"); }

    QLineEdit* edit;

private:
    void Write(const char* what) { log_.push_back(what + std::string(" ") + std::to_string(kind_)); }
    int kind_;
    std::vector<std::string>& log_;
};

class OperationBoxTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Must follow the base SetUp, as frame_ is used here. Each creation overwrites members_,
        // so it holds the values of the latest box only.
        frame_->SetOperationBoxFactory(
            [this](const OperationBoxKind& kind, std::vector<BoxValue> members, QWidget* parent) {
                log_.push_back("create " + std::to_string(kind.kind));
                members_ = std::move(members);
                return new FakeBox(kind.kind, log_, parent);
            });
    }

    // The cast holds because the factory above makes only FakeBox; with no current box the result
    // is null.
    FakeBox* Box() const { return static_cast<FakeBox*>(frame_->GetOperationBar()->CurrentBox()); }
    // isVisible would be false for any bar inside a frame not yet shown, and most tests here never
    // show it.
    bool BarShown() const { return !frame_->GetOperationBar()->isHidden(); }

    std::vector<std::string> log_;
    std::vector<BoxValue> members_;
};

using Log = std::vector<std::string>;

TEST_F(OperationBoxTest, TheBarIsHiddenUntilABoxIsShown)
{
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(frame_->GetOperationBar()->windowTitle(), QString("オペレーション"));
    EXPECT_EQ(frame_->CurrentOperationBoxKind(), 0);
}

TEST_F(OperationBoxTest, TheSameKindKeepsWhatWasTyped)
{
    frame_->ShowOperationBox(6);
    FakeBox* box = Box();
    ASSERT_NE(box, nullptr);
    box->edit->setText("1820");

    frame_->ShowOperationBox(6);

    EXPECT_EQ(Box(), box);
    EXPECT_EQ(box->edit->text(), QString("1820"));
    // One create and one fill for two calls: a second fill would have overwritten the typed 1820.
    EXPECT_EQ(log_, (Log{"create 6", "fill 6"}));
}

TEST_F(OperationBoxTest, TheNewBoxIsMadeBeforeTheOldOneCommitsAndGoes)
{
    frame_->ShowOperationBox(6);
    frame_->ShowOperationBox(3);
    EXPECT_EQ(log_, (Log{"create 6", "fill 6", "create 3", "fill 3", "commit 6", "destroy 6"}));
    EXPECT_EQ(frame_->CurrentOperationBoxKind(), 3);
    EXPECT_TRUE(BarShown());
}

TEST_F(OperationBoxTest, KindZeroAfterTheArcBoxCommitsItAndHidesTheBar)
{
    frame_->ShowOperationBox(6);
    EXPECT_TRUE(BarShown());

    frame_->ShowOperationBox(0);

    EXPECT_EQ(log_, (Log{"create 6", "fill 6", "commit 6", "destroy 6"}));
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(frame_->CurrentOperationBoxKind(), 0);
    EXPECT_FALSE(BarShown());
}

TEST_F(OperationBoxTest, ABoxStartsFromTheSettingsOfItsKind)
{
    g_radius = 455.0f;
    g_arcStartAngle = 30.0f;
    g_arcEndAngle = 120.0f;
    // Any non-zero setting reaches the box as 1: the 5 here becomes the last member below.
    g_radiusByMouse = 5;
    frame_->ShowOperationBox(6);
    EXPECT_EQ(members_, (std::vector<BoxValue>{455.0f, 30.0f, 120.0f, std::int32_t{1}}));

    g_boxWidth = 1820.0f;
    g_boxHeight = 910.0f;
    g_shapeAngle = 45.0f;
    g_shapeByMouse = 0;
    frame_->ShowOperationBox(7);
    EXPECT_EQ(members_, (std::vector<BoxValue>{1820.0f, 910.0f, 45.0f, std::int32_t{0}, std::int32_t{0}}));

    // The comparison is byte for byte, so the wide and narrow spaces around the title count.
    EXPECT_STREQ(FindOperationBoxKind(11)->title, "　ハッチング 　");
    EXPECT_EQ(FindOperationBoxKind(15), nullptr);
}

TEST_F(OperationBoxTest, FocusGoesToTheCurrentBox)
{
    frame_->ShowOperationBox(2);
    frame_->show();
    frame_->activateWindow();
    // hasFocus is true only in the active window, so the test waits for activation before it moves
    // the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    frame_->FocusOperationBox();
    EXPECT_TRUE(Box()->edit->hasFocus());
}

}  // namespace
