// The cells of a searched square where crossings may lie, nearest first. The
// square about the searched position is halved, again and again, where many
// figures reach into a part of it, so that a figure is paired only with those
// that reach into the same small cell; a cell farther from the position than
// the best distance found so far is left out, and that distance shrinks as
// nearer crossings are found. A dense grid of lines then costs the few lines
// about the position instead of every pair in the square.
#pragma once

#include "model/snap/snap_reach.h"

#include <cstdint>
#include <span>
#include <vector>

class SnapCrossingCells {
public:
    // Starts on the square of half side `half` about (x, y), into which every
    // figure of `reaches` may reach; the reaches must outlive the walk. The
    // cells may cost `budget`: a figure met in a cell counts one, and so does
    // a pair of figures in a cell handed out.
    void Start(double x, double y, double half, std::span<const SnapReach> reaches, double budget);
    // The next cell that may hold a point not farther from (x, y) than `best`,
    // with the figures (numbers into the reaches) that may reach into it;
    // false when none is left. Two figures may share several cells.
    bool Next(double best, std::span<const std::uint32_t>& figures);
    // Whether the cells gave up before the last (Next gave false), past their
    // budget: the figures are then to be paired every two.
    bool GaveUp() const { return gaveUp_; }
    // What the cells have cost so far.
    double Worked() const { return worked_; }
    // Whether every point not farther from (x, y) than `best` lies in the
    // square, its float coordinates rounded either way.
    bool Covers(double best) const;

private:
    struct Cell {
        double x0, y0, x1, y1;
        std::uint32_t begin, end;  // its figures in figures_
        int depth;
    };
    // The part of one figure's reach within a cell, as ranges on both axes.
    struct Extent {
        double x0, x1, y0, y1;
        bool inside;
    };

    bool Farther(const Cell& cell, double best) const;
    // Pushes the halves of the part of the cell its figures reach into, the
    // nearer one last, or that part whole, not to be halved again, when no
    // halving separates its figures; nothing when it holds no crossing
    // within `best`.
    void Split(const Cell& cell, double best);
    // Pushes `part` of the cell (when it has two figures or more) with the
    // figures of the cell that reach into the cell and that `holds` takes,
    // by their extents in the cell.
    template <typename Holds>
    void PushCell(Cell part, const Cell& cell, Holds&& holds);

    double x_ = 0.0, y_ = 0.0, half_ = 0.0;
    std::span<const SnapReach> reaches_;
    std::vector<Cell> stack_;
    // The figures of the cells on the stack, each cell's above its parent's.
    std::vector<std::uint32_t> figures_;
    std::vector<Extent> extents_;
    double budget_ = 0.0;
    double worked_ = 0.0;
    bool gaveUp_ = false;
};
