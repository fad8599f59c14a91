// The select tool on the 100,000-element drawing of the native-file
// benchmark with 10,000 elements selected:
// - the move commit (the drag's snap pass and the replacement of the
//   selection the select tool holds, without the view's repaint; the snap
//   pass also alone), against its floor measured in the same run, the least
//   the same work costs: each candidate point of the selected elements
//   (20,500 of them) searched once by the bare snap search, in a plain loop,
//   and the same 10,000 moved copies appended with EntityList::AddEntity and
//   SnapPointList::RegisterEntity in a plain loop (goal: within 3 times and
//   under one second);
// - one step of the move preview (its wipe and its new drawing) into the back
//   buffer of a 1920 x 1080 window showing the whole drawing, against the
//   same figures, recorded once, drawn by bare QPainter calls twice (goal:
//   within 2 times);
// - Select All, with the repaint that shows it (reported).
#include "tools/editing/select_tool.h"
#include "bench/elapsed.h"
#include "bench/gui/plain_append.h"
#include "bench/native_drawing.h"
#include "document/quendol2_doc.h"
#include "model/entity_handle.h"
#include "model/global_settings.h"
#include "model/snap/snap_point_list.h"
#include "platform/recording_device_context.h"
#include "platform/scripted_user_services.h"
#include "tools/editing/drag_offset.h"
#include "tools/editing/move_preview.h"
#include "tools/editing/moved_copies.h"
#include "tools/editing/selection_replacement.h"
#include "view/window/quendol_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr int kSelected = 10000;
constexpr float kMoveX = 910.0f;
constexpr float kMoveY = 455.0f;
// The drag's raw offset, before the snap pass.
constexpr float kRawX = kMoveX + 3.0f;
constexpr float kRawY = kMoveY - 2.0f;
// The reach of the floor's searches, in millimetres.
constexpr double kFloorReach = 0.01;
// The move commit and its floor: each the best of as many rounds, enough for
// one of them to run undisturbed on a machine shared with other work.
constexpr int kCommitRounds = 10;

using Clock = std::chrono::steady_clock;

// The program's document and a view of 1920 x 1080 showing the whole
// drawing, with its snap points.
class Workbench {
public:
    Workbench()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_select_tool";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
        std::filesystem::create_directories(folder_);
        ApplySettingStartValues();
        g_dataFolder = folder_;
        doc_ = std::make_unique<CQuendol2Doc>(services_);
        doc_->OnNewDocument();
        view_ = std::make_unique<CQuendolView>(*doc_);
        view_->setAttribute(Qt::WA_DontShowOnScreen);
        view_->resize(1920, 1080);
        view_->show();
        view_->OnInitialUpdate();
        doc_->m_entities.Clear();
        BuildNativeDrawing(doc_->m_entities);
        doc_->RebuildSnapPoints();
        view_->OnViewFitAll();
    }
    ~Workbench()
    {
        view_.reset();
        doc_.reset();
        std::filesystem::remove_all(folder_);
    }

    CQuendol2Doc& Doc() { return *doc_; }
    CQuendolView& View() { return *view_; }
    EntityList& List() { return doc_->m_entities; }
    UserServices& Ui() { return services_; }

    // The last kSelected elements of the list are selected, the others not.
    std::vector<EntityRecord*> SelectLast()
    {
        std::vector<EntityRecord*> selected;
        for (EntityRecord* e = List().last(); e; e = e->prev) {
            const bool take = int(selected.size()) < kSelected && e->kind != EK_MODULE;
            e->state = take ? ES_SELECTED : ES_NORMAL;
            if (take) selected.push_back(e);
        }
        return selected;
    }

private:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "quendol-bench-select-tool";
    ScriptedUserServices services_;
    std::unique_ptr<CQuendol2Doc> doc_;
    std::unique_ptr<CQuendolView> view_;
};

