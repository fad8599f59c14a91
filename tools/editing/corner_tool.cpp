#include "tools/editing/corner_tool.h"

#include "document/quendol2_doc.h"
#include "geometry/line_corner.h"
#include "model/global_settings.h"
#include "model/line_element.h"
#include "tools/editing/selection_replacement.h"
#include "tools/framework/circle_elements.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/tool_prompts.h"
#include "view/picking/entity_picking.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kCornerToolKind = 8;  // general tool 8 of the picker
constexpr char kSecondLinePrompt[] = "交差する次の直線を指示して下さい。";
constexpr std::int16_t kLineCodes[] = {10, 20, 11, 22};
// A chamfer or a rounded corner needs at least this distance (mm).
constexpr float kLeastCornerDistance = 0.01f;

std::string FirstPrompt()
{
    return std::string(GeneralToolPrompt(kCornerToolKind, 0));
}

std::vector<float> LineValues(const Segment2& line)
{
    return {float(line.start.x), float(line.start.y), float(line.end.x), float(line.end.y)};
}

CornerShape ShapeOfMode(std::int16_t mode)
{
    if (mode == 1) return CornerShape::Chamfer;
    if (mode == 2) return CornerShape::Rounded;
    return CornerShape::Plain;
}

// A picked line made again as a plain line (kind 20, also from an endless
// one) with its own subkind, pen, colour, floor and layer.
Recreation RemadeLine(const EntityRecord& old, const Segment2& line)
{
    Recreation r = RecreationOf(old, RecreationRoute::List);
    r.input.kind = EK_LINE;
    r.category = CATEGORY_PLAIN;
    r.sequence = 0;
    r.codes.assign(std::begin(kLineCodes), std::end(kLineCodes));
    r.values = LineValues(line);
    return r;
}

}  // namespace

CCornerTool::CCornerTool() : CDrawTool(kToolCorner)
{
    g_clickCount = 0;
}

int CCornerTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    // A chamfer or rounding of no size: the clicks wait for a distance.
    if (g_cornerMode != 0 && g_cornerDistance < kLeastCornerDistance) return 0;
    PickCornerLine(v, p);
    return 0;
}

void CCornerTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (g_clickCount == 0) return;
    StartOver(v);
    g_operationFinished = 1;
}

void CCornerTool::StartOver(CQuendolView& v)
{
    if (EntityRecord* first = m_lines[0].Find(v.GetDocument().m_entities);
        first && first->state == ES_HIGHLIGHTED) {
        first->state = ES_NORMAL;
        PaintUnderFeedback(*this, v, *first, kDrawNormal);
    }
    m_lines = {};
    g_clickCount = 0;
    ShowToolPrompt(v, FirstPrompt());
}

void CCornerTool::PickCornerLine(CQuendolView& v, IntPoint p)
{
    if (g_clickCount == 0) m_lines = {};
    const ClickPoint click = PickedClickPoint(v, p, kPickLines);
    EntityRecord* line = click.element;
    const EntityList& list = v.GetDocument().m_entities;
    if (!line || line->layer != v.m_currentLayer || (g_clickCount == 1 && m_lines[0].Find(list) == line)) {
        RefuseWithBeep(v);
        return;
    }
    const int n = g_clickCount;
    m_x[n] = click.world.x;
    m_y[n] = click.world.y;
    m_lines[n] = EntityHandle(line);
    g_clickCount = n + 1;
    if (n == 0) {
        line->state = ES_HIGHLIGHTED;
        PaintUnderFeedback(*this, v, *line, kDrawHighlighted);
        ShowToolPrompt(v, kSecondLinePrompt);
        return;
    }
    const std::optional<LineElement> first = FindLineElement(list, m_lines[0]);
    const std::optional<LineElement> second = FindLineElement(list, m_lines[1]);
    if (first) {
        first->record->state = ES_NORMAL;
        PaintUnderFeedback(*this, v, *first->record, kDrawNormal);
    }
    if (!first || !second) {
        // The first line left the drawing after it was picked.
        RefuseWithBeep(v);
        StartOver(v);
        return;
    }
    MakeCorner(v, *first, *second);
}

void CCornerTool::MakeCorner(CQuendolView& v, const LineElement& first, const LineElement& second)
{
    const std::optional<LineCorner> corner =
        MakeLineCorner({first.first, first.second}, {m_x[0], m_y[0]}, {second.first, second.second},
                       {m_x[1], m_y[1]}, ShapeOfMode(g_cornerMode), g_cornerDistance);
    if (!corner) {
        // Parallel lines, or one straight line: no corner, and nothing said.
        StartOver(v);
        return;
    }
    m_x[2] = float(corner->remade[0].end.x);
    m_y[2] = float(corner->remade[0].end.y);
    m_x[3] = float(corner->remade[1].end.x);
    m_y[3] = float(corner->remade[1].end.y);
    m_value1 = corner->corner.x;
    m_value2 = corner->corner.y;

    // The corner's records in the order they are made: the chamfer line or
    // the rounding arc, then the first line and the second made again,
    // whichever of them comes first in the drawing. They are all the first
    // line's additions; a line made again goes.
    const std::array<bool, 2> trim = {g_cornerTrimLine1 != 0, g_cornerTrimLine2 != 0};
    const std::array<const LineElement*, 2> lines = {&first, &second};
    std::vector<Recreation> made;
    if (corner->chamfer) {
        made.push_back(NewDraftingElement(v, EK_LINE, {std::begin(kLineCodes), std::end(kLineCodes)},
                                          LineValues(*corner->chamfer)));
    }
    if (corner->arc) made.push_back(ArcElement(v, *corner->arc));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (trim[i]) made.push_back(RemadeLine(*lines[i]->record, corner->remade[i]));
    }

    // The replacement closes the previous undo step only when the corner
    // changes the drawing: with both trim switches off a plain corner adds
    // nothing, and Undo still takes back the whole step before it.
    for (const LineElement* line : lines) line->record->state = ES_HIGHLIGHTED;
    ReplaceSelection(
        v.GetDocument(),
        [&](const EntityRecord& e) {
            // Anything else still highlighted (a pick that another tool's
            // choice left on screen) only goes back to normal.
            SelectionEdit edit;
            const auto i = std::size_t(std::ranges::find(lines, &e, &LineElement::record) - lines.begin());
            if (i == lines.size()) return edit;
            if (trim[i]) edit.fate = EditFate::Drop;
            if (i == 0) edit.additions = made;
            return edit;
        },
        SelectionScope{.state = ES_HIGHLIGHTED});
    v.InvalidateView();
    StartOver(v);
}
