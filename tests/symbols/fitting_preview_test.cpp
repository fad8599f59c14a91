// The door and window previews: their figures for the cases worked out by
// hand, and for every variant and direction the agreement with the children
// the generators add for the same direction.
#include "symbols/fitting_preview.h"
#include "fitting_fixture.h"
#include "support/point_near.h"
#include "symbols/fitting_variants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Checks the figures that MakeFittingPreview and MakeOpeningPreview give for a door, window or
// opening, and the direction ChoosePreviewDirection picks from the cursor. The worked cases
// compare segments and arcs with known coordinates. The last test samples the previews along their
// lines and arcs and looks for a generated child under each sample, except for one variant where
// it compares only the side. The distance, angle and sampling helpers serve that test, which must
// give preview and generator the same opening, direction and wall width.
constexpr double kTolerance = 0.05;

double Length(const Segment2& s)
{
    return std::hypot(s.end.x - s.start.x, s.end.y - s.start.y);
}

// Projects p onto the line and clamps the foot to the segment, so a point beyond an end is
// measured to that end. A segment of no length counts as its start point, which avoids a division
// by zero. Segment holds x, y, x, y in a row, unlike Segment2 with its two points.
double DistanceToSegment(Point2 p, const Segment& s)
{
    const double dx = s[2] - s[0];
    const double dy = s[3] - s[1];
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((p.x - s[0]) * dx + (p.y - s[1]) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (s[0] + t * dx), p.y - (s[1] + t * dy));
}

// Brings an angle into 0 up to but not including 360. The inner fmod keeps the sign, so -90
// becomes 270 only through the added turn, and the outer fmod brings 450 back to 90.
double Turn(double degrees)
{
    return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
}

// A point is on the arc when its distance from the centre matches the radius and its angle lies
// within the sweep. Direction 1 sweeps through rising angles from start to end, any other value
// through falling ones.
bool OnChildArc(Point2 p, const ArcChild& arc)
{
    if (std::fabs(std::hypot(p.x - arc.cx, p.y - arc.cy) - arc.radius) > kTolerance) return false;
    const double angle = std::atan2(p.y - arc.cy, p.x - arc.cx) * 180.0 / std::numbers::pi;
    // In degrees. Added before the wrap, it keeps a point just short of the start from turning
    // into almost a full circle: from 0 to 90, an angle of -0.005 gives 0.005 instead of 359.995.
    // The limit gets it twice, because the shift has already used up one share at the far end.
    const double slack = 0.01;
    if (arc.direction == 1) return Turn(angle - arc.start + slack) <= Turn(arc.end - arc.start) + 2 * slack;
    return Turn(arc.start - angle + slack) <= Turn(arc.start - arc.end) + 2 * slack;
}

// Points along the preview's segments and arcs.
std::vector<Point2> SegmentSamples(const Segment2& s)
{
    std::vector<Point2> points;
    // Eleven points, both ends included, so that a segment reaching too far is noticed as well.
    for (int k = 0; k <= 10; ++k)
        points.push_back(
            {s.start.x + (s.end.x - s.start.x) * k / 10.0, s.start.y + (s.end.y - s.start.y) * k / 10.0});
    return points;
}
std::vector<Point2> ArcSamples(const PreviewArc& a)
{
    const double from = std::atan2(a.from.y - a.centre.y, a.from.x - a.centre.x);
    double sweep = std::atan2(a.to.y - a.centre.y, a.to.x - a.centre.x) - from;
    // Preview arcs run through rising angles from `from` to `to`. Since atan2 jumps at 180
    // degrees, an arc from 135 to -135 first gives -270, and the added turn makes it the 90 that
    // is meant.
    if (sweep < 0.0) sweep += 2.0 * std::numbers::pi;
    std::vector<Point2> points;
    for (int k = 0; k <= 10; ++k) {
        const double t = from + sweep * k / 10.0;
        points.push_back({a.centre.x + a.radius * std::cos(t), a.centre.y + a.radius * std::sin(t)});
    }
    return points;
}

class FittingPreviewTest : public FittingTest {};

TEST_F(FittingPreviewTest, OneLeafHingesAtTheEndAndOpensToTheSideOfTheCursor)
{
    const std::vector<float> values = {0, 0, 900, 0};
    const FittingVariant leaf{EK_FITTING_SWING, 0};
    // Direction 0 stands the leaf at the start, on the left: its tip (0, 900) is the candidate
    // nearest to this cursor. Direction 2 below has its tip at (900, -900).
    ASSERT_EQ(ChoosePreviewDirection(leaf, values, {100, 700}), 0);
    EXPECT_EQ(MakeFittingPreview(leaf, values, 0, 150.0f),
              (PreviewFigure{{{{0, 0}, {0, 900}}}, {{{0, 0}, 900, {900, 0}, {0, 900}}}}));
    ASSERT_EQ(ChoosePreviewDirection(leaf, values, {800, -700}), 2);
    const PreviewFigure atEnd = *MakeFittingPreview(leaf, values, 2, 150.0f);
    ASSERT_EQ(atEnd.segments.size(), 1u);
    EXPECT_TRUE(Near(atEnd.segments[0].start, {900, 0}));
    EXPECT_TRUE(Near(atEnd.segments[0].end, {900, -900}));
}