void BM_MoveCommit(benchmark::State& state)
{
    Workbench bench;
    EntityList& list = bench.List();
    SnapPointList& snaps = bench.Doc().m_snapPoints;
    // A close zoom's reach (10 pixels of 10 mm) and the grid of the module.
    const DragSnap snap{100.0, 910.0f};

    double fastest = 1e9, fastestSnap = 1e9;
    for (auto _ : state) {
        // The selection as the select tool holds it after a window: in list
        // order, found again by each step that reads it.
        std::vector<EntityRecord*> selected = bench.SelectLast();
        std::ranges::reverse(selected);
        const std::vector<EntityHandle> held(selected.begin(), selected.end());
        const auto candidates = [&] {
            std::vector<EntityRecord*> found;
            for (const EntityHandle& h : held) {
                if (EntityRecord* e = h.Find(list)) found.push_back(e);
            }
            return found;
        };
        list.CommitOperation(snaps);
        const auto start = Clock::now();
        const Point2 offset = SnapMoveOffset(list, snaps, {kRawX, kRawY}, snap, candidates());
        const double snapped = SecondsSince(start);
        const ReplacementResult result =
            MoveSelection(bench.Doc(), float(offset.x), float(offset.y), false, candidates());
        const double took = SecondsSince(start);
        benchmark::DoNotOptimize(result.firstAdded);
        state.SetIterationTime(took);
        fastest = std::min(fastest, took);
        fastestSnap = std::min(fastestSnap, snapped);
        // The old elements come back at the end of the list; the copies go.
        list.Undo(bench.Ui());
        list.CommitOperation(snaps);
    }

    // The floor's searches: each candidate point at its place after the raw
    // drag, within a hundredth of a millimetre. The pass's reach only shrinks
    // from 10 pixels, and on this drawing of random positions it never lands
    // a point exactly on another (after which it would search no more): each
    // of its searches looks at least as far.
    std::vector<Point2> places;
    for (EntityRecord* e : bench.SelectLast()) {
        for (const Point2 c : DragCandidates(*e)) places.push_back({c.x + kRawX, c.y + kRawY});
    }
    double snapFloor = 1e9;
    for (int round = 0; round < kCommitRounds; ++round) {
        double sink = 0.0;
        const auto start = Clock::now();
        for (const Point2 p : places) sink += snaps.FindNearest(p.x, p.y, kFloorReach).distance;
        snapFloor = std::min(snapFloor, SecondsSince(start));
        benchmark::DoNotOptimize(sink);
    }
    // And the same copies appended and registered in a plain loop.
    std::vector<PlainCopy> copies;
    for (EntityRecord* e : bench.SelectLast()) {
        e->state = ES_NORMAL;
        std::optional<std::vector<float>> values = MovedValues(*e, kMoveX, kMoveY);
        if (!values) continue;
        const EntityInput input{
            e->kind, e->subkind, e->attr, e->penCode, e->floor, e->layer, std::int16_t(values->size())};
        copies.push_back(
            {input, {e->codes.begin(), e->codes.end()}, e->colour, std::move(*values), e->text, e->fontName});
    }
    const double appendFloor = AppendInPlainLoop(list, snaps, copies, kCommitRounds);
    const double floor = snapFloor + appendFloor;
    state.counters["commit_ms"] = fastest * 1000.0;
    // Its two parts: the drag's snap pass, and (the rest) the replacement;
    // and the floor's.
    state.counters["snap_pass_ms"] = fastestSnap * 1000.0;
    state.counters["floor_search_ms"] = snapFloor * 1000.0;
    state.counters["floor_append_ms"] = appendFloor * 1000.0;
    state.counters["floor_ms"] = floor * 1000.0;
    state.counters["ratio"] = fastest / floor;
}

