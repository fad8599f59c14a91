// What the drafting tools ask of the view on every mouse move: the pick under
// a kind filter (0 and 1) and the snap point under the cursor, on the
// drawing of the snap-point benchmark (100,000 lines, circles and arcs over
// 300 m) with texts, polygons, walls and hatchings added, at a close zoom and
// at fit all. Beside each figure: the floor, the nearest-point search of the
// snap points at the same positions, and the ratio. The walk of the whole
// list that the pick replaces is timed too, and its answers compared.
#include "bench/pick_and_snap_drawing.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "view/picking/entity_picking.h"
#include "view/state/view_state.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kPositions = 10000;
constexpr int kWalkPositions = 40;
constexpr int kRepeats = 5;

double MicrosecondsPerCall(int calls, const std::function<void(int)>& call)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) call(i);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / calls;
}

// The best of kRepeats runs of each of the two, taken in turn: on a shared
// machine the figure and its floor then meet the same load.
std::pair<double, double> BestOfEach(int calls, const std::function<void(int)>& first,
                                     const std::function<void(int)>& second)
{
    std::pair<double, double> best{1e300, 1e300};
    for (int r = 0; r < kRepeats; ++r) {
        best.first = std::min(best.first, MicrosecondsPerCall(calls, first));
        best.second = std::min(best.second, MicrosecondsPerCall(calls, second));
    }
    return best;
}

struct Zoom {
    const char* name;
    float pixelsPerMm;
};

struct Answer {
    EntityRecord* entity = nullptr;
    float x = 0, y = 0;
};

// The pick as the walk over the whole list makes it.
Answer PickByWalk(const ViewState& view, int filter, IntPoint cursor)
{
    PickWalk walk(view, filter, view.LogicalToWorld(cursor.x, cursor.y));
    for (EntityRecord* e = view.m_drawing->first(); e; e = e->next) {
        if (walk.Visit(*e)) break;
    }
    Answer answer;
    answer.entity = walk.Result(answer.x, answer.y);
    return answer;
}

}  // namespace

// --no-walk leaves the walk out (for profiling the pick).
int main(int argc, char** argv)
{
    const bool withWalk = !(argc > 1 && std::string(argv[1]) == "--no-walk");
    EntityList list;
    SnapPointList snaps;
    BuildPickAndSnapDrawing(list);
    for (EntityRecord* e = list.first(); e; e = e->next) snaps.RegisterEntity(*e);
    std::printf("drawing: %d elements, %zu snap points\n", kPickAndSnapElements, snaps.size());

    ViewState view;
    view.m_drawing = &list;
    view.m_snapPoints = &snaps;
    view.m_gridOn = 0;
    float wx = 0, wy = 0;
    const auto building = std::chrono::steady_clock::now();
    view.PickEntity(0, 0, 0, wx, wy);
    const std::chrono::duration<double, std::milli> built = std::chrono::steady_clock::now() - building;
    std::printf("place index built in %.1f ms\n", built.count());

    // A close view of 1 pixel a millimetre, and the 300 m drawing in a window
    // 1920 pixels wide.
    const std::array<Zoom, 2> zooms = {{{"close", 1.0f}, {"fit all", 1920.0f / (2 * kPickAndSnapHalfSide)}}};
    std::printf("%-8s %-22s %12s %12s %8s\n", "zoom", "per mouse move", "time (us)", "floor (us)", "ratio");
    for (const Zoom& zoom : zooms) {
        view.m_zoom = 100.0f;
        view.m_scale = zoom.pixelsPerMm * view.m_zoom;
        view.m_originX = 0;
        view.m_originY = 0;
        view.m_extentY = 0;

        std::mt19937 random(7);
        std::uniform_real_distribution<float> coordinate(-kPickAndSnapHalfSide, kPickAndSnapHalfSide);
        std::vector<IntPoint> cursors;
        std::vector<WorldPoint> worlds;
        for (int i = 0; i < kPositions; ++i) {
            cursors.push_back(view.WorldToLogical(coordinate(random), coordinate(random)));
            worlds.push_back(view.LogicalToWorld(cursors.back().x, cursors.back().y));
        }

        double sink = 0;
        const auto bareSnap = [&](int i) {
            sink += snaps.FindNearest(worlds[std::size_t(i)].x, worlds[std::size_t(i)].y, 100.0).distance;
        };
        int found = 0;
        for (const int filter : {0, 1}) {
            const auto [pick, floor] = BestOfEach(
                kPositions,
                [&](int i) {
                    const IntPoint c = cursors[std::size_t(i)];
                    found += view.PickEntity(filter, c.x, c.y, wx, wy) != nullptr;
                    found += view.FindNearestSnapPoint(c.x, c.y, wx, wy) > 0;
                },
                bareSnap);
            // The walk over the whole list, once; the index must give its answers.
            std::vector<Answer> walked(kWalkPositions);
            const double walk = !withWalk ? 0.0 : MicrosecondsPerCall(kWalkPositions, [&](int i) {
                const IntPoint c = cursors[std::size_t(i)];
                walked[std::size_t(i)] = PickByWalk(view, filter, c);
                found += view.FindNearestSnapPoint(c.x, c.y, wx, wy) > 0;
            });
            for (int i = 0; withWalk && i < kWalkPositions; ++i) {
                const IntPoint c = cursors[std::size_t(i)];
                const Answer& a = walked[std::size_t(i)];
                if (view.PickEntity(filter, c.x, c.y, wx, wy) != a.entity || wx != a.x || wy != a.y) {
                    std::printf("the pick at %d, %d differs from the walk\n", c.x, c.y);
                    return 1;
                }
            }
            const std::string what = "pick " + std::to_string(filter) + " + snap";
            std::printf("%-8s %-22s %12.3f %12.3f %7.1fx\n", zoom.name, what.c_str(), pick, floor,
                        pick / floor);
            if (withWalk)
                std::printf("%-8s %-22s %12.3f %12.3f %7.1fx\n", zoom.name, (what + ", whole walk").c_str(),
                            walk, floor, walk / floor);
        }
        std::printf("%-8s tolerance %.1f mm; %d found\n", zoom.name, 10.0 / zoom.pixelsPerMm, found);
        if (sink < 0) std::printf("%f\n", sink);
    }
    return 0;
}
