// The indexed registration and search against the plain walks, on random
// drawings that are edited, undone and redone along the way.
#include "model/entity_list.h"
#include "model/entity_list_observer.h"
#include "model/snap/snap_point_list.h"
#include "model/snap/snap_test_support.h"
#include "model/snap/snap_undo_link.h"
#include "platform/scripted_user_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace {

class RandomDrawing {
public:
    explicit RandomDrawing(unsigned seed) : random_(seed) {}

    Figure Next()
    {
        const int choice = Int(0, 99);
        if (choice < 30) return Line();
        if (choice < 40) return Circle();
        if (choice < 52) return Arc();
        if (choice < 58) return Endless();
        if (choice < 63) return Curve(EK_SPLINE, Int(1, 8));
        if (choice < 68) return Curve(EK_FREE_CURVE, Int(1, 40));
        if (choice < 78) return Repeat();
        if (choice < 82) return Huge();
        if (choice < 86) return {EK_POINT, {Coordinate(), Coordinate()}};
        if (choice < 90) return {EK_TEXT, {Coordinate(), Coordinate(), 300, 300, 0}};
        if (choice < 94) return {EK_WALL, {Coordinate(), Coordinate(), Coordinate(), Coordinate()}};
        return Line(true);
    }

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    // Coordinates on a 10 mm grid in a 20 m square, so that figures meet,
    // touch and overlap often.
    float Coordinate() { return float(Int(-1000, 1000) * 10); }

private:
    Figure Remember(Figure figure)
    {
        made_.push_back(figure);
        return figure;
    }

    Figure Line(bool nearlyFlat = false)
    {
        const float x = Coordinate(), y = Coordinate();
        if (nearlyFlat) return Remember(LineFig(x, y, Coordinate(), y + Real(-0.49f, 0.49f)));
        if (Int(0, 19) == 0) return Remember(LineFig(x, y, x, y));  // zero length
        if (Int(0, 19) == 0)
            return Remember(LineFig(x, y, x + 0.3f, y + 0.2f));  // shorter than the tolerance
        return Remember(LineFig(x, y, Coordinate(), Coordinate()));
    }

    Figure Circle() { return Remember(CircleFig(Coordinate(), Coordinate(), float(Int(1, 300) * 10))); }

    Figure Arc()
    {
        const float start = Int(0, 9) == 0 ? 0.0f : Real(0, 360);
        const float end = Int(0, 9) == 0 ? 360.0f : Real(0, 360);
        return Remember(ArcFig(Coordinate(), Coordinate(), float(Int(1, 300) * 10), start, end,
                               std::int16_t(Int(0, 1) ? 1 : -1)));
    }

    Figure Endless()
    {
        switch (Int(0, 4)) {
            case 0:
            case 1:
                return Remember(HorizontalFig(Coordinate()));
            case 2:
            case 3:
                return Remember(VerticalFig(Coordinate()));
            default:
                // Endless lines read from a file need not be axis-parallel.
                return Remember(
                    {EK_HORIZONTAL_LINE, {Coordinate(), Coordinate(), Coordinate(), Coordinate()}});
        }
    }

    Figure Curve(std::int16_t kind, int points)
    {
        Figure figure{kind, {}};
        float x = Coordinate(), y = Coordinate();
        for (int i = 0; i < points; ++i) {
            figure.values.push_back(x);
            figure.values.push_back(y);
            x += Real(-600, 600);
            y += Real(-600, 600);
        }
        return Remember(figure);
    }

    // The same figure again, or one sharing its centre or its line.
    Figure Repeat()
    {
        if (made_.empty()) return Line();
        Figure figure = made_[std::size_t(Int(0, int(made_.size()) - 1))];
        if (figure.kind == EK_CIRCLE || figure.kind == EK_ARC) {
            if (Int(0, 1)) figure.values[2] += float(Int(-20, 20) * 10);
        } else if (figure.kind == EK_LINE && Int(0, 1)) {
            // Collinear, overlapping half of the original.
            const float mx = (figure.values[0] + figure.values[2]) / 2,
                        my = (figure.values[1] + figure.values[3]) / 2;
            figure.values[0] = mx;
            figure.values[1] = my;
        }
        return figure;
    }

    Figure Huge()
    {
        if (Int(0, 1)) return Remember(LineFig(-9000000, Coordinate(), 9000000, Coordinate() * 3));
        return Remember(CircleFig(Coordinate(), Coordinate(), Real(1e5f, 1e6f)));
    }

