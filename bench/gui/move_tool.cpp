// The move tool's commits on the 100,000-element drawing of the native-file
// benchmark with 20,000 mixed elements boxed (state 1): a move turned by 30
// degrees, then a copy of the moved elements at scale 2, each the
// replacement of the selection as the tool makes it (without the view's
// repaint).
//
// Beside each, its floor in the same run, as the select tool's benchmark
// measures it: the same re-creations appended with EntityList::AddEntity and
// registered with SnapPointList::RegisterEntity in a plain loop. Goal: within
// 3 times, and under a second.
#include "bench/elapsed.h"
#include "bench/gui/native_drawing_window.h"
#include "bench/gui/plain_append.h"
#include "bench/native_drawing.h"
#include "document/area_table_switch.h"
#include "tools/editing/placed_copies.h"
#include "tools/editing/selection_replacement.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

constexpr int kBoxed = 20000;
constexpr int kRounds = 3;

using Clock = std::chrono::steady_clock;

// The last kBoxed elements that are no member (with their members) in state
// 1, the others in state 0.
void BoxLast(EntityList& list)
{
    int owners = 0;
    for (EntityRecord* e = list.last(); e; e = e->prev) e->state = ES_NORMAL;
    for (EntityRecord* e = list.last(); e && owners < kBoxed; e = e->prev) {
        if (e->kind == EK_MODULE) continue;
        e->state = ES_HIGHLIGHTED;
        if (!e->parent) ++owners;
    }
}

// The re-creations of the boxed elements as plain copies for the floor.
std::vector<PlainCopy> PlainCopiesOf(const EntityList& list, const Placement& placement)
{
    std::vector<PlainCopy> copies;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (e->state != ES_HIGHLIGHTED) continue;
        const SelectionEdit edit = PlacedEditOf(*e, placement);
        if (edit.fate != EditFate::Recreate) continue;
        const Recreation& r = edit.recreation;
        EntityInput input = r.input;
        input.valueCount = std::int16_t(r.values.size());
        copies.push_back({input, r.codes, r.colour, r.values, r.text, r.fontName});
    }
    return copies;
}

double Commit(CQuendol2Doc& doc, const Placement& placement, bool copy)
{
    const auto start = Clock::now();
    const ReplacementResult result = ReplaceSelection(
        doc, [&](const EntityRecord& e) { return PlacedEditOf(e, placement); }, {ES_HIGHLIGHTED, copy});
    if (result.roomRecreated) UpdateShownAreaTable(doc, result.firstAdded);
    return SecondsSince(start);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NativeDrawingWindow window("move-tool", 1920, 1080);
    CQuendol2Doc& doc = window.doc;
    EntityList& list = doc.m_entities;
    SnapPointList& snaps = doc.m_snapPoints;

    Placement turn = TransformPlacement({0, 0}, {910, 455}, 1.0f, 30.0f);
    Placement grow = TransformPlacement({0, 0}, {-1820, 910}, 2.0f, 0.0f);

    BoxLast(list);
    std::map<int, int> kinds;
    for (const EntityRecord* e = list.first(); e; e = e->next)
        if (e->state == ES_HIGHLIGHTED && !e->parent) ++kinds[e->kind];

    double move = 1e300, copy = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        list.CommitOperation(snaps);
        BoxLast(list);
        move = std::min(move, Commit(doc, turn, false));
        list.CommitOperation(snaps);
        // The moved elements are the last ones now.
        BoxLast(list);
        copy = std::min(copy, Commit(doc, grow, true));
        // The copies go again.
        list.Undo(window.services);
        list.CommitOperation(snaps);
    }

    BoxLast(list);
    const std::vector<PlainCopy> moved = PlainCopiesOf(list, turn);
    const std::vector<PlainCopy> grown = PlainCopiesOf(list, grow);
    for (EntityRecord* e = list.first(); e; e = e->next) e->state = ES_NORMAL;
    const double moveFloor = AppendInPlainLoop(list, snaps, moved);
    const double copyFloor = AppendInPlainLoop(list, snaps, grown);

    std::printf("drawing: %d elements; %d boxed:", kNativeDrawingElements, kBoxed);
    for (const auto& [kind, count] : kinds) std::printf(" %d of kind %d,", count, kind);
    std::printf(" with their members\n");
    std::printf("%-40s %10s %10s %7s\n", "commit", "time (ms)", "floor (ms)", "ratio");
    std::printf("%-40s %10.1f %10.1f %6.2fx  (goal: within 3x, under 1000 ms)\n",
                "move, turned by 30 degrees", move * 1000.0, moveFloor * 1000.0, move / moveFloor);
    std::printf("%-40s %10.1f %10.1f %6.2fx  (goal: within 3x, under 1000 ms)\n", "copy at scale 2",
                copy * 1000.0, copyFloor * 1000.0, copy / copyFloor);
    return 0;
}
