// Writing a DXF file: R12 with its texts in CP932, every coordinate relative
// to the lower-left corner of the drawing's extents. Every entity carries its
// own layer (8) and line type (6), once.
#include "formats/dxf/dxf_file.h"
#include "formats/dxf/dxf_text.h"
#include "formats/dxf_extents.h"
#include "model/dimension_marks.h"
#include "model/hatch_lines.h"
#include "model/snap/snap_crossings.h"
#include "platform/cp932.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> kLineTypes = {"CONTINUOUS", "HIDDEN", "DASHED", "CENTER",
                                                        "PHANTOM"};
constexpr std::array<std::string_view, 8> kLayers = {"PEN1", "PEN2", "PEN3", "PEN4",
                                                     "PEN5", "PEN6", "PEN7", "PEN8"};

// End marks in multiples of a third of the line-type scale, by size index.
constexpr std::array<double, 6> kDotRadii = {1, 2, 3, 4, 5, 6};
constexpr std::array<double, 5> kArrowLengths = {4, 6, 8, 10, 12};
// Below this the line-type scale is taken as 100.
constexpr double kSmallestScale = 0.0001;
constexpr double kDefaultScale = 100.0;
// A mark smaller than this is left out.
constexpr double kSmallestMark = 0.1;
// End-mark kinds; any other draws nothing.
constexpr int kDot = 1;
constexpr int kOneSidedArrow = 2;
constexpr int kArrow = 3;
constexpr int kReversedArrow = 4;  // barbs opening away from the from-point

// The end mark of a leader text: its size indices.
constexpr int kLeaderDotSize = 1;
constexpr int kLeaderArrowSize = 1;

struct Style {
    std::string_view layer;
    std::string_view lineType;
};

Style StyleOf(std::int16_t penCode)
{
    const int pen = penCode % 10, type = penCode / 10;
    return {pen >= 0 && pen < int(kLayers.size()) ? kLayers[std::size_t(pen)] : kLayers[0],
            type >= 0 && type < int(kLineTypes.size()) ? kLineTypes[std::size_t(type)] : kLineTypes[0]};
}

class DxfWriter {
public:
    DxfWriter(const EntityList& list, const ExchangeWriteSettings& settings)
        : list_(list), settings_(settings), extents_(ComputeExtents(list))
    {
        scale_ = settings.scale < kSmallestScale ? kDefaultScale : settings.scale;
        // Coordinates are written in whole millimetres: an origin with a
        // fraction (the margin is a tenth of the drawing) would round whole
        // coordinates to either side of it, moving points apart or together
        // at every export.
        extents_.minX = std::floor(extents_.minX);
        extents_.minY = std::floor(extents_.minY);
    }

