// The parts tool placing a part of 10,000 lines, arcs and texts, turned by
// 30 degrees at scale 2, into a drawing of the module record alone, in a
// view shown off screen: the copies made, added, registered for snapping
// and drawn, as one click makes them.
//
// Beside it, its floor in the same run, a lower bound of the same work: the
// same copies appended with EntityList::AddEntity and registered with
// SnapPointList::RegisterEntity in a plain loop, and their pixels, as the
// painters draw them, written on the view's back buffer by Qt's plainest
// calls. Each is the best of as many rounds, enough for one of them to run
// undisturbed on a machine shared with other work. Goal: within 3 times.
#include "bench/elapsed.h"
#include "bench/gui/large_part.h"
#include "bench/gui/native_drawing_window.h"
#include "bench/gui/plain_append.h"
#include "bench/gui/repaint_floor.h"
#include "bench/gui/tool_timing.h"
#include "model/global_settings.h"
#include "platform/recording_device_context.h"
#include "tools/parts/inport_tool.h"
#include "tools/parts/part_placement.h"
#include "view/painters/entity_dispatch.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kRounds = 10;

void BuildModuleOnly(EntityList& list)
{
    const float module[] = {0, 0, 910};
    list.AddEntity({EK_MODULE, 0, 0, 0, 0, 0, 3}, std::array<std::int16_t, 3>{10, 20, 30}, 0, module);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NativeDrawingWindow window("parts-placement", 1920, 1080, BuildModuleOnly);
    CQuendol2Doc& doc = window.doc;
    EntityList& list = doc.m_entities;
    SnapPointList& snaps = doc.m_snapPoints;
    g_partsEntityList.Clear();
    BuildLargePart(g_partsEntityList);
    g_partRefX = kLargePartSide * kLargePartCell / 2;
    g_partRefY = kLargePartSide * kLargePartCell / 2;
    g_partScale = 2.0f;
    g_partAngle = 30.0f;
    const WorldPoint click{kDrawingOriginX, kDrawingOriginY};
    window.view.OnViewFitAll();

    CInportTool tool;
    double place = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        tool.InsertPart(window.view, click);
        place = std::min(place, SecondsSince(start));
        list.Undo(window.services);
        list.CommitOperation(snaps);
    }

    const Placement placement =
        PartPlacement({g_partRefX, g_partRefY}, {click.x, click.y}, g_partScale, g_partAngle, 0, 0);
    std::vector<PlainCopy> copies;
    const Recreation record = PartRecord(placement);
    copies.push_back(
        {record.input, record.codes, record.colour, record.values, record.text, record.fontName});
    for (const PartMember& m : PlacedPartMembers(g_partsEntityList, placement)) {
        const Recreation& r = m.element;
        EntityInput input = r.input;
        input.valueCount = std::int16_t(r.values.size());
        copies.push_back({input, r.codes, r.colour, r.values, r.text, r.fontName});
    }
    const double appending = AppendInPlainLoop(list, snaps, copies, kRounds);

    // The copies' pixels: one click more, its copies painted as the tool
    // paints them, on a recording context of the window's size.
    RecordingDeviceContext recording({1920, 1080});
    if (const EntityRecord* added = tool.InsertPart(window.view, click)) {
        for (const EntityRecord* copy = added->next; copy; copy = copy->next)
            DrawEntity(window.view, recording, copy, kDrawNormal);
    }
    list.Undo(window.services);
    list.CommitOperation(snaps);
    const RepaintFloor pixels(recording.primitives, QSize(1920, 1080));
    double writing = 0.0;
    {
        BackBufferPainter back(window.view);
        writing = BestMicroseconds(kRounds, 1, [&] { pixels.DrawOver(back.Painter()); }) / 1e6;
    }
    const double floor = appending + writing;

    std::printf("part: %zu lines, arcs and texts, placed at scale 2 turned by 30 degrees\n",
                copies.size() - 1);
    std::printf("floor: %zu copies appended %.1f ms; %zu segments and %zu texts written %.1f ms\n",
                copies.size(), appending * 1000.0, pixels.Segments(), pixels.Texts(), writing * 1000.0);
    std::printf("%-40s %10s %10s %7s\n", "placement", "time (ms)", "floor (ms)", "ratio");
    std::printf("%-40s %10.1f %10.1f %6.2fx  (goal: within 3x)\n", "one click of the parts tool",
                place * 1000.0, floor * 1000.0, place / floor);
    g_partsEntityList.Clear();
    return 0;
}
