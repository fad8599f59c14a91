// The parts tool driven by the mouse: each click places the part of the
// scratch list at the grid point, moved, scaled and turned about its
// reference point, under a placement record, as one undo step.
#include "tools/floorplan/floor_plan_tool_fixture.h"

#include "support/drawing_builder.h"

#include "document/protection.h"
#include "model/entity_list.h"
#include "tools/drafting/text_codes.h"
#include "tools/parts/inport_tool.h"

#include <cmath>
#include <functional>
#include <iterator>

namespace {

// The first prompt asks for a part and is expected when a click finds none chosen; the second is
// expected after a placement, when the tool is ready for the next click.
constexpr char kFirstPrompt[] = "部品データを作図します。データを選択してください。";
constexpr char kPlacePrompt[] = "部品データの配置位置をクリックしてください。";
constexpr char kOutsideArea[] = "図面で扱える範囲を超える座標を含むため、追加できません。";

// The part list and its settings are globals that outlive a test. The list is therefore emptied
// before and after each one, and a test that places something sets the reference point, scale and
// angle itself.
class InportToolTest : public FloorPlanToolFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the command that makes the parts tool current
        // needs its view and document.
        FloorPlanToolFixture::SetUp();
        g_partsEntityList.Clear();
        Run(kCmdToolParts);
    }
    void TearDown() override
    {
        g_partsEntityList.Clear();
        FloorPlanToolFixture::TearDown();
    }

    // The part's reference point, scale and angle, as the picker sets them.
    static void Settings(float refX, float refY, float scale, float angle)
    {
        g_partRefX = refX;
        g_partRefY = refY;
        g_partScale = scale;
        g_partAngle = angle;
    }
    // The elements a click added: those after the ones before it.
    std::vector<EntityRecord*> AddedSince(std::size_t before) const
    {
        // New elements are expected at the end of the list, so the count from before the click
        // marks where they begin.
        const std::vector<EntityRecord*> all = Elements();
        return {all.begin() + std::ptrdiff_t(before), all.end()};
    }
    // The click's elements: the record first, then the copies.
    std::vector<EntityRecord*> Place(float x = 0, float y = 0)
    {
        // Has to be taken before the click, or the new elements could not be told from the old.
        const std::size_t before = Elements().size();
        ClickAt(x, y);
        return AddedSince(before);
    }

    // Builds into the global parts list, which the tool reads, and not into the drawing under
    // test.
    DrawingBuilder part_{g_partsEntityList};
};

void ExpectValues(const EntityRecord& e, std::vector<float> expected, float tolerance = 0.01f)
{
    // The sizes are compared first because the loop indexes both by the expected size. A failure
    // here leaves only this helper; the calling test goes on.
    ASSERT_EQ(e.values.size(), expected.size()) << e.kind;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(e.values[i], expected[i], tolerance) << "kind " << e.kind << " value " << i;
}

// Where a click at (0, 0) lands in drawing coordinates; the expected positions are counted from
// here.
constexpr float X0 = kDrawingOriginX;
constexpr float Y0 = kDrawingOriginY;

TEST_F(InportToolTest, ABottomLeftPartAtScaleOneIsMovedOnlyUnderItsRecord)
{
    part_.Line(100, 200, 300, 400);
    part_.Point(150, 250);
    Settings(100, 200, 1, 0);
    // The reference point (100, 200) lands on the click, so the line's end, 200 right of it and
    // 200 above, comes to X0 + 910 + 200 and Y0 + 200.
    const std::vector<EntityRecord*> added = Place(910, 0);
    ASSERT_EQ(added.size(), 3u);
    const EntityRecord& record = *added[0];
    EXPECT_EQ(record.kind, EK_PART_GROUP);
    EXPECT_EQ(record.category, CATEGORY_PART);
    EXPECT_EQ(std::vector<std::int16_t>(record.codes.begin(), record.codes.end()),
              (std::vector<std::int16_t>{10, 20, 10, 20}));
    // The record keeps the settings as they were chosen, not the place of the click.
    ExpectValues(record, {100, 200, 1, 0});
    ExpectValues(*added[1], {X0 + 910, Y0, X0 + 1110, Y0 + 200});
    ExpectValues(*added[2], {X0 + 960, Y0 + 50});
    for (const EntityRecord* member : {added[1], added[2]}) {
        EXPECT_EQ(member->parent, &record);
        EXPECT_EQ(member->category, CATEGORY_PART);
        // The copies share the record's sequence number, which marks them as one placement.
        EXPECT_EQ(member->sequence, record.sequence);
    }
    EXPECT_EQ(LastPrompt(), kPlacePrompt);
    EXPECT_TRUE(Doc().IsModified());
    ExpectNoFeedbackLeft();
}