    std::mt19937 random_;
    std::vector<Figure> made_;
};

// The records that CommitOperation is about to free (one edit per step, so
// nothing is parked).
std::vector<EntityRecord*> AboutToBeFreed(const EntityList& list)
{
    EntityRecord* head = nullptr;
    switch (list.undoState()) {
        case UNDO_ADDED:
        case UNDO_DETACHED:
        case UNDO_REPLACED:
            head = list.undoChain();
            break;
        case UNDO_REPLACE_UNDONE:
            head = list.operationStart();
            break;
        default:
            break;
    }
    std::vector<EntityRecord*> records;
    for (EntityRecord* r = head; r; r = r->next) records.push_back(r);
    return records;
}

EntityRecord* RandomRecord(const EntityList& list, RandomDrawing& random)
{
    std::vector<EntityRecord*> records;
    for (EntityRecord* r = list.first()->next; r; r = r->next) records.push_back(r);
    if (records.empty()) return nullptr;
    return records[std::size_t(random.Int(0, int(records.size()) - 1))];
}

struct Drawing {
    ScriptedUserServices ui;
    EntityList list;
    SnapPointList indexed;
    SnapPointList walked;
    SnapUndoLink link{list, indexed};

    void Commit()
    {
        for (EntityRecord* r : AboutToBeFreed(list)) walked.RemoveOwnedBy(r);
        list.CommitOperation(indexed);
    }
    void Register(EntityRecord& record)
    {
        indexed.RegisterEntity(record);
        RegisterByWalk(walked, record);
    }
    // Deletes a record (and its family) for undo.
    void DeleteAny(RandomDrawing& random)
    {
        Commit();
        if (EntityRecord* victim = RandomRecord(list, random)) {
            victim->state = ES_MARKED_FOR_REMOVAL;
            for (EntityRecord* r = victim->next; r && r->parent == victim; r = r->next) r->state = -1;
            indexed.TakeOwnerStates();
            list.CollectMarked();
        }
    }
    // Replaces a record by a new figure, as a move would.
    void ReplaceAny(RandomDrawing& random)
    {
        Commit();
        if (EntityRecord* victim = RandomRecord(list, random); victim && !victim->parent) {
            victim->state = ES_MARKED_FOR_REMOVAL;
            list.CollectMarked();
            EntityRecord* added = Append(list, random.Next());
            Register(*added);
            list.MarkReplacement(added);
        }
    }
};

// A random search: anywhere, or at or right next to one of `points`, where
// equal distances are common; with a radius from 1 mm to everywhere, for
// every searchable point or for crossings only.
struct RandomSearch {
    double x = 0, y = 0, radius = 0;
    SnapPointFilter filter;
};

RandomSearch NextSearch(RandomDrawing& random, const std::vector<const SnapPoint*>& points)
{
    static const SnapPointFilter searchable = [](const SnapPoint& p) { return p.flag == SNAP_SEARCHABLE; };
    static const SnapPointFilter crossings = [](const SnapPoint& p) {
        return p.flag == SNAP_SEARCHABLE && p.kind == SK_INTERSECTION;
    };
    constexpr double kRadii[] = {1, 10, 100, 1000, 30000, 1e9};
    RandomSearch search;
    search.x = random.Coordinate() + random.Real(-5, 5);
    search.y = random.Coordinate() + random.Real(-5, 5);
    if (!points.empty() && random.Int(0, 1)) {
        const SnapPoint* p = points[std::size_t(random.Int(0, int(points.size()) - 1))];
        search.x = p->x + random.Int(-1, 1) * 10.0;
        search.y = p->y;
    }
    search.radius = kRadii[random.Int(0, 5)];
    search.filter = random.Int(0, 3) ? searchable : crossings;
    return search;
}

void ExpectSameSearches(SnapPointList& points, RandomDrawing& random, int searches)
{
    std::vector<const SnapPoint*> all;
    for (const SnapPoint* p = points.first(); p; p = p->next) {
        if (p->owner) all.push_back(p);
    }
    for (int i = 0; i < searches; ++i) {
        const auto [x, y, radius, filter] = NextSearch(random, all);
        const SnapHit fast = points.FindNearest(x, y, radius, filter);
        const SnapHit slow = NearestByWalk(points, x, y, radius, filter);
        ASSERT_EQ(fast.point, slow.point) << "search at " << x << ", " << y << " within " << radius;
        ASSERT_EQ(fast.distance, slow.distance);
    }
}

