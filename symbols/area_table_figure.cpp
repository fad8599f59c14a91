#include "symbols/area_table_figure.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr int kFloorCount = 3;
// A floor whose rooms add up to no more than this has no row.
constexpr float kCountingArea = 0.001f;

// CP932 texts of the table.
constexpr std::string_view kBuildingAreaLabel = "\x8c\x9a\x92\x7a\x96\xca\x90\xcf";  // 建築面積
constexpr std::string_view kTotalAreaLabel = "\x89\x84\x8f\xb0\x96\xca\x90\xcf";     // 延床面積
constexpr std::array<std::string_view, kFloorCount> kFloorLabels = {"\x82\x50", "\x82\x51",
                                                                    "\x82\x52"};  // １ ２ ３
constexpr std::string_view kFloorHeading = "\x8a\x4b";                            // 階
constexpr std::string_view kAreaHeading = "\x96\xca\x90\xcf\x81\x40\x87\x75";     // 面積　㎡

// "%0.2f" in the C locale. The buffer holds the widest float (39 digits), so
// no value read from a drawing can overrun it.
std::string FormatArea(float value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      static_cast<double>(value), std::chars_format::fixed, 2);
    return std::string(buffer.data(), result.ptr);
}

struct FloorAreas {
    std::array<bool, kFloorCount> counts{};
    std::array<float, kFloorCount> figure{};  // rounded to hundredths
    float total = 0.0f;
};

// Sums the rooms of each floor (in list order, in single precision, whatever
// their layer or state) and rounds each floor to hundredths; the total is the
// sum of the rounded floors.
FloorAreas SumFloorAreas(const EntityList& list)
{
    std::array<float, kFloorCount> sums{};
    for (const EntityRecord* r = list.first(); r; r = r->next) {
        if ((r->kind == EK_ROOM_RECT || r->kind == EK_ROOM_POLYGON) && r->floor >= 0 &&
            r->floor < kFloorCount) {
            sums[r->floor] += r->areaValue;
        }
    }
    FloorAreas areas;
    // Whole hundredths, kept in a double so that no sum can overflow an integer.
    double totalHundredths = 0.0;
    for (int f = 0; f < kFloorCount; ++f) {
        areas.counts[f] = sums[f] > kCountingArea;
        if (!areas.counts[f]) continue;
        const float shifted = (sums[f] + 0.005f) * 100.0f;
        const double hundredths = std::trunc(static_cast<double>(shifted));
        areas.figure[f] = static_cast<float>(hundredths) / 100.0f;
        totalHundredths += hundredths;
    }
    areas.total = static_cast<float>(totalHundredths) / 100.0f;
    return areas;
}

class AreaTableWriter {
public:
    AreaTableWriter(EntityList& list, EntityRecord& parent, const EntityInput& input)
        : list_(list), parent_(parent), input_(input)
    {
    }

    void AddLine(float x1, float y1, float x2, float y2) const
    {
        static constexpr std::array<std::int16_t, 4> kLineCodes = {10, 20, 11, 22};
        const std::array<float, 4> values = {x1, y1, x2, y2};
        Add(EK_LINE, kLineCodes, values, {});
    }

    // A text `size` high and wide, at angle 0, in the default font.
    void AddText(float x, float y, float size, std::string_view text) const
    {
        static constexpr std::array<std::int16_t, 5> kTextCodes = {10, 20, 30, 40, 50};
        const std::array<float, 5> values = {x, y, size, size, 0.0f};
        Add(EK_TEXT, kTextCodes, values, text);
    }

private:
    void Add(std::int16_t kind, std::span<const std::int16_t> codes, std::span<const float> values,
             std::string_view text) const
    {
        const EntityInput child{
            kind, 0, 0, input_.penCode, input_.floor, input_.layer, static_cast<std::int16_t>(values.size())};
        list_.AddChildEntity(CATEGORY_SYMBOL, child, codes, parent_.colour, values, text, {}, &parent_);
    }

    EntityList& list_;
    EntityRecord& parent_;
    const EntityInput& input_;
};

}  // namespace

void BuildAreaTable(EntityList& list, EntityRecord& parent, const EntityInput& input, float buildingArea,
                    std::span<const float> values)
{
    if (values.size() < 5) return;
    const float x0 = values[0];
    const float y0 = values[1];
    const float x1 = values[2];
    const float y1 = values[3];
    const float h = values[4];
    const auto t = static_cast<float>(0.7 * h);
    const bool hasBuildingArea = buildingArea > 0.0f;
    const FloorAreas areas = SumFloorAreas(list);
    const AreaTableWriter out(list, parent, input);

    out.AddLine(x0, y0, x0, y1);
    out.AddLine(x0, y1, x1, y1);
    out.AddLine(x1, y1, x1, y0);
    out.AddLine(x1, y0, x0, y0);
    out.AddLine(x0 + 4 * h, y0, x0 + 4 * h, y1);
    out.AddLine(x0, y0 + h, x1, y0 + h);
    if (hasBuildingArea) out.AddLine(x0, y0 + 2 * h, x1, y0 + 2 * h);
    int row = hasBuildingArea ? 2 : 1;
    for (int f = 0; f < kFloorCount; ++f) {
        if (!areas.counts[f]) continue;
        ++row;
        out.AddLine(x0, y0 + row * h, x1, y0 + row * h);
    }

    row = 0;
    auto textY = [&] { return y0 + row * h + (h - t) / 2; };
    auto addRow = [&](float labelX, std::string_view label, const std::string& number) {
        out.AddText(labelX, textY(), t, label);
        out.AddText(x1 - number.size() * t / 2 - h / 2, textY(), t, number);
        ++row;
    };
    if (hasBuildingArea) addRow(x0 + 2 * h - 2 * t, kBuildingAreaLabel, FormatArea(buildingArea));
    addRow(x0 + 2 * h - 2 * t, kTotalAreaLabel, FormatArea(areas.total));
    // Every floor that has a row line gets its texts, even one whose rooms
    // round to 0.00, so that no row of the table is left empty.
    for (int f = kFloorCount - 1; f >= 0; --f) {
        if (areas.counts[f]) addRow(x0 + 2 * h - t / 2, kFloorLabels[f], FormatArea(areas.figure[f]));
    }
    out.AddText(x0 + 2 * h - t / 2, textY(), t, kFloorHeading);
    out.AddText(x0 + 4 * h + 2.5f * h - 1.7f * t, textY(), t, kAreaHeading);
}
