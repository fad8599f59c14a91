// The drafting and editing tools on a view of 1000 x 500 pixels at one pixel
// per 10 mm, the grid off, chosen and set up through the general-tool
// picker's own steps and driven through the view: mouse moves, clicks,
// double clicks, right clicks and drags at points in millimetres from the user
// origin (a click at whole tens of millimetres lands on its pixel and takes
// exactly that point), Enter, Tab and Edit > Undo. Prompts are kept by the
// view's fixture, beeps and messages by its ScriptedUserServices.
//
// A table row of a tool test plays Steps and compares the elements added
// with ExpectedElements: kind, subkind, pen code, floor, layer, colour, group
// codes and values (world millimetres: X and Y give those of user points).
#pragma once

#include "tools/floorplan/floor_plan_tool_fixture.h"

#include "dialogs/panels/general_tool_picking.h"
#include "model/global_settings.h"
#include "model/snap/snap_point_list.h"
#include "resources/command_ids.h"
#include "view/state/shared_tool_state.h"
#include "view/window/view_tool.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_set>
#include <vector>

// World millimetres of a user point's coordinates.
inline float X(float x)
{
    return kDrawingOriginX + x;
}
inline float Y(float y)
{
    return kDrawingOriginY + y;
}

// One thing the user does.
struct Step {
    enum class Kind { Move, Click, DoubleClick, RightClick, Enter, Tab, Undo, Press, Drag, Release };
    Kind kind = Kind::Click;
    float x = 0.0f;
    float y = 0.0f;
};
inline Step MoveStep(float x, float y)
{
    return {Step::Kind::Move, x, y};
}
// A click as a hand makes it: the cursor comes to the point first.
inline Step ClickStep(float x, float y)
{
    return {Step::Kind::Click, x, y};
}
inline Step DoubleClickStep(float x, float y)
{
    return {Step::Kind::DoubleClick, x, y};
}
// A drag: the left button pressed where the cursor comes to, moves with the
// button held, and its release where the cursor is (no move of its own).
inline Step PressStep(float x, float y)
{
    return {Step::Kind::Press, x, y};
}
inline Step DragStep(float x, float y)
{
    return {Step::Kind::Drag, x, y};
}
inline Step ReleaseStep(float x, float y)
{
    return {Step::Kind::Release, x, y};
}
inline Step RightClickStep()
{
    return {Step::Kind::RightClick};
}
inline Step EnterStep()
{
    return {Step::Kind::Enter};
}
inline Step TabStep()
{
    return {Step::Kind::Tab};
}
inline Step UndoStep()
{
    return {Step::Kind::Undo};
}

struct ExpectedElement {
    std::int16_t kind = 0;
    std::vector<float> values;  // world
    std::vector<std::int16_t> codes;
    std::int16_t penCode = 0;
    COLORREF colour = 0;
    std::int16_t floor = 0;
    std::int16_t layer = 0;
    std::int16_t subkind = 0;
};

// An element in the drawing before a row's steps: its kind and world values.
struct Existing {
    std::int16_t kind;
    std::vector<float> values;
};
// A line and a point given in user points.
inline Existing UserLine(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {X(x1), Y(y1), X(x2), Y(y2)}};
}
inline Existing UserPoint(float x, float y)
{
    return {EK_POINT, {X(x), Y(y)}};
}

// How the steps of a table row leave the tool: the operation over and
// nothing left on screen; in the middle of an operation, whose feedback
// stays; or over, with what it drew on screen until the next repaint.
enum class RowEnd { Over, MidOperation, ShownUntilRepaint };

class DraftingToolFixture : public FloorPlanToolFixture {
protected:
    void SetUp() override
    {
        FloorPlanToolFixture::SetUp();
        View().m_gridOn = 0;
        Show(0.1f);
        View().Neighbours().focusOperationBox = [this] { ++boxFocuses_; };
    }

