/*
 * Reads a record as a line only after checking its kind and that four values exist, which become
 * two points in x, y order; the lookup by handle goes through the same checks.
 */
#include "model/line_element.h"

#include "model/entity_list.h"

std::optional<LineElement> LineElementOf(EntityRecord& element)
{
    const std::int16_t kind = element.kind;
    if (kind != EK_LINE && kind != EK_HORIZONTAL_LINE && kind != EK_VERTICAL_LINE) return std::nullopt;
    if (element.values.size() < 4) return std::nullopt;
    const auto& v = element.values;
    return LineElement{&element, kind, {v[0], v[1]}, {v[2], v[3]}};
}

std::optional<LineElement> FindLineElement(const EntityList& list, EntityHandle handle)
{
    EntityRecord* record = handle.Find(list);
    if (!record) return std::nullopt;
    return LineElementOf(*record);
}