    ExchangeWriteResult Write()
    {
        WriteHeader();
        WriteTables();
        WriteEntities();
        return {{out_.begin(), out_.end()}, {}, std::move(losses_)};
    }

private:
    // --- Groups: the code right-aligned in three places, then the value,
    // each line ending in CR LF whatever the system.
    void Group(int code, std::string_view value)
    {
        char buffer[16];
        const int width = code < 10 ? 2 : code < 100 ? 1 : 0;
        out_.append(std::size_t(width), ' ');
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, code).ptr;
        out_.append(buffer, end);
        out_ += "\r\n";
        out_ += value;
        out_ += "\r\n";
    }
    // A number with `decimals` places in the C locale's spelling, whatever
    // the program's locale; a value that rounds to zero has no sign.
    void Number(int code, double value, int decimals)
    {
        char buffer[64];
        if (std::abs(value) < 0.5 * std::pow(10.0, -decimals) || !std::isfinite(value)) value = 0.0;
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
        Group(code, std::string_view(buffer, std::size_t(end - buffer)));
    }
    void Point(int xCode, double x, double y)
    {
        Number(xCode, x - extents_.minX, 0);
        Number(xCode + 10, y - extents_.minY, 0);
    }
    void Point(int xCode, Point2 p) { Point(xCode, p.x, p.y); }

    // --- Sections.
    void WriteHeader()
    {
        Group(0, "SECTION");
        Group(2, "HEADER");
        Group(999, "Quendol2");
        Group(9, "$ACADVER");
        Group(1, "AC1009");
        // Without it other programs read the Shift-JIS texts as ANSI_1252.
        Group(9, "$DWGCODEPAGE");
        Group(3, "ANSI_932");
        Group(9, "$EXTMIN");
        Group(10, "0");
        Group(20, "0");
        Group(9, "$EXTMAX");
        Number(10, extents_.maxX - extents_.minX, 0);
        Number(20, extents_.maxY - extents_.minY, 0);
        Group(9, "$LIMMIN");
        Group(10, "0");
        Group(20, "0");
        Group(9, "$LIMMAX");
        Group(10, "64000");
        Group(20, "64000");
        Group(9, "$LTSCALE");
        Number(40, settings_.scale, 4);
        Group(0, "ENDSEC");
    }

    void WriteTables()
    {
        struct LineType {
            std::string_view name, description, elements, length;
            std::array<std::string_view, 6> dashes;
        };
        static constexpr std::array<LineType, 5> kTypes = {{
            {"CONTINUOUS", "実線", "0", "0", {}},
            {"HIDDEN", "点線", "2", "250", {"125", "-125"}},
            {"CENTER", "一点鎖線", "4", "1000", {"700", "-100", "100", "-100"}},
            {"PHANTOM", "二点鎖線", "6", "1000", {"500", "-100", "100", "-100", "100", "-100"}},
            {"DASHED", "破線", "2", "400", {"300", "-100"}},
        }};
        static constexpr std::array<std::string_view, 8> kLayerColours = {"3", "2", "4", "3",
                                                                          "3", "3", "3", "7"};
        Group(0, "SECTION");
        Group(2, "TABLES");
        Group(0, "TABLE");
        Group(2, "LTYPE");
        Group(70, "5");
        for (const LineType& type : kTypes) {
            Group(0, "LTYPE");
            Group(2, type.name);
            Group(70, "64");
            // The descriptions are Japanese: in CP932, as every text of the file.
            Group(3, Utf8ToCp932(type.description));
            Group(72, "65");
            Group(73, type.elements);
            Group(40, type.length);
            for (const std::string_view dash : type.dashes)
                if (!dash.empty()) Group(49, dash);
        }
        Group(0, "ENDTAB");
        Group(0, "TABLE");
        Group(2, "LAYER");
        Group(70, "8");
        for (std::size_t i = 0; i < kLayers.size(); ++i) {
            Group(0, "LAYER");
            Group(2, kLayers[i]);
            Group(70, "0");
            Group(62, kLayerColours[i]);
            Group(6, "CONTINUOUS");
        }
        Group(0, "ENDTAB");
        Group(0, "TABLE");
        Group(2, "STYLE");
        Group(70, "1");
        Group(0, "STYLE");
        Group(2, "BIGFONT");
        Group(70, "64");
        Group(40, "0.0");
        Group(41, "1.0");
        Group(50, "0.0");
        Group(71, "0");
        Group(42, "0.2");
        Group(3, "");
        Group(4, "bigfont");
        Group(0, "ENDTAB");
        Group(0, "ENDSEC");
    }

    void WriteEntities()
    {
        Group(0, "SECTION");
        Group(2, "ENTITIES");
        for (const EntityRecord* e = list_.first(); e; e = e->next) {
            if (e->state < 0 || (settings_.selectionOnly && e->state != ES_SELECTED)) continue;
            if (WrittenInArea(*e, losses_)) WriteElement(*e);
        }
        Group(0, "ENDSEC");
        Group(0, "EOF");
    }

    // --- Entities.
    void Begin(std::string_view name, Style style)
    {
        Group(0, name);
        Group(8, style.layer);
    }
    void End(Style style) { Group(6, style.lineType); }

    void Line(Point2 a, Point2 b, Style style)
    {
        Begin("LINE", style);
        Point(10, a);
        Point(11, b);
        End(style);
    }
    void Circle(Point2 centre, double radius, Style style)
    {
        Begin("CIRCLE", style);
        Point(10, centre);
        Number(40, radius, 0);
        End(style);
    }
    void Text(const EntityRecord& e, Style style)
    {
        const auto& v = e.values;
        Begin("TEXT", style);
        Point(10, v[0], v[1]);
        Number(40, v[2], 2);
        // The width factor: a text's own width is not carried over.
        Group(41, "1.00");
        // A line break would end the group: the text stays on one line.
        std::string text = e.text;
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        Group(1, Cp932ToDxfText(text));
        Number(50, v[4], 0);
        Group(7, "BIGFONT");
        End(style);
    }

    void WriteElement(const EntityRecord& e)
    {
        const Style style = StyleOf(e.penCode);
        const auto& v = e.values;
        switch (e.kind) {
            case EK_POINT:
                if (v.size() < 2) return;
                Begin("POINT", style);
                Point(10, v[0], v[1]);
                End(style);
                return;
            case EK_LINE:
                if (v.size() < 4) return;
                Line({v[0], v[1]}, {v[2], v[3]}, style);
                return;
            case EK_CIRCLE:
                if (v.size() < 3) return;
                Circle({v[0], v[1]}, v[2], style);
                return;
            case EK_ARC: {
                if (v.size() < 5) return;
                // A DXF arc runs counter-clockwise from 50 to 51.
                const bool counterClockwise = e.subkind == 1;
                Begin("ARC", style);
                Point(10, v[0], v[1]);
                Number(40, v[2], 0);
                Number(50, counterClockwise ? v[3] : v[4], 2);
                Number(51, counterClockwise ? v[4] : v[3], 2);
                End(style);
                return;
            }
            case EK_TEXT:
                if (v.size() >= 5) Text(e, style);
                return;
            case EK_LEADER_TEXT:
                WriteLeaderText(e, style);
                return;
            case EK_POLYGON:
                // The stored points as they are: no closing side is added.
                for (std::size_t i = 0; i + 3 < v.size(); i += 2)
                    Line({v[i], v[i + 1]}, {v[i + 2], v[i + 3]}, style);
                return;
            case EK_SPLINE:
                WritePolyline(SplinePolyline(e), style);
                return;
            case EK_DIMENSION:
                WriteDimensionMarks(e, style);
                return;
            case EK_HATCH: {
                const StoredHatch hatch = ReadStoredHatch(e);
                for (const HatchSegment& s :
                     HatchSegments(hatch.boundary.figures, hatch.parameters, e.subkind))
                    Line(s.from, s.to, style);
                return;
            }
            default:
                // Rooms, walls and the other owners are here as the lines
                // and texts they own; the drafting figures named are lost.
                if (const std::string_view name = DrawingKindName(e.kind); !name.empty())
                    losses_.Add(ExchangeLoss::NotWritten, name);
                return;
        }
    }

    void WritePolyline(const std::vector<Point2>& points, Style style)
    {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1], style);
    }

    // A text with its leader of one or two lines and the mark at its tip.
    void WriteLeaderText(const EntityRecord& e, Style style)
    {
        const auto& v = e.values;
        if (v.size() < 9) return;
        Text(e, style);
        const Point2 tip{v[5], v[6]}, bend{v[7], v[8]};
        Line(tip, bend, style);
        if (v.size() >= 11) Line(bend, {v[9], v[10]}, style);
        Mark(e.subkind % 10, kLeaderDotSize, kLeaderArrowSize, tip, bend, style);
    }

    void WriteDimensionMarks(const EntityRecord& e, Style style)
    {
        const DimensionMarks marks = DimensionMarksOf(e);
        for (const DimensionMark& mark : marks.marks)
            Mark(mark.kind, marks.dotSize, marks.arrowSize, mark.tip, mark.from, style);
    }

    // An end mark at `tip`, pointing the way from `from` to it: a dot as two
    // circles, or the barbs of an arrow as lines. Marks are drawn solid.
    void Mark(int kind, int dotSize, int arrowSize, Point2 tip, Point2 from, Style style)
    {
        const Style solid{style.layer, kLineTypes[0]};
        if (kind == kDot) {
            const double r =
                kDotRadii[std::size_t(std::clamp(dotSize, 0, int(kDotRadii.size()) - 1))] * scale_ / 3;
            if (r <= kSmallestMark) return;
            Circle(tip, r, solid);
            Circle(tip, r / 2, solid);
            return;
        }
        if (kind < kOneSidedArrow || kind > kReversedArrow) return;
        const double length =
            kArrowLengths[std::size_t(std::clamp(arrowSize, 0, int(kArrowLengths.size()) - 1))] * scale_ / 3;
        if (length <= kSmallestMark) return;
        const double base = std::atan2(tip.y - from.y, tip.x - from.x);
        const auto barb = [&](double degrees) {
            const double a = base + degrees * std::numbers::pi / 180.0;
            Line(tip, {tip.x + length * std::cos(a), tip.y + length * std::sin(a)}, solid);
        };
        switch (kind) {
            case kOneSidedArrow:
                barb(-150.0);
                return;
            case kArrow:
                barb(-150.0);
                barb(150.0);
                return;
            default:
                barb(-30.0);
                barb(30.0);
                return;
        }
    }

    const EntityList& list_;
    const ExchangeWriteSettings& settings_;
    DxfExtents extents_;
    double scale_ = kDefaultScale;
    std::string out_;
    ExchangeLosses losses_;
};

}  // namespace

ExchangeWriteResult CDxfFile::WriteFile(const EntityList& list, const ExchangeWriteSettings& settings)
{
    return DxfWriter(list, settings).Write();
}