// Each row: the part's one entity, the settings, and its copy's values.
TEST_F(InportToolTest, CopiesAreTurnedAndScaledAboutTheReferencePointByKind)
{
    // Offsets from the reference point are scaled and then turned: (10, 0) at scale 2 and 90
    // degrees becomes (0, 20). Sizes and radii are scaled but not turned. Angles are brought back
    // into one turn: 300 + 90 gives 30, and 0 - 90 gives 270.
    const struct Row {
        const char* name;
        std::function<void(DrawingBuilder&)> make;
        float scale;
        float angle;
        std::vector<float> placed;
    } rows[] = {
        {"line from the centre, 2 at 90",
         [](DrawingBuilder& b) { b.Line(500, 500, 510, 500); },
         2,
         90,
         {X0, Y0, X0, Y0 + 20}},
        {"text 300 + 90",
         [](DrawingBuilder& b) { b.Text(500, 500, 100, 50, 300, "A"); },
         2,
         90,
         {X0, Y0, 200, 100, 30}},
        {"text 0 - 90",
         [](DrawingBuilder& b) { b.Text(500, 500, 100, 50, 0, "A"); },
         1,
         -90,
         {X0, Y0, 100, 50, 270}},
        {"arc 0-90 at 90",
         [](DrawingBuilder& b) { b.Arc(500, 500, 100, 0, 90); },
         3,
         90,
         {X0, Y0, 300, 90, 180}},
        {"circle", [](DrawingBuilder& b) { b.Circle(600, 500, 100); }, 2, 0, {X0 + 200, Y0, 200}},
        {"fill", [](DrawingBuilder& b) { b.Fill({CircleFigure(500, 500, 40)}); }, 2, 0, {X0, Y0, 80}},
        {"polygon",
         [](DrawingBuilder& b) {
             // The third corner is offset by (100, 100), which a quarter turn takes to (-100,
             // 100).
             b.Points(EK_POLYGON, {{500, 500}, {600, 500}, {600, 600}});
         },
         1,
         90,
         {X0, Y0, X0, Y0 + 100, X0 - 100, Y0 + 100}},
        {"spline",
         [](DrawingBuilder& b) {
             b.Points(EK_SPLINE, {{500, 500}, {500, 600}});
         },
         2,
         0,
         {X0, Y0, X0, Y0 + 200}},
        // Longer than any fixed buffer would hold: placed whole.
        {"spline of 100 points",
         [](DrawingBuilder& b) {
             std::vector<float> values;
             for (int i = 0; i < 100; ++i) values.insert(values.end(), {500.0f + i, 500.0f});
             b.Add(EK_SPLINE, 0, values);
         },
         1, 0,
         [] {
             std::vector<float> placed;
             for (int i = 0; i < 100; ++i) placed.insert(placed.end(), {X0 + i, Y0});
             return placed;
         }()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a part of just one entity. The drawing is not emptied, so earlier rows'
        // copies stay there and Place leaves them out by its count.
        g_partsEntityList.Clear();
        row.make(part_);
        Settings(500, 500, row.scale, row.angle);
        const std::vector<EntityRecord*> added = Place();
        ASSERT_EQ(added.size(), 2u);
        ExpectValues(*added[1], row.placed);
        EXPECT_EQ(added[1]->floor, 0);
    }
}

TEST_F(InportToolTest, LeaderTextsKeepTheirCodesAndFaceAndHatchingsTheirSpacingsCodesAndABox)
{
    // Five values for the text, then three leader points. The first point is offset by (-100,
    // -100), doubled to (-200, -200) and turned to (200, -200).
    EntityRecord* leader = part_.Add(EK_LEADER_TEXT, 10, {500, 500, 100, 50, 0, 400, 400, 450, 450, 600, 450},
                                     {10, 20, 30, 40, 50, 60, 61, 70, 71, 80, 81}, "B");
    leader->fontName = "Face";
    part_.Hatch({VertexFigure(500, 500), VertexFigure(700, 500), VertexFigure(700, 600),
                 ArcFigure(0, 600, 600, 100, 700, 600)},
                500, 500, 700, 700);
    Settings(500, 500, 2, 90);
    const std::vector<EntityRecord*> added = Place();
    ASSERT_EQ(added.size(), 3u);

    const EntityRecord& text = *added[1];
    // The leader text's copy has no parent, unlike the line and point copies, which hang under the
    // record.
    EXPECT_EQ(text.parent, nullptr);
    EXPECT_EQ(text.subkind, 10);
    EXPECT_EQ(text.fontName, "Face");
    // The copy takes its codes from the shared table and not from the part. This form of
    // std::equal reads as many table entries as the copy has codes, so the table must not be the
    // shorter one.
    EXPECT_TRUE(std::equal(text.codes.begin(), text.codes.end(), std::begin(kTextValueCodes)));
    ExpectValues(text, {X0, Y0, 200, 100, 90, X0 + 200, Y0 - 200, X0 + 100, Y0 - 100, X0 + 100, Y0 + 200});

    const EntityRecord& hatch = *added[2];
    EXPECT_EQ(std::vector<std::int16_t>(hatch.codes.begin(), hatch.codes.begin() + 7),
              (std::vector<std::int16_t>{4, 0, 0, 60, 61, 62, 63}));
    // Spacings and angle as they were; the box round the turned boundary,
    // the arc's whole circle (radius 200 about (-200, 200)) with it.
    ExpectValues(hatch, {100, 100, 0, X0 - 400, Y0, X0, Y0 + 400, X0, Y0, X0, Y0 + 400, X0 - 200, Y0 + 400,
                         X0 - 200, Y0 + 200, 200, X0 - 200, Y0 + 400});
}

TEST_F(InportToolTest, ADimensionGoesWithItsChildrenAndCopiesLieOnTheViewsFloorAndLayer)
{
    const std::int16_t codes[] = {10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 40, 41, 50, 51};
    const float values[] = {2000, 150, 0, 1100, 11100.0f * 3 + 11, 300, 300, 100, 100, 0, 700, 0, 0, 2000, 0};
    ASSERT_EQ(g_partsEntityList.AddEntity({EK_DIMENSION, 0, 0, 1, 2, 5, 15}, codes, 0, values), 0);
    // Shows that the dimension really brought generated children into the part, without which the
    // count below would prove less.
    ASSERT_NE(g_partsEntityList.last()->parent, nullptr);  // its generated children
    part_.floor = 2;
    part_.layer = 7;
    part_.Line(0, 0, 100, 0);
    // Set to differ from the part's own floor 2 and layer 7, so that the source of the copies'
    // values is plain.
    View().m_currentFloor = 1;
    View().m_currentLayer = 3;
    Settings(0, 0, 1, 0);
    const std::vector<EntityRecord*> added = Place();
    // The record and the line only: the dimension and its children are left out of the placement.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[1]->kind, EK_LINE);
    for (const EntityRecord* e : added) {
        EXPECT_EQ(e->floor, 1);
        EXPECT_EQ(e->layer, 3);
    }
}

TEST_F(InportToolTest, OneUndoTakesTheRecordAndEveryCopy)
{
    part_.Line(0, 0, 100, 0);
    part_.Points(EK_SPLINE, {{0, 0}, {50, 50}, {100, 0}});
    part_.Text(0, 0, 100, 50, 0, "T");
    Settings(0, 0, 1, 0);
    const std::vector<EntityRecord*> before = Elements();
    // One record and three copies make four elements for each click.
    ASSERT_EQ(Place().size(), 4u);
    ASSERT_EQ(Place(1820, 0).size(), 4u);
    Run(kCmdEditUndo);
    // The first undo takes back the second placement whole, leaving the four of the first.
    EXPECT_EQ(Elements().size(), before.size() + 4);
    Run(kCmdEditUndo);
    // The second undo brings that placement back instead of removing the first: the count returns
    // to eight.
    EXPECT_EQ(Elements().size(), before.size() + 8);
    EXPECT_TRUE(services_.Messages().empty());
}

TEST_F(InportToolTest, ARefusedPlacementSaysSoOnceAndAddsNothing)
{
    part_.Line(0, 0, 100, 0);
    part_.Line(0, 0, 0, 100);
    part_.Text(0, 0, 100, 50, 0, "T");
    const struct {
        std::int16_t protection;
        float scale;
        const char* message;
    } rows[] = {
        {kWriteProhibited, 1, "この図面は、書きこみ禁止状態になっています。"},
        {kPasswordProtected, 1, "この図面は、パスワードによって保護されています。"},
        // 1e5 x 1000 lies past the drawing area.
        {kNotProtected, 1000, kOutsideArea},
    };
    // The text is the last of the three, so the refusal for its position must also leave out the
    // two lines before it. At scale 1000 its x becomes 100000 * 1000 = 1e8.
    g_partsEntityList.last()->values[0] = 100000;
    for (const auto& row : rows) {
        // Fresh services for each row, so that comparing with a list of one message also shows it
        // was given only once.
        services_ = ScriptedUserServices();
        Doc().m_protection = row.protection;
        Settings(0, 0, row.scale, 0);
        const std::vector<EntityRecord*> before = Elements();
        ClickAt(0, 0);
        EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{row.message});
        // Compares the pointers themselves: the same records in the same order, not just as many.
        EXPECT_EQ(Elements(), before);
    }
    EXPECT_FALSE(Doc().IsModified());
}

