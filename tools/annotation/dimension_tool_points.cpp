// The dimension tool's modes that measure points and single figures: the
// distance (mode 0), the horizontal and vertical chains (modes 1 and 2), the
// radius (mode 4) and the diameter (mode 5).
#include "tools/annotation/dimension_tool.h"

#include "document/quendol2_doc.h"
#include "geometry/plane_geometry.h"
#include "model/global_settings.h"
#include "tools/annotation/dimension_elements.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/window/quendol_view.h"

#include <cmath>
#include <vector>

namespace {

constexpr char kDistanceEndPrompt[] = "終了位置を指示して下さい。";
constexpr char kLinePositionPrompt[] = "寸法線位置を指示して下さい。";
constexpr char kFirstChainPointPrompt[] = "測定位置を指示。マウス右クリックで中止します。";
constexpr char kNextChainPointPrompt[] = "測定位置を指示。マウス右クリックで寸法位置指定になります。";
constexpr char kChainLimitMessage[] = "選択ポイントは、２０までです！";
constexpr char kRadiusLinePrompt[] = "基準線位置を指示して下さい。";
constexpr char kDiameterDirectionPrompt[] = "寸法線の方向を指示して下さい。";
// Circles and arcs.
constexpr int kPickCircles = -30;
// Within this many logical units of its diameter a diameter's line lies on
// the diameter.
constexpr int kOnDiameterUnits = 10;

Point2 CentreOf(const EntityRecord& figure)
{
    return {figure.values[0], figure.values[1]};
}

}  // namespace

// A click that hits nothing and a record with too few values end alike, with one beep and null, so
// callers return without a beep of their own. The size check is what lets the modes index the
// values freely, up to values[4] of an arc.
EntityRecord* CDimensionTool::PickFigure(CQuendolView& v, IntPoint p, int filter, WorldPoint& found)
{
    EntityRecord* figure = v.PickEntity(filter, p.x, p.y, found.x, found.y);
    // Lines hold two points, circles a centre and radius, arcs their angles too.
    const std::size_t needed = figure && figure->kind == EK_ARC      ? 5
                               : figure && figure->kind == EK_CIRCLE ? 3
                                                                     : 4;
    if (figure && figure->values.size() >= needed) return figure;
    RefuseWithBeep(v);
    return nullptr;
}

ClickPoint CDimensionTool::MeasuringPoint(CQuendolView& v, IntPoint p) const
{
    // The world and the logical point come as a pair from one source, so the coordinates measured
    // and the feedback on screen belong to the same point.
    if (g_snapMarkerKind != 0) return {m_snapPoint, m_markerPoint};
    return PickedClickPoint(v, p, kPickAnyKind);
}

// --- Distance.

void CDimensionTool::ClickDistance(CQuendolView& v, IntPoint p)
{
    // With two points stored, the click places the line at m_point2 and leaves p unused.
    if (g_clickCount >= 2) {
        // The line where the preview last showed it; nowhere to place it
        // (the cursor on the measured line, or the two points on one pixel):
        // the click is refused and the dimension stays pending.
        if (const std::optional<Recreation> element = LinearDimensionAt(v)) {
            AddDimension(v, *element);
        } else {
            RefuseWithBeep(v);
        }
        return;
    }
    const ClickPoint point = MeasuringPoint(v, p);
    const int n = g_clickCount;
    m_x[n] = point.world.x;
    m_y[n] = point.world.y;
    // The anchor stays on the first point while m_current moves on to the second; together they
    // are the measured line to which DimensionLineAt draws its parallel.
    if (n == 0) m_anchor = point.logical;
    m_current = m_point2 = point.logical;
    g_clickCount = n + 1;
    ShowToolPrompt(v, n == 0 ? kDistanceEndPrompt : kLinePositionPrompt);
}