// Every record's own points as read without storing anything (asked first,
// while crossings wait) are its listed points less the crossings.
void ExpectOwnPointsAsListed(const EntityList& list, SnapPointList& points)
{
    const auto row = [](const SnapPoint& p) {
        return std::tuple(p.owner, p.kind, p.flag, p.x, p.y, p.order);
    };
    std::vector<std::vector<SnapPoint>> read;
    for (const EntityRecord* r = list.first(); r; r = r->next) read.push_back(points.OwnPointsOf(r));
    std::size_t i = 0;
    for (const EntityRecord* r = list.first(); r; r = r->next, ++i) {
        std::vector<decltype(row(SnapPoint{}))> listed, own;
        for (const SnapPoint* p : points.PointsOf(r))
            if (p->kind != SK_INTERSECTION) listed.push_back(row(*p));
        for (const SnapPoint& p : read[i]) own.push_back(row(p));
        ASSERT_EQ(own, listed) << "record " << r->serial;
    }
}

class SnapDifferential : public testing::TestWithParam<unsigned> {};
class SnapGridDifferential : public testing::TestWithParam<unsigned> {};

TEST_P(SnapDifferential, IndexedRegistrationAndSearchMatchThePlainWalks)
{
    RandomDrawing random(GetParam());
    Drawing d;
    Append(d.list, {EK_MODULE, {0, 0, 910}});
    for (int step = 0; step < 700; ++step) {
        const int action = random.Int(0, 99);
        if (action < 6) {
            d.list.Undo(d.ui);
        } else if (action < 10) {
            d.DeleteAny(random);
        } else if (action < 13) {
            d.ReplaceAny(random);
        } else if (action < 17) {
            // A symbol with children that are never registered but still cross.
            d.Commit();
            EntityRecord* owner =
                Append(d.list, {EK_EQUIPMENT, {random.Coordinate(), random.Coordinate(), 0, 0, 0}});
            d.Register(*owner);
            for (int i = random.Int(1, 3); i > 0; --i) {
                const Figure child = random.Int(0, 1)
                                         ? LineFig(random.Coordinate(), random.Coordinate(),
                                                   random.Coordinate(), random.Coordinate())
                                         : CircleFig(random.Coordinate(), random.Coordinate(), 500);
                const EntityInput input{child.kind, 0, 0, 0, 0, 0, std::int16_t(child.values.size())};
                const std::vector<std::int16_t> codes(child.values.size(), 10);
                d.list.AddChildEntity(CATEGORY_SYMBOL, input, codes, 0, child.values, {}, {}, owner);
            }
        } else {
            d.Commit();
            EntityRecord* added = Append(d.list, random.Next());
            d.Register(*added);
        }
        if (step % 100 == 99) {
            ExpectOwnPointsAsListed(d.list, d.indexed);
            ASSERT_EQ(Rows(d.indexed), Rows(d.walked)) << "after step " << step;
            ExpectSameSearches(d.indexed, random, 100);
        }
    }
    d.Commit();
    ASSERT_EQ(Rows(d.indexed), Rows(d.walked));
    EXPECT_GT(d.indexed.size(), 1000u);

    // A rebuild registers every record again in list order, each while
    // later records are already in the list.
    d.indexed.RemoveAll();
    d.walked.RemoveAll();
    for (EntityRecord* r = d.list.first(); r; r = r->next) d.Register(*r);
    ASSERT_EQ(Rows(d.indexed), Rows(d.walked));
    ExpectSameSearches(d.indexed, random, 600);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SnapDifferential, testing::Values(1u, 2u, 3u, 4u, 5u));

// A search hit as two lists are compared: owner, kind, position, distance.
using HitRow = std::tuple<const EntityRecord*, std::int16_t, float, float, double>;

HitRow RowOf(const SnapHit& hit)
{
    if (!hit.point) return {};
    return {hit.point->owner, hit.point->kind, hit.point->x, hit.point->y, hit.distance};
}

