// One element edited in a large drawing as the user edits it, with the
// select tool at a close zoom of 16 x 9 m about the middle of the drawing in
// a window of 1920 x 1080: the line picked and deleted (the Delete key), the
// line picked and dragged 2 m aside (its commit at the release), the line
// changed through its attribute dialog (the dialog's OK, the dialog itself
// left out), and Edit > Undo and its redo of each; then with the line tool,
// a click that adds a line where the snap marker shows, and its Undo with
// the marker on the screen again. Every step is timed from
// the call until the window shows it (the paint events handled), on the
// program's mix (bench/mixed_plan_drawing.h) of 100,000 and of 1,000,000
// records at one density, so that the close zoom shows as much of either.
// Each step of the larger drawing is judged against the same step of the
// smaller (goal: within 1.5 times) and against a repaint of the whole window
// at the close zoom of the larger (goal: within 2 times), both measured in
// the same run. The two drawings are open at once and take their rounds in
// turn.
//
// Options: --rounds N (each step timed N times, the median kept; 9 by
// default), --small N and --large N (the two sizes).
#include "bench/gui/view_timing.h"
#include "bench/mixed_plan_drawing.h"
#include "dialogs/attributes/attribute_change.h"
#include "dialogs/attributes/change_line_dlg.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/freed_memory.h"
#include "platform/scripted_user_services.h"
#include "tools/drafting/line_tool.h"
#include "tools/editing/attribute_dialogs.h"
#include "tools/editing/select_tool.h"
#include "view/picking/entity_picking.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kMiddleX = kWorldWidth / 2.0f;
constexpr float kMiddleY = kWorldHeight / 2.0f;
// The edited line, 2 m long through the middle, and how far a move takes it.
constexpr float kHalfLength = 1000.0f;
constexpr float kMoveBy = 2000.0f;

enum Step {
    kDelete,
    kDeleteUndo,
    kDeleteRedo,
    kMove,
    kMoveUndo,
    kMoveRedo,
    kChange,
    kChangeUndo,
    kChangeRedo,
    kLineClick,
    kLineUndo,
    kSteps
};
constexpr std::array<const char*, kSteps> kStepNames = {
    "delete",       "delete: undo",    "delete: redo",    "move (release)", "move: undo", "move: redo",
    "attribute OK", "attribute: undo", "attribute: redo", "line click",     "line: undo"};

struct Figures {
    std::array<double, kSteps> steps{};
    double closeRepaint = 0.0;  // the whole window at the close zoom
    int wholeLineUndos = 0;     // line tool undos that repainted the whole window
};

// 16 x 9 m about the middle of the drawing.
void ShowCloseZoom(CQuendolView& view)
{
    const IntPoint from = view.WorldToLogical(kMiddleX - 8000, kMiddleY + 4500);
    const IntPoint to = view.WorldToLogical(kMiddleX + 8000, kMiddleY - 4500);
    view.ScrollToPosition({(from.x + to.x - kWidth) / 2, (from.y + to.y - kHeight) / 2});
    view.m_bandRect = {from.x, from.y, to.x, to.y};
    view.ZoomToRect(BandFit::Whole);
}

// The time of `step` until the window has shown what it did, in ms.
double Timed(const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

EntityRecord* AddLine(CQuendol2Doc& doc, float y)
{
    const std::array<std::int16_t, 4> codes = {10, 20, 11, 22};
    const std::array<float, 4> values = {kMiddleX - kHalfLength, y, kMiddleX + kHalfLength, y};
    doc.m_entities.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, codes, 0, values);
    doc.m_snapPoints.RegisterEntity(*doc.m_entities.last());
    return doc.m_entities.last();
}

// The y of the edited line, which every step leaves last in the list.
float LineY(const CQuendol2Doc& doc)
{
    const EntityRecord* last = doc.m_entities.last();
    if (!last || last->kind != EK_LINE || last->values[1] != last->values[3]) {
        std::fprintf(stderr, "the edited line is not last in the list (%d, %zu)\n", last ? last->kind : -1,
                     last ? last->values.size() : 0);
        std::exit(1);
    }
    return last->values[1];
}

