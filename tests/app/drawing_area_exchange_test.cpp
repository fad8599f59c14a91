// One table of placement cases run through every way a drawing comes in (the
// DXF, JWW, TRL and JWC imports as the File menu runs them, a DXF, JWW or TRL
// part file as the parts picker reads it and the parts tool places it, the
// native open) and every way it goes out (the DXF, JWW and TRL exports, read
// back). Each row says what is kept, where, and what is told.
#include "app_fixture.h"

#include "document/quendol2_doc.h"
#include "formats/dxf/dxf_file.h"
#include "formats/dxf/dxf_test_support.h"
#include "formats/dxf_extents.h"
#include "formats/jww/jwc_reader.h"
#include "formats/jww/jwc_test_support.h"
#include "formats/jww/jww_reader.h"
#include "formats/jww/jww_test_support.h"
#include "formats/native/native_drawing_file.h"
#include "formats/trl/trl_file.h"
#include "formats/trl/trl_test_support.h"
#include "model/global_settings.h"
#include "parts/part_extent.h"
#include "parts/part_file.h"
#include "resources/command_ids.h"
#include "support/temp_folder.h"
#include "tools/parts/inport_tool.h"
#include "view/state/view_zoom.h"
#include "view/window/quendol_view.h"

#include <QAction>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using dxf_test::Element;

// A figure of a case in the file's own coordinates, by the values this
// program keeps of it: a point x, y; a line x1, y1, x2, y2; a circle x, y,
// radius; an arc x, y, radius and its start and end in degrees, counter-
// clockwise; a text ("LIVING") x, y, height.
struct Figure {
    std::int16_t kind;
    std::vector<double> values;
};

Figure Point(double x, double y)
{
    return {EK_POINT, {x, y}};
}
Figure Line(double x1, double y1, double x2, double y2)
{
    return {EK_LINE, {x1, y1, x2, y2}};
}
Figure Circle(double x, double y, double r)
{
    return {EK_CIRCLE, {x, y, r}};
}
Figure Arc(double x, double y, double r, double start, double end)
{
    return {EK_ARC, {x, y, r, start, end}};
}
Figure Text(double x, double y, double height)
{
    return {EK_TEXT, {x, y, height}};
}
constexpr char kText[] = "LIVING";

