/*
 * Copies a transform into the view's fields and forwards conversions to the free functions.
 */
#include "view/state/view_state.h"

#include "model/global_settings.h"

void ViewState::SetTransform(const ViewTransform& t)
{
    m_scale = t.scale;
    m_zoom = t.zoom;
    m_originX = t.originX;
    m_originY = t.originY;
    m_extentY = t.extentY;
}

WorldPoint ViewState::LogicalToWorld(int lx, int ly) const
{
    // The leading :: is needed, since the plain name would find this member instead.
    return ::LogicalToWorld(Transform(), lx, ly);
}

int ViewState::PixelsPerModule() const
{
    return ::PixelsPerModule(Transform(), g_moduleSize);
}