// One drawing in its window, with the line that the steps edit.
class EditSession {
public:
    explicit EditSession(std::size_t records)
    {
        doc_.OnNewDocument();
        BuildMixedDrawing(doc_, records);
        ReleaseFreedMemory();
        ShowOffscreen(view_, kWidth, kHeight);
        view_.m_gridOn = 0;
        ShowCloseZoom(view_);
        QApplication::processEvents();
        // Where the line goes: where a click picks nothing else, there and where it is moved to.
        const auto clear = [&](float y) {
            float wx = 0.0f, wy = 0.0f;
            const IntPoint p = At(y);
            return !view_.PickEntity(kPickAnyButModule, p.x, p.y, wx, wy) &&
                   !FindRoomAt(view_, p.x, p.y, wx, wy);
        };
        y_ = kMiddleY;
        while (!clear(y_) || !clear(y_ + kMoveBy)) y_ += 37.0f;
        AddLine(doc_, y_);
        doc_.m_entities.CommitOperation(doc_.m_snapPoints);
        view_.InvalidateView();
        QApplication::processEvents();
        lineTool_.m_rubberColour = view_.m_feedbackColour;
        lineTool_.m_markerColour = view_.m_highlightColour;
    }

    // A repaint of the whole window, and one round of the steps, each time added to its list.
    void TimeRepaint(std::vector<double>& repaints)
    {
        repaints.push_back(Timed([&] { view_.InvalidateView(); }));
    }
    void TimeRound(int round, std::array<std::vector<double>, kSteps>& times)
    {
        const auto undo = [&] { view_.OnEditUndo(); };
        Pick(y_);
        times[kDelete].push_back(Timed([&] { tool_.OnDeleteKey(view_); }));
        times[kDeleteUndo].push_back(Timed(undo));
        times[kDeleteRedo].push_back(Timed(undo));
        undo();  // the line back for the next steps
        QApplication::processEvents();

        Pick(y_);
        const float to = round % 2 ? y_ - kMoveBy : y_ + kMoveBy;  // and back
        tool_.OnLButtonDown(view_, 0, At(y_));
        tool_.OnMouseMove(view_, 0, At((y_ + to) / 2));
        tool_.OnMouseMove(view_, 0, At(to));
        times[kMove].push_back(Timed([&] { tool_.OnLButtonUp(view_, 0, At(to)); }));
        times[kMoveUndo].push_back(Timed(undo));
        times[kMoveRedo].push_back(Timed(undo));
        y_ = LineY(doc_);

        Pick(y_);
        times[kChange].push_back(Timed([&] { tool_.OnLButtonDblClk(view_, 0, At(y_)); }));
        times[kChangeUndo].push_back(Timed(undo));
        times[kChangeRedo].push_back(Timed(undo));
        y_ = LineY(doc_);

        // The line tool: a line from a point of the edited line to its end,
        // clicked where the snap marker shows, and Edit > Undo of it with
        // the marker shown again.
        g_currentToolId = kToolLine;
        g_toolSubMode = 0;
        g_clickCount = 0;
        g_snapEnabled = 1;
        const IntPoint end = view_.WorldToLogical(kMiddleX + kHalfLength, y_);
        lineTool_.OnLButtonDown(view_, 0, At(y_));
        lineTool_.OnLButtonUp(view_, 0, At(y_));
        lineTool_.OnMouseMove(view_, 0, end);
        QApplication::processEvents();
        times[kLineClick].push_back(Timed([&] {
            lineTool_.OnLButtonDown(view_, 0, end);
            lineTool_.OnLButtonUp(view_, 0, end);
        }));
        lineTool_.OnMouseMove(view_, 0, end);
        QApplication::processEvents();
        const std::uint64_t repaints = view_.RepaintCount();
        // The tool's own Undo: the view would hand it to the first line tool
        // of either session.
        times[kLineUndo].push_back(Timed([&] { lineTool_.OnEditUndo(view_); }));
        wholeLineUndos_ += int(view_.RepaintCount() - repaints);
        lineTool_.Deactivate(view_);
        g_currentToolId = kToolSelect;
        QApplication::processEvents();
    }

