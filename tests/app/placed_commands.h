// Every command id that the menus, the toolbars and the keys place before
// the user (not the separators, nor the window hosted on a toolbar).
#pragma once

#include "resources/accelerators.h"
#include "resources/main_menu.h"
#include "resources/toolbars.h"

#include <set>

inline std::set<int> PlacedCommandIds()
{
    std::set<int> placed;
    for (const MenuPopup& popup : kMainMenu) placed.insert(popup.items.begin(), popup.items.end());
    for (const MenuPopup* popup : {&kPartsRegistrationMenu, &kNumericMenu})
        placed.insert(popup->items.begin(), popup->items.end());
    for (const ToolBarSpec* bar : {&kMainToolBar, &kGridToolBar, &kMessageToolBar, &kLayerToolBar})
        placed.insert(bar->buttons.begin(), bar->buttons.end());
    for (const Accelerator& accelerator : kAccelerators) placed.insert(accelerator.commandId);
    placed.erase(0);
    placed.erase(kHostedWindow);
    return placed;
}
