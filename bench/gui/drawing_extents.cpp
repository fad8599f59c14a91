// Where a drawing's elements lie, measured by what each draws, as fit-all,
// the exports and the imports' chooser take it: the program's mix of
// 1,000,000 records and the houses of 100,000.
//
// Beside each figure, in the same run, its floors: the plain walk of the
// list (each record's kind read), and the measure the program took before
// every kind was measured by what it draws (points, lines, room outline
// bands, circles and arcs by their values, the rest not at all). The chooser
// is timed on the elements as a reader hands them over, beside the plain
// walk of those and the chooser before (that measure of each, then the
// move). Each figure is the best of as many rounds, enough for one of them
// to run undisturbed on a shared machine. Goal: fit-all, the exports' origin
// and their count of what they leave out, and the chooser, within the cost
// of what they took before (ratio at most 1).
//
// Run it in a release build. Options: --records N (both drawings of N).
#include "bench/elapsed.h"
#include "bench/gui/houses_drawing.h"
#include "bench/mixed_plan_drawing.h"
#include "formats/centring_group.h"
#include "formats/dxf_extents.h"
#include "formats/exchange_losses.h"
#include "model/value_axes.h"
#include "view/state/view_zoom.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 7;

// The best of the rounds, in milliseconds.
double BestMs(const std::function<void()>& step)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        step();
        best = std::min(best, SecondsSince(start) * 1000.0);
    }
    return best;
}

// Keeps a result from being optimised away.
volatile double g_sink = 0.0;

double PlainWalk(const EntityList& list)
{
    double sum = 0.0;
    for (const EntityRecord* e = list.first(); e; e = e->next) sum += e->kind;
    return sum;
}

// The value under a group code, as the measure before searched it.
std::optional<float> ValueOfCode(const EntityRecord& e, std::int16_t code)
{
    for (std::size_t i = 0; i < e.codes.size() && i < e.values.size(); ++i)
        if (e.codes[i] == code) return e.values[i];
    return std::nullopt;
}

