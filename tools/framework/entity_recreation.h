// An entity made anew from an old one, as the select tool's move and grip
// edit make them: the old entity is taken out for undo and its re-creation
// added at the end of the list through the service that fits its kind, so
// that parametric entities get their children generated again.
#pragma once

#include "document/addition_place.h"
#include "model/entity_record.h"

#include <string>
#include <vector>

class CQuendol2Doc;

enum class RecreationRoute {
    // EntityList::AddEntity with its snap points registered (a dimension's
    // new children too); the re-creation keeps the old category and sequence,
    // so that a member of a placed part stays one.
    List,
    Symbol,   // CQuendol2Doc::AddEntity: walls, pillars, doors and windows, stairs, the area table
    Room,     // CQuendol2Doc::AddRoom, with its band and label
    Fixture,  // CQuendol2Doc::AddFixture: equipment
    Image,    // CQuendol2Doc::AddTextEntity; keeps category and sequence as List does
};

struct Recreation {
    RecreationRoute route = RecreationRoute::List;
    EntityInput input;
    std::vector<std::int16_t> codes;
    std::vector<float> values;
    COLORREF colour = 0;
    std::string text;      // CP932
    std::string fontName;  // CP932
    float memberValue = 0.0f;
    float widthValue = 0.0f;
    float areaValue = 0.0f;  // rooms: square metres
    std::int16_t category = 0;
    std::int16_t sequence = 0;
    EntityRecord* parent = nullptr;  // List: a text keeps its owner
    // Rooms: the label and where it goes.
    std::string label;
    float labelX = 0.0f;
    float labelY = 0.0f;
};

// What an edit of the selection makes of one selected entity: it stays as it
// is, it goes (its owner's re-creation makes it again, or the additions of an
// edit do), or it goes and is made anew.
enum class EditFate { Keep, Drop, Recreate };
struct SelectionEdit {
    EditFate fate = EditFate::Keep;
    Recreation recreation;  // when the fate is Recreate
    // Records that replace nothing one-to-one, added after `recreation` (or
    // where it would go) whatever the fate, in this order: a line cut in two
    // adds its second piece; the corner tool's first line adds the chamfer
    // line and both lines made again.
    std::vector<Recreation> additions{};
};

// A re-creation of `old` by `route` with its header (count from values
// later), colour, text, font, parameters, category and sequence.
Recreation RecreationOf(const EntityRecord& old, RecreationRoute route);

// What the re-creation would add, as a record outside any list (header,
// colour, codes and values, text and font): the figure readers that take
// records give a preview of it that is the element as it will be painted.
EntityRecord PreviewRecord(const Recreation& recreation);

// What the re-creation asks of its route's service, as the rule for where an
// element may lie measures it (CQuendol2Doc::PlaceOfAddition): the element
// with the figures the service generates; it views the re-creation's arrays.
Addition AdditionOf(const Recreation& recreation);
// Whether the element, with everything its route's service makes with it,
// may lie in the drawing (CQuendol2Doc::PlaceOfAddition), as that service
// asks.
bool RecreationStorable(const CQuendol2Doc& document, const Recreation& recreation);

// Adds the re-creation (the count set from its values) and marks the drawing
// modified; the new entity, or null when nothing was added.
EntityRecord* AddRecreation(CQuendol2Doc& document, const Recreation& recreation);
