// The circle tool driven through the view as the drafting fixture drives
// every drafting tool, and numbers typed as the user types them: a right
// click, "数値入力..." in the menu the view then offers, and the number in
// the numeric-input dialog; or the menu's "キャンセル".
#pragma once

#include "tools/framework/drafting_tool_fixture.h"

#include "resources/main_menu.h"
#include "tools/drafting/circle_tool.h"
#include "view/state/tool_ids.h"

#include <QContextMenuEvent>
#include <QCoreApplication>

#include <optional>
#include <variant>
#include <vector>

inline constexpr COLORREF kCirclePenColour = 0x00336699;
inline constexpr std::int16_t kCirclePenCode = 23;  // pen 3 in line style 2

// A number typed through the right-click menu, or the menu's "キャンセル".
struct TypedNumber {
    float number;
};
struct CancelledEntry {};
// One thing the user does: a step of the drafting fixture or one through the
// numeric-entry menu.
using Act = std::variant<Step, TypedNumber, CancelledEntry>;
inline Act Typed(float number)
{
    return TypedNumber{number};
}

// A circle or an arc the tool adds, about a user point.
inline ExpectedElement AddedCircle(float x, float y, float r)
{
    return {EK_CIRCLE, {X(x), Y(y), r}, {10, 20, 40}, kCirclePenCode, kCirclePenColour};
}
inline ExpectedElement AddedArc(float x, float y, float r, float start, float end, std::int16_t direction)
{
    return {
        EK_ARC,   {X(x), Y(y), r, start, end}, {10, 20, 40, 50, 51}, kCirclePenCode, kCirclePenColour, 0, 0,
        direction};
}

class CircleToolFixture : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        ChoosePen(3, 2);
        GeneralToolPicking::TakePenColour(kCirclePenColour);
        g_radius = 500.0f;
        g_radiusByMouse = 1;
        g_arcStartAngle = 0.0f;
        g_arcEndAngle = 90.0f;
        g_arcDirection = 0;
        View().Neighbours().showContextMenu = [this](const MenuPopup& menu, IntPoint) {
            menus_.push_back(&menu);
        };
        View().Dialogs().numericInput = [this](std::int16_t kind) {
            labelKinds_.push_back(kind);
            return typed_;
        };
    }

    // The circle tool in a mode, from the general-tool picker.
    void ChooseMode(int mode) { Choose(kToolCircle - kToolPoint, mode); }
    CCircleTool& Tool() { return Current<CCircleTool>(); }

    // A right click as the window system sends it: the press, then the
    // context menu. The menu the view offers, if any.
    const MenuPopup* RightClickForMenu()
    {
        const std::size_t before = menus_.size();
        RightClick();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                View().viewport()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(View().viewport(), &event);
        return menus_.size() > before ? menus_.back() : nullptr;
    }
    // A number typed through the menu; false when no menu came.
    bool TypeNumber(float number)
    {
        if (RightClickForMenu() != &kNumericMenu) return false;
        typed_ = number;
        Run(kCmdNumericInput);
        return true;
    }
    bool CancelEntry()
    {
        if (RightClickForMenu() != &kNumericMenu) return false;
        Run(kCmdNumericCancel);
        return true;
    }

    void Perform(const std::vector<Act>& acts)
    {
        for (const Act& act : acts) {
            if (const Step* step = std::get_if<Step>(&act)) {
                Play({*step});
            } else if (const TypedNumber* typed = std::get_if<TypedNumber>(&act)) {
                EXPECT_TRUE(TypeNumber(typed->number)) << "no menu for " << typed->number;
            } else {
                EXPECT_TRUE(CancelEntry()) << "no menu to cancel";
            }
        }
    }

    std::vector<const MenuPopup*> menus_;
    std::vector<std::int16_t> labelKinds_;
    std::optional<float> typed_;
};
