/*
 * Expands a fixture record into the fills, lines, circles and arcs that draw it, added to the list
 * as its children. SymbolPath supplies parallel arrays of coordinates, commands and fill codes,
 * chosen by the record's subkind and anchor. The points are placed in the drawing once, then
 * separate passes read the same arrays: fills first, then lines, circles and arcs. Everything goes
 * through FixtureWriter, which gives the children their owner's floor and layer.
 */
#include "document/fixture_children.h"

#include "geometry/transform_matrix.h"
#include "model/global_settings.h"
#include "symbols/symbol_path.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr int kCategoryCount = 12;
// A paint fill holds at most this many values (79 points).
constexpr std::size_t kMaxFillValues = 159;
// Discs of the symbols are painted in COLORREF 1, next to black.
constexpr COLORREF kDiscColour = 1;

// Each table holds one code per value, in the order of the values passed with it, so the two must
// change together.
constexpr std::int16_t kPointCodes[] = {10, 20};
constexpr std::int16_t kLineCodes[] = {10, 20, 11, 22};
constexpr std::int16_t kCircleCodes[] = {10, 20, 40};
constexpr std::int16_t kArcCodes[] = {10, 20, 40, 50, 51};
constexpr std::int16_t kDiscCodes[] = {50, 51, 52};

double DirectionDegrees(Point2 from, Point2 to)
{
    // atan2 gives -180 to 180 degrees; negative results are turned once round, so straight down,
    // -90, becomes 270.
    double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    if (degrees < 0.0) degrees += 360.0;
    return degrees;
}

// Holds references only: the list and the owner record must stay valid while children are being
// added.
class FixtureWriter {
public:
    FixtureWriter(EntityList& list, EntityRecord& owner, std::int16_t penCode)
        : list_(list), owner_(owner), penCode_(penCode)
    {
    }

    void Add(std::int16_t kind, std::int16_t subkind, std::int16_t penCode,
             std::span<const std::int16_t> codes, std::span<const float> values, COLORREF colour) const
    {
        const EntityInput input{
            kind, subkind, 0, penCode, owner_.floor, owner_.layer, static_cast<std::int16_t>(values.size())};
        list_.AddChildEntity(CATEGORY_SYMBOL, input, codes, colour, values, {}, {}, &owner_);
    }
    void AddFigure(std::int16_t kind, std::span<const std::int16_t> codes,
                   std::span<const float> values) const
    {
        Add(kind, 0, penCode_, codes, values, 0);
    }
    // Fills take the plain equipment pen, without the dotted tens that figures carry. The subkind
    // repeats the number of values: 3 for a disc, 10 for a boundary of five points.
    void AddFill(std::span<const std::int16_t> codes, std::span<const float> values, COLORREF colour) const
    {
        Add(EK_SOLID_FILL, static_cast<std::int16_t>(values.size()), static_cast<std::int16_t>(g_equipPen),
            codes, values, colour);
    }

private:
    EntityList& list_;
    EntityRecord& owner_;
    std::int16_t penCode_;
};

// A paint boundary being collected.
struct Boundary {
    std::vector<std::int16_t> codes;
    std::vector<float> values;
    COLORREF colour = 0;

    void Append(Point2 p)
    {
        // With 79 points there are 158 values and two more would exceed the limit, so later points
        // are dropped and the fill keeps the first 79.
        if (values.size() + 2 > kMaxFillValues) return;
        codes.insert(codes.end(), std::begin(kPointCodes), std::end(kPointCodes));
        values.push_back(static_cast<float>(p.x));
        values.push_back(static_cast<float>(p.y));
    }
};

}  // namespace

