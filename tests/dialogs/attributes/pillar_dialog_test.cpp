// The pillar dialog: its fields from the pillar, the radios named by the
// user's pillar names, the sketch of each shape, the checks in order, and
// the re-creation of the pillar from what it returns.
#include "attribute_dialog_fixture.h"

#include "dialogs/attributes/change_hashira_dlg.h"
#include "dialogs/preview_box.h"
#include "model/global_settings.h"
#include "platform/cp932.h"
#include "platform/recording_device_context.h"

#include <QRadioButton>

#include <string>
#include <vector>

namespace {

using Kind = RecordedPrimitive::Kind;

// Attr, colour, pen code, member value and width value are all set to something other than zero,
// so that a field lost in the re-creation is noticed.
EntityRecord Pillar(std::int16_t shape, float x, float y, float size)
{
    EntityRecord pillar = Record(EK_PILLAR, shape, 4, {x, y, size, 0});
    pillar.attr = 2;
    pillar.colour = 0x0000FF;
    pillar.memberValue = 2400.0f;
    pillar.widthValue = 150.0f;
    return pillar;
}

TEST_F(AttributeDialogsTest, PillarFieldsShowInUserCoordinatesAndAShapeOutOfRangeOpensAsTheFirst)
{
    const struct {
        std::int16_t subkind;
        // Shapes 0 to 4 have a radio. A subkind below or above that range opens as shape 0, so the
        // dialog has a radio checked in each of these cases.
        int shape;
    } shapes[] = {{0, 0}, {4, 4}, {5, 0}, {-1, 0}, {200, 0}};
    for (const auto& s : shapes) {
        CChangeHashiraDlg dialog(PillarAttributesOf(Pillar(s.subkind, kX, kY, 150)), services_);
        // Each radio is compared with the expected shape, which also proves that no second one is
        // checked.
        for (int k = 0; k < kPillarShapeCount; ++k)
            EXPECT_EQ(dialog.ShapeRadio(k)->isChecked(), k == s.shape) << s.subkind << " radio " << k;
    }
    // The pillar stands at kX, kY, the origin of the user coordinates, so both fields show 0. The
    // size is a length and is shown without any offset.
    CChangeHashiraDlg dialog(PillarAttributesOf(Pillar(1, kX, kY, 12.5f)), services_);
    EXPECT_EQ(dialog.XEdit()->text().toStdString(), "0");
    EXPECT_EQ(dialog.YEdit()->text().toStdString(), "0");
    EXPECT_EQ(dialog.SizeEdit()->text().toStdString(), "12.5");
    EXPECT_EQ(dialog.XEdit()->maxLength(), 10);
}

TEST_F(AttributeDialogsTest, PillarRadiosCarryTheUserPillarNames)
{
    // The names are a global that other tests use too, so they are kept here and put back at the
    // end.
    const auto saved = g_pillarNames;
    const char* const names[] = {"ポーチ柱", "管柱", "床柱", "化粧柱", "通し柱"};
    // The global holds CP932 text, while the radios are expected to show the same names as
    // Unicode.
    for (std::size_t k = 0; k < g_pillarNames.size(); ++k) g_pillarNames[k] = Utf8ToCp932(names[k]);
    CChangeHashiraDlg dialog(PillarAttributesOf(Pillar(3, kX + 910, kY - 455, 120)), services_);
    EXPECT_EQ(dialog.ShapeRadio(3)->text().toStdString(), "化粧柱");
    EXPECT_EQ(dialog.ShapeRadio(0)->text().toStdString(), "ポーチ柱");
    Render(dialog, "change_hashira_dlg");
    g_pillarNames = saved;
}

// A sketch is placed from the middle of the box, and its square keeps a side of 40 in both boxes
// instead of being scaled to them.
TEST_F(AttributeDialogsTest, PillarSketchesAreCentredWhateverTheBox)
{
    const struct {
        int shape;
        // The kinds are listed in drawing order. A shape number outside the five draws nothing.
        std::vector<Kind> kinds;
    } sketches[] = {
        {0, {Kind::Rectangle}},
        {1, {Kind::Rectangle, Kind::Polyline, Kind::Polyline}},
        {2, {Kind::Ellipse}},
        {3, {Kind::Ellipse, Kind::Rectangle}},
        {4, {Kind::Ellipse, Kind::Rectangle, Kind::Polyline, Kind::Polyline}},
        {5, {}},
    };
    // The sums of opposite edges are even, 104 and 112 for the first box, so halving them loses
    // nothing and the middle is exactly (52, 56).
    for (const IntRect inner : {IntRect{1, 1, 103, 111}, IntRect{1, 1, 81, 61}}) {
        const int cx = (inner.left + inner.right) / 2, cy = (inner.top + inner.bottom) / 2;
        for (const auto& s : sketches) {
            RecordingDeviceContext dc;
            DrawPillarSketch(dc, inner, s.shape);
            std::vector<Kind> kinds;
            for (const RecordedPrimitive& p : dc.primitives) {
                kinds.push_back(p.kind);
                // The diagonals are recorded as points and not as a box, so they are left out of
                // the centring check; one of them is checked by its points below.
                if (p.kind == Kind::Polyline) continue;
                EXPECT_EQ(p.box.left + p.box.right, 2 * cx) << s.shape;
                EXPECT_EQ(p.box.top + p.box.bottom, 2 * cy) << s.shape;
                if (p.kind == Kind::Rectangle) {
                    EXPECT_EQ(p.box.right - p.box.left, 40) << s.shape;
                }
            }
            EXPECT_EQ(kinds, s.kinds) << s.shape;
        }
    }
    // With the middle at 50, a radius of 35 gives 15 to 85. The square of side 40 gives 30 to 70,
    // and the diagonal joins two of its corners.
    RecordingDeviceContext dc;
    DrawPillarSketch(dc, {0, 0, 100, 100}, 4);
    EXPECT_EQ(dc.primitives[0].box, (IntRect{15, 15, 85, 85})) << "radius 35";
    EXPECT_EQ(dc.primitives[2].points, (std::vector<IntPoint>{{30, 30}, {70, 70}}));
}

TEST_F(AttributeDialogsTest, PillarChecksEveryEmptyFieldFirstThenEachFormatAndRefusesASizeOfNothing)
{
    CChangeHashiraDlg dialog(PillarAttributesOf(Pillar(0, kX, kY, 150)), services_);
    // X is wrong from the start, yet the empty Y has to be reported first, because the checks for
    // empty fields run before any check of format.
    dialog.XEdit()->setText("1x");
    // The rows build on each other. In the third, X still reads 1x but the size has just been
    // emptied, so the size is reported; the fourth corrects X and the answer stays the same. A
    // size of 0 or below gets the same message as one that is not a number.
    ExpectRefusals(dialog, {{dialog.YEdit(), "", "配置Ｙ座標値が入力されていません！"},
                            {dialog.YEdit(), "5", "配置Ｘ座標の入力に誤りがあります！"},
                            {dialog.SizeEdit(), "", "柱サイズが入力されていません！"},
                            {dialog.XEdit(), "7", "柱サイズが入力されていません！"},
                            {dialog.SizeEdit(), "150a", "柱サイズの入力に誤りがあります！"},
                            {dialog.SizeEdit(), "0", "柱サイズの入力に誤りがあります！"},
                            {dialog.SizeEdit(), "-3", "柱サイズの入力に誤りがあります！"}});
    EXPECT_TRUE(dialog.SizeEdit()->hasFocus());
}

// The dialog replaces only the shape, the centre and the size. The rest of the record, including
// the last value 0, is carried over from the old pillar.
TEST_F(AttributeDialogsTest, PillarRecreationKeepsItsHeaderAndParametersAndReplacesCentreAndSize)
{
    const EntityRecord pillar = Pillar(0, kX, kY, 150);
    CChangeHashiraDlg dialog(PillarAttributesOf(pillar), services_);
    dialog.ShapeRadio(4)->click();
    // The typed centre is in user coordinates, so kX and kY are added back when the values are
    // built.
    dialog.XEdit()->setText("910");
    dialog.YEdit()->setText("-455.5");
    dialog.SizeEdit()->setText("120");
    ASSERT_TRUE(PressOk(dialog));
    const Recreation r = PillarRecreation(pillar, dialog.Fields());
    EXPECT_EQ(r.route, RecreationRoute::Symbol);
    EXPECT_EQ(r.input.kind, EK_PILLAR);
    EXPECT_EQ(r.input.subkind, 4);
    EXPECT_EQ(r.input.attr, 2);
    EXPECT_EQ(r.input.penCode, 4);
    EXPECT_EQ(r.colour, 0x0000FFu);
    EXPECT_EQ(r.memberValue, 2400.0f);
    EXPECT_EQ(r.widthValue, 150.0f);
    EXPECT_EQ(r.values, (std::vector<float>{kX + 910, kY - 455.5f, 120, 0}));
}

}  // namespace