std::optional<std::pair<IntPoint, IntPoint>> CDimensionTool::DimensionLineAt(const CQuendolView& v,
                                                                             IntPoint position) const
{
    // The projection is worked out in world coordinates and then rounded to the logical grid.
    // LinearDimensionAt and ChainDimensionAt convert these rounded ends back for the element, so
    // it lies where the preview drew it.
    const DimensionLineEnds ends =
        ProjectDimensionLine(WorldOf(v, m_anchor), WorldOf(v, m_current), WorldOf(v, position));
    if (ends.result != ProjectionResult::Projected) return std::nullopt;
    return std::pair{LogicalOf(v, ends.first), LogicalOf(v, ends.second)};
}

std::optional<CDimensionTool::PlacedLine> CDimensionTool::PlacedLineAt(const CQuendolView& v) const
{
    const std::optional<std::pair<IntPoint, IntPoint>> ends = DimensionLineAt(v, m_point2);
    if (g_toolSubMode == kDiameter) {
        // The first end lies across from m_anchor, so their distance is the line's offset from the
        // diameter. With the anchor at (100, 100), an end at (106, 107) is about 9.2 units away
        // and snaps onto the diameter; one at (106, 108) is exactly 10 away and does not. A failed
        // projection counts as near, so a diameter always gets a line.
        const bool near = !ends || std::hypot(double(ends->first.x - m_anchor.x),
                                              double(ends->first.y - m_anchor.y)) < kOnDiameterUnits;
        if (near) return PlacedLine{{m_anchor, m_current}, true};
    }
    if (!ends) return std::nullopt;
    return PlacedLine{*ends};
}

std::optional<Recreation> CDimensionTool::LinearDimensionAt(const CQuendolView& v) const
{
    const std::optional<PlacedLine> placed = PlacedLineAt(v);
    if (!placed) return std::nullopt;
    const bool diameter = g_toolSubMode == kDiameter;
    const Point2 p1{m_x[0], m_y[0]};
    const Point2 p2{m_x[1], m_y[1]};
    // On the diameter the measured points serve directly, without the rounding of a trip through
    // logical units.
    const auto [first, second] =
        placed->onDiameter ? std::pair{p1, p2}
                           : std::pair{WorldOf(v, placed->logical.first), WorldOf(v, placed->logical.second)};
    LinearDimension line =
        OrderLinearDimension(diameter ? LinearKind::Diameter : LinearKind::Distance, p1, p2, first, second);
    if (placed->onDiameter) line.textAngle = UprightTextAngle(line.textAngle);
    // The value is the distance between the measured points, not the length of the drawn line: (0,
    // 0) and (3, 4) give 5 wherever the line is placed.
    return LinearDimensionElement(v, diameter ? kDiameterDimension : kDistanceDimension,
                                  std::hypot(p2.x - p1.x, p2.y - p1.y), line);
}

// --- Chains.

void CDimensionTool::CollectChainPoint(CQuendolView& v, IntPoint p)
{
    const int n = g_clickCount;
    // This check keeps the index within m_chainPoints. A click beyond the limit changes nothing,
    // and the points collected so far stay pending.
    if (n >= kMostChainPoints) {
        v.GetDocument().GetUserServices().ShowMessage(kChainLimitMessage);
        return;
    }
    const ClickPoint point = MeasuringPoint(v, p);
    m_x[n] = point.world.x;
    m_y[n] = point.world.y;
    m_chainPoints[n] = point.logical;
    m_anchor = m_current = m_point2 = point.logical;
    g_clickCount = n + 1;
    // After the first point the prompt offers the right click as a way to cancel; from the second
    // on, as the step to placing the line.
    ShowToolPrompt(v, n == 0 ? kFirstChainPointPrompt : kNextChainPointPrompt);
}