// The figures of the preview, as recorded, drawn by a bare QPainter.
void DrawRecorded(QPainter& painter, const std::vector<RecordedPrimitive>& figures)
{
    for (const RecordedPrimitive& f : figures) {
        const PenSpec& pen = f.pen;
        painter.setPen(QPen(QColor(GetRValue(pen.colour), GetGValue(pen.colour), GetBValue(pen.colour)),
                            std::max(pen.width, 1)));
        QPolygon points;
        for (IntPoint p : f.points) points << QPoint(p.x, p.y);
        const QRect box(f.box.left, f.box.top, f.box.Width(), f.box.Height());
        switch (f.kind) {
            case RecordedPrimitive::Kind::Polyline:
                painter.drawPolyline(points);
                break;
            case RecordedPrimitive::Kind::Polygon:
                painter.drawPolygon(points);
                break;
            case RecordedPrimitive::Kind::Rectangle:
                painter.drawRect(box);
                break;
            case RecordedPrimitive::Kind::Ellipse:
                painter.drawEllipse(box);
                break;
            case RecordedPrimitive::Kind::Arc: {
                const QPointF c = QRectF(box).center();
                const auto angle = [&](IntPoint p) {
                    return std::atan2(c.y() - p.y, p.x - c.x()) * 180 / std::numbers::pi;
                };
                double from = angle(f.points[0]);
                double span = angle(f.points[1]) - from;
                if (span <= 0) span += 360;
                painter.drawArc(box, int(from * 16), int(span * 16));
                break;
            }
            default:
                break;
        }
    }
}

void BM_MovePreviewStep(benchmark::State& state)
{
    Workbench bench;
    CQuendolView& view = bench.View();
    bench.SelectLast();
    CSelectTool tool;
    const IntSize client = view.ClientSize();
    const IntPoint scroll = view.GetScrollPosition();
    tool.m_state = 2;
    tool.m_dragMode = 0;
    tool.m_dragStart = {scroll.x + client.cx / 2, scroll.y + client.cy / 2};
    tool.m_current = {tool.m_dragStart.x + 25, tool.m_dragStart.y + 14};
    tool.m_previewShown = 1;
    tool.DrawMovePreview(view, tool.m_current);

    double fastest = 1e9;
    int step = 0;
    for (auto _ : state) {
        const IntPoint next{tool.m_current.x + (step % 2 == 0 ? 3 : -3), tool.m_current.y + 1};
        const auto start = Clock::now();
        tool.DrawMovePreview(view, tool.m_current);
        tool.m_current = next;
        tool.DrawMovePreview(view, next);
        const double took = SecondsSince(start);
        state.SetIterationTime(took);
        fastest = std::min(fastest, took);
        ++step;
    }

    // The floor: the same figures, recorded once, wiped and drawn again by a
    // bare QPainter on an image of the window's size.
    const WorldPoint a = view.LogicalToWorld(tool.m_dragStart.x, tool.m_dragStart.y);
    const WorldPoint b = view.LogicalToWorld(tool.m_current.x, tool.m_current.y);
    RecordingDeviceContext recorder({client.cx, client.cy});
    {
        PreviewCanvas canvas(view, recorder);
        for (const EntityRecord* e = bench.List().first(); e; e = e->next) {
            if (e->state == ES_SELECTED) DrawMovedEntity(canvas, *e, b.x - a.x, b.y - a.y, false);
        }
    }
    QImage image(client.cx, client.cy, QImage::Format_RGB32);
    image.fill(Qt::white);
    double floor = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        DrawRecorded(painter, recorder.primitives);
        DrawRecorded(painter, recorder.primitives);
        painter.end();
        floor = std::min(floor, SecondsSince(start));
    }
    state.counters["figures"] = double(recorder.primitives.size());
    state.counters["step_ms"] = fastest * 1000.0;
    state.counters["floor_ms"] = floor * 1000.0;
    state.counters["ratio"] = fastest / floor;
}

void BM_SelectAll(benchmark::State& state)
{
    Workbench bench;
    CSelectTool tool;
    for (auto _ : state) {
        const auto start = Clock::now();
        tool.OnSelectAll(bench.View());
        state.SetIterationTime(SecondsSince(start));
        tool.OnEndCommand(bench.View());
    }
}

}  // namespace

BENCHMARK(BM_MoveCommit)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kCommitRounds);
BENCHMARK(BM_MovePreviewStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
