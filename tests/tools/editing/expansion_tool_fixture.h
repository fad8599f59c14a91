// The stretch, cut and join tool (general tool 7) on the drafting tools'
// view, shown at one pixel per millimetre about the user point (50, 0), so
// that the figures of a row lie in millimetres as the user sees them and a
// pick reaches 10 mm.
//
// A row of a mode's table: the figures in the drawing, the user's steps and
// what comes of them: the figures added (in order), the figures of the
// drawing that left it, the prompt, beeps and messages. With the operation
// over, nothing is left on screen; one Edit > Undo takes the last change back
// record by record, the snap points following, and a second brings it back.
#pragma once

#include "tools/framework/drafting_tool_fixture.h"

#include "document/protection.h"
#include "document/quendol2_doc.h"
#include "model/snap/snap_point_list.h"
#include "tools/editing/expansion_tool.h"
#include "tools/framework/general_tool_modes.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

constexpr int kExpansionToolKind = 7;
constexpr char kWriteProhibitedMessage[] = "この図面は、書きこみ禁止状態になっています。";
constexpr char kOutsideAreaMessage[] = "図面で扱える範囲を超える座標を含むため、追加できません。";

// A figure of the drawing before a row's steps, in user points.
struct Figure {
    std::int16_t kind;
    std::vector<float> values;  // world
    std::vector<std::int16_t> codes;
    std::int16_t subkind = 0;
    std::int16_t floor = 0;
    std::int16_t layer = 0;
    std::int16_t penCode = 1;
    COLORREF colour = 0;
};
inline Figure DrawnLine(float x1, float y1, float x2, float y2)
{
    return {EK_LINE, {X(x1), Y(y1), X(x2), Y(y2)}, {10, 20, 11, 22}};
}
inline Figure DrawnCircle(float cx, float cy, float r)
{
    return {EK_CIRCLE, {X(cx), Y(cy), r}, {10, 20, 40}};
}
inline Figure DrawnArc(float cx, float cy, float r, float start, float end, std::int16_t direction)
{
    return {EK_ARC, {X(cx), Y(cy), r, start, end}, {10, 20, 40, 50, 51}, direction};
}
inline Figure On(Figure f, std::int16_t floor, std::int16_t layer)
{
    f.floor = floor;
    f.layer = layer;
    return f;
}
inline Figure WithPen(Figure f, std::int16_t penCode, COLORREF colour)
{
    f.penCode = penCode;
    f.colour = colour;
    return f;
}

// The pen colour the picker gives new figures: the rows are made before
// it is chosen, so they name it by this mark.
constexpr COLORREF kPickerColour = 0xFF000000u;

// New figures as the tool makes them: the picker's colour, the current floor
// and layer unless told.
inline ExpectedElement NewLineAt(float x1, float y1, float x2, float y2, std::int16_t pen = 1)
{
    return {EK_LINE, {X(x1), Y(y1), X(x2), Y(y2)}, {10, 20, 11, 22}, pen, kPickerColour};
}
inline ExpectedElement NewArcAt(float cx, float cy, float r, float start, float end, std::int16_t direction,
                                std::int16_t pen = 1)
{
    return {EK_ARC, {X(cx), Y(cy), r, start, end}, {10, 20, 40, 50, 51}, pen, kPickerColour, 0, 0, direction};
}

struct ExpansionRow {
    std::string name;
    int mode;
    std::vector<Figure> drawing;
    std::vector<Step> steps;
    std::vector<ExpectedElement> added;
    std::vector<int> removed;  // indices into the drawing
    std::string prompt;
    std::size_t beeps = 0;
    std::vector<std::string> messages{};
    std::int16_t protection = kNotProtected;
    bool midOperation = false;
};

inline void PrintTo(const ExpansionRow& row, std::ostream* out)
{
    *out << row.name;
}

class ExpansionToolFixture : public DraftingToolFixture {
protected:
    void SetUp() override
    {
        DraftingToolFixture::SetUp();
        Show(1.0f, 50.0f, 0.0f);
        ChoosePen(2, 1);
    }

    std::vector<EntityRecord*> Build(const std::vector<Figure>& drawing)
    {
        std::vector<EntityRecord*> records;
        for (const Figure& f : drawing) {
            const EntityInput input{
                f.kind, f.subkind, 0, f.penCode, f.floor, f.layer, std::int16_t(f.values.size())};
            EXPECT_EQ(Doc().m_entities.AddEntity(input, f.codes, f.colour, f.values), 0);
            records.push_back(Doc().m_entities.last());
            Doc().m_snapPoints.RegisterEntity(*records.back());
        }
        View().FullRedraw();
        return records;
    }