    // --- The general-tool picker.
    // The tool of kind 0..11 in a mode, as its button and its mode list
    // choose them: the tool current, its box kind noted and its prompt shown.
    void Choose(int toolKind, int mode)
    {
        picker_.ChooseTool(toolKind);
        picker_.ChooseMode(mode);
    }
    // A tool command, or with 0 the general tool `toolKind` in `mode`.
    void Take(int command, int toolKind, int mode)
    {
        if (command != 0) {
            Run(command);
        } else {
            Choose(toolKind, mode);
        }
    }
    // The pen (0..7) and the line style (0..7) of the picker: new elements
    // take the pen code pen + 10 x style and the pen's colour.
    static void ChoosePen(int pen, int lineStyle)
    {
        GeneralToolPicking::ChoosePen(pen);
        GeneralToolPicking::ChooseLineStyle(lineStyle);
    }
    static void SetSnap(bool on) { GeneralToolPicking::SetSnap(on); }
    template <class Tool>
    Tool& Current()
    {
        return dynamic_cast<Tool&>(*FindCurrentTool());
    }

    // --- The drawing.
    // An element added with its snap points, as a tool would have added it,
    // and shown (an arc's subkind is its direction). Without codes every
    // value gets code 10, which the painters of the kinds that read their
    // values by code (circles, arcs) do not show.
    EntityRecord* AddElement(std::int16_t kind, std::vector<float> values,
                             std::vector<std::int16_t> codes = {}, std::int16_t subkind = 0)
    {
        if (codes.empty()) codes.assign(values.size(), 10);
        const EntityInput input{kind, subkind, 0, 1, 0, 0, std::int16_t(values.size())};
        EXPECT_EQ(Doc().m_entities.AddEntity(input, codes, 0, values), 0);
        EntityRecord* e = Doc().m_entities.last();
        Doc().m_snapPoints.RegisterEntity(*e);
        View().FullRedraw();
        return e;
    }
    // Marks the elements there are: Added() gives those that come later.
    void MarkDrawing()
    {
        marked_.clear();
        for (const EntityRecord* e : Elements()) marked_.insert(e->serial);
    }
    std::vector<EntityRecord*> Added() const
    {
        std::vector<EntityRecord*> added;
        for (EntityRecord* e : Elements())
            if (!marked_.contains(e->serial) && !e->parent) added.push_back(e);
        return added;
    }
    std::vector<std::uint64_t> Serials() const
    {
        std::vector<std::uint64_t> serials;
        for (const EntityRecord* e : Elements()) serials.push_back(e->serial);
        return serials;
    }