std::vector<Figure> Joined(std::vector<Figure> a, const std::vector<Figure>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A plan of 9.1 m by 7.28 m, its walls and a room name, from (x, y) on.
std::vector<Figure> Plan(double x, double y)
{
    return {Line(x, y, x + 9100, y),
            Line(x + 9100, y, x + 9100, y + 7280),
            Line(x + 9100, y + 7280, x, y + 7280),
            Line(x, y + 7280, x, y),
            Line(x + 4550, y, x + 4550, y + 7280),
            Line(x, y + 3640, x + 4550, y + 3640),
            Text(x + 1001, y + 1001, 300)};
}

// A small plan: two walls meeting in a corner.
std::vector<Figure> Corner()
{
    return {Line(0, 0, 3641, 0), Line(0, 0, 0, 2731)};
}

// The ways a drawing comes in and goes out.
enum Way : unsigned {
    kDxfImport = 1u << 0,
    kJwwImport = 1u << 1,
    kTrlImport = 1u << 2,
    kJwcImport = 1u << 3,
    kDxfPart = 1u << 4,
    kJwwPart = 1u << 5,
    kTrlPart = 1u << 6,
    kNativeOpen = 1u << 7,
    kDxfExport = 1u << 8,
    kJwwExport = 1u << 9,
    kTrlExport = 1u << 10,
    kEveryWay = (1u << 11) - 1,
};

struct Told {
    int tooFar = 0;
    int tooLarge = 0;
    int outsideArea = 0;  // an export's
};

struct Case {
    const char* name;
    std::vector<Figure> plan;    // what every centred way keeps, centred on the user origin
    std::vector<Figure> strays;  // written before the plan; those ways leave them out
    Told told;                   // what those ways say of the strays
    int outsideOpened;           // the native open keeps everything and says how many lie outside
    unsigned ways = kEveryWay;
    // The texts of a JWC file have cells as wide as their width (subkind 1);
    // the JWW export keeps no such kind and the TRL export no width, so that
    // they come back drawn at another width, and a drawing whose extent they
    // hold comes back centred elsewhere.
    unsigned waysOutOfJwc = kEveryWay;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        // A plan in survey coordinates, below the drawing area's lower bound.
        {"a plan in survey coordinates", Plan(-35'000'000, -8'000'000), {}, {}, 7},
        // Within the drawing area, where a float steps by 8 mm; and 1,000 km
        // out, past any precision a drawing keeps. A JWC file keeps floats,
        // and a text's size by where it ends.
        {"a plan 90 km out", Plan(90'000'000, 0), {}, {}, 0, kEveryWay & ~kJwcImport},
        {"a plan 1,000 km out", Plan(1e9, 1e9), {}, {}, 7, kEveryWay & ~kJwcImport},
        {"a plan in survey coordinates and a point at (0, 0)",
         Plan(-35'000'000, -8'000'000),
         {Point(0, 0)},
         {.tooFar = 1},
         7},
        {"a plan and a point 21 km above it", Plan(0, 0), {Point(0, 21'000'000)}, {.tooFar = 1}, 0},
        {"a plan and a point 21 km beside it", Plan(0, 0), {Point(21'000'000, 0)}, {.tooFar = 1}, 0},
        {"a plan and a point 50 km beside it", Plan(0, 0), {Point(50'000'000, 0)}, {.tooFar = 1}, 0},
        // Beyond the precise magnitude and far past the area: outside.
        {"a plan and a point 5,000 km beside it", Plan(0, 0), {Point(5e9, 0)}, {.tooFar = 1}, 1},
        {"a plan and a point at 1e15", Plan(0, 0), {Point(1e15, 0)}, {.tooFar = 1}, 1},
        // The arcs' centres lie a radius below the corner: centred, that of
        // 10.1 km lies below the drawing area, and what it draws within.
        {"a 2 degree arc of radius 10.1 km beside a corner",
         Joined(Corner(), {Arc(1820, -10'100'000, 10'105'000, 89, 91)}),
         {},
         {},
         0},
        {"a 2 degree arc of radius 50 km beside a corner",
         Joined(Corner(), {Arc(1820, -50'000'000, 50'005'000, 89, 91)}),
         {},
         {},
         0},
        {"a corner and a circle of radius 15 km",
         Corner(),
         {Circle(1820, 0, 15'000'000)},
         {.tooLarge = 1},
         1},
        // A sliver of an arc of radius 200 km, drawn inside the plan: it fits
        // the area, but its radius is past the precision a drawing keeps.
        // JWC keeps its arcs' angles in whole degrees.
        {"a plan and a sliver of an arc of radius 200 km within it",
         Plan(0, 0),
         {Arc(4550, 3000 - 200'000'000, 200'000'000, 89.9997, 90.0003)},
         {.tooLarge = 1},
         1,
         kEveryWay & ~kJwcImport},
        // Centred, it reaches the drawing area's lower bound to the
        // millimetre: kept whole, it is stored within the area. A TRL file
        // keeps floats from a corner a tenth of the width beyond it, 22 km
        // off, where they step by 2 mm, which a plan this wide has not to
        // spare.
        {"a plan exactly as wide as the centred area",
         {Line(0, 0, 20'320'318, 0), Line(0, 0, 0, 2730), Line(20'320'318, 0, 20'320'318, 2730),
          Text(10'160'159, 1000, 300)},
         {},
         {},
         0,
         kEveryWay & ~kTrlExport},
        {"texts and circles only",
         {Text(0, 0, 300), Circle(5000, 3000, 1500), Text(2000, 6000, 1000), Circle(-800, 4000, 200)},
         {},
         {},
         0,
         kEveryWay,
         kEveryWay & ~(kJwwExport | kTrlExport)},
    };
    return cases;
}

// --- The files of a case, each format's own way.

