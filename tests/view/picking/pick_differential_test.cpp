// The pick through its index against the walk over the whole list, on random
// drawings of every kind the pick looks at (and some it does not), at several
// zooms and filters, while the list grows, loses records to undo and removal,
// and has records rewritten in place.
#include "view/picking/entity_picking.h"
#include "view/place_index/pick_reach.h"
#include "view/place_index/place_index.h"

#include "model/global_settings.h"
#include "model/snap/snap_point_list.h"
#include "platform/scripted_user_services.h"
#include "support/drawing_builder.h"
#include "view/random_drawing.h"
#include "view/state/view_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <span>
#include <string>

namespace {

constexpr float kArea = 20000.0f;

class RandomDrawing : public Random {
public:
    explicit RandomDrawing(unsigned seed) : Random(seed) {}

    // A coordinate, often on whole metres so that figures meet and tie.
    float Coordinate() { return Chance(0.3) ? float(Int(0, 20)) * 1000.0f : Uniform(0, kArea); }
    float Size()
    {
        switch (Int(0, 3)) {
            case 0:
                return Uniform(1, 50);
            case 1:
                return Uniform(50, 3000);
            case 2:
                return Uniform(3000, 15000);
            default:
                return float(Int(1, 5)) * 500.0f;
        }
    }

