/*
 * Places an image from two clicks and a file chosen afterwards. The first click starts the figure
 * and its feedback; the second wipes that feedback, and AddImage then asks for the file, checks
 * its path and size, and works out the rectangle. The points in m_x and m_y, m_anchor and
 * m_orthoDirection carry the figure from the clicks to AddImage, while g_clickCount tells whether
 * a first point is held.
 */
#include "tools/annotation/image_tool.h"

#include "document/quendol2_doc.h"
#include "platform/qt/ini_profile.h"
#include "tools/annotation/image_folder.h"
#include "tools/annotation/image_placement.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/quendol_view.h"

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kImageToolKind = kToolImage - kToolPoint;
// The view offers its numeric input to the circle and polygon tools only,
// and a right click gives the image up: the prompt offers no number.
constexpr char kSecondPointPrompt[] = "終了位置を指示して下さい。";
// One code for each value in the order left, bottom, right, top, as AddImage lists them.
constexpr std::int16_t kImageCodes[] = {10, 20, 11, 22};

std::string FirstPrompt()
{
    return std::string(GeneralToolPrompt(kImageToolKind, 0));
}

}  // namespace

CImageTool::CImageTool() : CDrawTool(kToolImage)
{
    g_clickCount = 0;
    g_rubberBandShown = 0;
}

int CImageTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    PlaceImage(v, p);
    g_rubberBandShown = 0;
    return 0;
}

void CImageTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    if (g_clickCount > 0) DrawOrthoRubberLine(v, p);
    MoveSnapMarker(*this, v, p);
}

void CImageTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    if (g_clickCount == 0) return;
    ShowToolPrompt(v, FirstPrompt());
    EndImage(v);
    g_operationFinished = 1;
}

void CImageTool::OnEndCommand(CQuendolView& v)
{
    OnRButtonDown(v, 0, {});
}

void CImageTool::RestoreFeedback(CQuendolView& v)
{
    // The cross is toggled, so this draws it once on a view that has just lost it.
    if (g_clickCount > 0) ToggleCrossMarker(*this, v, m_anchor);
}

void CImageTool::PlaceImage(CQuendolView& v, IntPoint p)
{
    const ClickPoint click = SnappedClickPoint(*this, v, p);
    if (g_clickCount == 0) {
        // A number or a line direction left from an earlier figure must not carry over into this
        // one.
        g_numberTyped = 0;
        m_orthoMode = 0;
        m_orthoDirection = 0;
        StartFigureAt(*this, v, click, kSecondPointPrompt);
        return;
    }
    m_x[1] = click.world.x;
    m_y[1] = click.world.y;
    ShowToolPrompt(v, FirstPrompt());
    // The feedback is wiped before the file dialog can open, and also when the second click falls
    // on the first and places nothing. EndImage leaves m_anchor as it was, so the comparison and
    // AddImage can still use it.
    EndImage(v);
    if (click.logical == m_anchor) return;
    AddImage(v, click.logical);
}

void CImageTool::AddImage(CQuendolView& v, IntPoint second)
{
    UserServices& ui = v.GetDocument().GetUserServices();
    std::unique_ptr<Profile> userProfile;
    // A profile set from outside is borrowed; otherwise userProfile owns the one made here until
    // the call returns.
    Profile* profile = m_folderProfile;
    if (!profile) {
        userProfile = std::make_unique<IniProfile>(TrellCadProfileFile());
        profile = userProfile.get();
    }
    const std::optional<std::string> path = ui.ChooseFileToOpen(ImageFileRequest(ReadImageFolder(*profile)));
    if (!path) return;
    // Remembered as soon as a file is chosen, even if that file is then refused, so the next
    // dialog opens in the same folder.
    RememberImageFolder(*profile, *path);
    const StoredImagePath stored = ImagePathToStore(*path);
    const ImageSize size = ReadImageSize(*path);
    // One message at most is shown: a path that cannot be stored takes precedence over an
    // unreadable picture.
    if (const std::optional<std::string> refusal = stored.refusal ? stored.refusal : size.refusal) {
        ui.ShowMessage(*refusal);
        return;
    }
    const bool horizontal = m_orthoDirection == 1;
    // For a horizontal side from x 0 to x 200 and a picture of 400 by 300 pixels, the height is
    // 200 * 300 / 400 = 150 above the first click. The division by the pixel size relies on the
    // refusals above.
    const ImageRectangle r = PlaceImageRectangle(v, {{m_x[0], m_y[0]}, {m_x[1], m_y[1]}, m_anchor, second},
                                                 size.pixels, horizontal);
    // A side of no length in the world (the snap point of the second click
    // lies level with the first) places nothing, as a click on the first does.
    if (r.left == r.right || r.bottom == r.top) return;
    Recreation image = NewDraftingElement(v, EK_IMAGE, {std::begin(kImageCodes), std::end(kImageCodes)},
                                          {r.left, r.bottom, r.right, r.top});
    image.route = RecreationRoute::Image;
    image.input.subkind = horizontal ? 1 : 0;
    image.text = stored.cp932;
    AddDraftingElement(*this, v, image);
}

// Call this only while a first point is held: the cross is toggled, so a call without one would
// draw a cross instead of wiping it.
void CImageTool::EndImage(CQuendolView& v)
{
    WipeRubberLine(*this, v, RubberLine::Ortho);
    ToggleCrossMarker(*this, v, m_anchor);
    g_clickCount = 0;
}
