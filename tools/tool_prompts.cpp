/*
 * Passes the tools' prompts, beeps and messages on to the view's neighbours and the document's
 * user services.
 */
#include "tools/tool_prompts.h"

#include "document/quendol2_doc.h"
#include "view/quendol_view.h"

void ShowToolPrompt(CQuendolView& v, const std::string& prompt)
{
    // With no showPrompt set, the prompt is dropped silently.
    if (v.Neighbours().showPrompt) v.Neighbours().showPrompt(prompt, false);
}

void RefuseWithBeep(CQuendolView& v)
{
    v.GetDocument().GetUserServices().Beep();
}

void ShowCornerLimitMessage(CQuendolView& v)
{
    v.GetDocument().GetUserServices().ShowMessage(kCornerLimitMessage);
}