std::vector<std::uint8_t> DxfFile(const std::vector<Figure>& figures)
{
    using dxf_test::Pairs;
    Pairs pairs;
    const auto number = [](double v) {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", v);
        return std::string(text);
    };
    for (const Figure& f : figures) {
        const std::vector<double>& v = f.values;
        switch (f.kind) {
            case EK_POINT:
                pairs.insert(pairs.end(), {{0, "POINT"}, {10, number(v[0])}, {20, number(v[1])}});
                break;
            case EK_LINE:
                pairs.insert(pairs.end(), {{0, "LINE"},
                                           {10, number(v[0])},
                                           {20, number(v[1])},
                                           {11, number(v[2])},
                                           {21, number(v[3])}});
                break;
            case EK_CIRCLE:
                pairs.insert(pairs.end(),
                             {{0, "CIRCLE"}, {10, number(v[0])}, {20, number(v[1])}, {40, number(v[2])}});
                break;
            case EK_ARC:
                pairs.insert(pairs.end(), {{0, "ARC"},
                                           {10, number(v[0])},
                                           {20, number(v[1])},
                                           {40, number(v[2])},
                                           {50, number(v[3])},
                                           {51, number(v[4])}});
                break;
            case EK_TEXT:
                pairs.insert(
                    pairs.end(),
                    {{0, "TEXT"}, {10, number(v[0])}, {20, number(v[1])}, {40, number(v[2])}, {1, kText}});
                break;
        }
    }
    return dxf_test::Bytes(dxf_test::File(pairs));
}

// At the scale 1 and on a paper without a size a JWW file's coordinates are
// the drawing's.
std::vector<std::uint8_t> JwwFile(const std::vector<Figure>& figures)
{
    jww_test::JwwFile file({230, 1.0, 5});
    file.Count(std::uint32_t(figures.size()));
    // The archive numbers each class and each element as it meets them; a
    // class met again is named by its number.
    std::map<std::string, std::uint16_t> classes;
    std::uint16_t next = 1;
    const auto begin = [&](const std::string& name) -> jww_test::JwwFile& {
        if (const auto found = classes.find(name); found != classes.end()) {
            file.Tag(std::uint16_t(0x8000 | found->second));
        } else {
            file.NewClass(name);
            classes[name] = next++;
        }
        ++next;
        return file;
    };
    const double radians = std::numbers::pi / 180.0;
    for (const Figure& f : figures) {
        const std::vector<double>& v = f.values;
        switch (f.kind) {
            case EK_POINT:
                begin("CDataTen").Point(v[0], v[1]);
                break;
            case EK_LINE:
                begin("CDataSen").Line(v[0], v[1], v[2], v[3]);
                break;
            case EK_CIRCLE:
                begin("CDataEnko").Arc(v[0], v[1], v[2], 0, 2 * std::numbers::pi, 1);
                break;
            case EK_ARC:
                begin("CDataEnko").Arc(v[0], v[1], v[2], v[3] * radians, (v[4] - v[3]) * radians, 0);
                break;
            case EK_TEXT:
                begin("CDataMoji").Text(v[0], v[1], v[2], v[2], 0, "", kText);
                break;
        }
    }
    file.U16(0);
    return file.bytes();
}

// Version 5, whose coordinates are doubles.
std::vector<std::uint8_t> TrlFile(const std::vector<Figure>& figures)
{
    std::vector<trl_test::Record> records;
    for (const Figure& f : figures) {
        const std::vector<double>& v = f.values;
        switch (f.kind) {
            case EK_POINT:
                records.push_back({EK_POINT, 0, {v[0], v[1]}});
                break;
            case EK_LINE:
                records.push_back({EK_LINE, 0, {v[0], v[1], 0, v[2], v[3]}});
                break;
            case EK_CIRCLE:
                records.push_back({EK_CIRCLE, 0, {v[0], v[1], v[2]}});
                break;
            case EK_ARC:
                records.push_back({EK_ARC, 1, {v[0], v[1], v[2], v[3], v[4]}});
                break;
            case EK_TEXT:
                records.push_back({EK_TEXT, 0, {v[0], v[1], v[2], v[2], 0}, {}, {}, kText});
                break;
        }
    }
    return trl_test::LaterVersion(5, records);
}

// Millimetres as the file's unit. JWC has no points: a point is a line
// that ends where it starts. A text runs as far as its letters are wide,
// half their height.
std::vector<std::uint8_t> JwcFile(const std::vector<Figure>& figures)
{
    jwc_test::Drawing d;
    for (const Figure& f : figures) {
        std::vector<float> v(f.values.begin(), f.values.end());
        switch (f.kind) {
            case EK_POINT:
                d.lines.push_back({v[0], v[1], v[0], v[1]});
                break;
            case EK_LINE:
                d.lines.push_back({v[0], v[1], v[2], v[3]});
                break;
            case EK_CIRCLE:
                d.arcs.push_back({v[0], v[1], v[2]});
                break;
            case EK_ARC:
                d.arcs.push_back({v[0], v[1], v[2], std::uint32_t(f.values[3]), std::uint32_t(f.values[4])});
                break;
            case EK_TEXT:
                d.texts.push_back({v[0], v[1], v[0] + v[2] / 2 * float(sizeof kText - 1), v[1], kText});
                break;
        }
    }
    return jwc_test::File(d);
}

