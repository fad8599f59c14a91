/*
 * Measures a room outline and matches it to a table of fixed mat layouts. GetOutlineBounds gives
 * the extent, from which ChooseTatamiLayout computes a mat code, looks it up in kLayouts and turns
 * the lines if the room is not taller than wide. IsRectilinear is a separate test that
 * ChooseTatamiLayout does not make, so a caller that needs right angles must ask for it first.
 */
#include "symbols/tatami_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr float kMatArea = 1656200.0f;  // 910 x 1820 mm
constexpr float kMatWidth = 910.0f;
constexpr float kStartMin = 9999999.0f;
constexpr float kStartMax = -999999.0f;

struct LayoutTemplate {
    int matCode;
    float width;
    float height;
    // A layout for a room taller than wide is turned for a wider room; the
    // square ones are used as they stand.
    bool turns;
    // A room with a side of two modules cannot take the layout.
    bool needsWideSides;
    // Copying a template does not copy these lines; they live in storage tied to the kLayouts
    // entry.
    std::initializer_list<TatamiLine> lines;
};

const std::array<LayoutTemplate, 8> kLayouts = {{
    {20, 1820, 1820, false, false, {{0, 910, 1820, 910}}},
    {30, 1820, 2730, true, false, {{0, 910, 1820, 910}, {910, 910, 910, 2730}}},
    {40, 1820, 3640, true, false, {{0, 910, 1820, 910}, {910, 910, 910, 2730}, {0, 2730, 1820, 2730}}},
    {45,
     2730,
     2730,
     false,
     false,
     {{0, 910, 1820, 910}, {1820, 0, 1820, 1820}, {2730, 1820, 910, 1820}, {910, 2730, 910, 910}}},
    {60,
     2730,
     3640,
     true,
     true,
     {{910, 0, 910, 3640},
      {0, 1820, 910, 1820},
      {910, 2730, 2730, 2730},
      {1820, 2730, 1820, 910},
      {2730, 910, 910, 910}}},
    {80,
     3640,
     3640,
     false,
     true,
     {{910, 0, 910, 3640},
      {910, 910, 2730, 910},
      {2730, 0, 2730, 3640},
      {2730, 2730, 910, 2730},
      {1820, 910, 1820, 2730},
      {0, 1820, 910, 1820},
      {2730, 1820, 3640, 1820}}},
    {100,
     3640,
     4550,
     true,
     true,
     {{910, 0, 910, 3640},
      {910, 910, 2730, 910},
      {2730, 0, 2730, 3640},
      {2730, 2730, 910, 2730},
      {1820, 910, 1820, 2730},
      {0, 1820, 910, 1820},
      {2730, 1820, 3640, 1820},
      {0, 3640, 3640, 3640},
      {1820, 3640, 1820, 4550}}},
    {120,
     3640,
     5460,
     true,
     false,
     {{0, 910, 3640, 910},
      {910, 910, 910, 4550},
      {0, 4550, 3640, 4550},
      {2730, 4550, 2730, 910},
      {1820, 0, 1820, 910},
      {1820, 1820, 1820, 3640},
      {1820, 4550, 1820, 5460},
      {910, 1820, 2730, 1820},
      {910, 3640, 2730, 3640},
      {0, 2730, 910, 2730},
      {2730, 2730, 3640, 2730}}},
}};

// The number of whole modules along a side, in single precision.
bool IsTwoModules(float side)
{
    // True from 1820 up to just under 2730.
    return std::trunc(side / kMatWidth) == 2.0f;
}

// The smaller of the stored and the declared count is used, a negative count becomes 0, and an odd
// last value is dropped.
std::size_t RingPointCount(const EntityRecord& room)
{
    return std::min(room.values.size(), static_cast<std::size_t>(std::max<int>(room.valueCount, 0))) / 2;
}

}  // namespace

bool GetOutlineBounds(const EntityRecord& room, OutlineBounds& bounds)
{
    bounds = {};
    const std::size_t points = RingPointCount(room);
    if (points < 2) return false;
    OutlineBounds b{kStartMin, kStartMax, kStartMin, kStartMax};
    for (std::size_t i = 0; i + 1 < points; ++i) {
        const float x = room.values[2 * i];
        const float y = room.values[2 * i + 1];
        // The running value comes first because std::min and std::max keep their first argument
        // when the other is not a number, so such a coordinate is passed over.
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
    }
    if (b.minX > b.maxX) std::swap(b.minX, b.maxX);
    if (b.minY > b.maxY) std::swap(b.minY, b.maxY);
    bounds = b;
    return true;
}

int IsRectilinear(const EntityRecord& room)
{
    const std::size_t n = RingPointCount(room);
    const auto& v = room.values;
    // The ring's corners are its points without the closing vertex.
    if (n < 4) return 0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // At each corner the directions to the next and the previous point are subtracted. Going
        // round (0,0), (1820,0), (1820,2730), (0,2730), the second corner gives 90 - 180 = -90 and
        // the third 180 - (-90) = 270, which is why both 90 and 270 pass.
        const double forward = std::atan2(v[2 * i + 3] - v[2 * i + 1], v[2 * i + 2] - v[2 * i]);
        const double backward = std::atan2(v[2 * i - 1] - v[2 * i + 1], v[2 * i - 2] - v[2 * i]);
        // Narrowing to float rounds 89.999999 up to 90 before the truncation below, which takes
        // 90.9 but refuses 89.9.
        const auto degrees = static_cast<float>((forward - backward) * 180.0 / std::numbers::pi);
        // A corner point that is not a number has no angle, and none of 90.
        if (!std::isfinite(degrees)) return 1;
        const int angle = static_cast<int>(std::fabs(degrees));
        if (angle != 90 && angle != 270) return 1;
    }
    return 0;
}

int TatamiMatCode(float width, float height)
{
    const float code = width * height / kMatArea * 10.0f;
    // Converting a float outside int's range is undefined, so the range is tested first; a value
    // that is not a number fails the test too.
    return code >= 0.0f && code < 2.0e9f ? static_cast<int>(code) : -1;
}

std::optional<TatamiLayout> ChooseTatamiLayout(const OutlineBounds& bounds)
{
    const float w = bounds.maxX - bounds.minX;
    const float h = bounds.maxY - bounds.minY;
    // Written as a negation so that sides that are not numbers are refused as well.
    if (!(w > kMatWidth && h > kMatWidth)) return std::nullopt;
    const int code = TatamiMatCode(w, h);
    // The truncated code must match exactly: 3.05 mats give 30 and find a layout, 2.99 give 29 and
    // find none.
    const auto found = std::find_if(kLayouts.begin(), kLayouts.end(),
                                    [code](const LayoutTemplate& t) { return t.matCode == code; });
    if (found == kLayouts.end()) return std::nullopt;
    // Area alone is not enough: 1820 x 5460 also has code 60, but the six-mat lines need 2730
    // across.
    if (found->needsWideSides && (IsTwoModules(h) || IsTwoModules(w))) return std::nullopt;
    const bool turn = found->turns && !(h > w);
    // The nominal size is kept, not stretched: a 1850 x 2730 room gets the 1820 wide layout.
    TatamiLayout layout{code, turn ? found->height : found->width, turn ? found->width : found->height, {}};
    for (const TatamiLine& line : found->lines) {
        // Swapping x and y mirrors the layout about its diagonal: (910,910)-(910,2730) becomes
        // (910,910)-(2730,910).
        layout.lines.push_back(turn ? TatamiLine{line.y1, line.x1, line.y2, line.x2} : line);
    }
    return layout;
}
