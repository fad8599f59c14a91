// The line's attribute dialog on the 1,000,000-element mixed drawing, its
// floor measured in the same run: one plain walk of the same list.
// - OK: the edited line replaced, up to the list, the snap points and the
//   undo step, without the repaint (goal: within 10 walks);
// - Edit > Undo and its redo of that step (goal: within 10 walks each);
// - the dialog opened by a double click on a picked line, until it shows,
//   against the same on a 10-element drawing (goal: within 2 times).
#include "dialogs/attributes/attribute_change.h"
#include "bench/mixed_drawing.h"
#include "dialogs/attributes/attribute_dispatch.h"
#include "dialogs/attributes/change_line_dlg.h"
#include "dialogs/number_display.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/scripted_user_services.h"
#include "tools/attribute_dialogs.h"
#include "tools/select_tool.h"
#include "view/quendol_view.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

namespace {

constexpr int kLargeDrawing = 1000000;
constexpr int kSmallDrawing = 10;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The program's document of `elements` mixed figures and one line beside
// them, with their snap points, in a view of 1920 x 1080.
class Workbench {
public:
    explicit Workbench(int elements)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_attribute_change";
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
        MixedDrawing mixed(7, 100000.0f);
        for (int i = 0; i < elements; ++i) mixed.AppendTo(doc_->m_entities);
        const std::int16_t codes[] = {10, 20, 11, 22};
        const float values[] = {kLineX, kLineY, kLineX + 1820.0f, kLineY};
        doc_->m_entities.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, codes, 0, values);
        doc_->RebuildSnapPoints();
        doc_->m_entities.CommitOperation(doc_->m_snapPoints);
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
    // The one line outside the mixed figures.
    EntityRecord* Line()
    {
        for (EntityRecord* e = List().last(); e; e = e->prev)
            if (e->kind == EK_LINE && e->values[1] == kLineY && e->values[3] == kLineY) return e;
        return nullptr;
    }

    // The fastest of three plain walks of the list, in seconds.
    double PlainWalk()
    {
        double fastest = 1e300;
        for (int round = 0; round < 3; ++round) {
            const auto start = Clock::now();
            long kinds = 0;
            for (const EntityRecord* e = List().first(); e; e = e->next) kinds += e->kind;
            benchmark::DoNotOptimize(kinds);
            fastest = std::min(fastest, Seconds(start));
        }
        return fastest;
    }

    static constexpr float kLineX = kDrawingOriginX + 120000.0f;
    static constexpr float kLineY = kDrawingOriginY + 910.0f;

private:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "quendol-bench-attribute-change";
    ScriptedUserServices services_;
    std::unique_ptr<CQuendol2Doc> doc_;
    std::unique_ptr<CQuendolView> view_;
};

void BM_LineOkUndoRedo(benchmark::State& state)
{
    Workbench bench(kLargeDrawing);
    double ok = 1e300, undo = 1e300, redo = 1e300;
    float endX = Workbench::kLineX + 1820.0f;
    for (auto _ : state) {
        EntityRecord* line = bench.Line();
        LineAttributes fields = LineAttributesOf(*line);
        fields.endX = UserX(endX += 10.0f);
        line->state = ES_SELECTED;
        auto start = Clock::now();
        const bool replaced = ReplaceEditedEntity(bench.Doc(), *line, LineRecreation(*line, fields));
        const double took = Seconds(start);
        ok = std::min(ok, took);
        state.SetIterationTime(took);
        if (!replaced) state.SkipWithError("the line was not replaced");
        start = Clock::now();
        bench.List().Undo(bench.Ui());
        undo = std::min(undo, Seconds(start));
        start = Clock::now();
        bench.List().Undo(bench.Ui());
        redo = std::min(redo, Seconds(start));
    }
    const double walk = bench.PlainWalk();
    state.counters["ok_ms"] = ok * 1000.0;
    state.counters["undo_ms"] = undo * 1000.0;
    state.counters["redo_ms"] = redo * 1000.0;
    state.counters["walk_ms"] = walk * 1000.0;
    state.counters["ok_ratio"] = ok / walk;
    state.counters["undo_ratio"] = undo / walk;
    state.counters["redo_ratio"] = redo / walk;
}

// From the double click on the picked line until its dialog shows, in
// seconds (the fastest of `rounds`); the dialog is then cancelled.
double OpenByDoubleClick(Workbench& bench, int rounds)
{
    CSelectTool tool;
    CQuendolView& view = bench.View();
    double fastest = 1e300;
    Clock::time_point start;
    SetAttributeDialogDispatch([&](CQuendolView& v, EntityRecord& e) {
        QTimer::singleShot(0, [&] {
            fastest = std::min(fastest, Seconds(start));
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        return ChangeEntityAttributes(v, e);
    });
    const EntityRecord* line = bench.Line();
    const IntPoint at = view.WorldToLogical((line->values[0] + line->values[2]) / 2, line->values[1]);
    for (int round = 0; round < rounds; ++round) {
        tool.OnLButtonDown(view, 0, at);
        tool.OnLButtonUp(view, 0, at);
        QApplication::processEvents();  // the repaint of the pick
        start = Clock::now();
        tool.OnLButtonDblClk(view, 0, at);
        QApplication::processEvents();
    }
    SetAttributeDialogDispatch({});
    return fastest;
}

void BM_OpenLineDialog(benchmark::State& state)
{
    double large = 0.0, small = 0.0;
    for (auto _ : state) {
        {
            Workbench bench(kLargeDrawing);
            large = OpenByDoubleClick(bench, 5);
        }
        Workbench bench(kSmallDrawing);
        small = OpenByDoubleClick(bench, 5);
        state.SetIterationTime(large);
    }
    state.counters["open_ms"] = large * 1000.0;
    state.counters["small_ms"] = small * 1000.0;
    state.counters["ratio"] = large / small;
}

}  // namespace

BENCHMARK(BM_LineOkUndoRedo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_OpenLineDialog)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
