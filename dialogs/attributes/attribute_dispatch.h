// The change routines of the attribute dialogs by entity kind, which the
// application installs as the select tool's dispatch: each opens its dialog
// over the view, seeded from the entity, and on OK replaces the entity by
// its re-creation (curves: changes them in place). Kinds without a dialog
// answer 0 at once.
#pragma once

class CQuendolView;
struct EntityRecord;

// 1 when the user cancelled the dialog, else 0.
int ChangeEntityAttributes(CQuendolView& view, EntityRecord& entity);