TEST_F(FittingPreviewTest, TheLeafStandingPartlyOpenHingesAtTheOtherEndAt40Degrees)
{
    const std::vector<float> values = {0, 0, 1000, 0};
    const FittingVariant ajar{EK_FITTING_SWING, 3};
    ASSERT_EQ(ChoosePreviewDirection(ajar, values, {0, 1000}), 0);
    const PreviewFigure figure = *MakeFittingPreview(ajar, values, 0, 150.0f);
    ASSERT_EQ(figure.segments.size(), 1u);
    EXPECT_TRUE(Near(figure.segments[0].start, {1000, 0}));
    // The leaf is 1000 long and hinged at (1000, 0), so its tip lies at 1000 - 1000 cos 40 =
    // 233.96 and 1000 sin 40 = 642.79. The wider tolerance covers the rounding of the expected
    // values.
    EXPECT_TRUE(Near(figure.segments[0].end, {234.0, 642.8}, 0.05));
    ASSERT_EQ(figure.arcs.size(), 1u);
    EXPECT_TRUE(Near(figure.arcs[0].centre, {1000, 0}));
}

TEST_F(FittingPreviewTest, TheTrapezoidsLeavesAre350TimesRootTwoLong)
{
    const std::vector<float> values = {0, 0, 1800, 0};
    const PreviewFigure figure = *MakeFittingPreview({EK_FITTING_PROJECTING, 3}, values, 1, 150.0f);
    // Three sides of the trapezoid, then the two leaves.
    ASSERT_EQ(figure.segments.size(), 5u);
    // Direction 1 lies to the right of the opening, hence the negative y. The slanted side goes
    // 350 along and 350 out, which makes it 350 times root two, or 494.97, the same length as a
    // leaf.
    EXPECT_TRUE(Near(figure.segments[0].end, {350, -350}));
    EXPECT_NEAR(Length(figure.segments[3]), 494.97, 0.01);
    EXPECT_NEAR(Length(figure.segments[4]), 494.97, 0.01);
    EXPECT_TRUE(Near(figure.segments[3].end, {-350, -350}));
    for (const PreviewArc& arc : figure.arcs) EXPECT_NEAR(arc.radius, 494.97, 0.01);
    // The triangle's apex stands 600 from the middle, the box 450 out.
    EXPECT_TRUE(
        Near(MakeFittingPreview({EK_FITTING_PROJECTING, 0}, values, 0, 150.0f)->segments[0].end, {900, 600}));
    EXPECT_TRUE(Near(MakeFittingPreview({EK_FITTING_PROJECTING, 1}, values, 1, 150.0f)->segments[1].end,
                     {1800, -450}));
}

TEST_F(FittingPreviewTest, VariantsWithoutADirectionAndShortOpeningsHaveNoPreview)
{
    const std::vector<float> values = {0, 0, 1800, 0};
    for (const FittingVariant v :
         {FittingVariant{EK_FITTING_FRAME, 0}, {EK_FITTING_STRIP, 0}, {EK_FITTING_POLYLINE, 0}, {}}) {
        EXPECT_FALSE(MakeFittingPreview(v, values, 0, 150.0f)) << v.kind << "/" << v.subkind;
        EXPECT_FALSE(ChoosePreviewDirection(v, values, {0, 100})) << v.kind << "/" << v.subkind;
    }
    // The opening is only 0.4 long here. The two lines after it ask for a direction out of range:
    // subkind 1 has no direction 2, though subkind 0 does, and -1 is below the first.
    EXPECT_FALSE(MakeFittingPreview({EK_FITTING_SWING, 0}, std::vector<float>{0, 0, 0.4f, 0}, 0, 150.0f));
    EXPECT_FALSE(MakeFittingPreview({EK_FITTING_SWING, 1}, values, 2, 150.0f));
    EXPECT_FALSE(MakeFittingPreview({EK_FITTING_SWING, 0}, values, -1, 150.0f));
}

