// The attribute dialogs that a double click with the select tool opens, by
// the picked entity's kind. The dialogs are provided from outside the tools:
// until they are, the dispatch opens nothing and answers 0, so the selection
// stays.
#pragma once

#include <functional>

class CQuendolView;
struct EntityRecord;

// Opens the attribute dialog of the entity's kind modally; 1 when the user
// cancelled it, else 0 (also for kinds without a dialog).
using AttributeDialogDispatch = std::function<int(CQuendolView& view, EntityRecord& entity)>;

// Sets the dispatch (an empty one: none).
void SetAttributeDialogDispatch(AttributeDialogDispatch dispatch);
// The dispatch's answer for the entity, or 0 without one.
int EditEntityAttributes(CQuendolView& view, EntityRecord& entity);
