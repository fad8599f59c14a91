// The lines of a hatching (kind 71) in world units: families of parallel
// lines over the boundary's bounding box, each cut by the boundary into the
// pieces that lie inside, and for the brick pattern the joints between the
// courses. The painter only transforms and draws the pieces.
//
// A line is cut where it crosses the boundary; the pieces between
// consecutive crossings are drawn alternately, except where a piece starts
// at a corner of the boundary, where the alternation may fail: such a piece
// is judged by testing a point on it.
#pragma once

#include "geometry/point2.h"
#include "model/fill_boundary.h"

#include <cstddef>

#include <span>
#include <vector>

struct HatchSegment {
    Point2 from;
    Point2 to;
};

// Values 0 to 6 of a hatching.
struct HatchParameters {
    double spacingAlongX = 0.0;  // value 0: between the lines that run along x (the courses of bricks)
    double spacingAlongY = 0.0;  // value 1: between the lines that run along y (a brick's length)
    double angleDegrees = 0.0;   // value 2: both families turned by it
    double xmin = 0.0;           // values 3 to 6: the boundary's bounding box
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;
};

enum class HatchFamily { AlongX, AlongY };

// Hatch patterns (EntityRecord::subkind of a hatching); any other draws nothing.
inline constexpr int kHatchAlongY = 0;
inline constexpr int kHatchAlongX = 1;
inline constexpr int kHatchGrid = 2;
inline constexpr int kHatchBrick = 3;

// The lines of one family are laid from a base line through a corner of the
// bounding box, k spacings away on each side. A spacing that is not positive
// lays none; a tiny one would ask for millions of lines at every repaint, so
// k stops at this many on each side (at most 20,001 lines in a family, the
// base line once), and a brick joint is divided into at most this many
// courses plus one.
inline constexpr int kMaxHatchLinesPerSide = 10000;

// Whether every family of lines the pattern lays stays within
// kMaxHatchLinesPerSide on each side of its base line (brick joints half a
// brick apart), so that the painters draw the hatching whole: false for a
// boundary whose box is too wide for its spacing (over 500 m across at 50
// mm), which they would draw cut.
bool HatchWithinLineCap(const HatchParameters& parameters, int pattern);

// The crossings of a hatch line with a whole circle: both points; a line
// that only touches it adds none.
void CrossHatchLineWithCircle(const Line2& line, Point2 centre, double radius,
                              std::vector<Point2>& crossings);
// The crossings of a hatch line with an arc from its start point to `end`:
// those points of its circle that lie on the arc; a touch adds none.
void CrossHatchLineWithArc(const Line2& line, const BoundaryFigure& arc, Point2 end,
                           std::vector<Point2>& crossings);
// Every crossing of a line with the boundary, figure by figure (a straight
// run counts where the line meets it within 0.5 mm).
std::vector<Point2> HatchCrossings(std::span<const BoundaryFigure> boundary, const Line2& line);

// Judges the piece from `from` to `to` of a hatch line: -1 skip it (shorter
// than 0.05 in x and in y, or outside), 1 draw it (inside), 0 undecided (it
// does not start at a vertex of the boundary: the alternation decides). A
// piece that starts at a vertex is tested at points every 5 mm along it: the
// line across the piece there is cut by the boundary, and the point is
// inside when an odd number of crossings lie before it along that line. A
// point whose cross line meets a vertex is passed over for the next one.
int ClassifyHatchSegment(std::span<const BoundaryFigure> boundary, Point2 from, Point2 to);

// Appends the pieces of `line` inside the boundary: the crossings merged
// within 0.05 and ordered along the line, the pieces between them judged in
// order, an undecided one drawn when the one before it was not.
void ClipHatchLine(std::span<const BoundaryFigure> boundary, const Line2& line,
                   std::vector<HatchSegment>& pieces);

// One family of parallel lines over the boundary: along x (value 0 apart) or
// along y (value 1 apart), turned by the angle. The base line runs through
// the box's corner (xmax, ymin) for an angle in (0, 90] or (180, 270]
// degrees, else through (xmin, ymin).
void HatchLineFamily(std::span<const BoundaryFigure> boundary, const HatchParameters& parameters,
                     HatchFamily family, std::vector<HatchSegment>& pieces);

// The joints of the brick pattern: lines across the courses, half a brick
// (value 1 / 2) apart from a base joint through (xmin, ymin), cut by the
// boundary; joint number j shows in the courses c with c + j even.
void HatchBrickJoints(std::span<const BoundaryFigure> boundary, const HatchParameters& parameters,
                      std::vector<HatchSegment>& pieces);

// Appends the parts of one inside piece of a joint line that show: the piece
// is divided where it meets the courses, courseSpacing apart along `up` (the
// unit direction across the courses, towards the box) from the reference
// point where the joint crosses the first course line; a point below the
// reference lies in course 0. The part in course c shows when c + parity is
// even; a partial part at either end only when longer than 0.05.
void DrawBrickJointPieces(const HatchSegment& piece, Point2 reference, Point2 up, double courseSpacing,
                          int parity, std::vector<HatchSegment>& pieces);

// Every hatch line of a pattern: 0 the family along y, 1 the family along x,
// 2 both (along y first), 3 the courses along x and their brick joints; any
// other pattern, or parameters that are not all finite, none.
std::vector<HatchSegment> HatchSegments(std::span<const BoundaryFigure> boundary,
                                        const HatchParameters& parameters, int pattern);

struct EntityRecord;

// Where a hatching (kind 71) keeps what it draws: its parameters in values 0
// to 6, then its boundary, as many figures as its first group code says.
inline constexpr std::size_t kHatchParameterCount = 7;

struct StoredHatch {
    HatchParameters parameters;
    BoundaryWalk boundary;
};

// The hatching's parameters and boundary, into `hatch`, whose storage is kept
// (the pick reads them on every move). A record without its seven parameters
// or without group codes has no boundary.
void ReadStoredHatch(std::span<const std::int16_t> codes, std::span<const float> values, StoredHatch& hatch);
void ReadStoredHatch(const EntityRecord& record, StoredHatch& hatch);
StoredHatch ReadStoredHatch(std::span<const std::int16_t> codes, std::span<const float> values);
StoredHatch ReadStoredHatch(const EntityRecord& record);
