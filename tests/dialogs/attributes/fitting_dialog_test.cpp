// The door and window dialog: the fitting index of a kind and subkind, the
// directions each fitting has, the preview's figures in every direction,
// and the dialog's buttons, radios and the re-creation it makes.
#include "attribute_dialog_fixture.h"

#include "dialogs/attributes/change_tategu_dlg.h"
#include "dialogs/attributes/fitting_preview.h"
#include "dialogs/panels/figure_icon.h"
#include "dialogs/preview_box.h"
#include "platform/qt/qt_device_context.h"
#include "platform/recording_device_context.h"
#include "support/test_artefacts.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using Points = std::vector<IntPoint>;

// The pairs show where a kind's run of buttons starts and ends. Kind 121 with subkind 2 gives 6,
// two on from 4, the index after kind 120's last (3); kind 125 with subkind 7 gives 23. Kind 123
// is the exception: it has the one index 13, whatever the subkind.
TEST(FittingPreviewTest, KindAndSubkindGiveTheButtonOrNone)
{
    // Valid and invalid neighbours stand side by side: 120/3 has an index and 120/4 has none,
    // 124/1 has one and 124/2 has none. A subkind past its kind's run must give no index, because
    // adding it on would land on the next kind's button: 120/4 would become 4.
    const struct {
        int kind, subkind;
        std::optional<int> index;
    } cases[] = {
        {120, 0, 0},
        {120, 3, 3},
        {120, 4, std::nullopt},
        {121, 2, 6},
        {121, 9, std::nullopt},
        {122, 4, 12},
        {123, 0, 13},
        {123, 7, 13},
        {124, 1, 15},
        {124, 2, std::nullopt},
        {125, 7, 23},
        {125, -1, std::nullopt},
        {126, 0, std::nullopt},
    };
    // The optionals are compared whole, so a row without an index fails if the function returns a
    // number, 0 included.
    for (const auto& c : cases)
        EXPECT_EQ(FittingIndexOf(c.kind, c.subkind), c.index) << c.kind << " " << c.subkind;
}

// The two lists are the full table of direction counts. An index in neither list has no direction
// at all, so a new fitting that can be turned must be entered here as well.
TEST(FittingPreviewTest, DirectionsFollowTheFitting)
{
    const std::vector<int> four = {0, 2, 3, 14, 18};
    const std::vector<int> two = {1, 8, 9, 10, 11, 12, 13, 15, 19};
    for (int index = 0; index < kFittingVariantCount; ++index) {
        const bool isFour = std::count(four.begin(), four.end(), index) != 0;
        const bool isTwo = std::count(two.begin(), two.end(), index) != 0;
        const int count = isFour ? 4 : isTwo ? 2 : 0;
        EXPECT_EQ(DirectionCountOf(index), count) << index;
        // A direction the fitting lacks falls back to 0, not to the nearest valid one: asking for
        // 3 on a two-direction fitting gives 0, not 1.
        EXPECT_EQ(DirectionFor(index, 3), count == 4 ? 3 : 0) << index;
        // Direction 1 exists on both two- and four-direction fittings, so it is dropped to 0 only
        // where there are no directions.
        EXPECT_EQ(DirectionFor(index, 1), count == 0 ? 0 : 1) << index;
        // Every direction the fitting has is drawn; others are not.
        for (int direction = -1; direction <= 4; ++direction) {
            // The loop runs one step outside the range at both ends. A fitting without directions
            // ignores the number and is drawn even for -1 and 4, while a two-direction fitting
            // gives no strokes for -1, 2, 3 and 4.
            const bool drawn = count == 0 || (direction >= 0 && direction < count);
            EXPECT_EQ(!FittingPreviewStrokes(index, direction).empty(), drawn) << index << " " << direction;
        }
    }
}

