// Opening, saving and closing large drawings through the document, each
// figure beside the floor it is judged against, in one run:
// - a drawing of the program's mix (lines, circles, arcs, Japanese texts,
//   free curves, polygons, rooms with band and label, distance dimensions
//   with their parts) at one density, of 100,000 and 1,000,000 elements:
//   the raw read of the file and the raw write with fsync (the floors), the
//   decode alone, the document's whole open (the previous drawing freed),
//   its save and the closing of the drawing, with their ratios; the first
//   open and the peak memory of a fresh process; the look-up of 100,000 held
//   records (EntityHandle::Find) beside one walk of the list (the floor);
// - a grid of 6,000 horizontal and 6,000 vertical lines, all crossing, the
//   dense grid of 20,000 x 20,000 lines within 20 mm, and 1,000,000 short
//   lines 10 mm apart that cross in pairs: their open and its memory, and the
//   nearest snap point at 10,000 cursor positions, beside the same elements
//   laid out so that none crosses another; on the dense grid also the view's
//   searches beside FindNearest at the same points.
// The fresh process is this program started again with "--open FILE": it
// opens the file in a new document and prints the seconds and its own peak
// resident memory (getrusage) before and after.
//
// Figures are the fastest of --repeats runs (default 5; 3 for the fresh
// processes, 2 for the opens of the line drawings). --quick leaves out the
// drawings of 1,000,000 elements; --no-mixed the mixed drawings, --no-grid
// the grid, --no-dense the dense grid, --no-short the short lines. For
// profiling, "--write-mixed N FILE" saves the mixed drawing of N elements,
// "--write-dense FILE" the dense grid, "--open FILE" opens one and
// "--open-repeatedly N FILE" opens it N times in one document, then closes and
// opens it N times, printing the fastest open and closing.
#include "bench/elapsed.h"
#include "bench/line_grid.h"
#include "bench/mixed_plan_drawing.h"
#include "document/quendol2_doc.h"
#include "formats/native/native_drawing_file.h"
#include "model/entity_handle.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/scripted_user_services.h"
#include "view/state/view_state.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int g_repeats = 5;
int g_processRepeats = 3;

// The processor time of this process (user and system), in seconds: on a
// machine shared with other work it tells what the wall clock cannot.
double ProcessorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A time on the wall clock and in processor time, in seconds.
struct Time {
    double wall = 1e30;
    double cpu = 1e30;
};

// The fastest of `times` runs of `run` by either clock; `between` runs
// untimed before each.
Time Fastest(int times, const std::function<void()>& run, const std::function<void()>& between = {})
{
    Time best;
    for (int i = 0; i < times; ++i) {
        if (between) between();
        const auto start = Clock::now();
        const double cpuStart = ProcessorSeconds();
        run();
        best.cpu = std::min(best.cpu, ProcessorSeconds() - cpuStart);
        best.wall = std::min(best.wall, SecondsSince(start));
    }
    return best;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

fs::path Folder()
{
    static const fs::path folder =
        fs::temp_directory_path() / ("quendol-bench-scale-" + std::to_string(getpid()));
    return folder;
}

// A document with its data folder of its own, as the program starts one.
struct Document {
    ScriptedUserServices services;
    CQuendol2Doc doc;
    Document() : doc(Prepare(services)) {}

    static UserServices& Prepare(ScriptedUserServices& services)
    {
        ApplySettingStartValues();
        fs::create_directories(Folder() / "data");
        g_dataFolder = Folder() / "data";
        return services;
    }
};

std::size_t CountElements(const EntityList& list)
{
    std::size_t count = 0;
    for (const EntityRecord* e = list.first(); e; e = e->next) ++count;
    return count;
}

// --- The drawings.

// Lines straight into a list (no snap points: the list is only written).
struct LineSet {
    std::vector<std::array<float, 4>> lines;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // where the cursor goes
};

std::vector<std::uint8_t> FileOf(const LineSet& set)
{
    EntityList list;
    const std::array<std::int16_t, 4> codes = {10, 20, 11, 22};
    list.AddEntity({EK_MODULE, 0, 0, 0, 0, 0, 3}, std::array<std::int16_t, 3>{10, 20, 30}, 0,
                   std::array<float, 3>{0, 0, 910});
    for (const auto& v : set.lines) list.AddEntity({EK_LINE, 0, 0, 1, 0, 0, 4}, codes, 0, v);
    return WriteNativeDrawing({}, list.first()).value();
}

constexpr int kGridLines = 6000;
constexpr float kGridPitch = 100.0f;

// The lines of CrossingGrid; the cursor goes over every square of them.
LineSet Grid(int lines, float pitch, float gap, bool apart)
{
    LineSet set;
    set.lines = CrossingGrid(lines, pitch, gap, apart);
    const float side = float(lines) * pitch;
    set.x1 = apart ? 2 * side + gap : side;
    set.y1 = side;
    return set;
}

// 1,000,000 lines of 8 mm on a 10 mm lattice over a 7 m square: a
// horizontal and a vertical one crossing at every second node; apart, the
// vertical ones are moved half a pitch away and meet nothing.
LineSet ShortLines(bool apart)
{
    LineSet set;
    constexpr int kSide = 707;
    constexpr float kPitch = 10.0f;
    const float offset = apart ? kPitch / 2 : 0.0f;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide && set.lines.size() < 1000000; ++column) {
            const float x = float(column) * kPitch, y = float(row) * kPitch;
            set.lines.push_back({x - 4, y, x + 4, y});
            set.lines.push_back({x + offset, y + offset - 4, x + offset, y + offset + 4});
        }
    }
    set.x0 = -10;
    set.y0 = -10;
    set.x1 = kSide * kPitch;
    set.y1 = kSide * kPitch;
    return set;
}