    void AddOne(DrawingBuilder& b)
    {
        b.floor = std::int16_t(Int(0, 2));
        b.layer = std::int16_t(Int(0, 3));
        const float x = Coordinate(), y = Coordinate(), s = Size();
        switch (Int(0, 18)) {
            case 0:
                b.Point(x, y);
                break;
            case 1:
            case 2:
                b.Line(x, y, x + Uniform(-s, s), Chance(0.3) ? y : y + Uniform(-s, s));
                break;
            case 3:
                b.Line(x, y, x + s, y + Uniform(-1, 1), Chance(0.5) ? EK_HORIZONTAL_LINE : EK_VERTICAL_LINE);
                break;
            case 4:
                b.Circle(x, y, s);
                break;
            case 5:
                b.Arc(x, y, s, Uniform(0, 360), Chance(0.1) ? 360.0f : Uniform(0, 360), Chance(0.5) ? 1 : -1);
                break;
            case 6:
                b.Text(x, y, Uniform(50, 500), Uniform(50, 500), Chance(0.5) ? 0.0f : Uniform(-180, 180),
                       std::string(std::size_t(Int(0, 12)), Chance(0.5) ? 'A' : '\x82'));
                break;
            case 7:
                b.LeaderText(x, y, Uniform(50, 500), Uniform(50, 500), Uniform(-10, 10), "\x82\xa0\x82\xa2",
                             {x - s, y - s}, {x, y - s});
                break;
            case 8:
            case 9: {
                std::vector<BoundaryFigureSpec> figures = Boundary(x, y, s);
                if (Chance(0.5)) {
                    b.Fill(figures);
                } else {
                    b.Hatch(figures, x - s, y - s, x + s, y + s);
                }
                break;
            }
            case 10:
                if (Chance(0.5)) {
                    b.Image(x, y, x + s, y + s);
                } else {
                    b.Image(x + s, y, x, y + s);
                }
                break;
            case 11:
            case 12:
            case 13:
            case 14: {
                const std::array<std::int16_t, 4> kinds = {EK_POLYGON, EK_WALL, EK_FREE_CURVE, EK_SPLINE};
                std::vector<float> values;
                const int points = Int(1, 8);
                if (Chance(0.3)) {
                    // An outline along the sides of its box, as rooms and
                    // walls often run: part of a rectangle's ring.
                    const float w = Uniform(-s, s), h = Uniform(-s, s);
                    const std::array<float, 10> ring = {x, y, x + w, y, x + w, y + h, x, y + h, x, y};
                    values.assign(ring.begin(), ring.begin() + 2 * std::min(points + 1, 5));
                } else {
                    for (int i = 0; i < points; ++i) {
                        values.push_back(x + Uniform(-s, s));
                        values.push_back(Chance(0.3) ? y : y + Uniform(-s, s));
                    }
                }
                b.Add(kinds[std::size_t(Int(0, 3))], 0, values);
                break;
            }
            case 15:
                b.Points(EK_ROOM_POLYGON, {{x, y}, {x + s, y}, {x + s, y + s}, {x, y}});
                break;
            case 16:
                b.Add(EK_WIDE_LINE, 0, {x, y, x + s, y});
                break;
            case 17:
                b.Add(EK_PILLAR, 0, {x, y, 100, 0});
                break;
            default:
                b.Add(EK_MODULE, 0, {0, 0, 910}, {10, 20, 30});
                break;
        }
    }

private:
    // A ring of vertices and arcs (either way round), sometimes one circle,
    // sometimes with a figure of an unknown code.
    std::vector<BoundaryFigureSpec> Boundary(float x, float y, float s)
    {
        if (Chance(0.15)) return {CircleFigure(x, y, s)};
        std::vector<BoundaryFigureSpec> figures;
        const int count = Int(2, 6);
        for (int i = 0; i < count; ++i) {
            const float angle = 6.2831853f * float(i) / float(count);
            const float px = x + s * std::cos(angle), py = y + s * std::sin(angle);
            if (Chance(0.3)) {
                figures.push_back(ArcFigure(std::int16_t(Int(0, 1)), x, y, s, px, py));
            } else {
                figures.push_back(VertexFigure(px, py));
            }
        }
        if (Chance(0.05)) figures.push_back({7, {x, y}});
        return figures;
    }
};

// The walk over the whole list, in list order: the pick as it was specified.
EntityRecord* PickByWalk(const ViewState& view, int filter, int lx, int ly, float& wx, float& wy)
{
    wx = wy = 0.0f;
    if (filter == kPickNothing) return nullptr;
    PickWalk walk(view, filter, view.LogicalToWorld(lx, ly));
    for (EntityRecord* e = view.m_drawing->first(); e; e = e->next) {
        if (walk.Visit(*e)) break;
    }
    return walk.Result(wx, wy);
}

// Whether the first, nearer look of the pick through the index decides it
// (the pick then takes that look's answer).
bool NearerLookDecides(PlaceIndex& index, const ViewState& view, int filter, int lx, int ly)
{
    index.Update(*view.m_drawing, g_wallWidth);
    PickWalk walk(view, filter, view.LogicalToWorld(lx, ly));
    const double within = index.NearerTolerance(walk.InitialTolerance());
    if (filter == kPickNothing || within <= 0.0) return false;
    for (EntityRecord* candidate : index.MayPick(walk.Cursor(), within)) {
        if (walk.Visit(*candidate)) break;
    }
    return walk.DecidedWithin(within);
}

class PickDifferentialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedDivisor_ = g_gridDivisor;
        g_gridDivisor = 2;
        view_.m_extentY = 100000;
        view_.m_drawing = &list_;
    }
    void TearDown() override
    {
        g_gridDivisor = savedDivisor_;
        snaps_.RemoveAll();
    }

    // Random views, cursors and filters; every pick through the index must
    // agree with the walk.
    void CompareAtRandomCursors(RandomDrawing& random, int picks,
                                std::span<const float> zooms = std::array{0.25f, 1.0f, 5.0f, 20.0f, 100.0f})
    {
        static const std::array<int, 15> kFilters = {0,   1,   -10, -11, -20, -21, -22,    -23,
                                                     -24, -25, -30, -50, 31,  80,  EK_WALL};
        for (int i = 0; i < picks; ++i) {
            const float mmPerPixel = zooms[std::size_t(random.Int(0, int(zooms.size()) - 1))];
            view_.m_scale = 100.0f / mmPerPixel;
            view_.m_zoom = 100.0f;
            view_.m_currentFloor = random.Int(0, 2);
            view_.m_currentLayer = random.Int(0, 3);
            view_.m_currentLayerOnly = random.Chance(0.2);
            view_.m_otherFloorMode = std::int16_t(random.Int(0, 2));
            view_.m_gridOn = random.Chance(0.3);
            for (auto& state : view_.m_layerStates) state = std::int8_t(random.Int(0, 2));
            const int lx = int(random.Uniform(-200, kArea + 200) / mmPerPixel);
            const int ly = view_.m_extentY - int(random.Uniform(-200, kArea + 200) / mmPerPixel);
            const int filter = kFilters[std::size_t(random.Int(0, int(kFilters.size()) - 1))];

            float wx = 0, wy = 0, ox = 0, oy = 0;
            EntityRecord* picked = view_.PickEntity(filter, lx, ly, wx, wy);
            EntityRecord* expected = PickByWalk(view_, filter, lx, ly, ox, oy);
            ASSERT_EQ(picked, expected) << "pick " << i << " filter " << filter << " at " << lx << ", " << ly;
            ASSERT_EQ(wx, ox);
            ASSERT_EQ(wy, oy);
            hits_ += picked != nullptr;
            nearerDecided_ += NearerLookDecides(probe_, view_, filter, lx, ly);
        }
    }

    EntityList list_;
    SnapPointList snaps_;
    DrawingBuilder add_{list_};
    ViewState view_;
    ScriptedUserServices ui_;
    PlaceIndex probe_;
    int hits_ = 0;
    int nearerDecided_ = 0;

