// The memory of the imports, each measured in a fresh process of its own
// (this program forked; the peak is the process's high-water mark, reset
// before the import):
// - a drawing of 1,000,000 elements (lines, circles and arcs, one in five a
//   Japanese room text) imported from DXF, TRL, JWW and JWC, the file
//   read, the elements appended and their snap points
//   registered as the File menu's import does, beside the native open of
//   the same elements (the floor). Each peak is printed beside what the
//   import keeps (the resident memory it adds), and beside the native
//   open's peak. The same files once more with one element 21 km from the
//   rest, which the import leaves out after finding the group it centres.
//   Goal: no import's peak above 4 times what it keeps.
// - the same drawing 50 km out, as DXF and as TRL of version 5 (doubles),
//   which the readers read twice, narrowing the coordinates the second time
//   from the middle of the plan: each peak beside the same file's at the
//   origin, read once (before the second read reused the first's storage,
//   the far TRL file peaked at 607 MB here, 1.11 times the near one's).
//   Goal: no far file's peak above the near one's and a tenth.
// - a DXF of 7,000,000 bare points (0/POINT pairs, 56 MB), which is refused
//   with its count: the time beside a raw read of the same bytes, and the
//   process's whole peak. Goal: refused within seconds (under 10 s on a
//   shared machine), under 1 GB.
#include "bench/elapsed.h"
#include "bench/import_timing.h"
#include "bench/mixed_drawing.h"
#include "formats/binary_file_io.h"
#include "formats/dxf/dxf_file.h"
#include "formats/jww/jwc_reader.h"
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_writer.h"
#include "formats/native/native_drawing_file.h"
#include "formats/trl/trl_file.h"
#include "model/entity_list.h"
#include "model/snap/snap_point_list.h"
#include "model/value_axes.h"
#include "platform/freed_memory.h"
#include "tests/formats/jww/jwc_test_support.h"
#include "tests/formats/trl/trl_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kElements = 1000000;
constexpr int kTextEvery = 5;
constexpr int kBarePoints = 7000000;

void WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A figure of /proc/self/status, in kilobytes.
long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.starts_with(key)) return std::stol(line.substr(key.size()));
    }
    return -1;
}

struct Measure {
    double seconds = 0;
    long peakKb = 0;      // above the resident size before the work
    long keptKb = 0;      // resident after the work, above the size before it
    long processKb = 0;   // the process's whole peak
    char said[512] = {};  // what the reader said, cut
};