// Searches of `indexed`, whose crossings are found where the search looks,
// against the walk of `walked`, which stored every point as it was
// registered, over the points of records in the list.
void ExpectSearchesMatchTheWalk(SnapPointList& indexed, SnapPointList& walked, const EntityList& list,
                                RandomDrawing& random, int searches)
{
    std::set<const EntityRecord*> inList;
    for (const EntityRecord* r = list.first(); r; r = r->next) inList.insert(r);
    std::vector<const SnapPoint*> all;
    for (const SnapPoint* p = walked.first(); p; p = p->next) {
        if (p->owner && inList.contains(p->owner)) all.push_back(p);
    }
    for (int i = 0; i < searches; ++i) {
        const auto [x, y, radius, filter] = NextSearch(random, all);
        const SnapPointFilter walkedFilter = [&inList, accepts = filter](const SnapPoint& p) {
            return inList.contains(p.owner) && accepts(p);
        };
        ASSERT_EQ(RowOf(indexed.FindNearest(x, y, radius, filter)),
                  RowOf(NearestByWalk(walked, x, y, radius, walkedFilter)))
            << "search at " << x << ", " << y << " within " << radius;
    }
}

// The same edits, with the searches made before anything lists the points of
// the indexed list: the crossings they find are those no walk stored yet.
TEST_P(SnapDifferential, CrossingsFoundWhereTheSearchLooksMatchThePlainWalk)
{
    RandomDrawing random(GetParam() + 100);
    Drawing d;
    Append(d.list, {EK_MODULE, {0, 0, 910}});
    for (int step = 0; step < 500; ++step) {
        const int action = random.Int(0, 99);
        if (action < 6) {
            d.list.Undo(d.ui);
        } else if (action < 10) {
            d.DeleteAny(random);
        } else if (action < 13) {
            d.ReplaceAny(random);
        } else {
            d.Commit();
            d.Register(*Append(d.list, random.Next()));
        }
        if (step % 50 == 49) ExpectSearchesMatchTheWalk(d.indexed, d.walked, d.list, random, 100);
    }
    d.Commit();
    ExpectSearchesMatchTheWalk(d.indexed, d.walked, d.list, random, 400);
    // Everything stored in the end, in the walk's order.
    ASSERT_EQ(Rows(d.indexed), Rows(d.walked));
}

// A drawing read in one go registers the same points, in the same order, as
// one registered element by element, also when it is read onto a list that
// already holds points and grows on afterwards.
TEST_P(SnapDifferential, RegistrationInBulkMatchesOneByOne)
{
    RandomDrawing random(GetParam() + 200);
    EntityList list;
    SnapPointList oneByOne;
    SnapPointList inBulk;
    Append(list, {EK_MODULE, {0, 0, 910}});
    for (int part = 0; part < 3; ++part) {
        std::vector<EntityRecord*> added;
        for (int i = 0; i < 300; ++i) {
            EntityRecord* record = Append(list, random.Next());
            // Some records (as the parts of dimensions) are met but not registered.
            if (random.Int(0, 9) > 0) {
                oneByOne.RegisterEntity(*record);
                added.push_back(record);
            }
        }
        inBulk.RegisterInBulk(added);
        for (int i = 0; i < 50; ++i) {
            const double x = random.Coordinate(), y = random.Coordinate(),
                         radius = random.Int(0, 1) ? 100 : 3000;
            ASSERT_EQ(RowOf(inBulk.FindNearest(x, y, radius)), RowOf(oneByOne.FindNearest(x, y, radius)));
        }
    }
    EXPECT_EQ(Rows(inBulk), Rows(oneByOne));
}