void CDimensionTool::EndChainCollection(CQuendolView& v)
{
    const int n = g_clickCount;
    const bool vertical = g_toolSubMode == kVerticalChain;
    // The world coordinates pick the extremes, the logical points then build the base. For a
    // horizontal chain with x of 30, 10 and 50, low is 1 and high is 2; if those two were clicked
    // at rows 200 and 120, the base runs along row 120 from the point at 10 to the point at 50. At
    // least one point must have been collected.
    const std::span<const float> keys(vertical ? m_y.data() : m_x.data(), std::size_t(n));
    // The extreme points, the first of each on a tie.
    const int low = int(std::min_element(keys.begin(), keys.end()) - keys.begin());
    const int high = int(std::max_element(keys.begin(), keys.end()) - keys.begin());
    const IntPoint a = m_chainPoints[low];
    const IntPoint b = m_chainPoints[high];
    // The base segment across the extremes, on the higher row (horizontal)
    // or the column further left (vertical).
    if (vertical) {
        const int x = std::min(a.x, b.x);
        m_anchor = {x, a.y};
        m_current = {x, b.y};
    } else {
        const int y = std::min(a.y, b.y);
        m_anchor = {a.x, y};
        m_current = {b.x, y};
    }
    // The line position starts on the base itself. As the base is exactly level or upright, each
    // parallel to it that DimensionLineAt finds is so too, however unevenly the points were
    // clicked.
    m_point2 = m_current;
    m_phase = 1;
    ShowToolPrompt(v, ChainPlacingPrompt());
}

std::optional<Recreation> CDimensionTool::ChainDimensionAt(const CQuendolView& v) const
{
    const std::optional<std::pair<IntPoint, IntPoint>> ends = DimensionLineAt(v, m_point2);
    if (!ends) return std::nullopt;
    const Point2 q1 = WorldOf(v, ends->first);
    const Point2 q2 = WorldOf(v, ends->second);
    const bool vertical = g_toolSubMode == kVerticalChain;
    const int n = g_clickCount;
    // Sorting works on copies, because this also runs for previews and must leave the clicked
    // points in their order.
    std::vector<double> xs(m_x.begin(), m_x.begin() + n);
    std::vector<double> ys(m_y.begin(), m_y.begin() + n);
    // The reference point has to be found and copied before SortChainPoints, which reorders the
    // coordinates and would make the index point elsewhere.
    const int reference = ChainReferenceIndex(xs, ys, vertical);
    const Point2 referencePoint{xs[reference], ys[reference]};
    SortChainPoints(xs, ys, vertical);
    std::vector<Point2> projected;
    // Each point keeps its coordinate along the chain and takes the other from the line: for a
    // horizontal line at y 40, points with x 10, 30 and 50 land on (10, 40), (30, 40) and (50,
    // 40).
    for (int k = 0; k < n; ++k) projected.push_back(vertical ? Point2{q1.x, ys[k]} : Point2{xs[k], q1.y});
    return ChainDimensionElement(v, vertical, std::atan2(q2.y - q1.y, q2.x - q1.x), referencePoint,
                                 projected);
}

void CDimensionTool::AddChainDimension(CQuendolView& v)
{
    // As the distance: a line nowhere to place is refused, the chain stays.
    if (const std::optional<Recreation> element = ChainDimensionAt(v)) {
        AddDimension(v, *element);
    } else {
        RefuseWithBeep(v);
    }
}

// --- Radius.

std::optional<RadiusDimension> CDimensionTool::RadiusToward(const CQuendolView& v, WorldPoint position) const
{
    const EntityRecord* figure = Held(v, m_pickedFigure);
    if (!figure) return std::nullopt;
    const double radius = figure->values[2];
    // The placing needs the length of the text in characters: a value written as 12.5 counts 5
    // with its letter.
    const int textChars = int(1 + FormatDimensionValueToText(radius).size());  // "R" and the value
    return PlaceRadiusDimension(CentreOf(*figure), radius, {position.x, position.y}, g_dimTextSize,
                                textChars);
}

