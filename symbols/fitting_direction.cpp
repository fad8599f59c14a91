/*
 * Turns a cursor position into a direction number by comparing its distances to four points set
 * square to the ends of a segment. A path's last segment goes through the same choice.
 */
#include "symbols/fitting_direction.h"

#include <array>
#include <cmath>

namespace {

// Ends closer than this give no direction.
constexpr double kShortestOpening = 0.5;
// The best distance a candidate must beat.
constexpr double kFarthest = 999999.9;
constexpr double kOpeningBandDepth = 450.0;

}  // namespace

std::optional<int> ChooseFittingDirection(Point2 start, Point2 end, double distance, int directions,
                                          Point2 cursor)
{
    const double length = std::hypot(end.x - start.x, end.y - start.y);
    // Written so that a length that is not a number gives none too.
    if (!(length >= kShortestOpening)) return std::nullopt;
    // The segment turned a quarter counter-clockwise and scaled to distance: (0, 0) to (1000, 0)
    // at 450 gives (0, 450).
    const Point2 left{-(end.y - start.y) / length * distance, (end.x - start.x) / length * distance};
    const std::array<Point2, 4> candidates = {{
        {start.x + left.x, start.y + left.y},
        {start.x - left.x, start.y - left.y},
        {end.x - left.x, end.y - left.y},
        {end.x + left.x, end.y + left.y},
    }};
    double best = kFarthest;
    std::optional<int> winner;
    for (int i = 0; i < 4; ++i) {
        const Point2 c = candidates[std::size_t(i)];
        const double d = std::hypot(cursor.x - c.x, cursor.y - c.y);
        // False for a distance that is not a number, so such a cursor picks no winner.
        if (d < best) {
            best = d;
            winner = i;
        }
    }
    if (!winner || directions == 4) return winner;
    return *winner == 1 || *winner == 2 ? 1 : 0;
}

std::optional<int> ChooseOpeningSide(std::span<const Point2> path, Point2 cursor)
{
    if (path.size() < 2) return std::nullopt;
    // For a path (0, 0) to (1000, 0), a cursor at (900, 400) is nearest (1000, 450), which is c1
    // of the reversed segment, so the result is 1.
    return ChooseFittingDirection(path[path.size() - 1], path[path.size() - 2], kOpeningBandDepth, 2, cursor);
}