// A grid of lines that all cross, as a structural grid or a tiled floor is
// drawn, with circles over it, lines deleted, undone and redone, and lines
// drawn again over the grid.
TEST_P(SnapGridDifferential, CrossingsOfAGridMatchThePlainWalk)
{
    RandomDrawing random(GetParam());
    Drawing d;
    Append(d.list, {EK_MODULE, {0, 0, 910}});
    constexpr int kLines = 40;
    constexpr float kPitch = 100.0f;
    const float side = kLines * kPitch;
    for (int i = 0; i < kLines; ++i) {
        const float at = (float(i) + 0.5f) * kPitch;
        d.Register(*Append(d.list, LineFig(0, at, side, at)));
        d.Register(*Append(d.list, LineFig(at, 0, at, side)));
    }
    for (int step = 0; step < 120; ++step) {
        const int action = random.Int(0, 9);
        if (action < 2) {
            d.list.Undo(d.ui);
        } else if (action < 5) {
            d.Commit();
            if (EntityRecord* victim = RandomRecord(d.list, random)) {
                victim->state = ES_MARKED_FOR_REMOVAL;
                d.indexed.TakeOwnerStates();
                d.list.CollectMarked();
            }
        } else {
            d.Commit();
            const float x = random.Real(0, side), y = random.Real(0, side);
            const Figure figure = random.Int(0, 1)
                                      ? CircleFig(x, y, random.Real(50, 400))
                                      : LineFig(x, y, random.Real(0, side), random.Real(0, side));
            d.Register(*Append(d.list, figure));
        }
        if (step % 20 == 19) {
            // Cursor positions over the grid, at crossings and between them.
            std::set<const EntityRecord*> inList;
            for (const EntityRecord* r = d.list.first(); r; r = r->next) inList.insert(r);
            for (int i = 0; i < 200; ++i) {
                const double x =
                    random.Int(0, 1) ? (random.Int(0, kLines - 1) + 0.5) * kPitch : random.Real(0, side);
                const double y = random.Real(0, side);
                const double radius = random.Int(0, 3) ? 100 : 1000;
                const SnapPointFilter inTheList = [&](const SnapPoint& p) {
                    return inList.contains(p.owner) && p.flag == SNAP_SEARCHABLE;
                };
                ASSERT_EQ(RowOf(d.indexed.FindNearest(x, y, radius)),
                          RowOf(NearestByWalk(d.walked, x, y, radius, inTheList)))
                    << "search at " << x << ", " << y;
            }
        }
    }
    d.Commit();
    ASSERT_EQ(Rows(d.indexed), Rows(d.walked));
}

// Searches of the indexed list against the walk, over the points of records
// in the list: for every searchable point, for crossings only, and with
// crossings not offered at all (as the search for grips asks).
void ExpectDenseSearchesMatchTheWalk(Drawing& d, RandomDrawing& random, float side, int searches)
{
    std::unordered_set<const EntityRecord*> inList;
    for (const EntityRecord* r = d.list.first(); r; r = r->next) inList.insert(r);
    constexpr double kRadii[] = {0.0003, 0.002, 0.05, 1, 100, 1e9};
    for (int i = 0; i < searches; ++i) {
        // Over the square, at its crossings and between them, or well away.
        double x = random.Real(-0.01f, side + 0.01f), y = random.Real(-0.01f, side + 0.01f);
        if (random.Int(0, 3) == 0) x = (random.Int(0, int(side / 0.001f)) + 0.5) * 0.001;
        if (random.Int(0, 9) == 0) x = random.Real(-50, 50), y = random.Real(-50, 50);
        const double radius = kRadii[random.Int(0, 5)];
        const int kinds = random.Int(0, 2);
        const SnapPointFilter filter = [&](const SnapPoint& p) {
            return p.flag == SNAP_SEARCHABLE && (kinds != 1 || p.kind == SK_INTERSECTION);
        };
        const SnapCrossings crossings = kinds == 2 ? SnapCrossings::NotOffered : SnapCrossings::Offered;
        const SnapPointFilter walked = [&](const SnapPoint& p) {
            return inList.contains(p.owner) && filter(p) && (kinds != 2 || p.kind != SK_INTERSECTION);
        };
        ASSERT_EQ(RowOf(d.indexed.FindNearest(x, y, radius, filter, crossings)),
                  RowOf(NearestByWalk(d.walked, x, y, radius, walked)))
            << "search at " << x << ", " << y << " within " << radius << ", kinds " << kinds;
    }
}

