/*
 * Builds circle and arc elements as lists of codes with matching float values, and previews them
 * without adding them to the document. The preview works from the finished element, so it shows
 * the values that would be stored.
 */
#include "tools/framework/circle_elements.h"

#include "model/circle_figure.h"
#include "platform/qt/qt_device_context.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/preview_canvas.h"
#include "view/window/quendol_view.h"

#include <iterator>
#include <memory>
#include <optional>

namespace {

constexpr std::int16_t kCircleCodes[] = {10, 20, 40};
// Paired by position with the values in ArcElement: a change of order or count here needs the same
// change there.
constexpr std::int16_t kArcCodes[] = {10, 20, 40, 50, 51};

}  // namespace

Recreation CircleElement(const CQuendolView& v, const Circle2& circle)
{
    return NewDraftingElement(v, EK_CIRCLE, {std::begin(kCircleCodes), std::end(kCircleCodes)},
                              {float(circle.centre.x), float(circle.centre.y), float(circle.radius)});
}

Recreation ArcElement(const CQuendolView& v, const StoredArc& arc)
{
    Recreation element = NewDraftingElement(v, EK_ARC, {std::begin(kArcCodes), std::end(kArcCodes)},
                                            {float(arc.centre.x), float(arc.centre.y), float(arc.radius),
                                             float(arc.startDegrees), float(arc.endDegrees)});
    // NewDraftingElement leaves the subkind 0, so the direction has to be set afterwards.
    element.input.subkind = std::int16_t(arc.direction);
    return element;
}

void ToggleElementPreview(const CDrawTool& tool, CQuendolView& v, const Recreation& element)
{
    const std::optional<CircleFigure> figure = ReadCircleFigure(PreviewRecord(element));
    if (!figure) return;
    // Declared before the canvas that draws through it, so it is destroyed after it.
    const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
    PreviewCanvas canvas(v, *dc, tool.m_rubberColour);
    canvas.Circle(*figure);
}
