// The layer display dialog: the ticks it opens with, "通常色" following
// "表示" in both columns and for the floor below, and the states OK gives.
#include "dialogs/settings/layer_dlg.h"
#include "support/dialog_script.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Layers not listed get state 2, and the list overrides from layer 1 onwards: {2, 2, -1} hides
// layer 3 alone. The copy has no bounds check, so the list must not be longer than layerStates.
LayerDisplayStates States(std::initializer_list<std::int8_t> first, std::int16_t lowerFloor)
{
    LayerDisplayStates states;
    states.layerStates.fill(2);
    std::copy(first.begin(), first.end(), states.layerStates.begin());
    states.otherFloorMode = lowerFloor;
    return states;
}

// The defaulted equality lets a test compare the two ticks and the enabled flag of a row in one
// step.
struct Row {
    bool show;
    bool normalColour;
    bool normalColourEnabled;
    friend bool operator==(const Row&, const Row&) = default;
};
Row RowOf(const QCheckBox* show, const QCheckBox* normalColour)
{
    return {show->isChecked(), normalColour->isChecked(), normalColour->isEnabled()};
}

TEST(LayerDlgTest, ShowsTheTwentyLayersAndTheFloorBelowWithTheirTexts)
{
    CLayerDlg dialog(States({}, 1));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("レイヤ設定"));
    std::vector<QString> labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels.push_back(label->text());
    // Twenty drawing layers and the floor below make 21 labels, with the floor last.
    ASSERT_EQ(labels.size(), 21u);
    EXPECT_EQ(labels[0], QString::fromUtf8("Ｌａｙｅｒ ①"));
    EXPECT_EQ(labels[9], QString::fromUtf8("Ｌａｙｅｒ ⑩"));
    EXPECT_EQ(labels[10], QString::fromUtf8("Ｌａｙｅｒ ⑪"));
    EXPECT_EQ(labels[19], QString::fromUtf8("Ｌａｙｅｒ ⑳"));
    EXPECT_EQ(labels[20], QString::fromUtf8("下階"));
    std::vector<QString> groups;
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) groups.push_back(group->title());
    EXPECT_EQ(groups,
              (std::vector<QString>{QString::fromUtf8(" 作図レイヤ"), QString::fromUtf8("階レイヤ")}));
    // Layer numbers passed to the box accessors start at 1, while m_layerStates starts at 0, so
    // box 15 belongs to element 14. The layer captions begin with a space and those of the floor
    // below do not.
    EXPECT_EQ(dialog.ShowBox(15)->text(), QString::fromUtf8(" 表示"));
    EXPECT_EQ(dialog.NormalColourBox(15)->text(), QString::fromUtf8(" 通常色"));
    EXPECT_EQ(dialog.LowerFloorShowBox()->text(), QString::fromUtf8("表示"));
    EXPECT_EQ(dialog.LowerFloorNormalColourBox()->text(), QString::fromUtf8("通常色"));
    EXPECT_NE(ButtonTexted(dialog, "設　定"), nullptr);
    EXPECT_NE(ButtonTexted(dialog, "キャンセル"), nullptr);
}

TEST(LayerDlgTest, OpensEachStateAsItsTicksAndOkWithoutChangesGivesThemBack)
{
    CLayerDlg dialog(States({2, 1, 0, -1, 5}, -1));
    // State 2 is shown in normal colour, 1 is shown without it, and 0 is hidden with both ticks
    // clear. State -1 is also hidden but keeps the normal colour tick, so that showing the layer
    // again can bring back 2.
    const Row expected[] = {
        {true, true, true},
        {true, false, true},
        {false, false, false},
        {false, true, false},
        // A damaged file's 5, hidden by the paint pass, opens hidden.
        {false, false, false},
    };
    for (int layer = 1; layer <= 5; ++layer)
        EXPECT_EQ(RowOf(dialog.ShowBox(layer), dialog.NormalColourBox(layer)), expected[layer - 1]) << layer;
    EXPECT_EQ(RowOf(dialog.LowerFloorShowBox(), dialog.LowerFloorNormalColourBox()),
              (Row{false, true, false}));

    dialog.show();
    Press(dialog, "設　定");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK rebuilds the states from the ticks. The four known values survive the round trip, while 5
    // opened with both ticks clear and so comes back as 0.
    EXPECT_EQ(LayerDisplayStates({dialog.m_layerStates, dialog.m_lowerFloorMode}),
              States({2, 1, 0, -1, 0}, -1));
}

TEST(LayerDlgTest, NormalColourFollowsShowAndKeepsItsTickWhileDisabled)
{
    CLayerDlg dialog(States({2}, 2));
    dialog.show();
    struct Step {
        QCheckBox* show;
        QCheckBox* normalColour;
    };
    const Step rows[] = {{dialog.ShowBox(1), dialog.NormalColourBox(1)},
                         {dialog.ShowBox(15), dialog.NormalColourBox(15)},
                         {dialog.LowerFloorShowBox(), dialog.LowerFloorNormalColourBox()}};
    for (const Step& row : rows) {
        // Clearing the show box disables the normal colour box but must not clear it. Losing that
        // tick would turn the row into 0 instead of -1, and the earlier colour choice would be
        // forgotten.
        row.show->click();
        EXPECT_EQ(RowOf(row.show, row.normalColour), (Row{false, true, false}));
    }
    Press(dialog, "設　定");
    EXPECT_EQ(dialog.m_layerStates[0], -1);
    EXPECT_EQ(dialog.m_layerStates[14], -1);
    EXPECT_EQ(dialog.m_lowerFloorMode, -1);

    // Ticked again, each row is back in its own colours; "通常色" alone
    // cleared makes it dimmed.
    CLayerDlg again(LayerDisplayStates{dialog.m_layerStates, dialog.m_lowerFloorMode});
    again.show();
    again.ShowBox(1)->click();
    again.ShowBox(15)->click();
    // Layer 15 goes from -1 to 2 when shown, then to 1 when its normal colour is cleared. Layer 1
    // and the floor below stop at 2.
    again.NormalColourBox(15)->click();
    again.LowerFloorShowBox()->click();
    EXPECT_TRUE(again.NormalColourBox(1)->isEnabled());
    Press(again, "設　定");
    EXPECT_EQ(again.m_layerStates[0], 2);
    EXPECT_EQ(again.m_layerStates[14], 1);
    EXPECT_EQ(again.m_lowerFloorMode, 2);
}

TEST(LayerDlgTest, CancelGivesNothingWhateverWasTicked)
{
    AnswerNextDialog<CLayerDlg>([](CLayerDlg& dialog) {
        dialog.ShowBox(3)->click();
        Press(dialog, "キャンセル");
    });
    EXPECT_EQ(RunLayerDlg(States({}, 1), nullptr), std::nullopt);

    // The same click is repeated with OK, so the empty result above is due to the cancel and not
    // to a click that had no effect. Layer 3 goes from 2 to -1 and the floor keeps its 1.
    AnswerNextDialog<CLayerDlg>([](CLayerDlg& dialog) {
        dialog.ShowBox(3)->click();
        Press(dialog, "設　定");
    });
    EXPECT_EQ(RunLayerDlg(States({}, 1), nullptr), States({2, 2, -1}, 1));
}

}  // namespace
