// Parts registration against its floors, measured in the same run:
// - the registration dialog's folder tree of a parts folder of 1,000
//   sub-folders five levels deep, against a bare std::filesystem walk of the
//   same folders (goal: within 3 times);
// - registering 10,000 selected lines and texts in each format through the
//   context menu's command, with scripted dialogs, against that format's
//   writer and ReplaceFile alone on the same selection (goal: within 1.5
//   times).
// Each figure is the best of its rounds; the counters give both and their ratio.
#include "bench/elapsed.h"
#include "bench/gui/native_drawing_window.h"
#include "formats/binary_file_io.h"
#include "formats/dxf/dxf_file.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "parts/gaibu_data_save_dlg.h"
#include "parts/parts_tree_scan.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kFolders = 1000;
// Folders are made level by level, so the first four levels fill up with 340 folders. The
// remaining 660 go on the fifth, below the first 165 folders of the fourth.
constexpr int kFanOut = 4;  // 4 + 16 + 64 + 256 + 660 folders on five levels
constexpr int kElements = 10000;
// Equal to the iteration count of the tree benchmark below, so that both bests are taken from as
// many rounds.
constexpr int kFloorRounds = 10;

using Clock = std::chrono::steady_clock;

// A folder under the system's temporary directory that lives as long as the object. It is emptied
// on construction too, since files left by an aborted run would otherwise be counted or
// overwritten.
struct BenchFolder {
    explicit BenchFolder(const char* name) : path(fs::temp_directory_path() / name)
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~BenchFolder() { fs::remove_all(path); }
    fs::path path;
};

// kFolders folders, breadth first, kFanOut to a folder.
void MakeFolderTree(const fs::path& root)
{
    // Taking parents from the front and adding new folders at the back is what makes the order
    // breadth first.
    std::deque<fs::path> parents{root};
    for (int made = 0; made < kFolders;) {
        const fs::path parent = parents.front();
        parents.pop_front();
        // The total is checked here as well as in the outer loop, so the tree stops at exactly
        // kFolders even in the middle of a parent.
        for (int i = 0; i < kFanOut && made < kFolders; ++i, ++made) {
            const fs::path folder = parent / ("folder" + std::to_string(i));
            fs::create_directory(folder);
            parents.push_back(folder);
        }
    }
}

// The plain walk: every folder visited once.
int WalkFolders(const fs::path& root)
{
    int folders = 0;
    // The iterator does not yield the root itself, so the result is one less than the number of
    // folders including it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        folders += entry.is_directory();
    return folders;
}

// Counts the item itself and everything below it, by recursion as deep as the tree.
int TreeItems(const QTreeWidgetItem& item)
{
    int count = 1;
    for (int i = 0; i < item.childCount(); ++i) count += TreeItems(*item.child(i));
    return count;
}

void BM_RegistrationTree(benchmark::State& state)
{
    BenchFolder folder("quendol-bench-parts-tree");
    MakeFolderTree(folder.path);
    double best = 1e300;
    int items = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        CGaibuDataSaveDlg dialog(folder.path, 0, [](const std::string&) {});
        // The scan is found by its type among the tree widget's child objects. It advances while
        // events are processed, so the clock runs from the dialog's construction until the scan
        // reports its end.
        const PartsTreeScan& scan = *dialog.FolderTree()->findChild<PartsTreeScan*>();
        while (!scan.Ended()) QCoreApplication::processEvents();
        const double took = SecondsSince(start);
        // Counted after the time is taken, so that the count does not weigh on the measurement.
        items = TreeItems(*dialog.FolderTree()->topLevelItem(0));
        state.SetIterationTime(took);
        best = std::min(best, took);
    }
    double floor = 1e300;
    int walked = 0;
    for (int round = 0; round < kFloorRounds; ++round) {
        const auto start = Clock::now();
        walked = WalkFolders(folder.path);
        floor = std::min(floor, SecondsSince(start));
    }
    // The tree has an item for the root, which the walk leaves out: 1,000 folders walked must give
    // 1,001 items.
    if (items != walked + 1) state.SkipWithError("the tree does not hold every folder");
    state.counters["folders"] = walked;
    state.counters["tree_ms"] = best * 1e3;
    state.counters["walk_ms"] = floor * 1e3;
    state.counters["ratio"] = best / floor;
}
// Manual time makes the library report the interval set in the loop, without the item count or the
// dialog's destruction.
BENCHMARK(BM_RegistrationTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Lines and texts, one of each per row of a grid.
void BuildLinesAndTexts(EntityList& list)
{
    const std::array<std::int16_t, 4> lineCodes = {10, 20, 11, 22};
    const std::array<std::int16_t, 5> textCodes = {10, 20, 30, 40, 50};
    for (int i = 0; i < kElements / 2; ++i) {
        // A grid 100 cells wide: i = 250 gives x = 50000 and y = 2000, with the line ending at
        // (50800, 2300) and the text at (50000, 2500).
        const float x = float(i % 100) * 1000.0f, y = float(i / 100) * 1000.0f;
        const std::array<float, 4> line = {x, y, x + 800.0f, y + 300.0f};
        list.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, lineCodes, 0, line);
        const std::array<float, 5> text = {x, y + 500.0f, 200.0f, 200.0f, 0.0f};
        list.AddEntity({EK_TEXT, 0, 0, 1, 0, 0, 5}, textCodes, 0, text, "部品テキスト");
    }
}