private:
    std::int32_t savedDivisor_ = 0;
};

TEST_F(PickDifferentialTest, ThePickThroughTheIndexIsThePickOfTheWalk)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        RandomDrawing random(seed);
        list_.Clear();
        add_.Module();
        for (int round = 0; round < 12; ++round) {
            // The list grows: the index catches up.
            const int added = random.Int(0, 60);
            for (int i = 0; i < added; ++i) random.AddOne(add_);
            CompareAtRandomCursors(random, 150);

            // States change without the index hearing of it.
            for (EntityRecord* e = list_.first(); e; e = e->next) {
                if (random.Chance(0.05))
                    e->state = std::int16_t(random.Chance(0.5) ? ES_SELECTED : ES_NORMAL);
            }
            // A removal, an undo step, or values rewritten in place.
            switch (random.Int(0, 3)) {
                case 0:
                    list_.CommitOperation(snaps_);
                    for (EntityRecord* e = list_.first(); e; e = e->next) {
                        if (e->kind != EK_MODULE && random.Chance(0.1)) e->state = ES_MARKED_FOR_REMOVAL;
                    }
                    CompareAtRandomCursors(random, 50);
                    list_.CollectMarked();
                    break;
                case 1:
                    list_.Undo(ui_);
                    break;
                case 2:
                    for (EntityRecord* e = list_.first(); e; e = e->next) {
                        if (e->kind != EK_MODULE && random.Chance(0.1)) {
                            for (float& v : e->values) v += random.Uniform(-2000, 2000);
                            list_.NoteRewritten(*e);
                        }
                    }
                    break;
                default:
                    break;
            }
            CompareAtRandomCursors(random, 150);
        }
    }
    // Enough of the picks found something for the comparison to mean much.
    EXPECT_GT(hits_, 1000);
}

// Whether an entity whose reach is `reach` may show in the window.
bool MayShowIn(const PaintReach& r, const PaintWindow& w)
{
    const double margin = double(r.pixels) * w.worldPerPixel;
    return r.minX - margin <= w.maxX && r.maxX + margin >= w.minX && r.minY - margin <= w.maxY &&
           r.maxY + margin >= w.minY;
}

// What the index must offer in the window: every entity of the list whose
// ink may reach it or whose pick may hit it (a pick's square has no pixels
// around it), in list order; nothing out of the list.
void ExpectOffersWhatMayShow(const EntityList& list, const PlaceIndex& index, const PaintWindow& window)
{
    const std::vector<EntityRecord*> offered = index.MayShow(window);
    std::size_t next = 0;
    for (EntityRecord* e = list.first(); e; e = e->next) {
        const bool offers = next < offered.size() && offered[next] == e;
        if (offers) ++next;
        const PickReach pick = PickReachOf(*e);
        const bool picked = pick.where == PickReach::Where::Everywhere ||
                            (pick.where == PickReach::Where::Box &&
                             MayShowIn({pick.box.minX, pick.box.minY, pick.box.maxX, pick.box.maxY, 0.0f},
                                       {window.minX, window.minY, window.maxX, window.maxY, 0.0}));
        if (!offers) {
            ASSERT_FALSE(MayShowIn(PaintReachOf(*e, g_wallWidth), window) || picked)
                << "kind " << e->kind << " not offered in " << window.minX << ", " << window.minY << " - "
                << window.maxX << ", " << window.maxY;
        }
    }
    // Anything left over is out of the list, or out of its order.
    ASSERT_EQ(next, offered.size());
}

