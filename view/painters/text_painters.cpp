// Texts (kind 40) and leader texts (kind 41).
#include "platform/fetch_hint.h"
#include "view/figures/text_layout.h"
#include "view/painters/arrowhead_painter.h"
#include "view/painters/entity_draw_mode.h"
#include "view/painters/entity_painters.h"
#include "view/painters/entity_pen.h"
#include "view/state/view_coordinates.h"

#include <array>
#include <cstdint>

namespace {

// A leader text's leader points follow its text's values (kTextValues):
// (x1, y1), (x2, y2) and, for a shape other than 0, (x3, y3).
constexpr std::size_t kStraightLeaderValues = 9;
constexpr std::size_t kBentLeaderValues = 11;

// The halo under a room label: white, one pixel right of and below it.
constexpr COLORREF kHaloColour = RGB(255, 255, 255);
constexpr IntPoint kHaloOffset = {1, 1};

// A leader's end mark always has dot size 1 and arrow size 1.
constexpr int kLeaderMarkSize = 1;

// Writes the text of a kind-40 or kind-41 record in `textStyle` and `colour`,
// with the white halo first for a room label. The record holds at least
// kTextValues values.
void WriteText(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int textStyle,
               COLORREF colour, int deviceFlag)
{
    // The text's bytes lie apart from the record: asked for while its font
    // and place are made.
    FetchToRead(entity.text.data());
    const float x = entity.values[0], y = entity.values[1], height = entity.values[2],
                width = entity.values[3], angle = entity.values[4];
    const Point2 corner = TextTopLeft(x, y, height, angle);
    IntPoint anchor = view.WorldToLogical(float(corner.x), float(corner.y));
    if (deviceFlag) anchor = view.LogicalToDevice(anchor);

    const auto scaled = [&](float length) {
        return SaturatingTrunc(view.m_scale * length / view.m_zoom + 0.5f);
    };
    const TextCellSize cell = TextCellSizeOf(textStyle, scaled(height), scaled(width));
    const FontSpec previousFont = dc.SelectFont(TextFont(cell, TextEscapement(angle), entity.fontName));
    const unsigned previousAlign = dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
    // A metafile copy keeps the context's own background mode.
    const bool transparent = !view.m_copying;
    const BackgroundMode previousBkMode =
        transparent ? dc.SetBkMode(BackgroundMode::Transparent) : dc.GetBkMode();
    const COLORREF previousColour = dc.GetTextColour();

    if (entity.category == CATEGORY_ROOM) {
        dc.SetTextColour(kHaloColour);
        dc.TextOut({anchor.x + kHaloOffset.x, anchor.y + kHaloOffset.y}, entity.text);
    }
    dc.SetTextColour(colour);
    dc.TextOut(anchor, entity.text);

    dc.SetTextColour(previousColour);
    if (transparent) dc.SetBkMode(previousBkMode);
    dc.SetTextAlign(previousAlign);
    dc.SelectFont(previousFont);
}

// On the screen a leader is one pixel wide whatever its line type (the thick
// types draw solid there); on paper it has the printed width of its type.
std::int16_t LeaderPenCode(std::int16_t penCode, bool printing)
{
    const PenCodeParts parts = SplitPenCode(penCode);
    constexpr int kFirstThickType = 5, kLastThickType = 7;
    if (printing || parts.lineType < kFirstThickType || parts.lineType > kLastThickType) return penCode;
    return std::int16_t(parts.penNumber);
}

}  // namespace

void DrawTextEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                    int deviceFlag)
{
    if (entity.values.size() < kTextValues) return;
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    WriteText(view, dc, entity, entity.subkind, view.GetDisplayColour(drawMode, entity.colour), deviceFlag);
}

void DrawLeaderTextEntity(const ViewState& view, DeviceContext& dc, const EntityRecord& entity, int drawMode,
                          int deviceFlag)
{
    if (entity.values.size() < kTextValues) return;
    drawMode = ResolvedDrawMode(view, entity, drawMode);
    const COLORREF colour = view.GetDisplayColour(drawMode, entity.colour);
    WriteText(view, dc, entity, 0, colour, deviceFlag);

    // A record with fewer values than its shape's leader needs keeps its text
    // and shows no leader, rather than reading past its values.
    const int shape = entity.subkind / 10;
    const std::size_t leaderValues = shape == 0 ? kStraightLeaderValues : kBentLeaderValues;
    if (entity.values.size() < leaderValues) return;

    const std::span<const float> v = entity.values;
    std::array<IntPoint, 3> leader;
    std::size_t count = 0;
    for (std::size_t i = kTextValues; i + 1 < leaderValues; i += 2) {
        const IntPoint p = view.WorldToLogical(v[i], v[i + 1]);
        leader[count++] = deviceFlag ? view.LogicalToDevice(p) : p;
    }
    {
        EntityStroke stroke(dc, view, LeaderPenCode(entity.penCode, dc.IsPrinting()), drawMode, colour);
        stroke.Polyline(std::span(leader.data(), count));
    }
    DrawArrowhead(view, dc, entity.subkind % 10, kLeaderMarkSize, kLeaderMarkSize, v[5], v[6], v[7], v[8],
                  drawMode, deviceFlag, entity.colour, SplitPenCode(entity.penCode).penNumber);
}