// --- Raw file access, the floors.

std::vector<std::uint8_t> RawRead(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<std::uint8_t> bytes(fs::file_size(file));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0) break;
        done += std::size_t(got);
    }
    ::close(fd);
    return bytes;
}

void RawWrite(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0) break;
        done += std::size_t(put);
    }
    ::fsync(fd);
    ::close(fd);
}

void WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    RawWrite(file, bytes);
}

// --- The fresh process.

struct FreshOpen {
    Time time;
    double peakMB = 0;      // the process's peak resident memory after the open
    double baselineMB = 0;  // ... before it
};

int OpenInThisProcess(const char* file)
{
    Document d;
    const long before = PeakKilobytes();
    const auto start = Clock::now();
    const double cpuStart = ProcessorSeconds();
    const bool ok = d.doc.OnOpenDocument(file);
    const double cpu = ProcessorSeconds() - cpuStart;
    const double seconds = SecondsSince(start);
    std::printf("%d %.6f %.6f %ld %ld\n", ok ? 1 : 0, seconds, cpu, PeakKilobytes(), before);
    std::fflush(stdout);
    // The data folder of this process's document goes with it.
    fs::remove_all(Folder());
    std::_Exit(0);  // the drawing is not freed: the figures are taken
}

// A process forked right at the start, while this one is still small, starts
// the fresh processes: a child inherits the resident memory of the process it
// is forked from as the start of its peak, which the exec keeps.
class Launcher {
public:
    void Start()
    {
        int requests[2], answers[2];
        if (pipe(requests) != 0 || pipe(answers) != 0) return;
        const pid_t pid = fork();
        if (pid == 0) {
            close(requests[1]);
            close(answers[0]);
            Serve(requests[0], answers[1]);
            std::_Exit(0);
        }
        close(requests[0]);
        close(answers[1]);
        requests_ = requests[1];
        answers_ = answers[0];
        pid_ = pid;
    }

    // The line the fresh process printed for `file`; empty when it failed.
    std::string Open(const fs::path& file) const
    {
        const std::string request = file.string() + "\n";
        if (write(requests_, request.data(), request.size()) != ssize_t(request.size())) return {};
        return ReadLine(answers_);
    }

