// How the attribute dialogs show a number in an edit field and which
// coordinates their X and Y fields hold.
#pragma once

#include "view/state/view_coordinates.h"

#include <string>

// "%0.2f" in the C locale with trailing zeros removed, and then a trailing
// point (910.00 shows as 910, 12.50 as 12.5); any magnitude fits.
std::string FormatNumberDisplay(double value);

// The X and Y fields show world millimetres from the user origin.
inline float UserX(float worldX)
{
    return worldX - kDrawingOriginX;
}
inline float UserY(float worldY)
{
    return worldY - kDrawingOriginY;
}
inline float WorldX(float userX)
{
    return userX + kDrawingOriginX;
}
inline float WorldY(float userY)
{
    return userY + kDrawingOriginY;
}