    int WholeLineUndos() const { return wholeLineUndos_; }

private:
    IntPoint At(float y) const { return view_.WorldToLogical(kMiddleX + kHalfLength / 2, y); }
    void Pick(float y)
    {
        tool_.OnLButtonDown(view_, 0, At(y));
        tool_.OnLButtonUp(view_, 0, At(y));
        QApplication::processEvents();
    }

    ScriptedUserServices services_;
    CQuendol2Doc doc_{services_};
    CQuendolView view_{doc_};
    CSelectTool tool_;
    CLineTool lineTool_;
    int wholeLineUndos_ = 0;
    float y_ = kMiddleY;
};

// Both drawings open at once, their rounds taken in turn: on a shared
// machine each meets the same load, and neither is always the second.
std::array<Figures, 2> Measure(std::size_t small, std::size_t large, int rounds)
{
    std::array<EditSession, 2> sessions{EditSession(small), EditSession(large)};
    SetAttributeDialogDispatch([&](CQuendolView& v, EntityRecord& e) {
        LineAttributes fields = LineAttributesOf(e);
        fields.penNumber = (fields.penNumber + 1) % 8;
        ReplaceEditedEntity(v.GetDocument(), e, LineRecreation(e, fields));
        return 0;
    });
    std::array<std::vector<double>, 2> repaints;
    std::array<std::array<std::vector<double>, kSteps>, 2> times;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < 2; ++i) {
            // The larger first in odd rounds.
            const std::size_t which = round % 2 ? 1 - i : i;
            sessions[which].TimeRepaint(repaints[which]);
            sessions[which].TimeRound(round, times[which]);
        }
    }
    SetAttributeDialogDispatch({});
    std::array<Figures, 2> figures;
    for (std::size_t which = 0; which < 2; ++which) {
        figures[which].closeRepaint = Median(repaints[which]);
        figures[which].wholeLineUndos = sessions[which].WholeLineUndos();
        for (std::size_t step = 0; step < kSteps; ++step)
            figures[which].steps[step] = Median(times[which][step]);
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ReturnLargeBlocksWhenFreed();
    QApplication application(argc, argv);
    int rounds = 9;
    std::size_t small = 100000, large = 1000000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--small") small = std::size_t(std::strtoul(argv[i + 1], nullptr, 10));
        if (option == "--large") large = std::size_t(std::strtoul(argv[i + 1], nullptr, 10));
    }
    QTemporaryDir folder;
    ApplySettingStartValues();
    g_dataFolder = folder.path().toStdString() + "/data";
    g_partsFolder = folder.path().toStdString() + "/parts";

    const auto [smaller, larger] = Measure(small, large, rounds);
    std::printf("one line edited with the select tool at a close zoom of 16 x 9 m, %d x %d, median of %d\n",
                kWidth, kHeight, rounds);
    std::printf("whole-window repaint at the close zoom: %.2f ms at %zu records, %.2f ms at %zu\n",
                smaller.closeRepaint, small, larger.closeRepaint, large);
    std::printf("%-18s %12s %12s %9s %14s\n", "step", "small (ms)", "large (ms)", "ratio", "to repaint");
    for (int step = 0; step < kSteps; ++step) {
        const double a = smaller.steps[std::size_t(step)], b = larger.steps[std::size_t(step)];
        std::printf("%-18s %12.2f %12.2f %8.2fx %13.2fx  (goals: 1.5x, 2x)\n", kStepNames[std::size_t(step)],
                    a, b, b / a, b / larger.closeRepaint);
    }
    std::printf("line tool undos under the marker that repainted the whole window: %d of %d, %d of %d\n",
                smaller.wholeLineUndos, rounds, larger.wholeLineUndos, rounds);
    return 0;
}
