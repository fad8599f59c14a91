// The dimension tool on the 120,001-element drawing of the pick-and-snap
// benchmark, with a nineteen-sided boundary of overlong lines beside it, in
// a 1920 x 1080 window showing the whole drawing.
//
// One mouse move with the distance preview on screen (the dimension line
// through the cursor and the two extension lines wiped and drawn again, and
// the snap-marker search), the cursor walking the window a few pixels at a
// time. Its floor in the same run, a lower bound of any such move: the snap
// search alone at the same cursor points, and the pixels of the same figures
// written on the view's own back buffer: those of the lines the move wiped
// and drew set straight, each once, and each marker it drew or wiped with a
// plain pen, as the line tool's floor writes its band. Goal: within 1.5
// times. The same moves with
// the window shown after each (the event loop run), against the floor with
// the window shown after a bare request for the box of each move's
// figures. Goal: within 1.5 times.
//
// The area of the nineteen-sided boundary, every pick included (twenty
// clicks: each side, and the first again, which closes it and adds the
// dimension). Its floor, a lower bound of the same work: twenty bare picks
// of the same kind filter at the same points, the pixels the clicks drew
// (the sides taken, the sides given back, the dimension) as the painters
// draw them, written on the back buffer by Qt's plainest calls, and the
// dimension's records appended and registered in a plain loop. Goal: within
// 2 times.
#include "tools/annotation/dimension_tool.h"
#include "bench/gui/native_drawing_window.h"
#include "bench/gui/plain_append.h"
#include "bench/gui/repaint_floor.h"
#include "bench/gui/tool_timing.h"
#include "bench/pick_and_snap_drawing.h"
#include "geometry/dimension_geometry.h"
#include "platform/recording_device_context.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/draw_tool.h"
#include "tools/framework/inverting_draw.h"
#include "view/painters/entity_dispatch.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kMoves = 4000;
constexpr int kRounds = 5;
constexpr int kAreaRounds = 20;
constexpr int kSides = 19;
// The boundary: a regular polygon right of the drawing's square, each side a
// line running a tenth of its length past both corners.
constexpr double kBoundaryCentreX = kPickAndSnapHalfSide + 25000.0;
constexpr double kBoundaryRadius = 15000.0;
// Lines, endless lines, circles, arcs and polygons: the area mode's filter.
constexpr int kPickAreaFigures = -25;

void BuildDrawing(EntityList& list)
{
    BuildPickAndSnapDrawing(list);
    AddOverlongPolygonSides(list, {kBoundaryCentreX, 0.0}, kBoundaryRadius, kSides);
}

template <class Tool>
void UseViewColours(Tool& tool, const CQuendolView& view)
{
    tool.m_rubberColour = view.m_feedbackColour;
    tool.m_markerColour = view.m_highlightColour;
}

