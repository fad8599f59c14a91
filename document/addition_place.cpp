// Where an element about to be appended may lie, measured with the figures
// its add service generates, so that an element is taken whole or refused
// whole: the list would otherwise refuse each figure past the drawing area's
// edge on its own, without a word.
#include "document/addition_place.h"

#include "document/fixture_children.h"
#include "document/outline_builder.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "symbols/symbol_generation.h"

#include <algorithm>
#include <array>

namespace {

// Whether the outline lines of CAD-drawing mode that the element, a wall or
// a room, makes on its own (its sides, its corners and a wall's free ends'
// caps) lie in the drawing area; the element is the only one in `list`.
bool OutlinesInDrawingArea(const EntityList& list, const EntityRecord& element)
{
    return std::ranges::all_of(
        BuildOutlineLines(OutlineSegments(list, element.floor)), [](const OutlineLine& line) {
            const std::array<float, 4> values = OutlineLineValues(line);
            return LiesInDrawingArea(ElementValues{EK_LINE, 0, CATEGORY_PLAIN, {}, values, {}});
        });
}

}  // namespace

AreaPlace CQuendol2Doc::PlaceOfAddition(const Addition& a) const
{
    // A count the arrays do not hold is the list's to refuse.
    const std::size_t count = std::min(GivenValueCount(a.input), a.values.size());
    const std::int16_t category = a.category.value_or(CategoryOfKind(a.input.kind));
    const AreaPlace own = PlaceInDrawingArea(
        ValuesOfInput(a.input, category, a.codes, a.values, count, a.text, a.fontName, a.widthValue));
    const bool outlines = g_cadDrawingMode && JoinsOutlineGraph(a.input.kind);
    if (own != AreaPlace::Inside || (a.figures == GeneratedFigures::None && !outlines)) return own;
    // The figures are built as the service would build them, from the same
    // settings, in a list of their own. Arrays shorter than the count are
    // the list's to refuse, as the service's list will.
    EntityList scratch;
    if (scratch.AddEntity(a.input, a.codes, 0, a.values, a.text, a.fontName, a.widthValue) != 0) return own;
    EntityRecord& element = *scratch.last();
    if (a.figures == GeneratedFigures::Symbol)
        GenerateSymbolGeometry(scratch, element, a.input, a.widthValue, 0.0f, a.values, m_buildingArea);
    if (a.figures == GeneratedFigures::Fixture) BuildFixtureChildren(scratch, element);
    if (scratch.refusedChildren() != 0) return AreaPlace::Outside;
    if (outlines && !OutlinesInDrawingArea(scratch, element)) return AreaPlace::Outside;
    return AreaPlace::Inside;
}
