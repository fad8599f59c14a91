#include "tools/drafting/text_tool.h"

#include "document/quendol2_doc.h"
#include "geometry/leader_layout.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "tools/drafting/text_codes.h"
#include "tools/editing/selection_replacement.h"
#include "tools/framework/drafting_steps.h"
#include "tools/framework/general_tool_modes.h"
#include "tools/framework/shared_tool_bodies.h"
#include "tools/framework/tool_prompts.h"
#include "view/picking/entity_picking.h"
#include "view/state/shared_tool_state.h"
#include "view/state/tool_ids.h"
#include "view/window/in_place_text_box.h"
#include "view/window/quendol_view.h"

#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

constexpr int kTextToolKind = kToolText - kToolPoint;
constexpr int kPlainTextMode = 0;
constexpr int kLeaderTextMode = 1;

// The most bytes of a stored text; a longer one is cut on a character boundary.
constexpr std::size_t kMaxTextBytes = 126;

constexpr char kLeaderEndPrompt[] = "指示線の終端を指示して下さい。";

std::string UnstorableCharacterMessage(std::string_view character)
{
    return "図面で扱えない文字「" + std::string(character) +
           "」が含まれています。この文字を除いてから、Enterキーを押して下さい。";
}

std::string FirstPrompt(int mode)
{
    return std::string(GeneralToolPrompt(kTextToolKind, mode));
}

// A text that stands on its own: a room's label, a dimension's value and a
// placed part's text belong to their owner, which makes them.
bool IsFreeText(const EntityRecord* e)
{
    return e && e->kind == EK_TEXT && !e->parent && e->values.size() >= kPlainTextValues;
}

// The edited text gives way to the new one in one replacement step.
void ReplaceText(CQuendolView& v, EntityRecord& edited, const Recreation& text)
{
    edited.state = ES_SELECTED;
    ReplaceSelection(v.GetDocument(), [&](const EntityRecord& e) {
        return &e == &edited ? SelectionEdit{EditFate::Recreate, text} : SelectionEdit{};
    });
}

}  // namespace

CTextTool::CTextTool() : CDrawTool(kToolText)
{
    g_editActive = 0;
}

void CTextTool::OnReturnKey(CQuendolView& v)
{
    InPlaceTextBox* box = v.TextEdit();
    if (g_editActive != 1 || !box) return;
    const std::string typed = box->text().toStdString();
    // Stored, such a character would come back as '?'.
    if (const std::string_view lost = FirstCharNotInCp932(typed); !lost.empty()) {
        v.GetDocument().GetUserServices().ShowMessage(UnstorableCharacterMessage(lost));
        return;
    }
    g_editActive = 0;
    std::string text(TruncateCp932(Utf8ToCp932(typed), kMaxTextBytes));
    box->Hide();
    g_clickCount = 0;
    ShowToolPrompt(v, FirstPrompt(g_toolSubMode));

    EntityRecord* edited = m_editing == 1 ? m_editedText.Find(v.GetDocument().m_entities) : nullptr;
    m_editing = 0;
    m_editedText.Reset();
    // A drawing cannot store an empty text; an edited one stays as it was.
    if (!text.empty()) {
        const Recreation made = MakeText(v, m_boxMode, std::move(text));
        if (edited) {
            ReplaceText(v, *edited, made);
        } else {
            AddDraftingElement(*this, v, made);
        }
    }
    v.InvalidateView();
    g_snapMarkerKind = 0;
}

void CTextTool::OnTabKey(CQuendolView& v)
{
    FocusOperationBox(v);
}

void CTextTool::OnLButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    SaveViewRasterOperation(v);
}

int CTextTool::OnLButtonUp(CQuendolView& v, unsigned, IntPoint p)
{
    if (g_toolSubMode != kPlainTextMode && g_toolSubMode != kLeaderTextMode) return 0;
    // A text of no size could be neither seen nor picked again.
    if (!(g_textHeight > 0.0f)) {
        RefuseWithBeep(v);
        return 0;
    }
    if (g_toolSubMode == kPlainTextMode) {
        ClickPlainText(v, p);
    } else {
        ClickLeaderText(v, p);
    }
    g_rubberBandShown = 0;
    return 0;
}

void CTextTool::OnMouseMove(CQuendolView& v, unsigned, IntPoint p)
{
    if (g_toolSubMode == kLeaderTextMode && g_clickCount > 0) DrawRubberBandLine(v, p);
    MoveSnapMarker(*this, v, p);
}