// Runs the work in a child process that starts from this one's memory:
// the high-water mark is reset just before it.
Measure InChild(const std::function<std::string(EntityList&, SnapPointList&)>& work)
{
    int ends[2];
    if (::pipe(ends) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        ReleaseFreedMemory();
        EntityList list;
        SnapPointList snapPoints;
        Measure m;
        const long before = StatusKilobytes("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5";
        const auto start = std::chrono::steady_clock::now();
        const std::string said = work(list, snapPoints);
        m.seconds = SecondsSince(start);
        m.processKb = StatusKilobytes("VmHWM");
        m.peakKb = m.processKb - before;
        m.keptKb = StatusKilobytes("VmRSS") - before;
        std::snprintf(m.said, sizeof m.said, "%s", said.c_str());
        [[maybe_unused]] const ssize_t wrote = ::write(ends[1], &m, sizeof m);
        ::_exit(0);
    }
    ::close(ends[1]);
    Measure m;
    if (::read(ends[0], &m, sizeof m) != ssize_t(sizeof m)) std::fprintf(stderr, "the child said nothing\n");
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return m;
}

// The import's steps after the read, as the File menu takes them.
std::string Appended(bool ok, const std::string& message, const std::function<void(EntityList&)>& append,
                     EntityList& list, SnapPointList& snapPoints)
{
    if (!ok) return message;
    append(list);
    RegisterSnapPointsInBulk(list, snapPoints);
    return message;
}

// The File menu's import of each format, reading the file and appending.
using Work = std::function<std::string(EntityList&, SnapPointList&)>;

Work DxfImport(const fs::path& file)
{
    return [file](EntityList& list, SnapPointList& snapPoints) {
        CDxfFile dxf;
        const DxfReadResult read = dxf.ReadFile(true, file);
        return Appended(
            read.ok, read.message, [&](EntityList& l) { dxf.AppendTo(l); }, list, snapPoints);
    };
}

Work TrlImport(const fs::path& file)
{
    return [file](EntityList& list, SnapPointList& snapPoints) {
        CTrlFile trl;
        trl.Reset();
        const TrlReadResult read = trl.ReadFile(true, file);
        return Appended(
            read.ok, read.message, [&](EntityList& l) { trl.AppendTo(l); }, list, snapPoints);
    };
}

Work JwwImport(const fs::path& file)
{
    return [file](EntityList& list, SnapPointList& snapPoints) {
        CJwwReader jww;
        const JwwReadResult read = jww.ReadFile(file);
        return Appended(
            read.ok, read.message, [&](EntityList& l) { jww.AppendTo(l); }, list, snapPoints);
    };
}

Work JwcImport(const fs::path& file)
{
    return [file](EntityList& list, SnapPointList& snapPoints) {
        CJwcReader jwc;
        const ExchangeReadResult read = jwc.ReadFile(file);
        return Appended(
            read.ok, read.message, [&](EntityList& l) { jwc.AppendTo(l); }, list, snapPoints);
    };
}

struct Files {
    fs::path native, dxf, trl, jww, jwc, barePoints;
    fs::path farDxf, farTrl, farJww, farJwc;  // one element far from the rest
    fs::path trl5, outDxf, outTrl5;           // the plan as TRL 5; the plan 50 km out
};

// The plan 50 km out on both axes.
constexpr double kOut = 50'000'000;

// A line, circle, arc or text of the plan as a record of version 5, moved
// by `out` in doubles.
trl_test::Record TrlRecordOf(const EntityRecord& r, double out)
{
    const auto v = [&r](std::size_t i) { return double(r.values[i]); };
    switch (r.kind) {
        case EK_LINE:
            return {EK_LINE, 0, {v(0) + out, v(1) + out, 0, v(2) + out, v(3) + out}};
        case EK_CIRCLE:
            return {EK_CIRCLE, 0, {v(0) + out, v(1) + out, v(2)}};
        case EK_ARC:
            return {EK_ARC, 1, {v(0) + out, v(1) + out, v(2), v(3), v(4)}};
        default:
            return {EK_TEXT, 300, {v(0) + out, v(1) + out, v(2), 1.0, v(4)}, {}, {}, r.text};
    }
}

void WriteTrl5(const fs::path& file, const EntityList& list, double out)
{
    std::vector<trl_test::Record> records;
    for (const EntityRecord* r = list.first(); r; r = r->next)
        if (r->kind != EK_MODULE) records.push_back(TrlRecordOf(*r, out));
    WriteFile(file, trl_test::LaterVersion(5, records));
}

Files WriteFiles(const fs::path& folder)
{
    Files files{folder / "drawing.qnd", folder / "drawing.dxf",  folder / "drawing.trl",
                folder / "drawing.jww", folder / "drawing.jwc",  folder / "points.dxf",
                folder / "far.dxf",     folder / "far.trl",      folder / "far.jww",
                folder / "far.jwc",     folder / "drawing5.trl", folder / "out.dxf",
                folder / "out5.trl"};
    EntityList list;
    MixedDrawing figures(7, 150000.0f);
    list.AddEntity({EK_MODULE, 0, 0, 0, 0, 0, 3}, std::array<std::int16_t, 3>{10, 20, 30}, 0,
                   std::array<float, 3>{0, 0, 910});
    AppendMixedWithRoomTexts(list, figures, kElements, kTextEvery);
    WriteFile(files.native, WriteNativeDrawing({}, list.first()).value());
    WriteFile(files.dxf, CDxfFile::WriteFile(list, {}).bytes);
    WriteFile(files.trl, CTrlFile::WriteFile(list, {}).bytes);
    WriteFile(files.jww, CJwwWriter::WriteFile(list, {}).bytes);
    WriteTrl5(files.trl5, list, 0);
    WriteTrl5(files.outTrl5, list, kOut);
    {
        EntityList out;
        for (const EntityRecord* r = list.first(); r; r = r->next) {
            std::vector<float> moved(r->values.begin(), r->values.end());
            MoveValues(r->kind, r->codes, moved, kOut, kOut);
            out.AddEntity({r->kind, r->subkind, 0, r->penCode, 0, 0, r->valueCount}, r->codes, 0, moved,
                          r->text);
        }
        WriteFile(files.outDxf, CDxfFile::WriteFile(out, {}).bytes);
    }
    constexpr float kFar = 21'000'000;
    list.AddEntity({EK_POINT, 0, 0, 0, 0, 0, 2}, std::array<std::int16_t, 2>{10, 20}, 0,
                   std::array<float, 2>{kFar, 0});
    WriteFile(files.farDxf, CDxfFile::WriteFile(list, {}).bytes);
    WriteFile(files.farTrl, CTrlFile::WriteFile(list, {}).bytes);
    WriteFile(files.farJww, CJwwWriter::WriteFile(list, {}).bytes);

    // JWC has no writer here: its records are put together as the reader's
    // tests put them, in the same mix.
    jwc_test::Drawing jwc;
    for (int i = 0; i < kElements; ++i) {
        const float x = figures.Uniform(-150000, 150000), y = figures.Uniform(-150000, 150000);
        if (i % kTextEvery == 0)
            jwc.texts.push_back({x, y, x + 1000, y, RoomName(i / kTextEvery)});
        else if (i % 2 == 0)
            jwc.lines.push_back({x, y, x + figures.Uniform(-3000, 3000), y + figures.Uniform(-3000, 3000)});
        else
            jwc.arcs.push_back({x, y, figures.Uniform(10, 500)});
    }
    WriteFile(files.jwc, jwc_test::File(jwc));
    jwc.lines.push_back({kFar, 0, kFar + 1000, 0});
    WriteFile(files.farJwc, jwc_test::File(jwc));

    std::ofstream points(files.barePoints, std::ios::binary);
    points << "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < kBarePoints; ++i) points << "0\nPOINT\n";
    points << "0\nENDSEC\n0\nEOF\n";
    return files;
}

double MegaBytes(long kilobytes)
{
    return double(kilobytes) / 1024.0;
}

}  // namespace