void CDimensionTool::ClickRadius(CQuendolView& v, IntPoint p)
{
    if (g_clickCount == 0) {
        WorldPoint found;
        EntityRecord* figure = PickFigure(v, p, kPickCircles, found);
        if (!figure) return;
        m_pickedFigure = EntityHandle(figure);
        // Both ends start on the centre, so the line has no length yet.
        m_anchor = m_current = LogicalOf(v, CentreOf(*figure));
        RepaintFigure(v, *figure, kDrawHighlighted);
        g_clickCount = 1;
        ShowToolPrompt(v, kRadiusLinePrompt);
        return;
    }
    // The click's own point, neither snapped nor picked.
    const EntityRecord* picked = Held(v, m_pickedFigure);
    const std::optional<RadiusDimension> line = RadiusToward(v, v.LogicalToWorld(p.x, p.y));
    if (!picked || !line) {
        // On the centre no radius has a direction.
        RefuseWithBeep(v);
        // A figure gone from the drawing leaves nothing to measure and ends the dimension. A click
        // on the centre merely beeps, and the next click can try another direction.
        if (!picked) EndDimension(v);
        return;
    }
    const EntityRecord& figure = *picked;
    const double radius = figure.values[2];
    if (figure.kind == EK_ARC) {
        // The subkind decides which angle is taken as the start, so that arcs of either direction
        // hand their ends to PointOnArc in the same sense. A circle skips the test, as it is met
        // in every direction.
        const bool counterClockwise = figure.subkind == 1;
        Point2 start;
        Point2 end;
        ArcEndPoints(CentreOf(figure), radius, figure.values[counterClockwise ? 3 : 4],
                     figure.values[counterClockwise ? 4 : 3], start, end);
        if (PointOnArc(line->first, start, end, CentreOf(figure), radius, 1) != 0) {
            // Outside the arc's span: the radius is abandoned.
            RefuseWithBeep(v);
            EndDimension(v);
            return;
        }
    }
    AddDimension(v, RadiusDimensionElement(v, radius, *line));
}

// --- Diameter.

bool CDimensionTool::TurnDiameterThrough(const CQuendolView& v, Point2 through)
{
    const EntityRecord* figure = Held(v, m_pickedFigure);
    if (!figure) return false;
    const Point2 centre = CentreOf(*figure);
    Line2 line;
    // Every check comes before the first assignment, so a failed turn keeps the last good
    // diameter. An arc is treated as its full circle here.
    if (LineFromPoints(centre, through, line) != 0) return false;
    PointPair ends;
    if (IntersectLineCircle(line, centre, figure->values[2], ends) != 0 || ends.count != 2) return false;
    // In the order the circle gives them.
    for (int i = 0; i < 2; ++i) {
        // Index 0 belongs with m_anchor and index 1 with m_current; PlacedLineAt and
        // LinearDimensionAt rely on that pairing when they swap between measured points and
        // logical ends.
        m_x[i] = float(ends.points[i].x);
        m_y[i] = float(ends.points[i].y);
    }
    m_anchor = LogicalOf(v, ends.points[0]);
    m_current = LogicalOf(v, ends.points[1]);
    return true;
}

void CDimensionTool::ClickDiameter(CQuendolView& v, IntPoint p)
{
    const int n = g_clickCount;
    if (n >= 2) {
        // No beep is needed for a missing element, since PlacedLineAt falls back to the diameter
        // itself in this mode.
        if (const std::optional<Recreation> element = LinearDimensionAt(v)) AddDimension(v, *element);
        return;
    }
    if (n == 1) {
        // This click fixes the direction as the diameter was last turned, without reading p.
        // m_point2 starts on an end of the diameter, so the line first lies on it until the
        // position moves away.
        g_clickCount = 2;
        m_point2 = m_current;
        ShowToolPrompt(v, kLinePositionPrompt);
        return;
    }
    WorldPoint found;
    EntityRecord* figure = PickFigure(v, p, kPickCircles, found);
    if (!figure) return;
    m_pickedFigure = EntityHandle(figure);
    // The handle must be set before this call, which reads the figure through it, and is dropped
    // again on failure. The highlight waits for success, so a refused pick needs no repaint.
    if (!TurnDiameterThrough(v, {found.x, found.y})) {
        m_pickedFigure.Reset();
        RefuseWithBeep(v);
        return;
    }
    RepaintFigure(v, *figure, kDrawHighlighted);
    g_clickCount = 1;
    ShowToolPrompt(v, kDiameterDirectionPrompt);
}