// A dense grid, as a hostile drawing packs it: lines a thousandth of a
// millimetre apart, all crossing in a small square, with lines across it,
// lines straightened onto an axis (every other vertical line is too short to
// stay vertical), lines ending a hair before or past a line of the grid,
// small circles and a star of lines, read in one go as an opened drawing is. Searches from
// inside the square to far beyond it, with radii up to everywhere, find what
// the plain walk finds, also as lines are deleted and the deletions undone.
TEST_P(SnapGridDifferential, ADenseGridMatchesThePlainWalk)
{
    RandomDrawing random(GetParam() + 300);
    Drawing d;
    Append(d.list, {EK_MODULE, {0, 0, 910}});
    constexpr int kLines = 120;
    constexpr float kPitch = 0.001f;
    const float side = kLines * kPitch;
    constexpr float kLength = 1.0f;
    std::vector<EntityRecord*> added;
    const auto add = [&](const Figure& figure) {
        added.push_back(Append(d.list, figure));
        RegisterByWalk(d.walked, *added.back());
    };
    for (int i = 0; i < kLines; ++i) {
        const float at = (float(i) + 0.5f) * kPitch;
        add(LineFig(0, at, kLength, at));
        add(LineFig(at, 0, at, i % 2 ? kLength : side));
        if (i % 10 != 0) continue;
        const float end = (float(random.Int(0, kLines - 1)) + 0.5f) * kPitch + random.Real(-0.001f, 0.001f);
        add(LineFig(-0.01f, at + kPitch / 2, end, at + kPitch / 2));
        add(LineFig(random.Real(-1, 0), random.Real(-1, 0), random.Real(side, 1), random.Real(side, 1)));
        add(LineFig(random.Real(-0.3f, 0), at, random.Real(side, 0.3f), at + random.Real(-0.4f, 0.4f)));
        add(CircleFig(random.Real(0, side), random.Real(0, side), random.Real(0.01f, 0.1f)));
    }
    // A star of lines through one point of the square, which no cells keep
    // apart about the point.
    for (int i = 0; i < 48; ++i) {
        const float angle = float(i) * 3.14159265f / 48;
        const float dx = std::cos(angle), dy = std::sin(angle);
        add(LineFig(side / 2 - dx, side / 3 - dy, side / 2 + dx, side / 3 + dy));
    }
    d.indexed.RegisterInBulk(added);
    ExpectDenseSearchesMatchTheWalk(d, random, side, 400);
    for (int step = 0; step < 6; ++step) {
        d.Commit();
        for (int i = 0; i < 20; ++i) {
            if (EntityRecord* victim = RandomRecord(d.list, random)) victim->state = ES_MARKED_FOR_REMOVAL;
        }
        d.indexed.TakeOwnerStates();
        d.list.CollectMarked();
        if (step % 2 == 1) d.list.Undo(d.ui);
        ExpectDenseSearchesMatchTheWalk(d, random, side, 100);
    }
    d.Commit();
    ASSERT_EQ(Rows(d.indexed), Rows(d.walked));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SnapGridDifferential, testing::Values(1u, 2u, 3u));

// Short figures about the edges of the cells that keep the figures (2048 mm
// when drawn one by one, a power of two as small or smaller when read in one
// go) and the points (1024 mm), in the first and last sixteenths of a cell
// and a hair either side of its edge, each crossed by long figures that run
// over several cells, by short ones and by a small circle: searches at each
// of them, and the crossings stored in the end, are the plain walk's.
TEST(SnapCellEdges, CrossingsOfShortFiguresAtTheEdgesOfCellsMatchThePlainWalk)
{
    Drawing d;
    Append(d.list, {EK_MODULE, {0, 0, 910}});
    constexpr float kCell = 2048.0f;
    // A sixteenth of the cell is 128 mm.
    constexpr float kOffsets[] = {-129, -128, -127.5f, -64, -1, -0.25f, 0, 0.25f, 1, 64, 127, 128, 129};
    std::vector<Point2> at;
    for (const float edge : {-2 * kCell, -kCell, 0.0f, kCell, 3 * kCell}) {
        for (const float offset : kOffsets) {
            const float middle = edge + kCell / 2;
            at.push_back({edge + offset, middle});
            at.push_back({middle, edge + offset});
            at.push_back({edge + offset, edge - offset});
        }
    }
    std::vector<EntityRecord*> drawn;
    const auto draw = [&](const Figure& figure) {
        d.Commit();
        drawn.push_back(Append(d.list, figure));
        d.Register(*drawn.back());
    };
    for (const Point2 p : at) {
        const float x = float(p.x), y = float(p.y);
        // Short: a cross of two millimetres and a line 40 mm long.
        draw(LineFig(x - 1, y - 1, x + 1, y + 1));
        draw(LineFig(x - 1, y + 1, x + 1, y - 1));
        draw(LineFig(x - 20, y + 0.5f, x + 20, y - 0.5f));
        // Long: across two or three cells, one way, the other and askew.
        draw(LineFig(x - 2500, y - 3, x + 1800, y + 3));
        draw(LineFig(x + 2, y - 3000, x - 2, y + 1500));
        draw(LineFig(x - 1900, y - 1700, x + 2100, y + 2300));
        draw(CircleFig(x, y + 3, 3));
    }
    d.Commit();
    SnapPointList inBulk;
    inBulk.RegisterInBulk(drawn);
    const SnapPointFilter crossings = [](const SnapPoint& p) {
        return p.flag == SNAP_SEARCHABLE && p.kind == SK_INTERSECTION;
    };
    for (SnapPointList* indexed : {&d.indexed, &inBulk}) {
        for (const Point2 p : at) {
            for (const double radius : {0.1, 2.0, 50.0}) {
                ASSERT_EQ(RowOf(indexed->FindNearest(p.x, p.y, radius, crossings)),
                          RowOf(NearestByWalk(d.walked, p.x, p.y, radius, crossings)))
                    << "search at " << p.x << ", " << p.y << " within " << radius
                    << (indexed == &inBulk ? " read in one go" : "");
            }
        }
        ASSERT_EQ(Rows(*indexed), Rows(d.walked));
    }
}

}  // namespace