// The largest magnitude of the box's coordinates.
double ExtentOf(const PickReach& r)
{
    return std::max(
        {std::fabs(r.box.minX), std::fabs(r.box.minY), std::fabs(r.box.maxX), std::fabs(r.box.maxY)});
}

// What the index must offer a pick: every entity of the list whose box the
// pick's square meets near enough to its figure for a hit, in list order;
// nothing out of the list.
void ExpectOffersWhatMayPick(const EntityList& list, const PlaceIndex& index, Point2 cursor, double tolerance)
{
    const std::vector<EntityRecord*> offered = index.MayPick(cursor, tolerance);
    std::size_t next = 0;
    for (EntityRecord* e = list.first(); e; e = e->next) {
        const bool offers = next < offered.size() && offered[next] == e;
        if (offers) ++next;
        const PickReach r = PickReachOf(*e);
        const bool mayHit = r.where == PickReach::Where::Everywhere ||
                            (r.where == PickReach::Where::Box && cursor.x + tolerance >= r.box.minX &&
                             cursor.x - tolerance <= r.box.maxX && cursor.y + tolerance >= r.box.minY &&
                             cursor.y - tolerance <= r.box.maxY &&
                             FigureDistance(r.figure, r.box.minX, r.box.minY, r.box.maxX, r.box.maxY,
                                            cursor) <= FigureReach(r.figure, tolerance, ExtentOf(r)));
        ASSERT_TRUE(offers || !mayHit) << "kind " << e->kind << " not offered to a pick at " << cursor.x
                                       << ", " << cursor.y << " within " << tolerance;
    }
    ASSERT_EQ(next, offered.size());
}

// A drawing of 30,000 entities edited a thousand times over as the tools
// edit one: removals by marking, by family and one by one, replacements,
// each undone and done again, values rewritten in place, additions, and
// the steps made final (their records freed, their memory given to the next
// records). The index follows all of it in place; what it offers for
// windows and picks at every zoom is what the whole list holds.
TEST_F(PickDifferentialTest, TheIndexFollowsEditsAtScaleAsTheWalkSeesThem)
{
    RandomDrawing random(47);
    add_.Module();
    for (int i = 0; i < 30000; ++i) random.AddOne(add_);
    const auto randomRecord = [&]() -> EntityRecord* {
        // Among the last few thousand, where the edits are, or anywhere.
        const int back = random.Chance(0.5) ? random.Int(0, 3000) : random.Int(0, 30000);
        EntityRecord* e = list_.last();
        for (int i = 0; i < back && e->prev && e->prev->prev; ++i) e = e->prev;
        return e->kind == EK_MODULE ? nullptr : e;
    };
    for (int edit = 0; edit < 1000; ++edit) {
        switch (random.Int(0, 5)) {
            case 0: {  // a replacement of a few, as a move or an attribute change makes it
                list_.CommitOperation(snaps_);
                const int count = random.Int(1, 4);
                for (int i = 0; i < count; ++i) {
                    if (EntityRecord* e = randomRecord()) e->state = ES_MARKED_FOR_REMOVAL;
                }
                list_.CollectMarked();
                EntityRecord* firstNew = nullptr;
                for (int i = 0; i < count; ++i) {
                    random.AddOne(add_);
                    if (!firstNew) firstNew = list_.last();
                }
                list_.MarkReplacement(firstNew);
                break;
            }
            case 1:  // Undo, or its redo
                list_.Undo(ui_);
                break;
            case 2:
                list_.CommitOperation(snaps_);
                if (EntityRecord* e = randomRecord()) {
                    if (random.Chance(0.5)) {
                        list_.MoveToUndo(e);
                    } else {
                        list_.MoveSingleToUndo(e);
                    }
                }
                break;
            case 3:
                if (EntityRecord* e = randomRecord()) {
                    for (float& v : e->values) v += random.Uniform(-3000, 3000);
                    list_.NoteRewritten(*e);
                }
                break;
            default:
                list_.CommitOperation(snaps_);
                for (int i = random.Int(1, 3); i > 0; --i) random.AddOne(add_);
                break;
        }
        if (edit % 10 != 0) continue;
        CompareAtRandomCursors(random, 20);
        view_.PreparePlaceIndex();
        for (int i = 0; i < 5; ++i) {
            const float perPixel = std::array{0.25f, 2.0f, 20.0f, 100.0f}[std::size_t(random.Int(0, 3))];
            const double x = random.Uniform(-500, kArea), y = random.Uniform(-500, kArea);
            const double side = perPixel * random.Uniform(10, 1000);
            ExpectOffersWhatMayShow(list_, *view_.m_placeIndex, {x, y, x + side, y + side, perPixel});
        }
    }
    EXPECT_GT(hits_, 1000);
}