    // Plays the row, each step alone, keeping the drawing as it was before
    // each click.
    void PlayRow(const ExpansionRow& row)
    {
        drawing_ = Build(row.drawing);
        drawingSerials_.clear();
        for (const EntityRecord* e : drawing_) drawingSerials_.push_back(e->serial);
        Doc().m_protection = row.protection;
        MarkDrawing();
        Choose(kExpansionToolKind, row.mode);
        before_.clear();
        for (const Step& s : row.steps) {
            if (s.kind == Step::Kind::Click) before_.push_back(Serials());
            Play({s});
        }
        Doc().m_protection = kNotProtected;
    }

    void ExpectRow(const ExpansionRow& row)
    {
        std::vector<ExpectedElement> added = row.added;
        for (ExpectedElement& e : added)
            if (e.colour == kPickerColour) e.colour = g_penColour;
        ExpectElements(Added(), added);
        // By serial: a record freed may have made room for a new one.
        const std::vector<std::uint64_t> now = Serials();
        for (std::size_t i = 0; i < drawing_.size(); ++i) {
            const bool removed =
                std::find(row.removed.begin(), row.removed.end(), int(i)) != row.removed.end();
            EXPECT_EQ(std::find(now.begin(), now.end(), drawingSerials_[i]) == now.end(), removed)
                << "figure " << i;
        }
        EXPECT_EQ(LastPrompt(), row.prompt);
        EXPECT_EQ(Beeps(), row.beeps);
        EXPECT_EQ(Messages(), row.messages);
        if (row.midOperation) return;
        EXPECT_EQ(g_clickCount, 0);
        MoveAway();
        ExpectNoFeedbackLeft();
        ExpectSnapPointsAgree();
        ExpectUndoTakesLastChangeBack();
    }

    // Every own point of a figure in the drawing is found, and none of a
    // record out of it.
    void ExpectSnapPointsAgree(const std::vector<EntityRecord*>& gone = {})
    {
        SnapPointList& snaps = Doc().m_snapPoints;
        for (const EntityRecord* e : Elements()) {
            for (const SnapPoint* p : snaps.PointsOf(e)) {
                if (p->kind == SK_INTERSECTION) continue;
                EXPECT_TRUE(snaps.FindNearest(p->x, p->y, 0.01).point) << "a point of " << e->serial;
            }
        }
        const std::vector<EntityRecord*> now = Elements();
        for (const EntityRecord* e : gone) {
            for (const SnapPoint* p : snaps.PointsOf(e)) {
                const SnapHit hit = snaps.FindNearest(p->x, p->y, 0.01);
                if (hit.point) {
                    EXPECT_NE(std::find(now.begin(), now.end(), hit.point->owner), now.end())
                        << "a point of a record out of the drawing";
                }
            }
        }
    }

    // One Undo brings the drawing back to what it was before the click of
    // the last change, record by record, and a second makes the change again.
    void ExpectUndoTakesLastChangeBack()
    {
        const std::vector<std::uint64_t> after = Serials();
        auto changed =
            std::find_if(before_.rbegin(), before_.rend(), [&](const auto& s) { return s != after; });
        if (changed == before_.rend()) return;
        const std::vector<EntityRecord*> made = Elements();
        Run(kCmdEditUndo);
        EXPECT_EQ(Sorted(Serials()), Sorted(*changed)) << "after one undo";
        const std::vector<EntityRecord*> back = Elements();
        std::vector<EntityRecord*> gone;
        for (EntityRecord* e : made)
            if (std::find(back.begin(), back.end(), e) == back.end()) gone.push_back(e);
        ExpectSnapPointsAgree(gone);
        Run(kCmdEditUndo);
        EXPECT_EQ(Sorted(Serials()), Sorted(after)) << "after the second undo";
    }
    static std::vector<std::uint64_t> Sorted(std::vector<std::uint64_t> s)
    {
        std::sort(s.begin(), s.end());
        return s;
    }

    std::vector<EntityRecord*> drawing_;
    std::vector<std::uint64_t> drawingSerials_;
    std::vector<std::vector<std::uint64_t>> before_;
};
