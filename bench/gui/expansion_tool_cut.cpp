// The stretch, cut and join tool's cut between two lines (mode 3) on the
// 100,000-element drawing of the native-file benchmark in a 1920 x 1080
// window at fit all, with 1,000 lines crossing both bounding lines: the
// second pick, which walks the drawing for the lines to cut, replaces them
// through the selection replacement and repaints where they were and are.
//
// Beside it, its floor in the same run: the same 1,000 replacements through
// the commit path (the lines marked, the same pieces, ReplaceSelection),
// without any search or paint. Goal: within 2 times and under 100 ms. The
// walk alone, and a repaint of the whole window that the click spares, are
// reported too.
#include "bench/gui/native_drawing_window.h"
#include "bench/native_drawing.h"
#include "geometry/figure_cuts.h"
#include "tools/editing/expansion_figures.h"
#include "tools/editing/expansion_tool.h"
#include "tools/editing/selection_replacement.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kCrossing = 1000;
constexpr int kRuns = 9;
// Beyond the drawing's lines (they end within 153 m of the origin): only the
// crossing lines meet the two bounds.
constexpr float kFirstBoundY = 160000.0f;
constexpr float kSecondBoundY = 161000.0f;

void AddLine(CQuendol2Doc& doc, float x1, float y1, float x2, float y2)
{
    doc.m_entities.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, std::array<std::int16_t, 4>{10, 20, 11, 22}, 0,
                             std::array<float, 4>{x1, y1, x2, y2});
    doc.m_snapPoints.RegisterEntity(*doc.m_entities.last());
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NativeDrawingWindow window("expansion-tool", 1920, 1080);
    CQuendol2Doc& doc = window.doc;
    CQuendolView& view = window.view;
    EntityList& list = doc.m_entities;

    AddLine(doc, 10000, kFirstBoundY, 20000, kFirstBoundY);
    AddLine(doc, 10000, kSecondBoundY, 20000, kSecondBoundY);
    for (int i = 0; i < kCrossing; ++i) {
        const float x = 10000.0f + 5.0f * float(i);
        AddLine(doc, x, kFirstBoundY - 500.0f, x, kSecondBoundY + 500.0f);
    }
    view.OnViewFitAll();
    view.FullRedraw();

    CExpansionTool tool;
    g_currentToolId = kToolStretch;
    g_toolSubMode = CExpansionTool::kCutBetweenLines;
    // On the bounds, away from the crossing lines.
    const IntPoint first = view.WorldToLogical(19000.0f, kFirstBoundY);
    const IntPoint second = view.WorldToLogical(19000.0f, kSecondBoundY);
    const auto count = [&] {
        std::size_t n = 0;
        for (const EntityRecord* e = list.first(); e; e = e->next) ++n;
        return n;
    };
    std::vector<double> clicks;
    std::size_t added = 0;
    for (int run = 0; run < kRuns; ++run) {
        g_clickCount = 0;
        tool.OnLButtonUp(view, 0, first);
        const std::size_t before = count();
        const auto start = std::chrono::steady_clock::now();
        tool.OnLButtonUp(view, 0, second);
        clicks.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        added = count() - before;
        list.Undo(window.services);
    }
    std::sort(clicks.begin(), clicks.end());
    const double click = clicks[clicks.size() / 2];

    // The lines the click cut, and their pieces, found once.
    const Segment2 l1{{10000, kFirstBoundY}, {20000, kFirstBoundY}};
    const Segment2 l2{{10000, kSecondBoundY}, {20000, kSecondBoundY}};
    std::unordered_map<const EntityRecord*, std::vector<Recreation>> pieces;
    const double walk = MedianMs(kRuns, [&] {
        pieces.clear();
        for (EntityRecord* e = list.first(); e; e = e->next) {
            if (e->state == ES_MARKED_FOR_REMOVAL || e->parent) continue;
            const std::optional<Segment2> line = SegmentOf(*e);
            if (!line) continue;
            if (const std::optional<std::vector<Segment2>> cut = CutBetweenLines(*line, l1, l2)) {
                std::vector<Recreation>& made = pieces[e];
                for (const Segment2& s : *cut) made.push_back(NewLine(view, s, e->penCode));
            }
        }
    });
    const double floor = MedianMs(kRuns, [&] {
        list.CommitOperation(doc.m_snapPoints);
        for (auto& [e, made] : pieces) const_cast<EntityRecord*>(e)->state = ES_MARKED_FOR_REMOVAL;
        ReplaceSelection(
            doc,
            [&](const EntityRecord& e) {
                const std::vector<Recreation>& made = pieces.at(&e);
                return SelectionEdit{EditFate::Recreate, made.front(), {made.begin() + 1, made.end()}};
            },
            {ES_MARKED_FOR_REMOVAL, false});
        list.Undo(window.services);
    });
    const double repaint = MedianMs(kRuns, [&] { view.InvalidateView(); });

    std::printf("drawing: %d elements and %d lines crossing both bounds; window 1920 x 1080 at fit all\n",
                kNativeDrawingElements, kCrossing);
    std::printf("the click cut %zu lines into %zu pieces\n", pieces.size(), added + pieces.size());
    std::printf("%-58s %9s %9s %7s\n", "", "time (ms)", "floor (ms)", "ratio");
    std::printf("%-58s %9.2f %9.2f %6.2fx  (goal: within 2x, under 100 ms)\n",
                "mode 3, second pick (walk, replacement, repaint)", click, floor, click / floor);
    std::printf("%-58s %9.2f\n", "  of which the walk for the lines to cut", walk);
    std::printf("%-58s %9.2f\n", "  beside it: a repaint of the whole window (not made)", repaint);
    return 0;
}
