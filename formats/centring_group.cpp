#include "formats/centring_group.h"

#include <bit>

namespace {

// A box lies in the area of kCentredWidth by kCentredHeight whose lower left
// corner is (a, b) when a is within [a0, a1] and b within [b0, b1]. The
// largest group is then the most of these ranges that one corner lies in,
// and some range's a0 and b0 is such a corner.
struct Corners {
    double a0, a1, b0, b1;
};

Corners CornersOf(const DxfExtents& box)
{
    return {box.maxX - kCentredWidth, box.minX, box.maxY - kCentredHeight, box.minY};
}

bool Fits(const Corners& c)
{
    return c.a0 <= c.a1 && c.b0 <= c.b1;
}

// For each candidate b (the sorted b0 of the boxes), how many ranges in b
// hold it: a run of candidates is counted up or down at once, and the most
// any candidate has is at hand, each in O(log n).
class CandidateCounts {
public:
    explicit CandidateCounts(std::size_t candidates)
        : leaves_(std::bit_ceil(std::max<std::size_t>(candidates, 1))),
          most_(2 * leaves_),
          added_(2 * leaves_)
    {
    }
    void Add(std::size_t first, std::size_t last, int n) { Add(1, 0, leaves_ - 1, first, last, n); }
    int Most() const { return most_[1]; }

private:
    // A node's most is the larger of its halves' plus what was added to the
    // whole of its run, so that an addition stops at the nodes covering it.
    void Add(std::size_t node, std::size_t low, std::size_t high, std::size_t first, std::size_t last, int n)
    {
        if (last < low || high < first) return;
        if (first <= low && high <= last) {
            most_[node] += n;
            added_[node] += n;
            return;
        }
        const std::size_t middle = low + (high - low) / 2;
        Add(2 * node, low, middle, first, last, n);
        Add(2 * node + 1, middle + 1, high, first, last, n);
        most_[node] = std::max(most_[2 * node], most_[2 * node + 1]) + added_[node];
    }

    std::size_t leaves_;
    std::vector<int> most_;
    std::vector<int> added_;
};

// The lowest value held by the most of the ranges [low(i), high(i)] of the
// items: a sweep over their starts, dropping those ended before. The first
// with the most wins.
template <class Low, class High>
double MostHeld(std::vector<std::uint32_t> items, Low low, High high, const auto& onStart)
{
    std::vector<std::uint32_t> ends = items;
    std::ranges::stable_sort(items, {}, low);
    std::ranges::stable_sort(ends, {}, high);
    int most = 0;
    double at = 0.0;
    std::size_t ended = 0;
    for (const std::uint32_t i : items) {
        const double value = low(i);
        while (high(ends[ended]) < value) onStart(ends[ended++], -1);
        if (const int held = onStart(i, 1); held > most) {
            most = held;
            at = value;
        }
    }
    return at;
}

}  // namespace

std::vector<CentringPlace> CentringPlaces(std::span<const std::optional<DxfExtents>> boxes)
{
    std::vector<CentringPlace> places(boxes.size(), CentringPlace::Kept);
    std::vector<std::uint32_t> fitting;
    std::vector<Corners> corners(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]) continue;
        corners[i] = CornersOf(*boxes[i]);
        places[i] = Fits(corners[i]) ? CentringPlace::Far : CentringPlace::TooLarge;
        if (places[i] == CentringPlace::Far) fitting.push_back(std::uint32_t(i));
    }
    if (fitting.empty()) return places;

    // The corner's a: a sweep along a that counts, for every candidate b,
    // the boxes whose ranges hold both.
    std::vector<double> candidates;
    candidates.reserve(fitting.size());
    for (const std::uint32_t i : fitting) candidates.push_back(corners[i].b0);
    std::ranges::sort(candidates);
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    CandidateCounts counts(candidates.size());
    const auto countA = [&](std::uint32_t i, int n) {
        // b0 is a candidate itself, and the run ends at the last one at most b1.
        const auto first = std::ranges::lower_bound(candidates, corners[i].b0);
        const auto last = std::ranges::upper_bound(candidates, corners[i].b1) - 1;
        counts.Add(std::size_t(first - candidates.begin()), std::size_t(last - candidates.begin()), n);
        return counts.Most();
    };
    const double a = MostHeld(
        fitting, [&](std::uint32_t i) { return corners[i].a0; },
        [&](std::uint32_t i) { return corners[i].a1; }, countA);

    // The corner's b: among the boxes whose ranges hold that a, the value
    // the most of their ranges in b hold.
    std::vector<std::uint32_t> atA;
    for (const std::uint32_t i : fitting)
        if (corners[i].a0 <= a && a <= corners[i].a1) atA.push_back(i);
    int held = 0;
    const double b = MostHeld(
        atA, [&](std::uint32_t i) { return corners[i].b0; }, [&](std::uint32_t i) { return corners[i].b1; },
        [&](std::uint32_t, int n) { return held += n; });

    for (const std::uint32_t i : atA)
        if (corners[i].b0 <= b && b <= corners[i].b1) places[i] = CentringPlace::Kept;
    return places;
}
