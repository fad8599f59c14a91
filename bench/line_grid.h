// Grids of lines that the snapping benchmarks share: every horizontal line
// crossing every vertical one, or the same lines laid out so that none
// crosses another, the floor a crossing grid is judged against.
#pragma once

#include <array>
#include <vector>

// A line as the four values of a line element: x1, y1, x2, y2.
using LineValues = std::array<float, 4>;

// `lines` horizontal and `lines` vertical lines `pitch` apart, filling a
// square from the origin, horizontal and vertical in turn; apart, the
// vertical lines fill the square beside it, `gap` away.
inline std::vector<LineValues> CrossingGrid(int lines, float pitch, float gap, bool apart)
{
    std::vector<LineValues> grid;
    grid.reserve(2 * std::size_t(lines));
    const float side = float(lines) * pitch;
    const float shift = apart ? side + gap : 0.0f;
    for (int i = 0; i < lines; ++i) {
        const float at = (float(i) + 0.5f) * pitch;
        grid.push_back({0, at, side, at});
        grid.push_back({shift + at, 0, shift + at, side});
    }
    return grid;
}

// The hostile drawing of dense crossings: 20,000 horizontal and 20,000
// vertical lines within 20 mm (400 million crossings; a 1.9 MB file).
constexpr int kDenseGridLines = 20000;
constexpr float kDenseGridPitch = 0.001f;
constexpr float kDenseGridGap = 1.0f;