// The module record stays unselected.
void SelectAll(EntityList& list)
{
    for (EntityRecord* e = list.first(); e; e = e->next)
        if (e->kind != EK_MODULE) e->state = ES_SELECTED;
}

// The format is the index into the table, so it must be 0, 1 or 2. The order has to agree with the
// labels set at the end of BM_RegisterSelection.
ExchangeWriter WriterOf(std::int32_t format)
{
    const ExchangeWriter writers[] = {CDxfFile::WriteFile, CTrlFile::WriteFile, CJwwWriter::WriteFile};
    return writers[format];
}

void BM_RegisterSelection(benchmark::State& state)
{
    const auto format = std::int32_t(state.range(0));
    NativeDrawingWindow window("parts-registration", 800, 600, BuildLinesAndTexts);
    BenchFolder folder("quendol-bench-parts-registration");
    const fs::path file = folder.path / "part";
    // Stands in for the registration dialog: it ignores the path offered and answers at once with
    // the benchmark's folder and the format under test. It holds references to locals, so the
    // command may run only within this function.
    window.view.Dialogs().partsRegistration = [&](const fs::path&) {
        return std::optional<PartsRegistrationChoice>(PartsRegistrationChoice{folder.path, format});
    };
    const ExchangeWriter writer = WriterOf(format);
    const fs::path floorFile = folder.path / "floor";
    // Registration and floor take turns, so that both meet the same disk.
    double best = 1e300, floor = 1e300;
    for (auto _ : state) {
        // Selected anew before each side, outside the timed part, so that both write the same
        // elements whatever the previous pass did to their states.
        SelectAll(window.doc.m_entities);
        // One file name is queued for each registration, before the clock starts.
        window.services.QueueFileToSave(file.string());
        auto start = Clock::now();
        window.view.OnRegisterParts();
        const double took = SecondsSince(start);
        state.SetIterationTime(took);
        best = std::min(best, took);

        SelectAll(window.doc.m_entities);
        start = Clock::now();
        // The writer's conversion to bytes and the file's replacement are timed together, as the
        // command has to do both.
        const std::vector<std::uint8_t> bytes = writer(window.doc.m_entities, {true, 100.0f}).bytes;
        // A result that converts to true means failure.
        if (ReplaceFile(floorFile, bytes)) state.SkipWithError("the floor's file was not written");
        floor = std::min(floor, SecondsSince(start));
    }
    // The scripted services keep the messages shown, so a message from the command fails the
    // benchmark with the first text instead of passing as a fast round.
    if (!window.services.Messages().empty()) state.SkipWithError(window.services.MessageTexts()[0].c_str());
    const std::uintmax_t registered = fs::file_size(file);
    // Only the sizes are compared, which is enough to notice a floor that wrote a different
    // selection or format.
    if (fs::file_size(floorFile) != registered) state.SkipWithError("the floor wrote another file");
    state.SetLabel(format == 0 ? "DXF" : format == 1 ? "TRL" : "JWW");
    state.counters["bytes"] = double(registered);
    state.counters["register_ms"] = best * 1e3;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["ratio"] = best / floor;
}
// Each argument is a format and gives a benchmark of its own, with 20 registrations and 20 floor
// rounds taking turns.
BENCHMARK(BM_RegisterSelection)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin when the application object is constructed, so the variable
    // must be set before that. The object in turn must exist before the benchmarks create widgets.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