TEST_F(FittingPreviewTest, TheOpeningsBandLies450BesideItsPathWithConnectors)
{
    const std::vector<float> corner = {0, 0, 1000, 0, 1000, 1000};
    const PreviewFigure right = MakeOpeningPreview(corner, 0);
    // Side 0 is the right of the path. The bands of both legs are carried on to where they meet,
    // so the corner (1000, 0) moves to (1450, -450), and the last two segments join the path's
    // ends to the band. On side 1 the same corner moves inwards to (550, 450).
    EXPECT_EQ(right.segments, (std::vector<Segment2>{{{0, -450}, {1450, -450}},
                                                     {{1450, -450}, {1450, 1000}},
                                                     {{0, 0}, {0, -450}},
                                                     {{1000, 1000}, {1450, 1000}}}));
    EXPECT_TRUE(Near(MakeOpeningPreview(corner, 1).segments[0].end, {550, 450}));

    // Three points in a line: one straight band, its middle point the end of
    // the first segment's band.
    const PreviewFigure straight = MakeOpeningPreview(std::vector<float>{0, 0, 500, 0, 1200, 0}, 1);
    EXPECT_EQ(straight.segments[0], (Segment2{{0, 450}, {500, 450}}));
    EXPECT_EQ(straight.segments[1], (Segment2{{500, 450}, {1200, 450}}));

    // A closed path: its band closes on itself, without connectors.
    const PreviewFigure closed =
        MakeOpeningPreview(std::vector<float>{0, 0, 1000, 0, 1000, 1000, 0, 1000, 0, 0}, 0);
    // The last point repeats the first, which closes the path. Its four sides give four band
    // segments, and the first starts at the corner shared with the last side, 450 out in both x
    // and y.
    EXPECT_EQ(closed.segments.size(), 4u);
    EXPECT_TRUE(Near(closed.segments[0].start, {-450, -450}));
    EXPECT_TRUE(MakeOpeningPreview(std::vector<float>{5, 5, 5.2f, 5}, 0).Empty());
}

// With a wall of width 0 the children start on the line, as the previews do:
// every point of a preview then lies on a child, which shows that both give
// the direction the same end and side. The strips keep their wall, whose
// half width both take. The arc standing out (122/4) reaches 450 in the
// preview and 350 in the children: there the sides are compared.
TEST_F(FittingPreviewTest, EveryPreviewLiesOnTheChildrenOfTheSameDirection)
{
    // The opening is slanted, 1800 along and 600 up, so that swapped axes or a wrong sign cannot
    // pass by symmetry.
    const std::vector<float> values = {1000, 2000, 2800, 2600};
    for (std::uint16_t index = 0; index < kFittingVariantCount; ++index) {
        const FittingVariant v = FittingVariantOf(index);
        if (PlacementOf(v) != FittingPlacement::ThreeClicks) continue;
        const float width = v.kind == EK_FITTING_STRIP ? 150.0f : 0.0f;
        // The generators read this global as well as the width passed to Generate, so both have to
        // agree with the preview's width. The fixture restores it in TearDown.
        g_wallWidth = width;
        // Direction 2 serves as a probe: a variant that has a preview for it is tried in four
        // directions, the others in two.
        const int directions = MakeFittingPreview(v, values, 2, width) ? 4 : 2;
        for (int direction = 0; direction < directions; ++direction) {
            SCOPED_TRACE(::testing::Message() << "variant " << index << " direction " << direction);
            const PreviewFigure preview = *MakeFittingPreview(v, values, direction, width);
            // Each round adds a new owner to the same list, and Generate returns the children of
            // that owner, not those of earlier rounds.
            const auto children = Generate(v.kind, v.subkind, std::int16_t(direction), values, width);
            const std::vector<Segment> lines = LinesOf(children);
            const std::vector<ArcChild> arcs = ArcsOf(children);
            if (v == FittingVariant{EK_FITTING_PROJECTING, 4}) {
                ASSERT_EQ(preview.arcs.size(), 1u);
                ASSERT_EQ(arcs.size(), 1u);
                // Both arcs bulge to the same side of the opening.
                const Point2 apex = ArcSamples(preview.arcs[0])[5];
                const ArcChild& c = arcs[0];
                // The sweep is signed so that half of it leads from the start to the middle of the
                // arc either way round. From 90 to 0 with falling angles it is -90, and the middle
                // lies at 45.
                const double sweep = c.direction == 1 ? Turn(c.end - c.start) : -Turn(c.start - c.end);
                const double middle = (c.start + sweep / 2.0) * std::numbers::pi / 180.0;
                const Point2 bulge{c.cx + c.radius * std::cos(middle), c.cy + c.radius * std::sin(middle)};
                // Cross product with the opening's direction (1800, 600), positive on its left and
                // zero on its line. The product of two such values is above zero only when both
                // points lie on the same side.
                const auto leftOf = [](Point2 p) { return (p.x - 1000) * -600 + (p.y - 2000) * 1800; };
                EXPECT_GT(leftOf(apex) * leftOf(bulge), 0.0);
                continue;
            }
            for (const Segment2& s : preview.segments) {
                for (const Point2 p : SegmentSamples(s)) {
                    // Any child line will do for a sample, so several lines may cover one preview
                    // segment between them. The check goes one way only: children with no
                    // counterpart in the preview are allowed.
                    const bool covered = std::ranges::any_of(
                        lines, [&](const Segment& line) { return DistanceToSegment(p, line) <= kTolerance; });
                    EXPECT_TRUE(covered) << "(" << p.x << ", " << p.y << ") on no child line";
                }
            }
            for (const PreviewArc& arc : preview.arcs) {
                for (const Point2 p : ArcSamples(arc)) {
                    const bool covered = std::ranges::any_of(
                        arcs, [&](const ArcChild& child) { return OnChildArc(p, child); });
                    EXPECT_TRUE(covered) << "(" << p.x << ", " << p.y << ") on no child arc";
                }
            }
        }
    }
}

}  // namespace