void BuildFixtureChildren(EntityList& list, EntityRecord& equipment)
{
    // The first two values are the position and the third is the rotation; without all three
    // nothing is built.
    if (equipment.values.size() < 3) return;
    // Subkind 305 means category 3, item 5. A category outside the table becomes 0 while the item
    // is kept, so 1207 is built as category 0, item 7. The check also keeps the paint colour
    // lookups below in range.
    int category = equipment.subkind / 100;
    if (category < 0 || category >= kCategoryCount) category = 0;
    const auto item = static_cast<std::int16_t>(equipment.subkind % 100);
    const std::int16_t anchor = equipment.attr;
    // Half the wall thickness when walls are allowed for: a width of 120 passes 60 and -60 to the
    // path.
    const float offset = g_allowForWallThickness ? g_wallWidth / 2.0f : 0.0f;

    SymbolPath path;
    path.Build(0, static_cast<std::int16_t>(category), item, anchor, offset, -offset);
    const std::size_t count = static_cast<std::size_t>(path.count);

    TransformMatrix matrix;
    // Translation and rotation do not commute, so swapping these two calls would move any rotated
    // fixture that is off the origin.
    MatrixTranslate(matrix, equipment.values[0], equipment.values[1]);
    MatrixRotate(matrix, equipment.values[2]);
    std::vector<Point2> points(count);
    for (std::size_t i = 0; i < count; ++i) points[i] = matrix.Apply({path.xs[i], path.ys[i]});
    // Radii are lengths: they are read from the untransformed entries.
    const auto radiusAfter = [&path, count](std::size_t i) { return i + 1 < count ? path.xs[i + 1] : 0.0f; };

    // The units digit is the pen and the tens mark dotted lines: pen 3 with dotted 1 gives 13.
    // ReadDrawingFixups takes the pen back out with mod 10.
    const FixtureWriter out(list, equipment, static_cast<std::int16_t>(g_equipPen + 10 * path.dotted));

    // Lives across iterations: the first paint point opens it and fixes its colour, and the
    // closing entry adds its own point, emits the fill and resets it for the next one. A boundary
    // still open at the end produces no fill.
    std::optional<Boundary> boundary;
    for (std::size_t i = 0; i < count; ++i) {
        const Point2 p = points[i];
        switch (path.fillCodes[i]) {
            case SP_FILL_PAINT1:
            case SP_FILL_PAINT2:
                if (!boundary) {
                    boundary.emplace();
                    boundary->colour = path.fillCodes[i] == SP_FILL_PAINT1 ? g_equipPaintColour1[category]
                                                                           : g_equipPaintColour2[category];
                }
                boundary->Append(p);
                break;
            case SP_FILL_CLOSE:
                if (!boundary) boundary.emplace();
                boundary->Append(p);
                out.AddFill(boundary->codes, boundary->values, boundary->colour);
                boundary.reset();
                break;
            case SP_FILL_DERIVED_DISC: {
                // The next entry's radius is widened according to the anchor. With an entry of
                // 100, an extent of 400 and an offset of 10, a right-hand anchor gives 520 and the
                // centre gives 310; other anchors keep 100.
                float r = radiusAfter(i);
                if (anchor == SP_REF_TOP_RIGHT || anchor == SP_REF_BOTTOM_RIGHT) {
                    r += path.extentWidth + 2.0f * offset;
                } else if (anchor == SP_REF_CENTRE) {
                    r += path.extentWidth / 2.0f + offset;
                }
                // Scales by 8 % per item away from item 3: a radius of 100 stays 100 for item 3,
                // becomes 84 for item 5 and 116 for item 1.
                r -= r * 0.08f * static_cast<float>(item - 3);
                const float disc[] = {static_cast<float>(p.x), static_cast<float>(p.y), r};
                out.AddFill(kDiscCodes, disc, kDiscColour);
                break;
            }
            case SP_FILL_CIRCLE: {
                const float disc[] = {static_cast<float>(p.x), static_cast<float>(p.y), radiusAfter(i)};
                out.AddFill(kDiscCodes, disc, kDiscColour);
                break;
            }
            default:
                break;
        }
    }

    const auto drawsLineFrom = [](std::int16_t c) {
        return c != SP_CMD_MARK && c != SP_CMD_CIRCLE && c != SP_CMD_RADIUS && c < SP_CMD_ARC;
    };
    // A move-to entry never ends a line, which keeps separate strokes from being joined.
    const auto continuesLine = [](std::int16_t c) { return c != SP_CMD_MOVE_TO && c != SP_CMD_CIRCLE; };
    // Written as i + 1 < count because count is unsigned: count - 1 would wrap round for an empty
    // path.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (!drawsLineFrom(path.commands[i]) || !continuesLine(path.commands[i + 1])) continue;
        const float line[] = {static_cast<float>(points[i].x), static_cast<float>(points[i].y),
                              static_cast<float>(points[i + 1].x), static_cast<float>(points[i + 1].y)};
        out.AddFigure(EK_LINE, kLineCodes, line);
    }
    // The bound guarantees that a radius entry follows, so the zero fallback of radiusAfter is
    // never used for a circle.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (path.commands[i] != SP_CMD_CIRCLE) continue;
        const float circle[] = {static_cast<float>(points[i].x), static_cast<float>(points[i].y),
                                radiusAfter(i)};
        out.AddFigure(EK_CIRCLE, kCircleCodes, circle);
    }
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (path.commands[i] != SP_CMD_ARC) continue;
        // An arc needs its radius, start and end entries; a cut-off one is left out.
        if (i + 3 < count) {
            // Entry i is the centre, i + 1 the radius, i + 2 the start and i + 3 the end. The
            // angles come from transformed points and so already include the fixture's rotation:
            // centre (0, 0), start (10, 0) and end (0, 10) give 0 and 90.
            const float arc[] = {static_cast<float>(points[i].x), static_cast<float>(points[i].y),
                                 radiusAfter(i),
                                 static_cast<float>(DirectionDegrees(points[i], points[i + 2])),
                                 static_cast<float>(DirectionDegrees(points[i], points[i + 3]))};
            out.AddFigure(EK_ARC, kArcCodes, arc);
        }
        // Together with the loop's own step this moves on four entries, so the arc's parameters
        // are not examined as commands. After a cut-off arc it ends the loop.
        i += 3;
    }
}