TEST(FittingPreviewTest, MirrorsPutHingeAndLeafOnTheirSides)
{
    // Fitting 0: the leaf from its hinge, per direction.
    const Points leaves[] = {
        {{30, 57}, {30, 7}}, {{30, 57}, {30, 107}}, {{80, 57}, {80, 107}}, {{80, 57}, {80, 7}}};
    // Stroke 1 is the leaf and stroke 2 the arc, so the order of the strokes is part of what these
    // checks rely on.
    for (int direction = 0; direction < 4; ++direction)
        EXPECT_EQ(FittingPreviewStrokes(0, direction)[1].points, leaves[direction]) << direction;
    // An arc mirrored once swaps its ends; mirrored twice it does not.
    EXPECT_EQ(FittingPreviewStrokes(0, 1)[2].points, (Points{{30, 107}, {80, 57}}));
    // A single mirror reverses the sense in which an arc turns, so its start and end have to
    // change places to keep the same quarter. Two mirrors cancel out, and the ends keep their
    // order here.
    EXPECT_EQ(FittingPreviewStrokes(0, 2)[2].points, (Points{{30, 57}, {80, 107}}));
    // The arc's centre is mirrored along with its points and stays on the hinge, which is the
    // first point of direction 2's leaf.
    EXPECT_EQ(FittingPreviewStrokes(0, 2)[2].centre, (IntPoint{80, 57}));

    // One spot check per fitting, each in a mirrored direction, follows. Fitting 1 in direction 1
    // has its line run 35 below the wall line, from y 57 to 92.
    EXPECT_EQ(FittingPreviewStrokes(1, 1)[1].points, (Points{{20, 57}, {20, 92}}));
    EXPECT_EQ(FittingPreviewStrokes(12, 1)[1].centre, (IntPoint{55, 27}));
    EXPECT_EQ(FittingPreviewStrokes(19, 1)[1].points, (Points{{15, 62}, {40, 62}}));
    // All four points of the folded line are mirrored: the far end at x 15 is 110 - 95, and the
    // fold reaches 40 below the wall line.
    EXPECT_EQ(FittingPreviewStrokes(14, 2)[0].points, (Points{{95, 57}, {85, 97}, {75, 57}, {15, 57}}));
    EXPECT_EQ(FittingPreviewStrokes(18, 3)[1].points, (Points{{95, 52}, {55, 52}}));
    EXPECT_TRUE(FittingPreviewStrokes(18, 3)[2].dotted);

    // Fitting 3 has points of its own, cut towards zero.
    const struct {
        // These numbers fit a leaf of length 70 with a rise of 30, whose run is the root of 4900 -
        // 900, about 63.25. From 90 that gives 26.75, cut to 26; from 20 it gives 83.25, cut to
        // 83. Mirroring 26 would give 84, so these points cannot be taken from the general mirror.
        int direction;
        Points leaf, arc;
    } sliding[] = {
        {0, {{90, 57}, {26, 27}}, {{26, 27}, {20, 57}}},
        {1, {{90, 57}, {26, 87}}, {{20, 57}, {26, 87}}},
        {2, {{20, 57}, {83, 87}}, {{83, 87}, {90, 57}}},
        {3, {{20, 57}, {83, 27}}, {{90, 57}, {83, 27}}},
    };
    for (const auto& s : sliding) {
        const std::vector<FittingStroke> strokes = FittingPreviewStrokes(3, s.direction);
        // The size is asserted first because the lines below index strokes 1 and 2.
        ASSERT_EQ(strokes.size(), 3u);
        EXPECT_EQ(strokes[1].points, s.leaf) << s.direction;
        EXPECT_EQ(strokes[2].points, s.arc) << s.direction;
        EXPECT_EQ(strokes[2].radius, 70);
    }
}

// The swinging door as the tool places it from (0, 0) to (910, 0) with the
// direction as its attr: the leaf is the child line across the wall. The
// preview (y downwards, wall line 57, middle 55) has its hinge on the same
// end and its leaf on the same side.
TEST(FittingPreviewTest, ThePreviewLeafLiesWhereThePlacedDoorsLeafLies)
{
    // The list is new for each direction, so a leaf left from the previous door cannot be picked
    // up.
    for (int direction = 0; direction < 4; ++direction) {
        EntityList placed;
        const float opening[] = {0.0f, 0.0f, 910.0f, 0.0f};
        AddElementWithFigure(placed, {EK_FITTING_SWING, 0, std::int16_t(direction), 0, 0, 0, 4}, 150.0f,
                             opening);
        // The leaf starts at the wall's face and runs the opening's width across it.
        const EntityRecord* leaf = nullptr;
        // The leaf is found by shape: equal x at both ends means it runs across the wall, and a
        // length above 455, half the opening of 910, leaves out the shorter cross lines. If
        // several lines passed, the last one would be taken.
        for (const EntityRecord* e = placed.first(); e; e = e->next)
            if (e->kind == EK_LINE && e->values.size() >= 4 && e->values[0] == e->values[2] &&
                std::abs(e->values[3] - e->values[1]) > 455.0f)
                leaf = e;
        // The pointer is read right below, so a door without such a line has to stop the test
        // here.
        ASSERT_NE(leaf, nullptr) << direction;
        const bool hingeLeft = leaf->values[0] < 455.0f;
        // The sum of the two y values is twice the middle of the line, so its sign tells the side
        // of the wall whichever end the line starts from.
        const bool leafUp = leaf->values[1] + leaf->values[3] > 0.0f;
        // The stroke is copied, so it does not depend on the returned vector staying alive.
        const FittingStroke drawn = FittingPreviewStrokes(0, direction)[1];
        EXPECT_EQ(drawn.points[0].x < 55, hingeLeft) << direction;
        EXPECT_EQ(drawn.points[1].y < 57, leafUp) << direction;
    }
}

