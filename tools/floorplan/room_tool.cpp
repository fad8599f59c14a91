/*
 * Turns clicks into rooms: two clicks span a rectangle, or a chain of clicks closes on its first
 * point. Each button release wipes the inverting labels and band before the points they were drawn
 * from change, then hands the click to the mode's method. Both modes begin in StartOutline and end
 * in AddRoom, which takes the outline from m_x, m_y and g_clickCount. g_clickCount is a shared
 * global whose 0 means that no outline is begun, so a finished or dropped room sets it back.
 */
#include "tools/floorplan/room_tool.h"

#include "document/area_table_switch.h"
#include "document/quendol2_doc.h"
#include "formats/room_label.h"
#include "formats/settings/room_presets_file.h"
#include "geometry/measurement_text.h"
#include "model/global_settings.h"
#include "platform/qt/qt_device_context.h"
#include "tools/floorplan/room_outline.h"
#include "tools/framework/grid_cursor.h"
#include "tools/framework/inverting_draw.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/painters/entity_dispatch.h"
#include "view/painters/entity_painters.h"
#include "view/repaint/area_repaint.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

// The label is centred by half its height per character (a double-byte
// character counts two), and stands that much lower than the centre.
constexpr float kLabelHeight = 340.0f;
constexpr float kLabelCharSize = kLabelHeight / 2.0f;
// Outlines with less area than this (mm2) add no room.
constexpr double kSmallestArea = 0.005;
// A closing click this near the first point is not tested for crossings.
constexpr float kClosingReach = 0.05f;
// Measurement labels: 8 logical units per character to the left; the width
// label 15 units above the top edge, the height label one character more
// to the left.
constexpr int kUnitsPerCharacter = 8;
constexpr int kWidthLabelRaise = 15;
constexpr double kShortestMeasured = 0.05;

constexpr char kRectanglePrompt[] = "矩形の部屋を作図します。開始位置をクリックしてください。";
constexpr char kRectangleEndPrompt[] = "部屋の終了位置をクリックしてください。";
constexpr char kLinesPrompt[] = "直線で部屋を作図します。開始位置をクリックしてください。";
constexpr char kSecondPointPrompt[] = "次の構成位置をクリック／キャンセル:右クリック";
constexpr char kNextPointPrompt[] = "次の構成位置か開始位置をクリック／キャンセル:右クリック";

constexpr std::int16_t kPointCodes[] = {10, 20};

// A measurement label's characters as its place counts them: bytes, the
// point left out.
int PlacedCharacters(const std::string& text)
{
    // Only one point is left out: "12.5" has four bytes and counts as 3, which places the label 24
    // units to the left.
    return int(text.size()) - (text.find('.') != std::string::npos ? 1 : 0);
}

// An inverting label whose upper-left corner is `left` and `up` logical
// units from the world point.
void DrawLabelNear(CQuendolView& v, WorldPoint at, const std::string& text, int left, int up)
{
    // The offsets are taken off in logical units, before the change to device pixels, so they pass
    // through the view's mapping like the point itself.
    IntPoint logical = v.WorldToLogical(at.x, at.y);
    logical.x -= left;
    logical.y -= up;
    const IntPoint device = v.LogicalToDevice(logical);
    CDrawTool::DrawXorLabel(v, device.x, device.y, text);
}

}  // namespace

CRoomTool::CRoomTool() : CDrawTool(kToolRoom)
{
    // Both are shared between tools: a count left over from another one would make the first click
    // here continue an outline that was never begun.
    g_clickCount = 0;
    g_rubberBandShown = 0;
}

bool CRoomTool::ByLines() const
{
    return g_roomToolMode == 1;
}

void CRoomTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    SaveViewRasterOperation(v);
}

int CRoomTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    // The labels vanish by being drawn again with the same points, so this must come before the
    // click overwrites m_x, m_y or g_clickCount.
    if (m_labelShown) ToggleLabels(v);
    WipeRubberBand(v);
    if (ByLines()) {
        AddRoomByLines(v, p);
    } else {
        AddRectangleRoom(v, p);
    }
    m_labelShown = 0;
    g_rubberBandShown = 0;
    return 0;
}

void CRoomTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    // The band follows every mouse move, the labels only a change of the grid marker. They are
    // therefore handled apart, each with its own shown flag.
    if (g_clickCount > 0) {
        if (ByLines()) {
            DrawRubberBandLine(v, p);
        } else {
            DrawRubberBandRect(v, p, 1);
        }
    }
    // The labels measure up to the grid point that the marker shows.
    const bool measuring = ByLines() ? g_clickCount != 0 : g_clickCount == 1;
    const GridMarkerMove move = MoveGridMarker(*this, v, p);
    if (move.change == GridMarkerChange::Wiped) {
        // m_labelPoint still holds the point the labels were drawn for, so this second drawing
        // erases them.
        if (m_labelShown && measuring) ToggleLabels(v);
        m_labelShown = 0;
    } else if (move.change == GridMarkerChange::Drawn && measuring) {
        // Stored before drawing, because every later wipe repeats the drawing from this point.
        m_labelPoint = move.gridPoint;
        ToggleLabels(v);
        m_labelShown = 1;
    }
}

void CRoomTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (g_clickCount == 0) return;
    if (m_labelShown) ToggleLabels(v);
    m_labelShown = 0;
    if (!ByLines()) {
        WipeRubberBand(v);
        g_clickCount = 0;
        ShowToolPrompt(v, kRectanglePrompt);
        return;
    }
    RemoveLastVertex(v);
    // The remaining edges are inverted away while g_clickCount still tells how many points are
    // held; only then is it cleared.
    if (g_operationFinished == 1) {
        DrawClickedPolyline(v);
        g_clickCount = 0;
    }
    ShowToolPrompt(v, g_clickCount == 0 ? kLinesPrompt : kNextPointPrompt);
}

void CRoomTool::OnEndCommand(CQuendolView& v)
{
    DrawStoredAnchorRectangle(*this, v);
}

void CRoomTool::RestoreFeedback(CQuendolView& v)
{
    if (ByLines()) DrawClickedPolyline(v);
}

void CRoomTool::ToggleLabels(CQuendolView& v)
{
    if (ByLines()) {
        ShowSegmentLength(m_labelPoint.x, m_labelPoint.y, v);
    } else {
        ShowRectanglePreviewText(v, m_labelPoint);
    }
}

void CRoomTool::WipeRubberBand(CQuendolView& v)
{
    if (ByLines()) {
        WipeRubberLine(*this, v);
        return;
    }
    if (g_rubberBandShown == 0) return;
    // The band is erased by one more inverting draw at m_current, where it last stood. The flag is
    // cleared before, so that the call starts as if no band were shown, and again after, since
    // none is left.
    g_rubberBandShown = 0;
    DrawRubberBandRect(v, m_current, 1);
    g_rubberBandShown = 0;
}

void CRoomTool::ShowRectanglePreviewText(CQuendolView& v, WorldPoint c)
{
    // The cursor may be on any side of the first click; sorting the corners keeps the width label
    // at the top edge and the height label at the left one.
    const float xmin = std::min(m_x[0], c.x), xmax = std::max(m_x[0], c.x);
    const float ymin = std::min(m_y[0], c.y), ymax = std::max(m_y[0], c.y);
    const float w = xmax - xmin;
    const float h = ymax - ymin;
    // The area label comes from the same text as the room's label.
    const std::string area = RoomAreaTextsOf(double(w) * double(h)).tatami + kTatamiUnit;
    DrawLabelNear(v, {xmin + w / 2, ymin + h / 2}, area, kUnitsPerCharacter * PlacedCharacters(area), 0);
    if (w > kShortestMeasured) {
        const std::string width = FormatMeasurement(w);
        // A width text of four characters without a point starts 32 units left of the middle of
        // the top edge; a height text of that length starts 40 units left of the left edge.
        DrawLabelNear(v, {xmin + w / 2, ymax}, width, kUnitsPerCharacter * PlacedCharacters(width),
                      kWidthLabelRaise);
    }
    if (h > kShortestMeasured) {
        const std::string height = FormatMeasurement(h);
        DrawLabelNear(v, {xmin, ymin + h / 2}, height,
                      kUnitsPerCharacter * PlacedCharacters(height) + kUnitsPerCharacter, 0);
    }
}

void CRoomTool::StartOutline(CQuendolView& v, const GridClick& click, const char* prompt)
{
    // Without a preset to take no room can be made: refused before it starts.
    if (!CurrentRoomPreset()) {
        RefuseWithBeep(v);
        return;
    }
    // The point is kept twice: in world millimetres for the room, and in logical units as the
    // fixed end of the rubber band.
    m_x[0] = click.world.x;
    m_y[0] = click.world.y;
    m_anchor = m_current = click.logical;
    g_clickCount = 1;
    ShowToolPrompt(v, prompt);
}

