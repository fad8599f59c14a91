// Elements that generate figures (doors and windows, stairs, equipment, and
// a wall in CAD-drawing mode with its outline lines), moved, copied and
// reshaped by a grip so that their own points lie just inside an edge of the
// drawing area: each edit is taken whole or refused whole with the one
// message, never in part.
#include "document/document_fixture.h"
#include "model/drawn_box.h"
#include "tools/editing/grip_geometry.h"
#include "tools/editing/placed_copies.h"
#include "tools/editing/selection_replacement.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class FiguresAtAreaEdges : public DocumentFixture {
protected:
    void SelectFamily(EntityRecord* owner, std::int16_t state)
    {
        owner->state = state;
        for (EntityRecord* e : ChildrenOf(owner)) e->state = state;
    }
};

struct Figure {
    const char* name;
    std::function<EntityRecord*(CQuendol2Doc&)> add;
    bool cadDrawingMode = false;
};

EntityRecord* Symbol(CQuendol2Doc& d, std::int16_t kind, std::int16_t subkind, std::vector<float> values,
                     float width)
{
    return d.AddEntity({kind, subkind, 0, 0, 0, 0, std::int16_t(values.size())}, 0, 2400.0f, values, width);
}

// An edit of the selection by (dx, dy): the select tool's drag, the move
// tool's move or copy, or the drag of a grip.
struct Edit {
    const char* name;
    std::int16_t state;
    std::function<ReplacementResult(CQuendol2Doc&, float, float, bool)> apply;
    bool grip = false;
};

// How far inside the edge a grip edit finds its element: the element is
// first moved whole to there, then its vertex nearest the edge is dragged
// the rest of the way.
constexpr float kGripStep = 1000.0f;

float StepToward(float shift)
{
    return shift < 0 ? -kGripStep : shift > 0 ? kGripStep : 0.0f;
}

// The vertex of the element's values farthest along (dx, dy).
Point2 VertexToward(const EntityRecord& e, float dx, float dy)
{
    Point2 best{e.values[0], e.values[1]};
    for (std::size_t i = 0; i + 1 < e.values.size(); i += 2) {
        const Point2 p{e.values[i], e.values[i + 1]};
        if (p.x * dx + p.y * dy > best.x * dx + best.y * dy) best = p;
    }
    return best;
}

