// One mouse move of the line tool's straight-line mode between its two
// clicks: the rubber line from the first point to the cursor and the snap
// marker at the snap point under it, on the 100,000-element drawing of the
// native-file benchmark in a 1920 x 1080 window showing the whole drawing.
// The cursor walks the window a few pixels at a time, as a hand moves it.
//
// Beside it, its floor in the same run, a lower bound of any such move: the
// snap search alone at the same cursor points, and the pixels of the same
// figures written on the view's own back buffer: the pixels of the band
// wiped and drawn again set straight, each once (inverting them also reads
// them), and each marker the tool drew or wiped on that move with a plain
// pen of one bare QPainter kept open over it, as the view keeps its own.
// Goal: within 2 times.
//
// The same moves with the window shown after each (the event loop run, so
// that the window copies to the screen what the move changed of its back
// buffer), against the floor and, after each of its moves, the window shown
// after a bare request for the box of the figures that move drew. Goal:
// within 2 times.
#include "bench/gui/native_drawing_window.h"
#include "bench/gui/tool_timing.h"
#include "bench/native_drawing.h"
#include "tools/drafting/line_tool.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kMoves = 4000;
constexpr int kRounds = 5;

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NativeDrawingWindow window("line-tool", kWidth, kHeight);
    CQuendol2Doc& doc = window.doc;
    CQuendolView& view = window.view;

    CLineTool tool;
    g_currentToolId = kToolLine;
    g_toolSubMode = 0;
    g_snapEnabled = 1;
    tool.m_rubberColour = view.m_feedbackColour;
    tool.m_markerColour = view.m_highlightColour;
    const IntPoint scroll = view.GetScrollPosition();
    // The canvas begins at world 0: fit all shows the drawing's quarter at
    // positive coordinates. The first click and the walk lie in it.
    const IntPoint start = view.WorldToLogical(75000.0f, 75000.0f);
    g_snapMarkerKind = 0;
    tool.OnLButtonDown(view, 0, start);
    tool.OnLButtonUp(view, 0, start);

    // A walk of the cursor a few pixels at a time, kept in the window.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> step(-4, 4);
    std::vector<IntPoint> cursors;
    IntPoint c = start;
    for (int i = 0; i < kMoves; ++i) {
        c.x = std::clamp(c.x + step(random), scroll.x + 10, scroll.x + kWidth - 10);
        c.y = std::clamp(c.y + step(random), scroll.y + 10, scroll.y + kHeight - 10);
        cursors.push_back(c);
    }

    // The tool's moves, with what each drew of the marker noted for the floor.
    std::vector<MarkerFigure> markers(kMoves);
    int markerFigures = 0;
    for (int i = 0; i < kMoves; ++i) {
        const std::int16_t before = g_snapMarkerKind;
        tool.OnMouseMove(view, 0, cursors[std::size_t(i)]);
        markers[std::size_t(i)] = MarkerFigureOfMove(tool, view, g_snapMarkerKind != before);
        markerFigures += markers[std::size_t(i)].drawn;
    }
    const double move = BestMicroseconds(kRounds, kMoves, [&] {
        for (const IntPoint& p : cursors) tool.OnMouseMove(view, 0, p);
    });
    QApplication::processEvents();
    const double shownMove = BestMicroseconds(kRounds, kMoves, [&] {
        for (const IntPoint& p : cursors) {
            tool.OnMouseMove(view, 0, p);
            QApplication::processEvents();
        }
    });

    // The floor: the snap search alone, and the band and the markers on the
    // view's back buffer.
    const QPoint anchor = ToQ(view.LogicalToDevice(tool.m_anchor));
    const QPen marker = PlainPen(tool.m_markerColour);
    int found = 0;
    double floor = 0.0;
    double shownFloor = 0.0;
    {
        BackBufferPainter back(view);
        QPainter& painter = back.Painter();
        // The floor's moves; with shown, each followed by the window shown
        // after a request for the box of the figures it drew.
        const auto floorMoves = [&](bool shown) {
            QPoint last = anchor;
            for (int i = 0; i < kMoves; ++i) {
                const IntPoint p = cursors[std::size_t(i)];
                float wx = 0, wy = 0;
                found += view.FindNearestSnapPoint(p.x, p.y, wx, wy) > 0;
                const QPoint now = ToQ(view.LogicalToDevice(p));
                back.SetLinePixels(QLine(anchor, last), tool.m_rubberColour);
                back.SetLinePixels(QLine(anchor, now), tool.m_rubberColour);
                const MarkerFigure& m = markers[std::size_t(i)];
                if (m.drawn) {
                    painter.setPen(marker);
                    DrawMarkerFigure(painter, m);
                }
                if (shown) {
                    const QLine band[] = {QLine(anchor, last), QLine(anchor, now)};
                    ShowOnScreen(view, BoxOfFigures(band, m));
                }
                last = now;
            }
        };
        floor = BestMicroseconds(kRounds, kMoves, [&] { floorMoves(false); });
        shownFloor = BestMicroseconds(kRounds, kMoves, [&] { floorMoves(true); });
    }

    std::printf("drawing: %d elements, %zu snap points; window %d x %d at fit all\n", kNativeDrawingElements,
                doc.m_snapPoints.size(), kWidth, kHeight);
    std::printf("%d moves, %d of them drew or wiped the marker; %d found a snap point in reach\n", kMoves,
                markerFigures, found / (2 * kRounds));
    std::printf("%-46s %10s %10s %7s\n", "per mouse move", "time (us)", "floor (us)", "ratio");
    std::printf("%-46s %10.2f %10.2f %6.2fx  (goal: within 2x)\n",
                "line tool, mode 0: rubber line and snap marker", move, floor, move / floor);
    std::printf("%-46s %10.2f %10.2f %6.2fx  (goal: within 2x)\n",
                "  the same, the window shown after each move", shownMove, shownFloor,
                shownMove / shownFloor);
    return 0;
}