void CTextTool::OnRButtonDown(CQuendolView& v, unsigned, IntPoint)
{
    const bool byCommand = g_operationFinished == 1;
    if (g_toolSubMode == kPlainTextMode) {
        CloseBox(v);
        g_clickCount = 0;
    } else if (g_toolSubMode == kLeaderTextMode && g_clickCount != 0) {
        ShowToolPrompt(v, FirstPrompt(kLeaderTextMode));
        WipeRubberLine(*this, v);
        ToggleCrossMarker(*this, v, m_anchor);
        g_clickCount = 0;
        g_operationFinished = 1;
    }
    if (byCommand) CloseBox(v);
}

void CTextTool::RestoreFeedback(CQuendolView& v)
{
    if (g_toolSubMode == kLeaderTextMode && g_clickCount == 1) ToggleCrossMarker(*this, v, m_anchor);
}

void CTextTool::ClickPlainText(CQuendolView& v, IntPoint p)
{
    m_editing = 0;
    m_editedText.Reset();
    // The pick finds texts whether snapping is on or off.
    ClickPoint click =
        g_snapMarkerKind != 0 ? SnappedClickPoint(*this, v, p) : PickedClickPoint(v, p, kPickAnyKind);
    if (IsFreeText(click.element)) {
        m_editing = 1;
        m_editedText = EntityHandle(click.element);
        click.world = {click.element->values[0], click.element->values[1]};
        click.logical = v.WorldToLogical(click.world.x, click.world.y);
    }
    InPlaceTextBox* box = v.TextEdit();
    if (!box) return;
    box->setText(m_editing == 1 ? QString::fromStdString(Cp932ToUtf8(click.element->text)) : QString());
    OpenBox(v, click.logical, kPlainTextMode);
    m_x[0] = click.world.x;
    m_y[0] = click.world.y;
    g_clickCount = 1;
    g_editActive = 1;
}

void CTextTool::ClickLeaderText(CQuendolView& v, IntPoint p)
{
    // A box left open no longer takes Enter, nor edits a text.
    g_editActive = 0;
    m_editing = 0;
    const ClickPoint click = SnappedClickPoint(*this, v, p);
    const bool first = g_clickCount == 0;
    m_x[first ? 0 : 1] = click.world.x;
    m_y[first ? 0 : 1] = click.world.y;
    if (first) {
        // A new leader: a right click that ended the last one is over.
        g_operationFinished = 0;
        m_anchor = m_current = click.logical;
        ToggleCrossMarker(*this, v, m_anchor);
        g_clickCount = 1;
        ShowToolPrompt(v, kLeaderEndPrompt);
        return;
    }
    g_clickCount = 0;
    WipeRubberLine(*this, v);
    ToggleCrossMarker(*this, v, m_anchor);
    // The leader's end is given: the mode's prompt again, as while a plain
    // text's box is open.
    ShowToolPrompt(v, FirstPrompt(kLeaderTextMode));
    // A leader without length: the next click starts a new one.
    if (click.logical == m_anchor || !v.TextEdit()) return;
    OpenBox(v, click.logical, kLeaderTextMode);
    g_editActive = 1;
}

void CTextTool::OpenBox(CQuendolView& v, IntPoint logical, int mode)
{
    v.TextEdit()->PlaceAt(v.LogicalToDevice(logical));
    m_boxMode = mode;
    v.InvalidateView();
    // The repaint took the marker away.
    g_snapMarkerKind = 0;
}

void CTextTool::CloseBox(CQuendolView& v)
{
    g_editActive = 0;
    InPlaceTextBox* box = v.TextEdit();
    if (!box || !box->IsPlaced()) return;
    box->Hide();
    v.InvalidateView();
    g_snapMarkerKind = 0;
}

Recreation CTextTool::MakeText(const CQuendolView& v, int mode, std::string cp932) const
{
    std::vector<float> values = {m_x[0], m_y[0], g_textHeight, g_textWidth, g_textAngle};
    std::int16_t kind = EK_TEXT;
    std::int16_t subkind = g_textStyle;
    if (mode == kLeaderTextMode) {
        const LeaderShape shape = LeaderShapeOf(g_leaderTextStyle);
        const LeaderLayout layout =
            LayOutLeader({m_x[0], m_y[0]}, {m_x[1], m_y[1]}, shape, g_textHeight, cp932);
        values[0] = float(layout.text.x);
        values[1] = float(layout.text.y);
        for (const Point2& point : layout.leader) {
            values.push_back(float(point.x));
            values.push_back(float(point.y));
        }
        kind = EK_LEADER_TEXT;
        subkind = std::int16_t(int(shape) * 10 + g_endMarkKind);
    }
    const std::vector<std::int16_t> codes(std::begin(kTextValueCodes),
                                          std::begin(kTextValueCodes) + values.size());
    Recreation text = NewDraftingElement(v, kind, codes, std::move(values));
    text.input.subkind = subkind;
    text.text = std::move(cp932);
    text.fontName = g_fontName;
    return text;
}
