/*
 * Carries an entity through being made anew: a Recreation is filled from the old record, can be
 * shown as a loose record or measured against the drawing's limits, and is finally added through
 * the service its route names. Preview, measurement and addition all take the value count from the
 * values actually present, so the three agree after an edit changes their number. AddRecreation
 * does not call RecreationStorable itself and reports a refusal by the service as null.
 */
#include "tools/framework/entity_recreation.h"

#include "document/quendol2_doc.h"
#include "model/global_settings.h"

#include <limits>

namespace {

// Recreation has no field for a label height, so each room added here gets this one.
constexpr float kRoomLabelHeight = 340.0f;

EntityInput WithCount(EntityInput input, std::size_t count)
{
    // Clamped before narrowing: 40000 values give a count of 32767, where a bare cast to 16 bits
    // would turn negative.
    input.valueCount = std::int16_t(std::min<std::size_t>(count, std::numeric_limits<std::int16_t>::max()));
    return input;
}

}  // namespace

// Codes, values, parent and the room label fields are not copied; they keep their defaults until
// the caller fills them.
Recreation RecreationOf(const EntityRecord& old, RecreationRoute route)
{
    Recreation r;
    r.route = route;
    // The old valueCount is only provisional, as WithCount replaces it wherever the input is used.
    r.input = {old.kind, old.subkind, old.attr, old.penCode, old.floor, old.layer, old.valueCount};
    r.colour = old.colour;
    r.text = old.text;
    r.fontName = old.fontName;
    r.memberValue = old.memberValue;
    r.widthValue = old.widthValue;
    r.areaValue = old.areaValue;
    r.category = old.category;
    r.sequence = old.sequence;
    return r;
}

EntityRecord PreviewRecord(const Recreation& r)
{
    EntityRecord record;
    const EntityInput input = WithCount(r.input, r.values.size());
    record.kind = input.kind;
    record.subkind = input.subkind;
    record.attr = input.attr;
    record.penCode = input.penCode;
    record.floor = input.floor;
    record.layer = input.layer;
    record.valueCount = input.valueCount;
    record.colour = r.colour;
    record.codes.assign(r.codes.begin(), r.codes.end());
    record.values.assign(r.values.begin(), r.values.end());
    record.text = r.text;
    record.fontName = r.fontName;
    return record;
}

Addition AdditionOf(const Recreation& r)
{
    // The Addition refers to the arrays of r, so r must outlive it; a temporary Recreation may
    // serve only within the same expression.
    Addition a{WithCount(r.input, r.values.size()), r.codes, r.values, r.text, r.widthValue};
    a.fontName = r.fontName;
    switch (r.route) {
        case RecreationRoute::List:
        case RecreationRoute::Image:
            a.category = r.category;
            break;
        case RecreationRoute::Symbol:
            a.figures = GeneratedFigures::Symbol;
            break;
        case RecreationRoute::Fixture:
            a.figures = GeneratedFigures::Fixture;
            break;
        case RecreationRoute::Room:
            break;
    }
    return a;
}

bool RecreationStorable(const CQuendol2Doc& document, const Recreation& r)
{
    return document.PlaceOfAddition(AdditionOf(r)) == AreaPlace::Inside;
}

EntityRecord* AddRecreation(CQuendol2Doc& document, const Recreation& r)
{
    EntityList& list = document.m_entities;
    // Taken before adding, because a service may append several records. With A, B in the list and
    // a dimension D added with children, before is B and before->next is D, whereas last() would
    // then be a child.
    EntityRecord* before = list.last();
    const EntityInput input = WithCount(r.input, r.values.size());
    bool added = false;
    switch (r.route) {
        case RecreationRoute::List:
            // The list reports success as 0, the document's services as true.
            added = list.AddEntity(input, r.codes, r.colour, r.values, r.text, r.fontName, r.widthValue) == 0;
            break;
        case RecreationRoute::Symbol:
            added = document.AddEntity(input, r.colour, r.memberValue, r.values, r.widthValue);
            break;
        case RecreationRoute::Room:
            added = document.AddRoom(r.label, input, g_wallColour, r.colour, r.widthValue, r.memberValue,
                                     r.areaValue, r.labelX, r.labelY, kRoomLabelHeight, r.codes, r.values);
            break;
        case RecreationRoute::Fixture:
            added = document.AddFixture(input, r.colour, r.memberValue, r.values, r.widthValue);
            break;
        case RecreationRoute::Image:
            added = document.AddTextEntity(input, r.codes, r.colour, r.values, r.text, {});
            break;
    }
    if (!added) return nullptr;
    EntityRecord* entity = before ? before->next : list.first();
    if (r.route == RecreationRoute::List || r.route == RecreationRoute::Image) {
        entity->category = r.category;
        entity->sequence = r.sequence;
    }
    // These fields are no arguments of the list's AddEntity, so they are written afterwards. The
    // new entity is the first one appended, so the walk to the end of the list registers snap
    // points for the new records alone.
    if (r.route == RecreationRoute::List) {
        entity->parent = r.parent;
        entity->memberValue = r.memberValue;
        entity->areaValue = r.areaValue;
        // The list gives a new text without a face the default one; a text
        // made anew keeps the name it had, an empty one too.
        if (KindHasFont(entity->kind)) entity->fontName = r.fontName;
        // The entity and the children the list made with it (a dimension's).
        for (EntityRecord* e = entity; e; e = e->next) document.m_snapPoints.RegisterEntity(*e);
    }
    document.SetModifiedFlag();
    return entity;
}
