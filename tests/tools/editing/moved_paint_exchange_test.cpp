// A hatched box and a filled outline moved with the move tool (the move
// leaves the codes of a hatching's box at 0), turned and mirrored, then
// exported and imported again: TRL gives both back value by value, DXF the
// hatching's lines; what DXF and JWW cannot hold they say they left out.
#include "tools/framework/drafting_tool_fixture.h"

#include "formats/dxf/dxf_file.h"
#include "formats/jww/jww_writer.h"
#include "formats/trl/trl_file.h"
#include "model/hatch_lines.h"
#include "tools/annotation/hatch_elements.h"

#include <string_view>

namespace {

constexpr int kMoveKind = 9;
constexpr int kMoveMode = 0;
constexpr int kMirrorLeftRightMode = 2;

// Where the values of the two figures below are coordinates, by position:
// x, y or neither.
constexpr std::string_view kHatchAxes = "---xyxyxyxyxyxy";  // parameters, box, four vertices
constexpr std::string_view kFillAxes = "xyxyxy-xyxyxy";     // two vertices, an arc, two vertices

struct MoveCase {
    const char* name;
    int mode;
    float angle;
    std::vector<Step> steps;
};

class MovedPaintExchange : public DraftingToolFixture, public ::testing::WithParamInterface<MoveCase> {
protected:
    void TearDown() override
    {
        g_moveAngle = 0.0f;
        DraftingToolFixture::TearDown();
    }

    // A box of 1000 by 600 from the user origin, hatched as a grid turned by
    // 30 degrees, and beside it a D of two sides and a half circle, filled.
    void Draw()
    {
        const auto vertex = [](float x, float y) {
            BoundaryFigure f;
            f.point = {X(x), Y(y)};
            return f;
        };
        const BoundaryFigure box[] = {vertex(0, 0), vertex(1000, 0), vertex(1000, 600), vertex(0, 600)};
        for (std::size_t i = 0; i < 4; ++i) {
            const Point2 a = box[i].point, b = box[(i + 1) % 4].point;
            AddElement(EK_LINE, {float(a.x), float(a.y), float(b.x), float(b.y)}, {10, 20, 11, 22});
        }
        HatchParameters grid = {100, 150, 30, X(0), Y(0), X(1000), Y(600)};
        Add(HatchingElement(View(), box, grid, kHatchGrid));
        BoundaryFigure arc;
        arc.kind = BoundaryFigure::Kind::Arc;
        arc.point = {X(2000), Y(600)};
        arc.centre = {X(1700), Y(600)};
        arc.radius = 300;
        arc.direction = 1;
        const BoundaryFigure d[] = {vertex(1400, 0), vertex(2000, 0), arc, vertex(1400, 600)};
        Add(SolidFillElement(View(), d, true));
    }
    void Add(const Recreation& r) { AddElement(r.input.kind, r.values, r.codes, r.input.subkind); }