// A part scaled a million times about its reference point, where its only
// element lies: the element's point stays at the click, but what it draws
// (a circle's ring, an arc's sweep, a text's glyphs) would reach past the
// drawing area. Each is refused once and adds nothing.
TEST_F(InportToolTest, APartScaledAMillionTimesIsRefusedByWhatItsElementDraws)
{
    // Each size of 100 becomes 1e8 at this scale, while the position stays at offset zero, so
    // checking positions alone would let these parts through.
    const struct {
        const char* what;
        std::function<void()> make;
    } parts[] = {
        {"circle", [this] { part_.Circle(0, 0, 100); }},
        {"arc", [this] { part_.Arc(0, 0, 100, 0, 90); }},
        {"text", [this] { part_.Text(0, 0, 100, 100, 0, "T"); }},
    };
    Settings(0, 0, 1e6f, 0);
    for (const auto& part : parts) {
        SCOPED_TRACE(part.what);
        services_ = ScriptedUserServices();
        g_partsEntityList.Clear();
        part.make();
        const std::vector<EntityRecord*> before = Elements();
        ClickAt(0, 0);
        EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kOutsideArea});
        EXPECT_EQ(Elements(), before);
    }
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(InportToolTest, AClickWithNoPartChosenBeepsAndPromptsForAPart)
{
    // SetUp emptied the parts list, so there is nothing to place. The tool answers with one beep
    // and the first prompt.
    const std::vector<EntityRecord*> before = Elements();
    ClickAt(0, 0);
    EXPECT_EQ(Elements(), before);
    EXPECT_EQ(services_.BeepCount(), 1u);
    EXPECT_EQ(LastPrompt(), kFirstPrompt);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(InportToolTest, WithTheGridOffThePartLandsOnTheClickItself)
{
    part_.Point(0, 0);
    Settings(0, 0, 1, 0);
    MoveTo(300, 0);
    EXPECT_EQ(g_snapMarkerKind, 1);  // the square on the grid point
    Run(kCmdGrid);
    // The command switches the grid over, so the rest of the test means something only if it is
    // now off.
    ASSERT_EQ(View().m_gridOn, 0);
    // The marker is worked out again on a mouse move, so the mouse has to move before it is
    // checked.
    MoveTo(310, 0);
    EXPECT_EQ(g_snapMarkerKind, 0);
    const std::vector<EntityRecord*> added = Place(300, 0);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_NEAR(added[1]->values[0], X0 + 300, 20);
    // Rules out that the point was still pulled to the grid point at X0, which lies 300 away.
    EXPECT_GT(std::abs(added[1]->values[0] - X0), 100);
    ExpectNoFeedbackLeft();
}

}  // namespace
