// The user origin in world millimetres: imports centre what they read on it,
// and the exchange formats that keep paper coordinates measure from it.
#pragma once

inline constexpr double kUserOriginX = 160160.0;
inline constexpr double kUserOriginY = 68250.0;