// JWC keeps its sections in the order lines, arcs, texts.
std::vector<Figure> InJwcOrder(const std::vector<Figure>& figures)
{
    std::vector<Figure> ordered;
    for (const std::vector<std::int16_t>& kinds :
         {std::vector<std::int16_t>{EK_LINE, EK_POINT}, {EK_CIRCLE, EK_ARC}, {EK_TEXT}}) {
        for (const Figure& f : figures)
            if (std::ranges::find(kinds, f.kind) != kinds.end()) ordered.push_back(f);
    }
    return ordered;
}

// Appends the figures as a native drawing read back holds them.
void AddStored(EntityList& list, const std::vector<Figure>& figures)
{
    for (const Figure& f : figures) {
        std::vector<float> values(f.values.begin(), f.values.end());
        std::vector<std::int16_t> codes;
        std::int16_t subkind = 0;
        switch (f.kind) {
            case EK_POINT:
                codes = {10, 20};
                break;
            case EK_LINE:
                codes = {10, 20, 11, 22};
                break;
            case EK_CIRCLE:
                codes = {10, 20, 40};
                break;
            case EK_ARC:
                codes = {10, 20, 40, 50, 51};
                subkind = 1;
                break;
            case EK_TEXT:
                codes = {10, 20, 30, 40, 50};
                values = {values[0], values[1], values[2], values[2], 0};
                break;
        }
        const StoredEntityHeader header{f.kind,         subkind, 0, 1, 0, 0, std::int16_t(values.size()),
                                        CATEGORY_PLAIN, 0};
        ASSERT_EQ(list.AddStoredEntity(header, codes, 0, values, f.kind == EK_TEXT ? kText : "", {}, 0, 0, 0),
                  0);
    }
}

// --- What came in.

// The elements of a drawing, past its module record.
std::vector<Element> Drawn(const EntityList& list)
{
    std::vector<Element> elements = dxf_test::Elements(list);
    std::erase_if(elements, [](const Element& e) { return e.kind == EK_MODULE; });
    return elements;
}

ElementValues ValuesOfElement(const Element& e)
{
    return {e.kind, e.subkind, CATEGORY_PLAIN, e.codes, e.values, e.text};
}

// The middle of what the elements draw.
std::pair<double, double> MiddleOf(const std::vector<Element>& elements)
{
    ExtentsBox box;
    for (const Element& e : elements) box.TakeElement(ValuesOfElement(e));
    const DxfExtents b = box.Box();
    return {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
}

// As near as a float keeps the value where it lies, and a little more for
// the rounding of a move: what a drawing can hold.
bool Near(double got, double expected, double slack)
{
    return std::fabs(got - expected) <= slack + std::fabs(expected) * 0x1p-23;
}

// The elements are the figures moved by one offset, each as near as a float
// keeps it (slack more): the plan kept whole, as drawn. Without an offset,
// that of the first figure's first point, given back.
void ExpectFiguresMoved(const std::vector<Element>& got, const std::vector<Figure>& figures, double slack,
                        std::optional<std::pair<double, double>>& offset, double fileStep = 0.0)
{
    ASSERT_EQ(got.size(), figures.size());
    ASSERT_FALSE(got.empty());
    if (!offset) offset = {got[0].values[0] - figures[0].values[0], got[0].values[1] - figures[0].values[1]};
    const auto [dx, dy] = *offset;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const Element& e = got[i];
        const Figure& f = figures[i];
        SCOPED_TRACE("element " + std::to_string(i));
        ASSERT_EQ(e.kind, f.kind);
        ASSERT_GE(e.values.size(), f.values.size());
        // The points are moved; radii, angles and heights are not.
        const std::size_t points = f.kind == EK_POINT || f.kind == EK_LINE ? f.values.size() : 2;
        for (std::size_t k = 0; k < f.values.size(); ++k) {
            const double move = k >= points ? 0.0 : k % 2 == 0 ? dx : dy;
            // A reader of a file of floats (fileStep 2^-24) keeps a plan in
            // survey coordinates to half a float's step there (2 mm at
            // 35 km); the readers of doubles keep it to the millimetre.
            const double read = std::fabs(f.values[k]) * fileStep;
            EXPECT_PRED3(Near, e.values[k], f.values[k] + move, slack + read) << "value " << k;
        }
        if (f.kind == EK_TEXT) {
            EXPECT_EQ(e.text, kText);
        }
    }
}