// Windows whose edges touch an entity's reach from each side offer it, in
// clusters near the origin, tens of kilometres off (where the cells' units
// are far from the world's) and one lone entity between them (levels whose
// rows are mostly empty), at zooms from a hundredth of a millimetre a pixel
// to metres, and as a pick's square of no pixels. So do picks whose squares
// touch where a pick can hit it, or whose cursors lie at the edge of the
// reach around its line or circle.
TEST_F(PickDifferentialTest, WindowsTouchingAReachOfferItNearAndFarFromTheOrigin)
{
    RandomDrawing random(5);
    const std::array<std::pair<float, float>, 3> clusters = {
        {{-5.0e6f, 0}, {5.0e7f, 3.0e7f}, {9.1e7f, 8.3e7f}}};
    for (const auto& [ox, oy] : clusters) {
        for (int i = 0; i < 400; ++i) {
            const float x = ox + random.Uniform(0, kArea), y = oy + random.Uniform(0, kArea);
            const float s = random.Size();
            switch (i % 3) {
                case 0:
                    add_.Line(x, y, x + s, y + random.Uniform(-s, s));
                    break;
                case 1:
                    add_.Circle(x, y, s / 2);
                    break;
                default:
                    add_.Point(x, y);
                    break;
            }
        }
    }
    add_.Line(2.0e7f, 6.0e7f, 2.0e7f + 700.0f, 6.0e7f + 300.0f);
    view_.PreparePlaceIndex();
    for (EntityRecord* e = list_.first(); e; e = e->next) {
        if (!random.Chance(0.15)) continue;
        const PaintReach r = PaintReachOf(*e, g_wallWidth);
        for (const double perPixel : {0.0, 0.01, 1.0, 50.0}) {
            const double m = double(r.pixels) * perPixel, side = random.Uniform(0.0f, 3000.0f);
            const std::array<PaintWindow, 4> touching = {{
                {r.maxX + m, r.minY, r.maxX + m + side, r.maxY, perPixel},
                {r.minX - m - side, r.minY, r.minX - m, r.maxY, perPixel},
                {r.minX, r.maxY + m, r.maxX, r.maxY + m + side, perPixel},
                {r.minX, r.minY - m - side, r.maxX, r.minY - m, perPixel},
            }};
            for (const PaintWindow& w : touching) ExpectOffersWhatMayShow(list_, *view_.m_placeIndex, w);
        }
        // Picks whose squares touch the pick's box from each side, and picks
        // on the edge of the reach around its line or circle.
        const PickReach p = PickReachOf(*e);
        const auto& b = p.box;
        const bool ring = p.figure == PickReach::Figure::Ring;
        for (const double t : {0.01, 1.0, 50.0, 1000.0}) {
            const double across = random.Uniform(0.0f, 1.0f);
            const double x = b.minX + across * (b.maxX - b.minX), y = b.minY + across * (b.maxY - b.minY);
            const double angle = random.Uniform(0.0f, 6.2831853f);
            // A point of the figure, the box's diagonal or inscribed circle.
            const double along = random.Uniform(0.0f, 1.0f);
            const Point2 onFigure =
                ring ? Point2{(b.minX + b.maxX) / 2 + (b.maxX - b.minX) / 2 * std::cos(angle),
                              (b.minY + b.maxY) / 2 + (b.maxX - b.minX) / 2 * std::sin(angle)}
                : p.figure == PickReach::Figure::Falling
                    ? Point2{b.minX + along * (b.maxX - b.minX), b.maxY - along * (b.maxY - b.minY)}
                    : Point2{x, y};
            const double off = 0.999 * FigureReach(p.figure, t, ExtentOf(p));
            for (const Point2 cursor :
                 {Point2{b.maxX + t, y}, Point2{b.minX - t, y}, Point2{x, b.maxY + t}, Point2{x, b.minY - t},
                  Point2{onFigure.x + off * std::cos(angle), onFigure.y + off * std::sin(angle)}})
                ExpectOffersWhatMayPick(list_, *view_.m_placeIndex, cursor, t);
        }
    }
}