    void Stop()
    {
        if (pid_ <= 0) return;
        close(requests_);
        close(answers_);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    static std::string ReadLine(int fd)
    {
        std::string line;
        char c = 0;
        while (read(fd, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    static void Serve(int requests, int answers)
    {
        for (;;) {
            const std::string file = ReadLine(requests);
            if (file.empty()) return;
            int out[2];
            if (pipe(out) != 0) return;
            const pid_t child = fork();
            if (child == 0) {
                dup2(out[1], STDOUT_FILENO);
                close(out[0]);
                close(out[1]);
                execl("/proc/self/exe", "bench", "--open", file.c_str(), static_cast<char*>(nullptr));
                std::_Exit(127);
            }
            close(out[1]);
            const std::string line = ReadLine(out[0]) + "\n";
            close(out[0]);
            waitpid(child, nullptr, 0);
            if (write(answers, line.data(), line.size()) != ssize_t(line.size())) return;
        }
    }

    int requests_ = -1, answers_ = -1;
    pid_t pid_ = 0;
};

Launcher g_launcher;

FreshOpen OpenInFreshProcess(const fs::path& file)
{
    FreshOpen best;
    for (int i = 0; i < g_processRepeats; ++i) {
        const std::string line = g_launcher.Open(file);
        int ok = 0;
        double seconds = 0, cpu = 0;
        long peak = 0, before = 0;
        if (std::sscanf(line.c_str(), "%d %lf %lf %ld %ld", &ok, &seconds, &cpu, &peak, &before) != 5 ||
            !ok) {
            std::printf("  the fresh process could not open %s\n", file.c_str());
            return {};
        }
        best.time.wall = std::min(best.time.wall, seconds);
        best.time.cpu = std::min(best.time.cpu, cpu);
        best.peakMB = std::max(best.peakMB, double(peak) / 1024.0);
        best.baselineMB = std::max(best.baselineMB, double(before) / 1024.0);
    }
    return best;
}

// --- Reporting.

void Figure(const char* what, double value, const char* unit)
{
    std::printf("  %-58s %12.2f %s\n", what, value, unit);
}

// A time in milliseconds, on the wall clock and in processor time.
void Figure(const char* what, const Time& t)
{
    std::printf("  %-58s %12.2f ms   (processor %.2f ms)\n", what, t.wall * 1e3, t.cpu * 1e3);
}

void Ratio(const char* what, const Time& a, const Time& b)
{
    std::printf("  %-58s %12.2f      (processor %.2f)\n", what, a.wall / b.wall, a.cpu / b.cpu);
}

void Goal(const char* what, double value, double limit)
{
    std::printf("  %-58s %12.2f   (goal at most %g: %s)\n", what, value, limit,
                value <= limit ? "met" : "NOT MET");
}

// A goal on the ratio of two times, judged by the wall clock; the ratio of
// processor times beside it tells what a loaded machine added.
void Goal(const char* what, const Time& a, const Time& b, double limit, bool byProcessor = true)
{
    const double wall = a.wall / b.wall;
    if (byProcessor) {
        const double cpu = a.cpu / b.cpu;
        std::printf("  %-58s %12.2f   (goal at most %g: %s; processor time %.2f: %s)\n", what, wall, limit,
                    wall <= limit ? "met" : "NOT MET", cpu, cpu <= limit ? "met" : "NOT MET");
    } else {
        Goal(what, wall, limit);
    }
}

struct MixedFigures {
    std::size_t elements = 0;
    double fileMB = 0;
    Time rawRead, rawWrite, decode, open, save, close;
    Time handles, walk;  // 100,000 handles found; one walk of the list
    FreshOpen fresh;
};

// Handles on 100,000 records spread over the list, as tools keep them across
// mouse moves: the time to find them all, and that of one walk of the list.
void MeasureHandles(const EntityList& list, MixedFigures& f)
{
    std::vector<EntityHandle> handles;
    const std::size_t step = std::max<std::size_t>(1, f.elements / 100000);
    std::size_t i = 0;
    for (const EntityRecord* e = list.first(); e; e = e->next, ++i) {
        if (i % step == 0) handles.emplace_back(e);
    }
    std::size_t found = 0;
    f.handles = Fastest(g_repeats, [&] {
        for (const EntityHandle& h : handles) found += h.Find(list) != nullptr;
    });
    f.walk = Fastest(g_repeats, [&] { found += CountElements(list); });
    if (found == 0) std::printf("  no handle found its record\n");
}

MixedFigures MeasureMixed(std::size_t elements)
{
    MixedFigures f;
    const fs::path file = Folder() / ("mixed-" + std::to_string(elements) + ".qnd");
    const fs::path raw = Folder() / ("raw-" + std::to_string(elements) + ".bin");
    Document d;
    CQuendol2Doc& doc = d.doc;
    doc.OnNewDocument();
    BuildMixedDrawing(doc, elements);
    if (!doc.OnSaveDocument(file)) std::printf("  the drawing could not be saved\n");
    f.elements = CountElements(doc.m_entities);
    f.fileMB = double(fs::file_size(file)) / 1e6;

    std::vector<std::uint8_t> bytes;
    f.rawRead = Fastest(g_repeats, [&] { bytes = RawRead(file); });
    f.rawWrite = Fastest(g_repeats, [&] { RawWrite(raw, bytes); });
    fs::remove(raw);
    f.decode = Fastest(g_repeats, [&] {
        const NativeDecodeResult decoded = DecodeNativeDrawing(bytes);
        if (!decoded.ok) std::printf("  decode failed\n");
    });
    // Each open replaces the drawing the document holds.
    f.open = Fastest(g_repeats, [&] { doc.OnOpenDocument(file); });
    if (CountElements(doc.m_entities) != f.elements) std::printf("  the open lost elements\n");
    MeasureHandles(doc.m_entities, f);
    f.save = Fastest(g_repeats, [&] { doc.OnSaveDocument(file); });
    f.close = Fastest(
        g_repeats, [&] { doc.OnNewDocument(); }, [&] { doc.OnOpenDocument(file); });
    f.fresh = OpenInFreshProcess(file);
    fs::remove(file);
    return f;
}

void PrintMixed(const MixedFigures& f)
{
    std::printf("\nMixed drawing of %zu elements (file %.1f MB)\n", f.elements, f.fileMB);
    Figure("raw read of the file's bytes (floor)", f.rawRead);
    Figure("raw write of the same bytes with fsync (floor)", f.rawWrite);
    Figure("decode alone", f.decode);
    Figure("document's whole open, repeated", f.open);
    Figure("first open in a fresh process", f.fresh.time);
    Figure("document's save", f.save);
    Figure("closing the drawing", f.close);
    Figure("100,000 held records found (EntityHandle::Find)", f.handles);
    Figure("one walk of the list (floor)", f.walk);
    Figure("peak resident memory of the fresh process", f.fresh.peakMB, "MB");
    Figure("  of which before the open", f.fresh.baselineMB, "MB");
    Figure("peak per element", f.fresh.peakMB * 1024 * 1024 / double(f.elements), "bytes");
    Ratio("ratio whole open / decode", f.open, f.decode);
    Ratio("ratio save / raw write", f.save, f.rawWrite);
    Ratio("ratio 100,000 handles found / one walk", f.handles, f.walk);
}

// The searches of the view at the closest zoom, on the first kViewPositions
// cursor positions: the snap point under the cursor that the drafting tools
// mark, and the grip a click of the select tool looks for (nothing is
// selected, so none is found after every point in reach is looked at);
// beside them FindNearest at the same world points, their floor.
constexpr std::size_t kViewPositions = 2000;

struct ViewFigures {
    Time nearest, snap, grip;
};

ViewFigures MeasureViewSearches(CQuendol2Doc& doc, const std::vector<std::array<double, 2>>& positions)
{
    ViewState view;
    view.m_drawing = const_cast<EntityList*>(&doc.m_entities);
    view.m_snapPoints = &doc.m_snapPoints;
    view.m_gridOn = 0;
    view.m_zoom = kBaseZoom;
    view.m_scale = kMaxPixelsPerMm * kBaseZoom;
    view.m_originX = view.m_originY = view.m_extentY = 0;
    std::vector<IntPoint> cursors;
    for (std::size_t i = 0; i < std::min(kViewPositions, positions.size()); ++i)
        cursors.push_back(view.WorldToLogical(float(positions[i][0]), float(positions[i][1])));
    ViewFigures f;
    float wx = 0, wy = 0;
    std::int16_t kind = 0;
    double sink = 0;
    f.nearest = Fastest(g_repeats, [&] {
        for (const IntPoint c : cursors) {
            const WorldPoint w = view.LogicalToWorld(c.x, c.y);
            sink += doc.m_snapPoints.FindNearest(w.x, w.y, 100.0).distance;
        }
    });
    f.snap = Fastest(g_repeats, [&] {
        for (const IntPoint c : cursors) sink += view.FindNearestSnapPoint(c.x, c.y, wx, wy);
    });
    f.grip = Fastest(g_repeats, [&] {
        for (const IntPoint c : cursors)
            sink += view.FindSelectedSnapPoint(c.x, c.y, wx, wy, kind) != nullptr;
    });
    if (sink < 0) std::printf("%f\n", sink);
    return f;
}

struct LineFigures {
    std::size_t lines = 0;
    Time open;
    FreshOpen fresh;
    Time search;
    std::size_t found = 0;
    ViewFigures view;
};

LineFigures MeasureLines(const LineSet& set, const char* name, bool withView = false)
{
    LineFigures f;
    f.lines = set.lines.size();
    const fs::path file = Folder() / (std::string(name) + ".qnd");
    WriteFile(file, FileOf(set));
    Document d;
    f.open = Fastest(std::max(1, g_repeats / 2), [&] { d.doc.OnOpenDocument(file); });
    std::mt19937 random(3);
    std::vector<std::array<double, 2>> positions;
    for (int i = 0; i < 10000; ++i) {
        positions.push_back({std::uniform_real_distribution<double>(set.x0, set.x1)(random),
                             std::uniform_real_distribution<double>(set.y0, set.y1)(random)});
    }
    SnapPointList& snaps = d.doc.m_snapPoints;
    f.search = Fastest(g_repeats, [&] {
        f.found = 0;
        for (const auto& [x, y] : positions) f.found += snaps.FindNearest(x, y, 100.0).point != nullptr;
    });
    if (withView) f.view = MeasureViewSearches(d.doc, positions);
    d.doc.OnNewDocument();
    f.fresh = OpenInFreshProcess(file);
    fs::remove(file);
    return f;
}

void PrintLines(const char* title, const LineFigures& crossing, const LineFigures& apart)
{
    std::printf("\n%s (%zu lines)\n", title, crossing.lines);
    Figure("open, repeated", crossing.open);
    Figure("open of the same lines apart, repeated (floor)", apart.open);
    Figure("first open in a fresh process", crossing.fresh.time);
    Figure("  of the lines apart", apart.fresh.time);
    Figure("peak resident memory of the fresh process", crossing.fresh.peakMB, "MB");
    Figure("  of the lines apart", apart.fresh.peakMB, "MB");
    Figure("memory of the open per line",
           (crossing.fresh.peakMB - crossing.fresh.baselineMB) * 1024 * 1024 / double(crossing.lines),
           "bytes");
    Figure("  of the lines apart",
           (apart.fresh.peakMB - apart.fresh.baselineMB) * 1024 * 1024 / double(apart.lines), "bytes");
    Figure("nearest snap point at 10,000 positions", crossing.search);
    Figure("  over the lines apart (floor)", apart.search);
    Figure("  positions with a point found", double(crossing.found), "");
    Figure("  over the lines apart", double(apart.found), "");
}

// For profiling: the mixed drawing of `elements` saved to `file`.
// Opens the file `times` times in one document, each open replacing the
// drawing the one before left (as "document's whole open, repeated" does),
// and prints the fastest open and the fastest closing.
int OpenRepeatedly(int times, const char* file)
{
    Document d;
    const Time open = Fastest(times, [&] { d.doc.OnOpenDocument(file); });
    const Time close = Fastest(
        times, [&] { d.doc.OnNewDocument(); }, [&] { d.doc.OnOpenDocument(file); });
    std::printf("open %.1f ms, closing %.1f ms\n", open.wall * 1e3, close.wall * 1e3);
    return 0;
}

int WriteMixed(std::size_t elements, const char* file)
{
    Document d;
    d.doc.OnNewDocument();
    BuildMixedDrawing(d.doc, elements);
    return d.doc.OnSaveDocument(file) ? 0 : 1;
}

void MeasureAllMixed(bool quick)
{
    const MixedFigures small = MeasureMixed(100000);
    PrintMixed(small);
    if (quick) {
        std::printf("\nGoals\n");
        Goal("whole open / decode at 100k", small.open, small.decode, 10);
        // The raw write waits for the disk, which takes no processor time.
        Goal("save / raw write at 100k", small.save, small.rawWrite, 5, false);
        return;
    }
    const MixedFigures large = MeasureMixed(1000000);
    PrintMixed(large);
    std::printf("\nGoals\n");
    Goal("1M / 100k, whole open", large.open, small.open, 11);
    Goal("1M / 100k, save", large.save, small.save, 12);
    Goal("1M / 100k, closing", large.close, small.close, 11);
    Ratio("1M / 100k, first open in a fresh process", large.fresh.time, small.fresh.time);
    Ratio("1M / 100k, decode", large.decode, small.decode);
    Goal("whole open / decode at 100k", small.open, small.decode, 10);
    Goal("save / raw write at 100k", small.save, small.rawWrite, 5, false);
    Goal("save / raw write at 1M", large.save, large.rawWrite, 5, false);
    Goal("peak memory of the 1M open (MB)", large.fresh.peakMB, 350);
}

void MeasureGrid()
{
    const LineFigures grid = MeasureLines(Grid(kGridLines, kGridPitch, 1000.0f, false), "grid");
    const LineFigures apart = MeasureLines(Grid(kGridLines, kGridPitch, 1000.0f, true), "grid-apart");
    PrintLines("Grid of 6,000 x 6,000 lines, 100 mm apart", grid, apart);
    Goal("grid open / open of the lines apart", grid.open, apart.open, 20);
    Goal("grid memory of the open / that of the lines apart",
         (grid.fresh.peakMB - grid.fresh.baselineMB) /
             std::max(1e-9, apart.fresh.peakMB - apart.fresh.baselineMB),
         3);
    Goal("grid search / search over the lines apart", grid.search, apart.search, 3);
}

void PrintViewSearches(const LineFigures& crossing, const LineFigures& apart)
{
    std::printf("  the view's searches at %zu cursor positions, closest zoom:\n", kViewPositions);
    Figure("FindNearest at the cursor's world points (floor)", crossing.view.nearest);
    Figure("the snap point under the cursor (FindNearestSnapPoint)", crossing.view.snap);
    Figure("the grip a click looks for (FindSelectedSnapPoint)", crossing.view.grip);
    Figure("  over the lines apart: FindNearest", apart.view.nearest);
    Figure("  FindNearestSnapPoint", apart.view.snap);
    Figure("  FindSelectedSnapPoint", apart.view.grip);
}

void MeasureDenseGrid()
{
    const LineFigures grid =
        MeasureLines(Grid(kDenseGridLines, kDenseGridPitch, kDenseGridGap, false), "dense-grid", true);
    const LineFigures apart =
        MeasureLines(Grid(kDenseGridLines, kDenseGridPitch, kDenseGridGap, true), "dense-grid-apart", true);
    PrintLines("Dense grid of 20,000 x 20,000 lines within 20 mm", grid, apart);
    PrintViewSearches(grid, apart);
    Goal("dense grid search / search over the lines apart", grid.search, apart.search, 3);
    Goal("view's snap search / FindNearest at the same points", grid.view.snap, grid.view.nearest, 3);
    // The grip search takes no point, so it looks at every point within its
    // 200 mm: a ratio of a few, but no crossing is worked out for it.
    Ratio("view's grip search / FindNearest at the same points", grid.view.grip, grid.view.nearest);
}

void MeasureShortLines()
{
    const LineFigures packed = MeasureLines(ShortLines(false), "short-lines");
    const LineFigures apart = MeasureLines(ShortLines(true), "short-lines-apart");
    PrintLines("1,000,000 short lines 10 mm apart, crossing in pairs", packed, apart);
    Ratio("open / open of the lines apart", packed.open, apart.open);
    Ratio("search / search over the lines apart", packed.search, apart.search);
}

}  // namespace

int main(int argc, char** argv)
{
    bool quick = false, mixed = true, grid = true, dense = true, shortLines = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--open") == 0 && i + 1 < argc) return OpenInThisProcess(argv[i + 1]);
        if (std::strcmp(argv[i], "--open-repeatedly") == 0 && i + 2 < argc)
            return OpenRepeatedly(std::max(1, std::atoi(argv[i + 1])), argv[i + 2]);
        if (std::strcmp(argv[i], "--write-mixed") == 0 && i + 2 < argc)
            return WriteMixed(std::size_t(std::atol(argv[i + 1])), argv[i + 2]);
        if (std::strcmp(argv[i], "--write-dense") == 0 && i + 1 < argc) {
            WriteFile(argv[i + 1], FileOf(Grid(kDenseGridLines, kDenseGridPitch, kDenseGridGap, false)));
            return 0;
        }
        if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc)
            g_repeats = std::max(1, std::atoi(argv[++i]));
        if (std::strcmp(argv[i], "--quick") == 0) quick = true;
        if (std::strcmp(argv[i], "--no-mixed") == 0) mixed = false;
        if (std::strcmp(argv[i], "--no-grid") == 0) grid = false;
        if (std::strcmp(argv[i], "--no-dense") == 0) dense = false;
        if (std::strcmp(argv[i], "--no-short") == 0) shortLines = false;
    }
    g_processRepeats = std::min(g_repeats, 3);
    g_launcher.Start();
    fs::create_directories(Folder());
    if (mixed) MeasureAllMixed(quick);
    if (grid) MeasureGrid();
    if (dense) MeasureDenseGrid();
    if (shortLines && !quick) MeasureShortLines();
    g_launcher.Stop();
    fs::remove_all(Folder());
    return 0;
}
