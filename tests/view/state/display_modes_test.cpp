#include "view/state/view_state.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayModesTest, FloorOtherFloorModeAndLayerStateDecideTheDisplayMode)
{
    constexpr std::int16_t kCurrent = 4;  // the current layer
    constexpr std::int16_t kHidden = 5, kDimmed = 6, kOwn = 7, kThree = 8, kMinusOne = 9;
    struct Case {
        std::int32_t currentFloor;
        std::int16_t otherFloorMode;
        std::int16_t floor, layer;
        int mode;
    };
    const Case cases[] = {
        // Floor 0 shows nothing of floors 1 and 2, whatever the other-floor mode.
        {0, 2, 0, kCurrent, kDisplayCurrentLayer},
        {0, 2, 1, kCurrent, kDisplayHidden},
        {0, 2, 2, kOwn, kDisplayHidden},
        // The layer states: 1 dimmed, 2 own colours, anything else hidden.
        {0, 0, 0, kHidden, kDisplayHidden},
        {0, 0, 0, kDimmed, kDisplayDimmed},
        {0, 0, 0, kOwn, kDisplayOwnColours},
        {0, 0, 0, kThree, kDisplayHidden},
        {0, 0, 0, kMinusOne, kDisplayHidden},
        {0, 0, 0, -1, kDisplayHidden},
        {0, 0, 0, 20, kDisplayHidden},
        // Floor 1: the floor below as a whole by the other-floor mode, even on hidden layers.
        {1, 1, 0, kHidden, kDisplayDimmed},
        {1, 2, 0, kHidden, kDisplayOwnColours},
        {1, 0, 0, kCurrent, kDisplayHidden},
        {1, -1, 0, kCurrent, kDisplayHidden},
        {1, 7, 0, kCurrent, kDisplayCurrentLayer},  // an unknown mode leaves it to the layer
        {1, 1, 2, kCurrent, kDisplayHidden},
        {1, 1, 1, kCurrent, kDisplayCurrentLayer},
        {1, 1, 1, kDimmed, kDisplayDimmed},
        // Floor 2: floor 0 never, floor 1 by the other-floor mode.
        {2, 2, 0, kCurrent, kDisplayHidden},
        {2, 1, 1, kHidden, kDisplayDimmed},
        {2, 1, 2, kOwn, kDisplayOwnColours},
    };
    ViewState view;
    view.m_currentLayer = kCurrent;
    view.m_layerStates.fill(0);
    view.m_layerStates[kCurrent] = 0;  // the current layer shows whatever its state
    view.m_layerStates[kDimmed] = 1;
    view.m_layerStates[kOwn] = 2;
    view.m_layerStates[kThree] = 3;
    view.m_layerStates[kMinusOne] = -1;
    for (const Case& c : cases) {
        view.m_currentFloor = c.currentFloor;
        view.m_otherFloorMode = c.otherFloorMode;
        EXPECT_EQ(view.GetLayerDisplayMode(c.floor, c.layer), c.mode)
            << "current floor " << c.currentFloor << ", other-floor mode " << c.otherFloorMode << ", floor "
            << c.floor << ", layer " << c.layer;
    }
}

TEST(DisplayModesTest, DrawModesTakeTheirColours)
{
    ViewState view;
    view.m_backgroundColour = 0x123456;
    constexpr COLORREF kOwn = 0x00ABCDEF;
    const std::pair<int, COLORREF> cases[] = {
        {kDrawNormal, kOwn},
        {kDrawHighlighted, 0x0000FF},
        {kDrawDimmed, 0xC0C0C0},
        {kDrawSelected, 0xFF00FF},
        {kDrawReference, 0xFF00FF},
        {kDrawWipe, 0x123456},
        {7, kOwn},
    };
    for (const auto& [mode, colour] : cases) EXPECT_EQ(view.GetDisplayColour(mode, kOwn), colour) << mode;
}

}  // namespace