    // --- The user.
    void Play(std::initializer_list<Step> steps) { Play(std::vector<Step>(steps)); }
    void Play(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            switch (s.kind) {
                case Step::Kind::Move:
                    MoveTo(s.x, s.y);
                    break;
                case Step::Kind::Click:
                    ClickAt(s.x, s.y);
                    break;
                case Step::Kind::DoubleClick:
                    MoveTo(s.x, s.y);
                    DoubleClick(At(s.x, s.y));
                    break;
                case Step::Kind::RightClick:
                    RightClick();
                    break;
                case Step::Kind::Enter:
                    Run(kCmdReturnKey);
                    break;
                case Step::Kind::Tab:
                    Run(kCmdTabKey);
                    break;
                case Step::Kind::Undo:
                    Run(kCmdEditUndo);
                    break;
                case Step::Kind::Press:
                    MoveTo(s.x, s.y);
                    Press(At(s.x, s.y));
                    break;
                case Step::Kind::Drag:
                    Move(At(s.x, s.y), Qt::LeftButton);
                    break;
                case Step::Kind::Release:
                    Release(At(s.x, s.y));
                    break;
            }
        }
    }

    // --- What came of it.
    std::size_t Beeps() const { return services_.BeepCount(); }
    std::vector<std::string> Messages() const { return services_.MessageTexts(); }

    static void ExpectElements(const std::vector<EntityRecord*>& got,
                               const std::vector<ExpectedElement>& expected, float tolerance = 0.02f)
    {
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE("element " + std::to_string(i));
            const EntityRecord& e = *got[i];
            const ExpectedElement& x = expected[i];
            EXPECT_EQ(e.kind, x.kind);
            EXPECT_EQ(e.subkind, x.subkind);
            EXPECT_EQ(e.penCode, x.penCode);
            EXPECT_EQ(e.colour, x.colour);
            EXPECT_EQ(e.floor, x.floor);
            EXPECT_EQ(e.layer, x.layer);
            EXPECT_EQ(std::vector<std::int16_t>(e.codes.begin(), e.codes.end()), x.codes);
            ASSERT_EQ(e.values.size(), x.values.size());
            for (std::size_t v = 0; v < x.values.size(); ++v)
                EXPECT_NEAR(e.values[v], x.values[v], tolerance) << "value " << v;
        }
    }
    // One Edit > Undo takes back exactly the elements `taken` (the last
    // step's), and a second one brings them back.
    void ExpectUndoTakesBack(const std::vector<EntityRecord*>& taken)
    {
        std::unordered_set<std::uint64_t> gone;
        for (const EntityRecord* e : taken) gone.insert(e->serial);
        const std::vector<std::uint64_t> before = Serials();
        std::vector<std::uint64_t> without;
        for (const std::uint64_t s : before)
            if (!gone.contains(s)) without.push_back(s);
        Run(kCmdEditUndo);
        EXPECT_EQ(Serials(), without) << "after one undo";
        Run(kCmdEditUndo);
        EXPECT_EQ(Serials(), before) << "after the second undo";
    }
    // The end of a table row: the elements added since MarkDrawing, the
    // prompt, beeps and messages; with the operation over, no point is held
    // and one Undo takes back the last element added and a second brings it
    // back.
    void ExpectRowEnd(const std::vector<ExpectedElement>& expected, const std::string& prompt,
                      std::size_t beeps, const std::vector<std::string>& messages, RowEnd end)
    {
        const std::vector<EntityRecord*> added = ExpectRowOutcome(expected, prompt, beeps, messages);
        if (end == RowEnd::MidOperation) return;
        EXPECT_EQ(g_clickCount, 0);
        if (!added.empty()) ExpectUndoTakesBack({added.back()});
        if (end == RowEnd::ShownUntilRepaint) {
            const QImage shown = View().BackBuffer().copy();
            View().FullRedraw();
            EXPECT_NE(shown, View().BackBuffer()) << "nothing was left to repaint";
            return;
        }
        MoveAway();
        ExpectNoFeedbackLeft();
    }
    // What a row's steps came to: the elements added since MarkDrawing (as
    // they are returned), the prompt, beeps and messages.
    std::vector<EntityRecord*> ExpectRowOutcome(const std::vector<ExpectedElement>& expected,
                                                const std::string& prompt, std::size_t beeps,
                                                const std::vector<std::string>& messages)
    {
        const std::vector<EntityRecord*> added = Added();
        ExpectElements(added, expected);
        EXPECT_EQ(LastPrompt(), prompt);
        EXPECT_EQ(Beeps(), beeps);
        EXPECT_EQ(Messages(), messages);
        return added;
    }
    // Moves the cursor where no snap point lies, twice, so that a marker
    // still shown is wiped and none is drawn.
    void MoveAway(float x = -4900.0f, float y = -2400.0f)
    {
        MoveTo(x, y);
        MoveTo(x + 10.0f, y);
    }

    GeneralToolPicking picker_{{{},
                                [this](int box) { boxShown_ = box; },
                                [this](const std::string& p) { View().ShowPrompt(p); },
                                {},
                                {}}};
    int boxShown_ = 0;
    int boxFocuses_ = 0;
    std::unordered_set<std::uint64_t> marked_;
};