// Where the drawing is dense for the tolerance, the pick first looks at the
// entities within a smaller one, and takes that walk's answer when it can
// tell that it is the whole walk's: images under the cursor, the grid,
// texts, fills and hatchings among them, the list growing and losing
// records.
TEST_F(PickDifferentialTest, TheNearerFirstLookGivesThePickOfTheWalk)
{
    // Module records further down the list, on a grid as coarse as the
    // tolerances: whether the grid ends the pick depends on the tolerance
    // the walk has reached there.
    g_gridDivisor = 1;
    RandomDrawing random(23);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 1500; ++i) random.AddOne(add_);
        probe_.Update(list_, g_wallWidth);
        ASSERT_GT(probe_.NearerTolerance(1000.0), 0.0);
        CompareAtRandomCursors(random, 1000, std::array{20.0f, 50.0f, 100.0f, 400.0f});
        list_.CommitOperation(snaps_);
        for (EntityRecord* e = list_.first(); e; e = e->next) {
            if (e->kind != EK_MODULE && random.Chance(0.2)) e->state = ES_MARKED_FOR_REMOVAL;
        }
        CompareAtRandomCursors(random, 300, std::array{20.0f, 50.0f, 100.0f, 400.0f});
        list_.CollectMarked();
    }
    // Enough of the picks were decided by the nearer look for the
    // comparison to mean much.
    EXPECT_GT(nearerDecided_, 800);
    EXPECT_GT(hits_, 2000);
}

// The grid of a module record ends the pick by the tolerance the walk has
// reached: in the whole walk a line beyond the nearer look shrinks it below
// the grid's distance, in the nearer look nothing does. The nearer look
// must stand aside.
TEST_F(PickDifferentialTest, TheNearerLookStandsAsideForTheGrid)
{
    // Points far off, dense enough for the nearer look.
    for (int i = 0; i < 3000; ++i) add_.Point(30000.0f + float(i % 60) * 300.0f, float(i / 60) * 300.0f);
    g_gridDivisor = 1;
    view_.m_gridOn = 1;
    view_.m_zoom = 100.0f;
    view_.m_scale = 1.0f;  // 100 mm a pixel: a tolerance of 1 m
    const IntPoint at = view_.WorldToLogical(455.0f, 455.0f);
    const WorldPoint cursor = view_.LogicalToWorld(at.x, at.y);
    EntityRecord* line = add_.Line(float(cursor.x) - 100.0f, float(cursor.y) + 400.0f,
                                   float(cursor.x) + 100.0f, float(cursor.y) + 400.0f);
    add_.Module();
    probe_.Update(list_, g_wallWidth);
    PickWalk walk(view_, 0, cursor);
    ASSERT_GT(probe_.NearerTolerance(walk.InitialTolerance()), 0.0);
    ASSERT_LT(probe_.NearerTolerance(walk.InitialTolerance()), 400.0);

    float wx = 0, wy = 0;
    EXPECT_EQ(view_.PickEntity(0, at.x, at.y, wx, wy), line);
    EXPECT_FALSE(NearerLookDecides(probe_, view_, 0, at.x, at.y));
}

TEST_F(PickDifferentialTest, AListMadeWhereAnotherWasIsIndexedAnew)
{
    RandomDrawing random(99);
    auto first = std::make_unique<EntityList>();
    DrawingBuilder add(*first);
    for (int i = 0; i < 200; ++i) random.AddOne(add);
    view_.m_drawing = first.get();
    float wx = 0, wy = 0;
    view_.PickEntity(0, 100, view_.m_extentY - 100, wx, wy);
    first.reset();
    auto second = std::make_unique<EntityList>();
    DrawingBuilder addSecond(*second);
    for (int i = 0; i < 200; ++i) random.AddOne(addSecond);
    view_.m_drawing = second.get();
    list_.Clear();
    for (int i = 0; i < 200; ++i) random.AddOne(add_);
    view_.m_drawing = &list_;
    CompareAtRandomCursors(random, 300);
    view_.m_drawing = second.get();
    CompareAtRandomCursors(random, 300);
}

