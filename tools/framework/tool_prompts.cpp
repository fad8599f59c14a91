/*
 * Forwards prompts to the view, and beeps and the corner-limit message to the user services of the
 * view's document.
 */
#include "tools/framework/tool_prompts.h"

#include "document/quendol2_doc.h"
#include "view/window/quendol_view.h"

void ShowToolPrompt(CQuendolView& v, const std::string& prompt)
{
    v.ShowPrompt(prompt);
}

void RefuseWithBeep(CQuendolView& v)
{
    v.GetDocument().GetUserServices().Beep();
}

void ShowCornerLimitMessage(CQuendolView& v)
{
    v.GetDocument().GetUserServices().ShowMessage(kCornerLimitMessage);
}
