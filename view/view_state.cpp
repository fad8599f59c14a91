/*
 * Loads a transform into the view's fields and runs the free coordinate functions on the view's
 * present transform.
 */
#include "view/view_state.h"

#include "model/global_settings.h"

void ViewState::SetTransform(const ViewTransform& t)
{
    m_scale = t.scale;
    m_zoom = t.zoom;
    m_originX = t.originX;
    m_originY = t.originY;
    m_extentY = t.extentY;
}

IntPoint ViewState::WorldToLogical(float wx, float wy) const
{
    // Without the :: the name would find this member, not the free function.
    return ::WorldToLogical(Transform(), wx, wy);
}

WorldPoint ViewState::LogicalToWorld(int lx, int ly) const
{
    return ::LogicalToWorld(Transform(), lx, ly);
}

IntPoint ViewState::LogicalToDevice(IntPoint logical) const
{
    return m_preparedDc ? m_preparedDc->LPtoDP(logical) : logical;
}

int ViewState::PixelsPerModule() const
{
    return ::PixelsPerModule(Transform(), g_moduleSize);
}