// The measure before: points, lines, outline bands, circles and arcs (as
// whole circles) by their values, the other kinds not at all.
class EarlierBox {
public:
    template <class Values, class ValueOfCode>
    void Take(std::int16_t kind, const Values& v, ValueOfCode valueOfCode)
    {
        switch (kind) {
            case EK_POINT:
                if (v.size() >= 2) Include(v[0], v[1]);
                break;
            case EK_LINE:
                if (v.size() >= 4) {
                    Include(v[0], v[1]);
                    Include(v[2], v[3]);
                }
                break;
            case EK_WIDE_LINE:
                for (std::size_t i = 0; i + 1 < v.size(); i += 2) Include(v[i], v[i + 1]);
                break;
            case EK_CIRCLE:
            case EK_ARC: {
                const auto x = valueOfCode(10), y = valueOfCode(20), radius = valueOfCode(40);
                if (x && y && radius) {
                    Include(*x - *radius, *y - *radius);
                    Include(*x + *radius, *y + *radius);
                }
                break;
            }
            default:
                break;
        }
    }
    double Size() const { return double(maxX - minX + maxY - minY); }

private:
    void Include(float x, float y)
    {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    float minX = 1e8f, minY = 1e8f, maxX = -9999999.0f, maxY = -9998999.0f;
};

double EarlierMeasure(const EntityList& list)
{
    EarlierBox box;
    for (const EntityRecord* r = list.first(); r; r = r->next)
        box.Take(r->kind, r->values, [r](std::int16_t code) { return ValueOfCode(*r, code); });
    return box.Size();
}

// The chooser before, of a file that fits whole: the measure before of each
// element read, then each moved.
void EarlierChooser(std::vector<ReadElement>& elements)
{
    EarlierBox box;
    for (const ReadElement& e : elements) {
        box.Take(e.input.kind, e.values, [&e](std::int16_t code) -> std::optional<float> {
            for (std::size_t i = 0; i < e.codes.size() && i < e.values.size(); ++i)
                if (e.codes[i] == code) return e.values[i];
            return std::nullopt;
        });
    }
    g_sink = box.Size();
    for (ReadElement& e : elements) MoveValues(e.input.kind, e.codes, e.values, 1.0, 1.0);
}

// What an export leaves out, counted as the writers count it.
double CountLeftOut(const EntityList& list)
{
    ExchangeLosses losses;
    double written = 0.0;
    for (const EntityRecord* e = list.first(); e; e = e->next) written += WrittenInArea(*e, losses) ? 1 : 0;
    return written + losses.outsideArea;
}

// The elements as a reader hands them to the chooser.
std::vector<ReadElement> AsRead(const EntityList& list)
{
    std::vector<ReadElement> elements;
    for (const EntityRecord* e = list.first(); e; e = e->next) {
        if (e->parent || e->kind == EK_MODULE) continue;
        ReadElement r;
        r.input = {
            e->kind, e->subkind, e->attr, e->penCode, e->floor, e->layer, std::int16_t(e->values.size())};
        r.codes.assign(e->codes.begin(), e->codes.end());
        r.values.assign(e->values.begin(), e->values.end());
        r.text.assign(e->text.data(), e->text.size());
        elements.push_back(std::move(r));
    }
    return elements;
}

void Row(const char* what, double ms, double floorMs, const char* floorName)
{
    std::printf("  %-44s %9.2f ms   %-22s %9.2f ms   ratio %6.2f\n", what, ms, floorName, floorMs,
                ms / floorMs);
}

void Measure(const char* name, CQuendol2Doc& doc)
{
    const EntityList& list = doc.m_entities;
    std::size_t records = 0;
    for (const EntityRecord* e = list.first(); e; e = e->next) ++records;
    std::printf("%s: %zu records\n", name, records);

    const double walk = BestMs([&] { g_sink = PlainWalk(list); });
    const double earlier = BestMs([&] { g_sink = EarlierMeasure(list); });
    const double fitAll = BestMs([&] { g_sink = FitAllExtents(list, 910.0f) ? 1.0 : 0.0; });
    const double origin = BestMs([&] { g_sink = ComputeExtents(list).maxX; });
    const double leftOut = BestMs([&] { g_sink = CountLeftOut(list); });
    Row("the plain walk", walk, walk, "(itself)");
    Row("the measure before (five kinds)", earlier, walk, "the plain walk");
    Row("fit all (FitAllExtents)", fitAll, earlier, "the measure before");
    Row("the exports' origin (ComputeExtents)", origin, earlier, "the measure before");
    Row("the exports' count (WrittenInArea)", leftOut, earlier, "the measure before");

    const std::vector<ReadElement> read = AsRead(list);
    std::vector<ReadElement> placed;
    double readWalk = std::numeric_limits<double>::max(), earlierChooser = readWalk, chooser = readWalk;
    for (int round = 0; round < kRounds; ++round) {
        placed = read;
        auto start = std::chrono::steady_clock::now();
        double sum = 0.0;
        for (const ReadElement& e : placed) sum += e.input.kind + e.values.size();
        g_sink = sum;
        readWalk = std::min(readWalk, SecondsSince(start) * 1000.0);
        start = std::chrono::steady_clock::now();
        EarlierChooser(placed);
        earlierChooser = std::min(earlierChooser, SecondsSince(start) * 1000.0);
        placed = read;
        ExchangeLosses losses;
        start = std::chrono::steady_clock::now();
        PlaceReadElements(placed, Centring::Exact, losses);
        chooser = std::min(chooser, SecondsSince(start) * 1000.0);
    }
    std::printf("  %zu elements read\n", read.size());
    Row("the walk of the elements read", readWalk, readWalk, "(itself)");
    Row("the chooser before (five kinds), and the move", earlierChooser, readWalk, "the walk of them");
    Row("the imports' chooser and centring", chooser, earlierChooser, "the chooser before");
}

std::size_t RecordsOption(int argc, char** argv, std::size_t fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--records") == 0)
            return std::size_t(std::strtoull(argv[i + 1], nullptr, 10));
    return fallback;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quendol-bench-extents";
    std::filesystem::create_directories(folder);
    ApplySettingStartValues();
    g_dataFolder = folder;
    {
        ScriptedUserServices services;
        CQuendol2Doc doc(services);
        doc.OnNewDocument();
        BuildMixedDrawing(doc, RecordsOption(argc, argv, 1000000));
        Measure("the program's mix", doc);
    }
    {
        ScriptedUserServices services;
        CQuendol2Doc doc(services);
        doc.OnNewDocument();
        g_wallWidth = 150.0f * kPlanScale;
        BuildHouses(doc, RecordsOption(argc, argv, 100000));
        Measure("houses", doc);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
