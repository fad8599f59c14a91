#include "view/picking/grid_snap.h"

#include "model/global_settings.h"
#include "view/state/view_state.h"

#include <cmath>

float RoundToGrid(float v, float step)
{
    float i = std::trunc(v / step);
    const float rest = v - i * step;
    // The rest's sign says which way is away from 0: the quotient of a value
    // between -step and 0 truncates to 0 and would not.
    if (rest > step / 2.0f) i += 1.0f;
    if (rest < -step / 2.0f) i -= 1.0f;
    return i * step;
}

int ViewState::SnapToGrid(float x, float y, float& outX, float& outY) const
{
    outX = x;
    outY = y;
    if (m_gridOn == 0 || g_gridDivisor <= 0) return 0;
    const float step = g_moduleSize / float(g_gridDivisor);
    const float gx = RoundToGrid(x, step);
    const float gy = RoundToGrid(y, step);
    if (!(std::fabs(x - gx) < step / 2.0f && std::fabs(y - gy) < step / 2.0f)) return 0;
    outX = gx;
    outY = gy;
    return 1;
}