int main()
{
    const fs::path folder = fs::temp_directory_path() / "quendol-bench-import-memory";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const Files files = WriteFiles(folder);
    ReleaseFreedMemory();

    const Measure native = InChild([&](EntityList& list, SnapPointList& snapPoints) {
        CheckedNativeDrawing checked = LoadCheckedNativeDrawingFile(files.native);
        if (!checked.ok) return checked.message;
        AppendNativeDrawing(std::move(checked), list, snapPoints);
        return std::string();
    });
    struct Import {
        const char* name;
        fs::path file;
        Work work;
    };
    const Import imports[] = {
        {"DXF", files.dxf, DxfImport(files.dxf)},
        {"TRL", files.trl, TrlImport(files.trl)},
        {"JWW", files.jww, JwwImport(files.jww)},
        {"JWC", files.jwc, JwcImport(files.jwc)},
        {"DXF, one far off", files.farDxf, DxfImport(files.farDxf)},
        {"TRL, one far off", files.farTrl, TrlImport(files.farTrl)},
        {"JWW, one far off", files.farJww, JwwImport(files.farJww)},
        {"JWC, one far off", files.farJwc, JwcImport(files.farJwc)},
    };

    std::printf("imports of %d elements, each in a fresh process (MB of resident memory)\n", kElements);
    std::printf("%-22s %9s %9s %9s %10s %12s %9s\n", "", "file", "peak", "kept", "peak/kept", "peak/native",
                "seconds");
    std::printf("%-22s %9.1f %9.1f %9.1f %9.2fx %11s %9.2f  (the floor)\n", "native open",
                double(fs::file_size(files.native)) / 1048576.0, MegaBytes(native.peakKb),
                MegaBytes(native.keptKb), double(native.peakKb) / double(native.keptKb), "", native.seconds);
    bool met = true;
    for (const Import& import : imports) {
        const Measure m = InChild(import.work);
        const double ratio = double(m.peakKb) / double(m.keptKb);
        met = met && ratio <= 4.0 && m.said[0] == 0;
        std::printf("%-22s %9.1f %9.1f %9.1f %9.2fx %11.2fx %9.2f%s%s\n", import.name,
                    double(fs::file_size(import.file)) / 1048576.0, MegaBytes(m.peakKb), MegaBytes(m.keptKb),
                    ratio, double(m.peakKb) / double(native.peakKb), m.seconds, m.said[0] ? "  said: " : "",
                    m.said);
    }
    std::printf("goal: no import's peak above 4x what it keeps: %s\n\n", met ? "met" : "NOT MET");

    // Read twice when far out: the second read in the first's storage.
    std::printf("the plan 50 km out, read twice, beside it at the origin (MB)\n");
    std::printf("%-22s %9s %9s %9s %9s\n", "", "near peak", "far peak", "far/near", "seconds");
    bool outMet = true;
    const struct {
        const char* name;
        Work near, far;
    } outs[] = {{"DXF", DxfImport(files.dxf), DxfImport(files.outDxf)},
                {"TRL version 5", TrlImport(files.trl5), TrlImport(files.outTrl5)}};
    for (const auto& out : outs) {
        const Measure near = InChild(out.near);
        const Measure far = InChild(out.far);
        const double ratio = double(far.peakKb) / double(near.peakKb);
        outMet = outMet && ratio <= 1.1 && far.said[0] == 0;
        std::printf("%-22s %9.1f %9.1f %8.2fx %9.2f%s%s\n", out.name, MegaBytes(near.peakKb),
                    MegaBytes(far.peakKb), ratio, far.seconds, far.said[0] ? "  said: " : "", far.said);
    }
    std::printf("goal: no far file's peak above 1.1x the near one's: %s\n\n", outMet ? "met" : "NOT MET");

    // The floor of the refusal: the same bytes read raw.
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::uint8_t> bytes;
        ReadableFile(files.barePoints).ReadOn(bytes, kMaxDxfFileBytes);
    }
    const double raw = SecondsSince(start);
    const Measure refused = InChild([&](EntityList& list, SnapPointList& snapPoints) {
        CDxfFile dxf;
        const DxfReadResult read = dxf.ReadFile(true, files.barePoints);
        return Appended(
            read.ok, read.message, [&](EntityList& l) { dxf.AppendTo(l); }, list, snapPoints);
    });
    std::printf("a DXF of %d bare points (%.1f MB)\n", kBarePoints,
                double(fs::file_size(files.barePoints)) / 1048576.0);
    std::printf("  refused in %.2f s (raw read of the bytes %.3f s, %.0fx); process peak %.1f MB\n",
                refused.seconds, raw, refused.seconds / raw, MegaBytes(refused.processKb));
    std::printf("  said: %s\n", refused.said);
    const bool refusedMet = refused.said[0] != 0 && refused.seconds < 10 && refused.processKb < 1024 * 1024;
    std::printf("goal: refused with its count within seconds and under 1 GB: %s\n",
                refusedMet ? "met" : "NOT MET");
    fs::remove_all(folder);
    return 0;
}
