// The dimension tool on the 120,001-element drawing of the pick-and-snap
// benchmark, with a nineteen-sided boundary of overlong lines beside it, in
// a 1920 x 1080 window showing the whole drawing.
//
// One mouse move with the distance preview on screen (the measured segment,
// the dimension line through the cursor and the extension lines wiped and
// drawn again, and the snap-marker search), the cursor walking the window a
// few pixels at a time. Its floor in the same run: the same walk of the
// base tools' rubber line from the first point with the same marker search.
// Goal: within 1.5 times.
//
// The area of the nineteen-sided boundary, every pick included (twenty
// clicks: each side, and the first again, which closes it and adds the
// dimension). Its floor: twenty bare picks of the same kind filter at the
// same points. Goal: within 2 times.
#include "tools/dimension_tool.h"
#include "bench/gui/native_drawing_window.h"
#include "bench/gui/tool_timing.h"
#include "bench/pick_and_snap_drawing.h"
#include "tools/drafting_steps.h"
#include "tools/draw_tool.h"
#include "view/quendol_view.h"
#include "view/shared_tool_state.h"
#include "view/tool_ids.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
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

// The base tools' rubber line and snap marker, as every drafting tool has
// them between two clicks.
class BaseRubberTool : public CDrawTool {
public:
    BaseRubberTool() : CDrawTool(kToolLine) {}
};

template <class Tool>
void UseViewColours(Tool& tool, const CQuendolView& view)
{
    tool.m_rubberColour = view.m_feedbackColour;
    tool.m_markerColour = view.m_highlightColour;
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
    const double preview = BestMicroseconds(kRounds, kMoves, [&] {
        for (const IntPoint& p : cursors) tool.OnMouseMove(view, 0, p);
    });
    tool.OnRButtonDown(view, 0, {});
    WipeSnapMarker(tool, view);

    BaseRubberTool base;
    UseViewColours(base, view);
    base.m_anchor = base.m_current = first;
    g_rubberBandShown = 0;
    const double rubber = BestMicroseconds(kRounds, kMoves, [&] {
        for (const IntPoint& p : cursors) {
            base.DrawRubberBandLine(view, p);
            MoveSnapMarker(base, view, p);
        }
    });
    // With the flag clear, drawing the band at its own end wipes it.
    g_rubberBandShown = 0;
    base.DrawRubberBandLine(view, base.m_current);
    g_rubberBandShown = 0;
    WipeSnapMarker(base, view);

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
    int found = 0;
    const double picking = BestMicroseconds(kAreaRounds, 1, [&] {
        for (const IntPoint& p : picks) {
            float wx = 0, wy = 0;
            found += view.PickEntity(kPickAreaFigures, p.x, p.y, wx, wy) != nullptr;
        }
    });

    std::printf(
        "drawing: %d elements and the %d sides of the boundary, %zu snap points; window %d x %d at "
        "fit all\n",
        kPickAndSnapElements, kSides, window.doc.m_snapPoints.size(), kWidth, kHeight);
    std::printf("%d of %d rounds added an area dimension; %d of %d bare picks found a figure\n", added,
                kAreaRounds, found, kAreaRounds * int(picks.size()));
    std::printf("%-52s %10s %10s %7s\n", "", "time (us)", "floor (us)", "ratio");
    std::printf("%-52s %10.2f %10.2f %6.2fx  (goal: within 1.5x)\n",
                "per mouse move: distance preview and snap marker", preview, rubber, preview / rubber);
    std::printf("%-52s %10.1f %10.1f %6.2fx  (goal: within 2x)\n", "area of a 19-figure boundary, 20 picks",
                area, picking, area / picking);
    return added == kAreaRounds ? 0 : 1;
}
