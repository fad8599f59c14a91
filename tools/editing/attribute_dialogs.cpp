/*
 * Holds one replaceable dialog handler that edit requests are passed to.
 */
#include "tools/editing/attribute_dialogs.h"

#include <utility>

namespace {

AttributeDialogDispatch& Dispatch()
{
    // Built on the first call, so setting it during static initialisation works too.
    static AttributeDialogDispatch dispatch;
    return dispatch;
}

}  // namespace

void SetAttributeDialogDispatch(AttributeDialogDispatch dispatch)
{
    Dispatch() = std::move(dispatch);
}

int EditEntityAttributes(CQuendolView& view, EntityRecord& entity)
{
    const AttributeDialogDispatch& dispatch = Dispatch();
    return dispatch ? dispatch(view, entity) : 0;
}