// Fitting 18 has four directions and fitting 20 has none, so the first must carry four labels and
// the second no text.
TEST(FittingPreviewTest, LabelsAreBlueAndDottedPartsDrawOpaque)
{
    RecordingDeviceContext four;
    DrawFittingPreview(four, 18, 0);
    int labels = 0;
    for (const RecordedPrimitive& p : four.primitives) {
        if (p.kind == RecordedPrimitive::Kind::Text) {
            ++labels;
            // A COLORREF holds blue in its high byte, so 0xFF0000 is pure blue and not red.
            EXPECT_EQ(p.textColour, 0xFF0000u);
        }
        if (p.kind == RecordedPrimitive::Kind::Polyline && p.pen.style == PenStyle::Dot) {
            // With an opaque background the gaps of a dotted pen are filled with the background
            // colour; a transparent one would let what lies beneath show through them.
            EXPECT_EQ(p.bkMode, BackgroundMode::Opaque);
        }
    }
    EXPECT_EQ(labels, 4);
    RecordingDeviceContext none;
    DrawFittingPreview(none, 20, 0);
    EXPECT_TRUE(std::none_of(none.primitives.begin(), none.primitives.end(), [](const RecordedPrimitive& p) {
        return p.kind == RecordedPrimitive::Kind::Text;
    }));
}