void CRoomTool::AddRectangleRoom(CQuendolView& v, IntPoint p)
{
    const GridClick click = SnapClickToGrid(v, p);
    if (g_clickCount == 0) {
        StartOutline(v, click, kRectangleEndPrompt);
        return;
    }
    m_x[1] = click.world.x;
    m_y[1] = click.world.y;
    // Cleared before the checks below, so that each early return leaves the tool ready for a new
    // first click.
    g_clickCount = 0;
    ShowToolPrompt(v, kRectanglePrompt);
    WipeGridMarker(*this, v);
    if (click.logical == m_anchor) return;
    // Looked up again although StartOutline found one, since the choice is a global that may have
    // changed between the two clicks.
    const RoomPreset* preset = CurrentRoomPreset();
    if (!preset) {
        RefuseWithBeep(v);
        return;
    }
    const float xmin = std::min(m_x[0], m_x[1]), xmax = std::max(m_x[0], m_x[1]);
    const float ymin = std::min(m_y[0], m_y[1]), ymax = std::max(m_y[0], m_y[1]);
    // Clicks at (3000, 2000) and (0, 0) give (0, 0), (0, 2000), (3000, 2000), (3000, 0), (0, 0):
    // the stored order whichever corners were clicked, so OrientOutline is not needed. The first
    // point is repeated to close the ring.
    const float ring[][2] = {{xmin, ymin}, {xmin, ymax}, {xmax, ymax}, {xmax, ymin}, {xmin, ymin}};
    for (int i = 0; i < 5; ++i) {
        m_x[i] = ring[i][0];
        m_y[i] = ring[i][1];
    }
    // AddRoom and the centroid take the number of points from here, the repeated corner included.
    g_clickCount = 5;
    float cx = 0.0f, cy = 0.0f;
    double area = 0.0;
    GetPolygonCentroid(g_clickCount, m_x.data(), m_y.data(), cx, cy, area);
    if (area >= kSmallestArea) {
        const std::string label = NewRoomLabel(*preset, area);
        const float rect[4] = {xmin, ymin, xmax, ymax};
        float lx = 0.0f, ly = 0.0f;
        CentreTextInRect(4, rect, kLabelCharSize, label, lx, ly);
        AddRoom(v, *preset, EK_ROOM_RECT, area, label, lx, ly - kLabelHeight);
    }
    m_x[0] = m_y[0] = 0.0f;
    g_clickCount = 0;
}

void CRoomTool::AddRoomByLines(CQuendolView& v, IntPoint p)
{
    if (g_clickCount >= kMostCorners) {
        ShowCornerLimitMessage(v);
        return;
    }
    const GridClick click = SnapClickToGrid(v, p);
    const int n = g_clickCount;
    if (n == 0) {
        StartOutline(v, click, kSecondPointPrompt);
        return;
    }

    const WorldPoint w = click.world;
    // Closing goes by whole millimetres, which is wider than kClosingReach: a click at x 1000.3 on
    // a first point at x 1000.0 closes the outline but is still tested for crossings.
    const bool closing = SameWholeMillimetre(w, {m_x[0], m_y[0]});
    bool refused = n == 1 && closing;
    // Starts at 1 because meeting point 0 means closing; returning to any other corner is refused.
    // Closing after two points passes, but A, B, A has no area and CloseOutline drops it.
    for (int i = 1; i < n && !refused; ++i) refused = SameWholeMillimetre(w, {m_x[i], m_y[i]});
    const bool atFirst = std::fabs(w.x - m_x[0]) <= kClosingReach && std::fabs(w.y - m_y[0]) <= kClosingReach;
    if (!refused && n >= 3 && !atFirst) {
        // A closing edge meets the first edge where that starts: only the
        // edges between can make it cross.
        refused = EdgeCrossesOutline(std::span(m_x.data(), std::size_t(n)),
                                     std::span(m_y.data(), std::size_t(n)), w, closing);
    }
    if (refused) {
        RefuseWithBeep(v);
        return;
    }

    // Written only after all refusals, so a refused click leaves the outline as it was and the
    // user can try another point.
    m_x[n] = w.x;
    m_y[n] = w.y;
    {
        // OnLButtonUp has already wiped the moving band, so this stroke alone shows the fixed
        // edge. DrawClickedPolyline inverts it again to erase it.
        InvertingDraw draw(v, PenStyle::Solid, m_rubberColour);
        draw.Segment(draw.Device(m_anchor), draw.Device(click.logical));
    }
    // Raised before CloseOutline, so the closing point counts too: four corners give five points,
    // as in a rectangle.
    g_clickCount = n + 1;
    if (!closing) {
        m_anchor = m_current = click.logical;
        ShowToolPrompt(v, kNextPointPrompt);
        return;
    }
    CloseOutline(v);
}