// The largest magnitude of the elements' values: a float steps there by
// this times 2^-23, and the curve of an arc moves with its centre's step.
double LargestValue(const std::vector<Element>& elements)
{
    double largest = 0.0;
    for (const Element& e : elements)
        for (const float v : e.values) largest = std::max(largest, double(std::fabs(v)));
    return largest;
}

// Kept centred on the user origin, as drawn.
void ExpectPlanCentred(const std::vector<Element>& got, const std::vector<Figure>& plan, double slack,
                       double fileStep)
{
    std::optional<std::pair<double, double>> offset;
    ExpectFiguresMoved(got, plan, slack, offset, fileStep);
    if (got.size() != plan.size()) return;
    const auto [x, y] = MiddleOf(got);
    const double step = LargestValue(got) * 0x1p-23;
    EXPECT_NEAR(x, kImportCentreX, 1.0 + step);
    EXPECT_NEAR(y, kImportCentreY, 1.0 + step);
}

// The figures the elements are, by the values a figure names.
std::vector<Figure> FiguresOf(const std::vector<Element>& elements)
{
    std::vector<Figure> figures;
    for (const Element& e : elements) {
        const std::size_t n = e.kind == EK_POINT    ? 2
                              : e.kind == EK_LINE   ? 4
                              : e.kind == EK_CIRCLE ? 3
                              : e.kind == EK_ARC    ? 5
                                                    : 3;
        figures.push_back(
            {e.kind, std::vector<double>(e.values.begin(), e.values.begin() + std::ptrdiff_t(n))});
    }
    return figures;
}

std::vector<Element> ByKind(std::vector<Element> elements)
{
    std::ranges::stable_sort(elements, {}, &Element::kind);
    return elements;
}

// The figures as a file of floats holds them.
std::vector<Figure> AsFloats(std::vector<Figure> figures)
{
    for (Figure& f : figures)
        for (double& v : f.values) v = float(v);
    return figures;
}

// What a way says, in one message, as the user reads it.
std::vector<std::string> MessagesTelling(const Told& told)
{
    std::string message;
    const auto line = [&](int count, const char* before, const char* after) {
        if (count == 0) return;
        message += (message.empty() ? "" : "\n") + (before + std::to_string(count)) + after;
    };
    line(told.tooFar, "ほかの図形から離れすぎている図形 ", " 個は読み込みませんでした。");
    line(told.tooLarge, "図面に収まらないほど大きい図形 ", " 個は読み込みませんでした。");
    line(told.outsideArea, "図面で扱える範囲の外にある図形 ", " 個は書き出しませんでした。");
    return message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message};
}

// The exports: the command, the file, and a read back of it.
struct Export {
    Way way;
    const char* name;
    int command;
    const char* file;
    std::function<ExchangeLosses(const std::filesystem::path&, EntityList&)> readBack;
    double slack;  // a DXF file holds whole millimetres
};

const Export kExports[] = {
    {kDxfExport, "DXF export", kCmdExportDxf, "out.dxf",
     [](const std::filesystem::path& file, EntityList& list) {
         CDxfFile dxf;
         EXPECT_TRUE(dxf.ReadFile(true, file).ok);
         return dxf.AppendTo(list);
     },
     1.0},
    {kJwwExport, "JWW export", kCmdExportJww, "out.jww",
     [](const std::filesystem::path& file, EntityList& list) {
         CJwwReader jww;
         EXPECT_TRUE(jww.ReadFile(file).ok);
         return jww.AppendTo(list);
     },
     0.05},
    {kTrlExport, "TRL export", kCmdExportTrl, "out.trl",
     [](const std::filesystem::path& file, EntityList& list) {
         CTrlFile trl;
         EXPECT_TRUE(trl.ReadFile(true, file).ok);
         return trl.AppendTo(list);
     },
     0.05},
};

class DrawingAreaExchangeTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }
    void TearDown() override
    {
        g_cadDrawingMode = 0;
        g_partsEntityList.FreeAll();
        AppFixture::TearDown();
    }

    CQuendol2Doc& Doc() { return *app_->GetDocument(); }
    void Run(int command)
    {
        app_->GetMainFrame()->UpdateCommandUi();
        app_->GetMainFrame()->CommandAction(command)->trigger();
    }

    // An import of the bytes as the File menu runs it: what the drawing
    // holds then, and what was said.
    std::vector<Element> Imported(int command, const std::vector<std::uint8_t>& bytes, const char* name,
                                  std::vector<std::string>& told)
    {
        const std::filesystem::path file = Home() / name;
        WriteBytes(file, bytes);
        Doc().SetModifiedFlag(false);
        services_ = ScriptedUserServices();
        services_.QueueFileToOpen(file.string());
        Run(command);
        told = services_.MessageTexts();
        return Drawn(Doc().m_entities);
    }

    // Every export of the drawing on show, read back: the drawing comes back
    // as it went, moved by at most the slack; each says only what it left
    // outside the drawing area.
    void ExpectEveryExportBringsBack(const std::vector<Element>& went, unsigned ways, bool centred,
                                     int outsideArea)
    {
        if (!g_cadDrawingMode) {
            ASSERT_TRUE(Doc().ToggleCadDrawing());
        }
        for (const Export& out : kExports) {
            if (!(ways & out.way)) continue;
            SCOPED_TRACE(out.name);
            const std::filesystem::path file = Home() / out.file;
            services_ = ScriptedUserServices();
            services_.QueueFileToSave(file.string());
            Run(out.command);
            EXPECT_EQ(services_.MessageTexts(), MessagesTelling({.outsideArea = outsideArea}));
            EntityList back;
            EXPECT_TRUE(out.readBack(file, back).Empty());
            // The JWW file holds its elements kind by kind.
            const std::vector<Element> came = ByKind(Drawn(back));
            std::optional<std::pair<double, double>> offset;
            ExpectFiguresMoved(came, FiguresOf(ByKind(went)), out.slack, offset);
            // Centred again where it was, to the half millimetre that a
            // centring by whole millimetres leaves, but for the step of a
            // far arc's centre, whose curve takes the drawing's middle with it.
            if (centred && offset) {
                const double step = 0.5 + out.slack + LargestValue(went) * 0x1p-23;
                EXPECT_LE(std::fabs(offset->first), step);
                EXPECT_LE(std::fabs(offset->second), step);
            }
        }
    }
};

// The imports keep the plan centred on the user origin, whatever lies
// around it, and say what they left out; the drawing then goes out through
// every export and comes back as it was.
TEST_F(DrawingAreaExchangeTest, EveryImportKeepsThePlanCentredAndEveryExportBringsItBack)
{
    struct Import {
        Way way;
        const char* name;
        int command;
        const char* file;
        std::function<std::vector<std::uint8_t>(const std::vector<Figure>&)> write;
        bool jwcOrder;
        double fileStep;  // ExpectFiguresMoved
    };
    const Import imports[] = {
        {kDxfImport, "DXF import", kCmdImportDxf, "in.dxf", DxfFile, false, 0.0},
        {kJwwImport, "JWW import", kCmdImportJww, "in.jww", JwwFile, false, 0.0},
        {kTrlImport, "TRL import", kCmdImportTrl, "in.trl", TrlFile, false, 0.0},
        {kJwcImport, "JWC import", kCmdImportJwc, "in.jwc", JwcFile, true, 0x1p-24},
    };
    for (const Case& c : Cases()) {
        for (const Import& in : imports) {
            if (!(c.ways & in.way)) continue;
            SCOPED_TRACE(std::string(in.name) + ": " + c.name);
            const std::vector<Figure> plan = in.jwcOrder ? AsFloats(InJwcOrder(c.plan)) : c.plan;
            std::vector<std::string> told;
            const std::vector<Element> kept =
                Imported(in.command, in.write(Joined(c.strays, c.plan)), in.file, told);
            EXPECT_EQ(told, MessagesTelling(c.told));
            ExpectPlanCentred(kept, plan, 0.05, in.fileStep);
            if (!c.strays.empty()) {
                // Where the file without them puts it, to the millimetre.
                std::vector<std::string> toldAlone;
                EXPECT_EQ(Imported(in.command, in.write(c.plan), in.file, toldAlone), kept);
                EXPECT_TRUE(toldAlone.empty());
            }
            ExpectEveryExportBringsBack(kept, in.way == kJwcImport ? c.ways & c.waysOutOfJwc : c.ways, true,
                                        0);
        }
    }
}

