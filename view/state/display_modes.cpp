// How an entity is shown: by its floor and layer, and by its draw mode.
#include "view/state/view_state.h"

#include "platform/default_palette.h"

namespace {

constexpr int kDimmedPaletteIndex = 7;     // light grey
constexpr int kSelectedPaletteIndex = 17;  // magenta

// The floor below the current one, by the other-floor mode; -1 when the mode
// leaves the decision to the layer.
int OtherFloorDisplayMode(std::int16_t mode)
{
    switch (mode) {
        case -1:
        case 0:
            return kDisplayHidden;
        case 1:
            return kDisplayDimmed;
        case 2:
            return kDisplayOwnColours;
        default:
            return -1;
    }
}

}  // namespace

int ViewState::GetLayerDisplayMode(std::int16_t floor, std::int16_t layer) const
{
    // An entity of the floor below is shown or hidden as a whole, whatever its
    // layer; a floor above the current one is never shown.
    switch (m_currentFloor) {
        case 0:
            if (floor != 0) return kDisplayHidden;
            break;
        case 1:
            if (floor == 0) {
                if (const int mode = OtherFloorDisplayMode(m_otherFloorMode); mode >= 0) return mode;
            } else if (floor == 2) {
                return kDisplayHidden;
            }
            break;
        case 2:
            if (floor == 0) return kDisplayHidden;
            if (floor == 1) {
                if (const int mode = OtherFloorDisplayMode(m_otherFloorMode); mode >= 0) return mode;
            }
            break;
        default:
            break;
    }
    if (layer < 0 || layer >= std::int16_t(kLayerCount)) return kDisplayHidden;
    if (layer == m_currentLayer) return kDisplayCurrentLayer;
    switch (m_layerStates[std::size_t(layer)]) {
        case 1:
            return kDisplayDimmed;
        case 2:
            return kDisplayOwnColours;
        default:
            return kDisplayHidden;
    }
}

bool ViewState::IsFloorBelow(std::int16_t floor) const
{
    return (m_currentFloor == 1 || m_currentFloor == 2) && floor == m_currentFloor - 1;
}

COLORREF ViewState::GetDisplayColour(int drawMode, COLORREF colour) const
{
    switch (drawMode) {
        case kDrawHighlighted:
            return m_highlightColour;
        case kDrawDimmed:
            return PaletteIndexColour(kDimmedPaletteIndex);
        case kDrawSelected:
        case kDrawReference:
            return PaletteIndexColour(kSelectedPaletteIndex);
        case kDrawWipe:
            return m_backgroundColour;
        default:
            return colour;
    }
}