void CRoomTool::CloseOutline(CQuendolView& v)
{
    ShowToolPrompt(v, kLinesPrompt);
    WipeGridMarker(*this, v);
    // The fixed edges go before the room is painted where they were, also
    // when no room comes of them.
    DrawClickedPolyline(v);
    const RoomPreset* preset = CurrentRoomPreset();
    if (!preset) {
        RefuseWithBeep(v);
        g_clickCount = 0;
        return;
    }
    const std::size_t count = std::size_t(g_clickCount);
    // The user may click round in either direction; the points are put in the stored order before
    // anything is computed from them or saved.
    OrientOutline(std::span(m_x.data(), count), std::span(m_y.data(), count));
    float cx = 0.0f, cy = 0.0f;
    double area = 0.0;
    GetPolygonCentroid(g_clickCount, m_x.data(), m_y.data(), cx, cy, area);
    if (area < kSmallestArea) {
        m_x[0] = m_y[0] = 0.0f;
        g_clickCount = 0;
        return;
    }
    const std::string label = NewRoomLabel(*preset, area);
    float lx = 0.0f, ly = 0.0f;
    GetRoomLabelPosition(g_clickCount, m_x.data(), m_y.data(), kLabelCharSize, label, lx, ly);
    AddRoom(v, *preset, EK_ROOM_POLYGON, area, label, lx, ly - kLabelHeight);
    g_clickCount = 0;
}

void CRoomTool::AddRoom(CQuendolView& v, const RoomPreset& preset, std::int16_t kind, double area,
                        const std::string& label, float labelX, float labelY)
{
    const int count = std::clamp(g_clickCount, 0, kMaxClickedPoints);
    std::vector<std::int16_t> codes;
    std::vector<float> values;
    // Each point adds the codes 10 and 20 and its x and y, so codes and values stay paired: a
    // rectangle's five points give ten of each.
    for (int i = 0; i < count; ++i) {
        codes.insert(codes.end(), std::begin(kPointCodes), std::end(kPointCodes));
        values.push_back(m_x[i]);
        values.push_back(m_y[i]);
    }
    const EntityInput input{kind,
                            preset.index,
                            RoomAttr(preset),
                            preset.roomType,
                            std::int16_t(v.m_currentFloor),
                            std::int16_t(v.m_currentLayer),
                            std::int16_t(values.size())};
    CQuendol2Doc& document = v.GetDocument();
    const auto& palette = document.m_settings.roomColours;
    // A preset set from outside the file may name no slot of the palette:
    // such a room takes the first.
    const std::size_t slot =
        std::size_t(preset.colourIndex) < palette.size() ? std::size_t(preset.colourIndex) : 0;
    // Square millimetres to square metres: 3000 by 2000 gives 6000000, stored as 6.
    const float areaM2 = float(double(float(area)) / 1000000.0);
    // The undo step has to be open before the room is added; when it is refused, the document is
    // left unchanged.
    if (!document.OpenStepFor({input, codes, values, {}, g_wallWidth})) return;
    EntityRecord* room =
        document.AddRoom(label, input, g_wallColour, palette[slot], g_wallWidth, g_memberDefaultValue, areaM2,
                         labelX, labelY, kLabelHeight, codes, values);
    if (!room) return;
    if (g_cadDrawingMode) {
        // The room shows as its outline lines, built with those of the walls
        // and rooms it meets.
        RepaintChanges(v);
    } else if (v.GetLayerDisplayMode(room->floor, room->layer) != kDisplayHidden) {
        const std::unique_ptr<QtDeviceContext> dc = v.ClientDc();
        DrawRoom(v, *dc, *room, kDrawNormal, 1);
        DrawRoomChildren(v, *dc, room, kDrawNormal);
    }
    // Runs for a room on a hidden layer too: it is not painted, but it still counts in the area
    // table.
    if (UpdateShownAreaTable(document, room)) v.InvalidateView();
}