namespace {

// Thousands of elements drawn and deleted for good leave their points'
// places free until the list packs its points: the points kept, their order
// and what a search finds stay those of the plain walk.
TEST(SnapCompaction, PackingTheStoredPointsChangesNoAnswer)
{
    RandomDrawing random(9);
    Drawing d;
    Append(d.list, {EK_MODULE, {0, 0, 910}});
    for (int round = 0; round < 6; ++round) {
        std::vector<EntityRecord*> drawn;
        for (int i = 0; i < 1000; ++i) {
            d.Commit();
            EntityRecord* added = Append(d.list, random.Next());
            d.Register(*added);
            drawn.push_back(added);
        }
        // Most of them deleted and made final.
        d.Commit();
        for (EntityRecord* r : drawn) {
            if (random.Int(0, 9) < 9 && !r->parent) r->state = ES_MARKED_FOR_REMOVAL;
        }
        for (EntityRecord* r = d.list.first(); r; r = r->next) {
            if (r->parent && r->parent->state == ES_MARKED_FOR_REMOVAL) r->state = ES_MARKED_FOR_REMOVAL;
        }
        d.indexed.TakeOwnerStates();
        d.list.CollectMarked();
        d.Commit();
        ExpectSearchesMatchTheWalk(d.indexed, d.walked, d.list, random, 200);
    }
    ASSERT_EQ(Rows(d.indexed), Rows(d.walked));
}

}  // namespace

