/*
 * Translates between entity records and plain geometry for the stretch, cut and join tool. The
 * readers check the kind and the number of values and return nothing when a record does not fit,
 * so callers test the result instead of the kind. The makers go the other way and return
 * recreations, which enter the drawing only when a caller hands them on.
 */
#include "tools/editing/expansion_figures.h"

#include "geometry/arc_sweep.h"
#include "tools/framework/circle_elements.h"
#include "tools/framework/drafting_steps.h"

#include <iterator>

namespace {

constexpr std::int16_t kLineCodes[] = {10, 20, 11, 22};

bool IsLineKind(std::int16_t kind)
{
    return kind == EK_LINE || kind == EK_HORIZONTAL_LINE || kind == EK_VERTICAL_LINE;
}

}  // namespace

std::optional<Segment2> SegmentOf(const EntityRecord& e)
{
    if (!IsLineKind(e.kind) || e.values.size() < 4) return std::nullopt;
    return Segment2{{e.values[0], e.values[1]}, {e.values[2], e.values[3]}};
}

std::optional<Circle2> CircleOf(const EntityRecord& e)
{
    if ((e.kind != EK_CIRCLE && e.kind != EK_ARC) || e.values.size() < 3) return std::nullopt;
    return Circle2{{e.values[0], e.values[1]}, e.values[2]};
}

std::optional<StoredArc> ArcOf(const EntityRecord& e)
{
    if (e.kind != EK_ARC || e.values.size() < 5) return std::nullopt;
    return StoredArc{{e.values[0], e.values[1]}, e.values[2], e.values[3], e.values[4], ArcTurn(e.subkind)};
}

std::optional<TrimBoundary> BoundaryOf(const EntityRecord& e)
{
    if (const std::optional<Segment2> line = SegmentOf(e)) {
        // Only an ordinary line ends at its stored points as a boundary; horizontal and vertical
        // lines run on without end.
        return TrimBoundary{
            e.kind == EK_LINE ? TrimBoundary::Kind::Segment : TrimBoundary::Kind::EndlessLine, *line, {}};
    }
    if (const std::optional<StoredArc> arc = ArcOf(e)) return TrimBoundary{TrimBoundary::Kind::Arc, {}, *arc};
    // CircleOf accepts arcs as well. Without this test an arc record with three or four values,
    // which ArcOf refuses, would pass for a full circle.
    if (e.kind != EK_CIRCLE) return std::nullopt;
    if (const std::optional<Circle2> circle = CircleOf(e))
        return TrimBoundary{TrimBoundary::Kind::Circle, {}, {circle->centre, circle->radius, 0, 0, 1}};
    return std::nullopt;
}

Recreation NewLine(const CQuendolView& v, const Segment2& line, std::int16_t penCode)
{
    Recreation element =
        NewDraftingElement(v, EK_LINE, {std::begin(kLineCodes), std::end(kLineCodes)},
                           {float(line.start.x), float(line.start.y), float(line.end.x), float(line.end.y)});
    // Set after the element is built, so it replaces whatever pen code the builder put there.
    element.input.penCode = penCode;
    return element;
}

Recreation NewArc(const CQuendolView& v, const StoredArc& arc, std::int16_t penCode)
{
    Recreation element = ArcElement(v, arc);
    element.input.penCode = penCode;
    return element;
}

Recreation NewCircle(const CQuendolView& v, const Circle2& circle, std::int16_t penCode)
{
    Recreation element = CircleElement(v, circle);
    element.input.penCode = penCode;
    return element;
}