TEST_F(FiguresAtAreaEdges, AnEditAtAnyEdgeIsTakenWholeOrRefusedWhole)
{
    const std::vector<Figure> figures = {
        {"120 swing door",
         [](CQuendol2Doc& d) {
             return Symbol(d, EK_FITTING_SWING, 0, {0, 0, 910, 0}, 150);
         }},
        {"121 frame",
         [](CQuendol2Doc& d) {
             return Symbol(d, EK_FITTING_FRAME, 0, {0, 0, 910, 0}, 150);
         }},
        {"122 projecting window",
         [](CQuendol2Doc& d) {
             return Symbol(d, EK_FITTING_PROJECTING, 0, {0, 0, 1820, 0}, 150);
         }},
        {"123 polyline fitting",
         [](CQuendol2Doc& d) {
             return Symbol(d, EK_FITTING_POLYLINE, 0, {0, 0, 910, 0, 910, 910}, 150);
         }},
        {"124 end marks",
         [](CQuendol2Doc& d) {
             return Symbol(d, EK_FITTING_END_MARKS, 0, {0, 0, 910, 0}, 150);
         }},
        {"125 strip",
         [](CQuendol2Doc& d) {
             return Symbol(d, EK_FITTING_STRIP, 0, {0, 0, 1820, 0}, 150);
         }},
        {"130 stairs A",
         [](CQuendol2Doc& d) {
             return Symbol(d, EK_STAIRS_A, 0, {0, 0, 3640, 0}, 910);
         }},
        {"131 stairs B",
         [](CQuendol2Doc& d) {
             return Symbol(d, EK_STAIRS_B, 0, {0, 0, 3640, 0}, 910);
         }},
        {"140 equipment",
         [](CQuendol2Doc& d) {
             const float values[] = {0, 0, 0, 0, 0};
             return d.AddFixture({EK_EQUIPMENT, 100, 0, 0, 0, 0, 5}, 0, 500.0f, values, 910.0f);
         }},
        {"wall in CAD-drawing mode",
         [](CQuendol2Doc& d) {
             EntityRecord* wall = Symbol(d, EK_WALL, 0, {0, 0, 3640, 0}, 150);
             d.ToggleCadDrawing();
             return wall;
         },
         true},
    };
    // The move tool's box moves or copies the highlighted selection.
    const auto boxed = [](bool copy) {
        return [copy](CQuendol2Doc& d, float dx, float dy, bool) {
            const Placement placement = TransformPlacement({0, 0}, {dx, dy}, 1.0f, 0.0f);
            return ReplaceSelection(d, [&](const EntityRecord& e) { return PlacedEditOf(e, placement); },
                                    {ES_HIGHLIGHTED, copy});
        };
    };
    const std::vector<Edit> edits = {
        {"drag", ES_SELECTED,
         [](CQuendol2Doc& d, float dx, float dy, bool cad) { return MoveSelection(d, dx, dy, cad); }},
        {"move box", ES_HIGHLIGHTED, boxed(false)},
        {"copy", ES_HIGHLIGHTED, boxed(true)},
        {"grip", ES_SELECTED,
         [](CQuendol2Doc& d, float dx, float dy, bool cad) {
             GripDrag drag;
             const EntityRecord* owner = d.m_entities.first();
             while (owner->state != ES_SELECTED || owner->parent) owner = owner->next;
             drag.grabbed = VertexToward(*owner, dx, dy);
             drag.drop = {drag.grabbed.x + StepToward(dx), drag.grabbed.y + StepToward(dy)};
             return ReshapeSelection(d, drag, cad);
         },
         true},
    };
    int refused = 0;
    int taken = 0;
    for (const Figure& figure : figures) {
        for (const Edit& edit : edits) {
            for (int edge = 0; edge < 4; ++edge) {
                SetUp();
                EntityRecord* owner = figure.add(Doc());
                ASSERT_NE(owner, nullptr) << figure.name;
                const std::size_t figureCount = ChildrenOf(owner).size();
                ASSERT_GT(figureCount, 0u) << figure.name;
                // The element's own points, 2 mm inside the edge (8, a float's
                // step there, at the far one).
                const DrawnBox own = *DrawnBoxOf(ValuesOf(*owner));
                const float shifts[4][2] = {{kMinStoredCoordinate + 2 - float(own.minX), 0},
                                            {kMaxStoredCoordinate - 8 - float(own.maxX), 0},
                                            {0, kMinStoredCoordinate + 2 - float(own.minY)},
                                            {0, kMaxStoredCoordinate - 8 - float(own.maxY)}};
                const std::string where =
                    std::string(figure.name) + ", " + edit.name + " to edge " + std::to_string(edge);
                if (edit.grip) {
                    SelectFamily(owner, ES_SELECTED);
                    const ReplacementResult near =
                        MoveSelection(Doc(), shifts[edge][0] - StepToward(shifts[edge][0]),
                                      shifts[edge][1] - StepToward(shifts[edge][1]), figure.cadDrawingMode);
                    ASSERT_FALSE(near.refused) << where;
                    owner = near.firstAdded;
                }
                SelectFamily(owner, edit.state);
                const std::vector<EntityRecord*> before = Elements();
                services_ = ScriptedUserServices();

                const ReplacementResult result =
                    edit.apply(Doc(), shifts[edge][0], shifts[edge][1], figure.cadDrawingMode);
                if (edit.grip && owner->kind == EK_EQUIPMENT) {
                    // Equipment has no grip that reshapes it.
                    EXPECT_FALSE(result.refused) << where;
                    EXPECT_EQ(result.firstAdded, nullptr) << where;
                    EXPECT_EQ(Elements(), before) << where;
                } else if (result.refused) {
                    ++refused;
                    EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kOutsideDrawingAreaMessage})
                        << where;
                    EXPECT_EQ(Elements(), before) << where;
                } else {
                    ++taken;
                    EXPECT_TRUE(services_.MessageTexts().empty()) << where;
                    ASSERT_NE(result.firstAdded, nullptr) << where;
                    EXPECT_EQ(result.firstAdded->kind, owner->kind) << where;
                    // A reshaped fitting or stairs may generate more figures.
                    if (!edit.grip) {
                        EXPECT_EQ(ChildrenOf(result.firstAdded).size(), figureCount) << where;
                    }
                }
                EXPECT_EQ(Doc().m_entities.refusedChildren(), 0u) << where;
                for (const EntityRecord* e : Elements()) EXPECT_TRUE(LiesInDrawingArea(*e)) << where;
                g_cadDrawingMode = 0;
                TearDown();
            }
        }
    }
    // Both outcomes are met: a figure reaches past its own points somewhere.
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
}

}  // namespace