TEST(FittingPreviewTest, SheetOfEveryFittingInEveryDirection)
{
    // The sheet is a grid with a row per fitting and a column per direction. A cell picture is 112
    // x 118, which leaves a grey gap of 8 pixels across and 2 down.
    constexpr int kCell = 120;
    QImage sheet(kCell * 4, kCell * kFittingVariantCount, QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    for (int index = 0; index < kFittingVariantCount; ++index) {
        // A fitting without directions still gets one cell, in column 0.
        const int count = std::max(1, DirectionCountOf(index));
        for (int direction = 0; direction < count; ++direction) {
            QImage cell(112, 118, QImage::Format_RGB32);
            {
                // The block ends the device context before the cell is used as a source, so its
                // drawing is finished by then.
                QtDeviceContext dc(cell);
                DrawPreviewBox(dc, {112, 118}, [&](DeviceContext& d, const IntRect&) {
                    DrawFittingPreview(d, index, direction);
                });
            }
            QPainter(&sheet).drawImage(direction * kCell, index * kCell, cell);
        }
    }
    // The check is only that the sheet was written; the figures on it are there to be looked at.
    EXPECT_TRUE(sheet.save(TestArtefactPath("fitting_previews.png")));
}

// Subkind 9 of the frame has no button, so the dialog must open with none checked and hand kind,
// subkind and direction back as they were. Only a click on a button may replace them.
TEST_F(AttributeDialogsTest, AFittingWithoutAButtonKeepsItsKindUnlessOneIsChosen)
{
    EntityRecord frame = Record(EK_FITTING_FRAME, 9, 1, {kX, kY, kX + 910, kY});
    // Direction 2 is chosen so that the second half can show it being dropped on a fitting with
    // two directions.
    frame.attr = 2;
    CChangeTateguDlg dialog(FittingAttributesOf(frame), services_);
    for (int index = 0; index < kFittingVariantCount; ++index)
        EXPECT_FALSE(dialog.FittingButton(index)->isChecked());
    // The wall check stands for the pen code: 1 opens it checked, and unchecking it gives 0
    // further down.
    EXPECT_TRUE(dialog.WallCheck()->isChecked());
    ASSERT_TRUE(PressOk(dialog));
    // The re-creation is built from the old record and the dialog's fields together; the fields
    // carry the kind, while the coordinates come from the record.
    const Recreation kept = FittingRecreation(frame, dialog.Fields());
    EXPECT_EQ(kept.input.kind, EK_FITTING_FRAME);
    EXPECT_EQ(kept.input.subkind, 9);
    EXPECT_EQ(kept.input.attr, 2);
    EXPECT_EQ(kept.input.penCode, 1);

    CChangeTateguDlg chosen(FittingAttributesOf(frame), services_);
    chosen.FittingButton(8)->click();
    chosen.WallCheck()->setChecked(false);
    ASSERT_TRUE(PressOk(chosen));
    const Recreation r = FittingRecreation(frame, chosen.Fields());
    EXPECT_EQ(r.input.kind, EK_FITTING_PROJECTING);
    EXPECT_EQ(r.input.subkind, 0);
    EXPECT_EQ(r.input.attr, 0) << "direction 2 on a two-direction fitting";
    EXPECT_EQ(r.input.penCode, 0);
    EXPECT_EQ(r.route, RecreationRoute::Symbol);
    EXPECT_EQ(r.values, Values(frame));
}

// The dialog keeps the direction it was opened with. Choosing the edited fitting again brings that
// direction back, not the one last clicked on some other fitting.
TEST_F(AttributeDialogsTest, DirectionRadiosFollowTheFittingAndStartFromTheEditedDirection)
{
    const EntityRecord door = Record(EK_FITTING_SWING, 0, 0, {kX, kY, kX + 910, kY});
    EntityRecord turned = door;
    turned.attr = 3;
    CChangeTateguDlg dialog(FittingAttributesOf(turned), services_);
    EXPECT_TRUE(dialog.FittingButton(0)->isChecked());
    EXPECT_TRUE(dialog.DirectionRadio(3)->isChecked());
    Render(dialog, "change_tategu_dlg");

    // Fitting 5 has no directions, so all four radios are disabled and the choice falls to 0.
    dialog.FittingButton(5)->click();
    for (int d = 0; d < 4; ++d) EXPECT_FALSE(dialog.DirectionRadio(d)->isEnabled()) << d;
    EXPECT_TRUE(dialog.DirectionRadio(0)->isChecked());
    EXPECT_EQ(dialog.Fields().direction, 0);
    // Fitting 1 has two directions, so radio 1 comes back and radio 2 stays disabled.
    dialog.FittingButton(1)->click();
    EXPECT_TRUE(dialog.DirectionRadio(1)->isEnabled());
    EXPECT_FALSE(dialog.DirectionRadio(2)->isEnabled());
    dialog.DirectionRadio(1)->click();
    EXPECT_EQ(dialog.Fields().direction, 1);
    // Direction 1 was clicked just before on fitting 1, so a result of 3 can only come from the
    // direction of the opened record.
    dialog.FittingButton(0)->click();
    EXPECT_EQ(dialog.Fields().direction, 3) << "the edited fitting's own direction";
    EXPECT_TRUE(dialog.DirectionRadio(3)->isChecked());
    EXPECT_FALSE(dialog.FittingButton(1)->isChecked());
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(FittingRecreation(turned, dialog.Fields()).input.attr, 3);
}

// A polyline fitting stores its side the other way round: attr 0 is shown as direction 1 and is
// turned back on OK. Both conversions have to stay in step, or pressing OK without a change would
// flip the fitting.
TEST_F(AttributeDialogsTest, PolylineFittingsInvertTheirSideAndKeepEveryValue)
{
    // Three points make six values, two more than a straight fitting has, so a cut at four values
    // would be noticed.
    EntityRecord polyline = Record(EK_FITTING_POLYLINE, 4, 0, {kX, kY, kX + 910, kY, kX + 910, kY + 910});
    polyline.attr = 0;
    const FittingAttributes fields = FittingAttributesOf(polyline);
    EXPECT_EQ(fields.direction, 1);
    CChangeTateguDlg dialog(fields, services_);
    EXPECT_TRUE(dialog.FittingButton(13)->isChecked());
    EXPECT_TRUE(dialog.DirectionRadio(1)->isChecked());
    ASSERT_TRUE(PressOk(dialog));
    Recreation r = FittingRecreation(polyline, dialog.Fields());
    EXPECT_EQ(r.input.attr, 0);
    // Button 13 serves this kind whatever its subkind, so the button alone cannot give subkind 4
    // back; it has to be carried through.
    EXPECT_EQ(r.input.subkind, 4);
    EXPECT_EQ(r.values, Values(polyline));

    // As a swinging door the same record keeps only its first two points, four of the six values,
    // and direction 1 is stored as attr 1 without being inverted.
    FittingAttributes door = fields;
    door.kind = EK_FITTING_SWING;
    door.subkind = 0;
    door.direction = 1;
    r = FittingRecreation(polyline, door);
    EXPECT_EQ(r.input.attr, 1);
    EXPECT_EQ(r.values, (std::vector<float>{kX, kY, kX + 910, kY}));
}

}  // namespace