// A part file is read as an import reads it, and the parts tool puts the
// middle of the plan at the click, wherever the file drew it.
TEST_F(DrawingAreaExchangeTest, EveryPartFilePlacesThePlanAtTheCursor)
{
    struct PartType {
        Way way;
        const char* file;
        std::function<std::vector<std::uint8_t>(const std::vector<Figure>&)> write;
        double fileStep;  // ExpectFiguresMoved
    };
    const PartType types[] = {
        {kDxfPart, "part.dxf", DxfFile, 0.0},
        {kJwwPart, "part.jww", JwwFile, 0.0},
        {kTrlPart, "part.trl", TrlFile, 0.0},
    };
    CInportTool tool;
    CQuendolView& view = *app_->GetMainFrame()->GetView();
    const WorldPoint click{float(kUserOriginX + 910), float(kUserOriginY + 1820)};
    for (const Case& c : Cases()) {
        for (const PartType& type : types) {
            if (!(c.ways & type.way)) continue;
            SCOPED_TRACE(std::string(type.file) + ": " + c.name);
            const std::filesystem::path file = Home() / type.file;
            WriteBytes(file, type.write(Joined(c.strays, c.plan)));
            EXPECT_EQ(ReadPartFile(file, g_partsEntityList), MessagesTelling(c.told));
            const std::vector<Element> part = Drawn(g_partsEntityList);
            ExpectPlanCentred(part, c.plan, 0.05, type.fileStep);
            if (!c.strays.empty()) {
                EntityList alone;
                WriteBytes(file, type.write(c.plan));
                EXPECT_TRUE(ReadPartFile(file, alone).empty());
                EXPECT_EQ(Drawn(alone), part);
            }

            // As the picker sets it for the centre base point.
            const std::optional<PartExtent> extent = ComputeExtent(g_partsEntityList);
            ASSERT_TRUE(extent);
            const Point2 reference = ReferencePoint(*extent, kBaseCentre);
            g_partRefX = float(reference.x);
            g_partRefY = float(reference.y);
            g_partScale = 1.0f;
            g_partAngle = 0.0f;
            ASSERT_TRUE(Doc().OnNewDocument());
            services_ = ScriptedUserServices();
            const EntityRecord* record = tool.InsertPart(view, click);
            EXPECT_TRUE(services_.MessageTexts().empty());
            ASSERT_NE(record, nullptr);
            std::vector<Element> placed = Drawn(Doc().m_entities);
            std::erase_if(placed, [](const Element& e) { return e.kind == EK_PART_GROUP; });
            std::optional<std::pair<double, double>> offset;
            ExpectFiguresMoved(placed, c.plan, 0.05, offset, type.fileStep);
            if (placed.size() == c.plan.size()) {
                const auto [x, y] = MiddleOf(placed);
                const double step = LargestValue(placed) * 0x1p-23;
                EXPECT_NEAR(x, click.x, 1.0 + step);
                EXPECT_NEAR(y, click.y, 1.0 + step);
            }
            Doc().SetModifiedFlag(false);
        }
    }
}

// A native drawing holds its elements where they were put, in the drawing
// area or not: it opens with every one and says how many lie outside. The
// exports then write the others and count those.
TEST_F(DrawingAreaExchangeTest, TheNativeOpenKeepsEveryElementAndTheExportsLeaveOutThoseOutsideTheArea)
{
    for (const Case& c : Cases()) {
        if (!(c.ways & kNativeOpen)) continue;
        SCOPED_TRACE(c.name);
        const std::vector<Figure> figures = Joined(c.strays, c.plan);
        EntityList drawing;
        AddStored(drawing, figures);
        const std::filesystem::path file = Home() / "drawing.qnd";
        ASSERT_TRUE(SaveNativeDrawingFile(file, DrawingHeaderBlock{}, drawing.first()).ok);
        services_ = ScriptedUserServices();
        ASSERT_TRUE(Doc().OnOpenDocument(file));
        EXPECT_EQ(services_.MessageTexts(),
                  c.outsideOpened == 0 ? std::vector<std::string>{}
                                       : std::vector<std::string>{
                                             "図面ファイル \"" + file.string() + "\" の要素のうち " +
                                             std::to_string(c.outsideOpened) + kElementsOutsideAreaOpened});
        const std::vector<Element> opened = Drawn(Doc().m_entities);
        std::optional<std::pair<double, double>> inPlace = std::pair(0.0, 0.0);
        ExpectFiguresMoved(opened, figures, 0.0, inPlace);

        // When what lies outside is just the strays, the plan goes out whole.
        if (std::size_t(c.outsideOpened) == c.strays.size()) {
            const std::vector<Element> plan(opened.begin() + std::ptrdiff_t(c.strays.size()), opened.end());
            ExpectEveryExportBringsBack(plan, c.ways, false, c.outsideOpened);
        }
        g_cadDrawingMode = 0;
    }
}