    // The placed element of the kind among those the move added.
    const EntityRecord& Placed(std::int16_t kind) const
    {
        for (const EntityRecord* e : Added())
            if (e->kind == kind) return *e;
        ADD_FAILURE() << "no element of kind " << kind;
        static const EntityRecord none;
        return none;
    }
};

// Every value of `read` is that of `placed`, its coordinates moved by one
// offset (dx, dy), which the first x and y give.
void ExpectSameUpToOffset(const ReadElement& read, const EntityRecord& placed, std::string_view axes,
                          double& dx, double& dy, bool offsetKnown)
{
    ASSERT_EQ(read.values.size(), axes.size());
    ASSERT_EQ(placed.values.size(), axes.size());
    if (!offsetKnown) {
        dx = read.values[axes.find('x')] - placed.values[axes.find('x')];
        dy = read.values[axes.find('y')] - placed.values[axes.find('y')];
    }
    for (std::size_t i = 0; i < axes.size(); ++i) {
        const double offset = axes[i] == 'x' ? dx : axes[i] == 'y' ? dy : 0.0;
        EXPECT_NEAR(read.values[i], placed.values[i] + offset, 0.05) << "value " << i;
    }
}

TEST_P(MovedPaintExchange, ComesBackFromTrlValueByValueAndFromDxfLineByLine)
{
    const MoveCase& c = GetParam();
    Draw();
    g_moveScale = 1.0f;
    g_moveAngle = c.angle;
    Choose(kMoveKind, c.mode);
    MarkDrawing();
    Play(c.steps);
    const EntityRecord& hatching = Placed(EK_HATCH);
    const EntityRecord& fill = Placed(EK_SOLID_FILL);
    ASSERT_FALSE(HasFailure());
    // What the move leaves in the hatching's box codes.
    EXPECT_EQ(std::vector<std::int16_t>(hatching.codes.begin() + 1, hatching.codes.begin() + 7),
              std::vector<std::int16_t>(6, 0));

    // TRL, imported as the command does: centred on the user origin.
    CTrlFile trl;
    trl.Reset();
    ASSERT_TRUE(trl.Read(true, CTrlFile::WriteFile(Doc().m_entities, {}).bytes).ok);
    double dx = 0, dy = 0;
    bool offsetKnown = false;
    for (const ReadElement& e : trl.Elements()) {
        if (e.input.kind != EK_HATCH && e.input.kind != EK_SOLID_FILL) continue;
        SCOPED_TRACE(e.input.kind);
        const bool hatch = e.input.kind == EK_HATCH;
        ExpectSameUpToOffset(e, hatch ? hatching : fill, hatch ? kHatchAxes : kFillAxes, dx, dy, offsetKnown);
        offsetKnown = true;
    }
    EXPECT_TRUE(offsetKnown);

    // DXF: the box's four lines, then the hatching's, where the placed
    // hatching paints them, in whole millimetres; the fill is said to be
    // left out, and JWW says it of both.
    const ExchangeWriteResult written = CDxfFile::WriteFile(Doc().m_entities, {});
    using Count = ExchangeLosses::Count;
    EXPECT_EQ(written.losses.counts, (std::vector<Count>{{ExchangeLoss::NotWritten, "塗りつぶし", 1}}));
    EXPECT_EQ(CJwwWriter::WriteFile(Doc().m_entities, {}).losses.counts,
              (std::vector<Count>{{ExchangeLoss::NotWritten, "ハッチング", 1},
                                  {ExchangeLoss::NotWritten, "塗りつぶし", 1}}));
    CDxfFile dxf;
    ASSERT_TRUE(dxf.ReadBytes(false, written.bytes).ok);
    const std::vector<DxfElement>& lines = dxf.Elements();
    const StoredHatch stored = ReadStoredHatch(hatching);
    const std::vector<HatchSegment> painted =
        HatchSegments(stored.boundary.figures, stored.parameters, hatching.subkind);
    ASSERT_EQ(lines.size(), 4 + painted.size());
    const EntityRecord& firstSide = *Added().front();
    ASSERT_EQ(firstSide.kind, EK_LINE);
    const double ox = lines[0].values[0] - firstSide.values[0], oy = lines[0].values[1] - firstSide.values[1];
    for (std::size_t i = 0; i < painted.size(); ++i) {
        const auto& v = lines[4 + i].values;
        const HatchSegment& s = painted[i];
        EXPECT_NEAR(v[0], s.from.x + ox, 1.0) << "line " << i;
        EXPECT_NEAR(v[1], s.from.y + oy, 1.0) << "line " << i;
        EXPECT_NEAR(v[2], s.to.x + ox, 1.0) << "line " << i;
        EXPECT_NEAR(v[3], s.to.y + oy, 1.0) << "line " << i;
    }
}

// A box round everything, then the base point and the destination (a
// mirror: the point its line goes through).
const std::vector<Step> kBoxAndMove = {ClickStep(-200, -200), ClickStep(2200, 1100), ClickStep(0, 0),
                                       ClickStep(-1500, -1200)};
const std::vector<Step> kBoxAndMirror = {ClickStep(-200, -200), ClickStep(2200, 1100), ClickStep(2500, 0)};

INSTANTIATE_TEST_SUITE_P(MoveTool, MovedPaintExchange,
                         ::testing::Values(MoveCase{"Moved", kMoveMode, 0.0f, kBoxAndMove},
                                           MoveCase{"Turned45", kMoveMode, 45.0f, kBoxAndMove},
                                           MoveCase{"Mirrored", kMirrorLeftRightMode, 0.0f, kBoxAndMirror}),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