namespace {

// Tells the snap points of records that leave or come back one at a time,
// the crossings of each that leaves stored at once, as removing them one by
// one did.
class OneAtATimeLink : public EntityListObserver {
public:
    OneAtATimeLink(EntityList& list, SnapPointList& points) : list_(list), points_(points)
    {
        list_.SetObserver(this);
    }
    ~OneAtATimeLink() override { list_.SetObserver(nullptr); }
    void RecordsDetached(std::span<EntityRecord* const> records) override
    {
        for (EntityRecord* r : records) points_.OwnersHandedOut({&r, 1});
    }
    void RecordsAttached(std::span<EntityRecord* const> records) override
    {
        for (EntityRecord* r : records) points_.OwnersReturnedToList({&r, 1});
    }

private:
    EntityList& list_;
    SnapPointList& points_;
};

// Every point with all it shows: kind, owner (by its place among the
// figures drawn), position, flag and place in the list's order.
using FullRow = std::tuple<std::int16_t, int, float, float, std::int16_t, std::uint64_t>;

int PlaceOf(const std::vector<EntityRecord*>& drawn, const EntityRecord* record)
{
    const auto it = std::find(drawn.begin(), drawn.end(), record);
    return it == drawn.end() ? -1 : int(it - drawn.begin());
}

std::vector<FullRow> FullRows(SnapPointList& points, const std::vector<EntityRecord*>& drawn)
{
    std::unordered_map<const EntityRecord*, int> places;
    for (std::size_t i = 0; i < drawn.size(); ++i) places[drawn[i]] = int(i);
    std::vector<FullRow> rows;
    for (const SnapPoint* p = points.first(); p; p = p->next) {
        if (p->owner) rows.emplace_back(p->kind, places.at(p->owner), p->x, p->y, p->flag, p->order);
    }
    return rows;
}

// Many elements with crossings among them and with the others replaced at
// once, as a move does, then undone and redone: the snap points told of
// them all at once, which keep the crossings of the records out of the list
// to be found, hold exactly the points, flags and order of those that stored
// them one record at a time, and find what they find; searches come first,
// while most crossings are still to be found, and the plain walk agrees.
TEST_P(SnapDifferential, ManyOwnersLeavingAtOnceMatchOneAtATime)
{
    RandomDrawing random(GetParam() + 400);
    Drawing bulk;
    ScriptedUserServices ui;
    EntityList list;
    SnapPointList single;
    OneAtATimeLink link{list, single};
    std::vector<EntityRecord*> bulkDrawn, singleDrawn;
    const auto draw = [&](const Figure& figure) {
        bulkDrawn.push_back(Append(bulk.list, figure));
        bulk.Register(*bulkDrawn.back());
        singleDrawn.push_back(Append(list, figure));
        single.RegisterEntity(*singleDrawn.back());
    };
    draw({EK_MODULE, {0, 0, 910}});
    const auto expectSameSearches = [&](int searches) {
        for (int i = 0; i < searches; ++i) {
            const double x = random.Coordinate(), y = random.Coordinate();
            const double radius = random.Int(0, 2) ? 300 : 5000;
            const SnapHit a = bulk.indexed.FindNearest(x, y, radius);
            const SnapHit b = single.FindNearest(x, y, radius);
            ASSERT_EQ(a.point != nullptr, b.point != nullptr) << "search at " << x << ", " << y;
            if (!a.point) continue;
            EXPECT_EQ(PlaceOf(bulkDrawn, a.point->owner), PlaceOf(singleDrawn, b.point->owner));
            EXPECT_EQ(std::tie(a.point->kind, a.point->x, a.point->y, a.point->order, a.distance),
                      std::tie(b.point->kind, b.point->x, b.point->y, b.point->order, b.distance));
        }
    };
    const auto expectSamePoints = [&](const char* when) {
        ASSERT_EQ(FullRows(bulk.indexed, bulkDrawn), FullRows(single, singleDrawn)) << when;
        ASSERT_EQ(Rows(bulk.indexed), Rows(bulk.walked)) << when;
    };
    for (int round = 0; round < 3; ++round) {
        // The replaced figures are freed for good.
        for (EntityRecord* r : AboutToBeFreed(bulk.list)) {
            const int place = PlaceOf(bulkDrawn, r);
            bulkDrawn[place] = singleDrawn[place] = nullptr;
        }
        bulk.Commit();
        list.CommitOperation(single);
        for (int i = 0; i < 400; ++i) draw(random.Next());
        expectSameSearches(50);
        // A third of the elements (some listed first: their crossings are
        // stored already) replaced by new figures, which cross them.
        for (std::size_t i = 1; i < bulkDrawn.size(); ++i) {
            if (bulkDrawn[i] && random.Int(0, 2) == 0) {
                bulkDrawn[i]->state = singleDrawn[i]->state = ES_MARKED_FOR_REMOVAL;
                if (random.Int(0, 20) == 0) {
                    bulk.indexed.PointsOf(bulkDrawn[i]);
                    single.PointsOf(singleDrawn[i]);
                }
            }
        }
        bulk.indexed.TakeOwnerStates();
        single.TakeOwnerStates();
        bulk.list.CollectMarked();
        list.CollectMarked();
        const std::size_t firstNew = bulkDrawn.size();
        for (int i = 0; i < 150; ++i) draw(random.Next());
        bulk.list.MarkReplacement(bulkDrawn[firstNew]);
        list.MarkReplacement(singleDrawn[firstNew]);
        expectSameSearches(100);
        // Undone (the new figures leave at once) and redone.
        bulk.list.Undo(bulk.ui);
        list.Undo(ui);
        expectSameSearches(100);
        bulk.list.Undo(bulk.ui);
        list.Undo(ui);
        expectSameSearches(100);
        if (round == 0) expectSamePoints("after the first replacement");
    }
    // Everything stored and compared, undone and redone once more.
    expectSamePoints("after the replacements");
    bulk.list.Undo(bulk.ui);
    list.Undo(ui);
    expectSamePoints("undone");
    bulk.list.Undo(bulk.ui);
    list.Undo(ui);
    expectSamePoints("redone");
    ExpectSearchesMatchTheWalk(bulk.indexed, bulk.walked, bulk.list, random, 300);
}

}  // namespace