// The box of where the pick can hit an entity, and the reach around the
// figure in it, hold every hit the walk makes: single entities of every
// kind, cursors on and about their figures (lines within half a millimetre
// of the axes among them), tolerances from a hundredth of a millimetre to
// metres.
TEST(PickReach, HoldsEveryHitOfThePick)
{
    RandomDrawing random(5);
    ViewState view;
    view.m_layerStates.fill(1);
    view.m_extentY = 0;
    int hits = 0;
    for (int trial = 0; trial < 30000; ++trial) {
        EntityList list;
        DrawingBuilder add(list);
        const float x = random.Uniform(-5000, 5000), y = random.Uniform(-5000, 5000);
        const float s = random.Chance(0.5) ? random.Uniform(0.001f, 5) : random.Uniform(5, 5000);
        switch (random.Int(0, 3)) {
            case 0:
                add.Line(
                    x, y, x + s,
                    y + (random.Chance(0.5) ? random.Uniform(-0.6f, 0.6f) : random.Uniform(-s, s)),
                    std::array{EK_LINE, EK_HORIZONTAL_LINE, EK_VERTICAL_LINE}[std::size_t(random.Int(0, 2))]);
                break;
            case 1:
                add.Line(x, y, x + random.Uniform(-0.6f, 0.6f), y + s);
                break;
            default:
                random.AddOne(add);
                break;
        }
        EntityRecord& e = *list.last();
        e.floor = e.layer = 0;
        const double tolerance = std::exp2(random.Uniform(-7, 11));
        view.m_zoom = 100.0f;
        view.m_scale = float(10.0 / tolerance * 100.0);
        // A point of the figure: on a circle, or between two of its points.
        Point2 at{e.values.size() > 1 ? e.values[0] : 0.0f, e.values.size() > 1 ? e.values[1] : 0.0f};
        if ((e.kind == EK_CIRCLE || e.kind == EK_ARC) && e.values.size() >= 3) {
            const double a = random.Uniform(0, 6.2831853f);
            at = {e.values[0] + e.values[2] * std::cos(a), e.values[1] + e.values[2] * std::sin(a)};
        } else if (e.values.size() >= 4) {
            const std::size_t pairs = e.values.size() / 2;
            const std::size_t i = std::size_t(random.Int(0, int(pairs) - 2));
            const double u = random.Uniform(-0.05f, 1.05f);
            at = {e.values[2 * i] + u * (e.values[2 * i + 2] - e.values[2 * i]),
                  e.values[2 * i + 1] + u * (e.values[2 * i + 3] - e.values[2 * i + 1])};
        }
        const double spread = 1.5 * tolerance + 1.0;
        const IntPoint cursor = view.WorldToLogical(float(at.x + random.Uniform(-1, 1) * spread),
                                                    float(at.y + random.Uniform(-1, 1) * spread));
        PickWalk walk(view, 0, view.LogicalToWorld(cursor.x, cursor.y));
        walk.Visit(e);
        float wx = 0, wy = 0;
        if (!walk.Result(wx, wy)) continue;
        ++hits;
        const PickReach reach = PickReachOf(e);
        const Point2 c = walk.Cursor();
        const double t = walk.InitialTolerance();
        const auto& b = reach.box;
        ASSERT_TRUE(reach.where == PickReach::Where::Everywhere ||
                    (reach.where == PickReach::Where::Box && c.x >= b.minX - t && c.x <= b.maxX + t &&
                     c.y >= b.minY - t && c.y <= b.maxY + t &&
                     FigureDistance(reach.figure, b.minX, b.minY, b.maxX, b.maxY, c) <=
                         FigureReach(reach.figure, t, ExtentOf(reach))))
            << "kind " << e.kind << " trial " << trial << " tolerance " << tolerance << " values "
            << e.values[0] << ", " << e.values[1] << ", " << e.values[2] << ", " << e.values[3] << " cursor "
            << walk.Cursor().x << ", " << walk.Cursor().y << " found " << wx << ", " << wy;
    }
    EXPECT_GT(hits, 5000);
}

}  // namespace