// The lines of the distance preview between the measured points (logical)
// with its dimension line through the cursor: that line and the two
// extension lines, in device units; none where no line is placed.
std::vector<QLine> PreviewLines(const CQuendolView& view, IntPoint first, IntPoint second, IntPoint cursor)
{
    const auto world = [&](IntPoint p) {
        const WorldPoint w = view.LogicalToWorld(p.x, p.y);
        return Point2{w.x, w.y};
    };
    const auto device = [&](Point2 p) {
        return ToQ(view.LogicalToDevice(view.WorldToLogical(float(p.x), float(p.y))));
    };
    const DimensionLineEnds ends = ProjectDimensionLine(world(first), world(second), world(cursor));
    if (ends.result != ProjectionResult::Projected) return {};
    const QPoint a = ToQ(view.LogicalToDevice(first));
    const QPoint b = ToQ(view.LogicalToDevice(second));
    const QPoint q1 = device(ends.first);
    const QPoint q2 = device(ends.second);
    return {QLine(q1, q2), QLine(b, q2), QLine(a, q1)};
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NativeDrawingWindow window("dimension-tool", kWidth, kHeight, BuildDrawing);
    CQuendolView& view = window.view;
    g_snapEnabled = 1;
    g_currentToolId = kToolDimension;
    const IntPoint scroll = view.GetScrollPosition();

    // --- The distance preview.
    CDimensionTool tool;
    UseViewColours(tool, view);
    g_toolSubMode = CDimensionTool::kDistance;
    const IntPoint first = view.WorldToLogical(75000.0f, 75000.0f);
    const IntPoint second = view.WorldToLogical(90000.0f, 80000.0f);
    g_snapMarkerKind = 0;
    Click(tool, view, first);
    tool.OnMouseMove(view, 0, second);
    Click(tool, view, second);

    std::mt19937 random(5);
    std::uniform_int_distribution<int> step(-4, 4);
    std::vector<IntPoint> cursors;
    IntPoint c = view.WorldToLogical(82000.0f, 60000.0f);
    for (int i = 0; i < kMoves; ++i) {
        c.x = std::clamp(c.x + step(random), scroll.x + 10, scroll.x + kWidth - 10);
        c.y = std::clamp(c.y + step(random), scroll.y + 10, scroll.y + kHeight - 10);
        cursors.push_back(c);
    }
    // The tool's moves, with the lines and the marker figures each changed
    // noted for the floor: a line both wiped and drawn keeps its pixels.
    std::vector<std::vector<QLine>> lines(kMoves);
    std::vector<MarkerFigure> markers(kMoves);
    std::size_t lineCount = 0;
    // The measured points, where the clicks found them.
    const IntPoint from = tool.m_anchor;
    const IntPoint to = tool.m_current;
    IntPoint shown = tool.m_point2;
    for (int i = 0; i < kMoves; ++i) {
        const IntPoint p = cursors[std::size_t(i)];
        const std::int16_t before = g_snapMarkerKind;
        tool.OnMouseMove(view, 0, p);
        markers[std::size_t(i)] = MarkerFigureOfMove(tool, view, g_snapMarkerKind != before);
        std::vector<QLine> wiped = PreviewLines(view, from, to, shown);
        for (const QLine& line : PreviewLines(view, from, to, p)) {
            const auto same = std::find(wiped.begin(), wiped.end(), line);
            if (same != wiped.end()) {
                wiped.erase(same);
            } else {
                wiped.push_back(line);
            }
        }
        lines[std::size_t(i)] = std::move(wiped);
        lineCount += lines[std::size_t(i)].size();
        shown = p;
    }
    const double preview = BestMicroseconds(kRounds, kMoves, [&] {
        for (const IntPoint& p : cursors) tool.OnMouseMove(view, 0, p);
    });
    QApplication::processEvents();
    const double shownPreview = BestMicroseconds(kRounds, kMoves, [&] {
        for (const IntPoint& p : cursors) {
            tool.OnMouseMove(view, 0, p);
            QApplication::processEvents();
        }
    });
    tool.OnRButtonDown(view, 0, {});
    WipeSnapMarker(tool, view);

    const QPen marker = PlainPen(tool.m_markerColour);
    int found = 0;
    double drawing = 0.0;
    double shownDrawing = 0.0;
    {
        BackBufferPainter back(view);
        QPainter& painter = back.Painter();
        // With shown, each move followed by the window shown after a request
        // for the box of its figures.
        const auto floorMoves = [&](bool shown) {
            for (int i = 0; i < kMoves; ++i) {
                const IntPoint p = cursors[std::size_t(i)];
                float wx = 0, wy = 0;
                found += view.FindNearestSnapPoint(p.x, p.y, wx, wy) > 0;
                const std::vector<QLine>& changed = lines[std::size_t(i)];
                for (const QLine& line : changed) back.SetLinePixels(line, tool.m_rubberColour);
                if (markers[std::size_t(i)].drawn) {
                    painter.setPen(marker);
                    DrawMarkerFigure(painter, markers[std::size_t(i)]);
                }
                if (shown) ShowOnScreen(view, BoxOfFigures(changed, markers[std::size_t(i)]));
            }
        };
        drawing = BestMicroseconds(kRounds, kMoves, [&] { floorMoves(false); });
        shownDrawing = BestMicroseconds(kRounds, kMoves, [&] { floorMoves(true); });
    }
    // Beside it, what the inverting write costs: the snap search and the
    // same lines inverted through the tools' own inverting draw, a context
    // for each move as the tool takes one.
    const double inverting = BestMicroseconds(kRounds, kMoves, [&] {
        for (int i = 0; i < kMoves; ++i) {
            const IntPoint p = cursors[std::size_t(i)];
            float wx = 0, wy = 0;
            view.FindNearestSnapPoint(p.x, p.y, wx, wy);
            InvertingDraw draw(view, PenStyle::Solid, tool.m_rubberColour);
            for (const QLine& line : lines[std::size_t(i)])
                draw.Segment({line.x1(), line.y1()}, {line.x2(), line.y2()});
        }
    });
    view.InvalidateView();

    // --- The area of the boundary.
    g_toolSubMode = CDimensionTool::kArea;
    const std::vector<IntPoint> picks =
        PolygonSidePicks(view, {kBoundaryCentreX, 0.0}, kBoundaryRadius, kSides);
    int added = 0;
    const double area = BestMicroseconds(kAreaRounds, 1, [&] {
        const EntityRecord* last = window.doc.m_entities.last();
        for (const IntPoint& p : picks) Click(tool, view, p);
        added += window.doc.m_entities.last() != last;
    });

    // Its floor: the same picks, the pixels the clicks drew (each side drawn
    // highlighted when taken, the first as a reference, all of them in their
    // own colour again when the boundary closed, and the dimension added) as
    // the painters draw them, written on the view's back buffer by Qt's
    // plainest calls, and the dimension's records appended and registered in
    // a plain loop.
    std::vector<const EntityRecord*> sides;
    for (std::size_t k = 0; k + 1 < picks.size(); ++k) {
        float wx = 0, wy = 0;
        sides.push_back(view.PickEntity(kPickAreaFigures, picks[k].x, picks[k].y, wx, wy));
    }
    const EntityRecord* dimension = window.doc.m_entities.last();
    while (dimension && dimension->kind != EK_DIMENSION) dimension = dimension->prev;
    RecordingDeviceContext recording({kWidth, kHeight});
    for (std::size_t k = 0; k < sides.size(); ++k)
        if (sides[k]) DrawEntity(view, recording, sides[k], k == 0 ? kDrawReference : kDrawHighlighted);
    for (const EntityRecord* side : sides)
        if (side) DrawEntity(view, recording, side, kDrawNormal);
    std::vector<PlainCopy> records;
    if (dimension) {
        DrawEntityWithChildren(view, recording, dimension);
        // The dimension and the children it brought, which follow it.
        for (const EntityRecord* e = dimension; e; e = e->next) {
            const EntityInput input{
                e->kind, e->subkind, e->attr, e->penCode, e->floor, e->layer, std::int16_t(e->values.size())};
            records.push_back({input,
                               {e->codes.begin(), e->codes.end()},
                               e->colour,
                               {e->values.begin(), e->values.end()},
                               e->text,
                               e->fontName});
        }
    }
    const RepaintFloor areaPixels(recording.primitives, QSize(kWidth, kHeight));
    int picked = 0;
    const double picking = BestMicroseconds(kAreaRounds, 1, [&] {
        for (const IntPoint& p : picks) {
            float wx = 0, wy = 0;
            picked += view.PickEntity(kPickAreaFigures, p.x, p.y, wx, wy) != nullptr;
        }
    });
    double writing = 0.0;
    {
        BackBufferPainter back(view);
        writing = BestMicroseconds(kAreaRounds, 1, [&] { areaPixels.DrawOver(back.Painter()); });
    }
    const double appending =
        AppendInPlainLoop(window.doc.m_entities, window.doc.m_snapPoints, records, kAreaRounds) * 1e6;

    std::printf(
        "drawing: %d elements and the %d sides of the boundary, %zu snap points; window %d x %d at "
        "fit all\n",
        kPickAndSnapElements, kSides, window.doc.m_snapPoints.size(), kWidth, kHeight);
    std::printf("%d moves wiped and drew %.1f lines each; %d found a snap point in reach\n", kMoves,
                double(lineCount) / kMoves, found / (2 * kRounds));
    std::printf(
        "the same lines inverted through the tools' inverting draw, with the snap search: %.2f us a move\n",
        inverting);
    std::printf("%d of %d rounds added an area dimension; %d of %d bare picks found a figure\n", added,
                kAreaRounds, picked, kAreaRounds * int(picks.size()));
    std::printf(
        "area floor: picks %.1f us, %zu segments and %zu texts written %.1f us, %zu records appended %.1f "
        "us\n",
        picking, areaPixels.Segments(), areaPixels.Texts(), writing, records.size(), appending);
    std::printf("%-52s %10s %10s %7s\n", "", "time (us)", "floor (us)", "ratio");
    std::printf("%-52s %10.2f %10.2f %6.2fx  (goal: within 1.5x)\n",
                "per mouse move: distance preview and snap marker", preview, drawing, preview / drawing);
    std::printf("%-52s %10.2f %10.2f %6.2fx  (goal: within 1.5x)\n",
                "  the same, the window shown after each move", shownPreview, shownDrawing,
                shownPreview / shownDrawing);
    std::printf("%-52s %10.1f %10.1f %6.2fx  (goal: within 2x)\n", "area of a 19-figure boundary, 20 picks",
                area, picking + writing + appending, area / (picking + writing + appending));
    return added == kAreaRounds ? 0 : 1;
}