// A placed part's header keeps the reference point in the part file's own
// coordinates, where the part draws nothing: 20 km off what the part draws,
// or in survey coordinates past the drawing area. Fit-all, the exports'
// extents and origin, the native open and the exports go by what the part
// draws, wherever that point lies.
TEST_F(DrawingAreaExchangeTest, APlacedPartsReferencePointChangesNoFrameExtentOrOrigin)
{
    const struct {
        const char* what;
        double x, y;  // the part file's plan, and its reference point at the plan's corner
    } parts[] = {
        {"a part whose reference lies 20 km off where it is placed", 2e7, 2e7},
        {"a part in survey coordinates", -35000000, -8000000},
    };
    CInportTool tool;
    CQuendolView& view = *app_->GetMainFrame()->GetView();
    const WorldPoint click{float(kUserOriginX), float(kUserOriginY)};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.what);
        ASSERT_TRUE(Doc().OnNewDocument());
        g_partsEntityList.FreeAll();
        AddStored(g_partsEntityList, Plan(part.x, part.y));
        g_partRefX = float(part.x);
        g_partRefY = float(part.y);
        g_partScale = 1.0f;
        g_partAngle = 0.0f;
        services_ = ScriptedUserServices();
        ASSERT_NE(tool.InsertPart(view, click), nullptr);
        EXPECT_TRUE(services_.MessageTexts().empty());

        // The plan lies at the click; the header alone at the reference point.
        std::vector<Element> placed = Drawn(Doc().m_entities);
        std::erase_if(placed, [](const Element& e) { return e.kind == EK_PART_GROUP; });
        std::optional<std::pair<double, double>> atClick = std::pair(click.x - part.x, click.y - part.y);
        // The part list holds floats of the file's coordinates.
        ExpectFiguresMoved(placed, Plan(part.x, part.y), 0.05, atClick, 0x1p-24);
        ExtentsBox drawn;
        for (const Element& e : placed) drawn.TakeElement(ValuesOfElement(e));

        const std::optional<WorldExtents> frame = FitAllExtents(Doc().m_entities, g_moduleSize);
        ASSERT_TRUE(frame);
        EXPECT_FLOAT_EQ(frame->minX, float(drawn.Box().minX - g_moduleSize));
        EXPECT_FLOAT_EQ(frame->maxX, float(drawn.Box().maxX + g_moduleSize));
        EXPECT_FLOAT_EQ(frame->minY, float(drawn.Box().minY - g_moduleSize));
        EXPECT_FLOAT_EQ(frame->maxY, float(drawn.Box().maxY + g_moduleSize));
        EXPECT_EQ(ComputeExtents(Doc().m_entities), drawn.Widened());

        // Saved and opened again, nothing is told; exported, nothing is
        // left out and the plan is written from its own corner.
        const std::filesystem::path file = Home() / "placed.qnd";
        ASSERT_TRUE(SaveNativeDrawingFile(file, DrawingHeaderBlock{}, Doc().m_entities.first()).ok);
        services_ = ScriptedUserServices();
        ASSERT_TRUE(Doc().OnOpenDocument(file));
        EXPECT_TRUE(services_.MessageTexts().empty());
        ExpectEveryExportBringsBack(placed, kDxfExport | kJwwExport | kTrlExport, false, 0);
        const std::vector<std::uint8_t> bytes = ReadBytes(Home() / "out.dxf");
        const std::string dxf(bytes.begin(), bytes.end());
        const DxfExtents widened = drawn.Widened();
        EXPECT_NE(
            dxf.find("$EXTMAX\r\n 10\r\n" +
                     std::to_string(std::lround(widened.maxX - std::floor(widened.minX))) + "\r\n 20\r\n" +
                     std::to_string(std::lround(widened.maxY - std::floor(widened.minY))) + "\r\n"),
            std::string::npos);
        g_cadDrawingMode = 0;
    }
}

}  // namespace
