// The attribute dialogs on their own: what each shows of its fields, what
// its controls give back, its checks and messages in order, and the
// re-creation that its fields make of the old entity.
#include "attribute_dialog_fixture.h"

#include "dialogs/attributes/attribute_change.h"
#include "dialogs/attributes/change_arc_dlg.h"
#include "dialogs/attributes/change_line_dlg.h"
#include "dialogs/attributes/change_look_dlgs.h"
#include "dialogs/attributes/change_point_dlg.h"
#include "dialogs/attributes/change_stairs_dlg.h"
#include "dialogs/preview_box.h"
#include "platform/scripted_user_services.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

// A pen code is the line type times ten plus the pen number: 23 is line type 2 with pen 3.
// Splitting and joining must give the same code back.
TEST_F(AttributeDialogsTest, PenCodesSplitAndRebuild)
{
    const struct {
        std::int16_t penCode;
        std::int16_t pen, lineType;
    } cases[] = {{0, 0, 0}, {7, 7, 0}, {23, 3, 2}, {60, 0, 6}, {77, 7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(PenNumberOf(c.penCode), c.pen) << c.penCode;
        EXPECT_EQ(LineTypeOf(c.penCode), c.lineType) << c.penCode;
        EXPECT_EQ(PenCodeOf(c.lineType, c.pen), c.penCode);
    }
    // Only the digits 5, 6 and 7 have a list entry of their own. Any other digit tried here falls
    // to entry 0 and comes back as 0, so 8 does not survive the round trip.
    const struct {
        int digit, index;
        std::int16_t back;
    } sizes[] = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {5, 1, 5}, {6, 2, 6}, {7, 3, 7}, {8, 0, 0}};
    for (const auto& s : sizes) {
        EXPECT_EQ(PointSizeIndex(s.digit), s.index) << s.digit;
        EXPECT_EQ(PointSizeDigit(PointSizeIndex(s.digit)), s.back) << s.digit;
    }
}

// A horizontal or vertical line runs between two far ends that are stored without the drawing's
// origin, while its fixed coordinate includes the origin.
TEST_F(AttributeDialogsTest, LineModesGiveTheirKindsAndFarEnds)
{
    const float far = kEndlessFarEnd;
    const EntityRecord free = Record(EK_LINE, 0, 12, {kX + 100, kY + 200, kX + 300, kY + 400});
    const EntityRecord horizontal = Record(EK_HORIZONTAL_LINE, 0, 12, {-far, kY + 910, far, kY + 910});
    const EntityRecord vertical = Record(EK_VERTICAL_LINE, 0, 12, {kX - 910, -far, kX - 910, far});

    const LineAttributes h = LineAttributesOf(horizontal);
    EXPECT_EQ(h.lineMode, 1);
    // The far end comes through unshifted, but the Y beside it loses the origin: kY + 910 is shown
    // as 910.
    EXPECT_EQ(h.startX, -far);
    EXPECT_EQ(h.endX, far);
    EXPECT_EQ(h.startY, 910.0f);
    const LineAttributes v = LineAttributesOf(vertical);
    EXPECT_EQ(v.lineMode, 2);
    EXPECT_EQ(v.startX, -910.0f);
    EXPECT_EQ(v.endY, far);

    // A free line made horizontal or vertical takes the fixed coordinate from its start point: the
    // line from (100, 200) to (300, 400) becomes horizontal at Y 200.
    const struct {
        const EntityRecord* old;
        int mode;
        std::int16_t kind;
        std::vector<float> values;
    } cases[] = {
        {&free, 0, EK_LINE, {kX + 100, kY + 200, kX + 300, kY + 400}},
        {&free, 1, EK_HORIZONTAL_LINE, {-far, kY + 200, far, kY + 200}},
        {&free, 2, EK_VERTICAL_LINE, {kX + 100, -far, kX + 100, far}},
        {&horizontal, 1, EK_HORIZONTAL_LINE, {-far, kY + 910, far, kY + 910}},
        {&vertical, 2, EK_VERTICAL_LINE, {kX - 910, -far, kX - 910, far}},
        {&vertical, 1, EK_HORIZONTAL_LINE, {-far, -far + kY, far, -far + kY}},
    };
    for (const auto& c : cases) {
        LineAttributes fields = LineAttributesOf(*c.old);
        fields.lineMode = c.mode;
        const Recreation r = LineRecreation(*c.old, fields);
        EXPECT_EQ(r.input.kind, c.kind) << c.mode;
        EXPECT_EQ(r.values, c.values) << c.mode;
        // The old records here carry no codes, so these are made by the re-creation, the same four
        // for every mode.
        EXPECT_EQ(r.codes, (std::vector<std::int16_t>{10, 20, 11, 22}));
        // Line type and pen were split for the fields, and 12 is put together again from 1 and 2;
        // floor and layer come from the old record.
        EXPECT_EQ(r.input.penCode, 12);
        EXPECT_EQ(r.input.floor, 1);
        EXPECT_EQ(r.input.layer, 3);
    }
}

// The shape in the fields decides the kind and the number of values: three for a circle, five for
// an arc.
TEST_F(AttributeDialogsTest, ACircleBecomesAnArcAndBackByItsShape)
{
    const EntityRecord circle = Record(EK_CIRCLE, 0, 3, {kX + 455, kY - 455, 300}, {10, 20, 40});
    // Codes in another order are read by code.
    const EntityRecord arc = Record(EK_ARC, 1, 3, {90, 0, 300, kX, kY}, {51, 50, 40, 10, 20});
    // The codes begin with 51 and 50, so the first value, 90, is the end angle and the second, 0,
    // the start angle. Reading by position would take 90 for the centre's X.
    ArcAttributes fields = ArcAttributesOf(arc);
    EXPECT_EQ(fields.shape, 1);
    EXPECT_EQ(fields.direction, 1);
    EXPECT_EQ(fields.centreX, 0.0f);
    EXPECT_EQ(fields.startAngle, 0.0f);
    EXPECT_EQ(fields.endAngle, 90.0f);
    fields.shape = 0;
    Recreation r = ArcRecreation(arc, fields);
    EXPECT_EQ(r.input.kind, EK_CIRCLE);
    // The result is in the usual order, centre then radius, whatever the order in the old record,
    // and the angles are gone.
    EXPECT_EQ(r.values, (std::vector<float>{kX, kY, 300}));
    EXPECT_EQ(r.codes, (std::vector<std::int16_t>{10, 20, 40}));

    fields = ArcAttributesOf(circle);
    fields.shape = 1;
    // The direction is stored as the subkind of the arc.
    fields.direction = -1;
    fields.startAngle = 45;
    fields.endAngle = 135;
    r = ArcRecreation(circle, fields);
    EXPECT_EQ(r.input.kind, EK_ARC);
    EXPECT_EQ(r.input.subkind, -1);
    EXPECT_EQ(r.values, (std::vector<float>{kX + 455, kY - 455, 300, 45, 135}));
}

// Two things are packed into the subkind: the ones digit belongs to the shape, and ten is added
// when the wall box is checked.
TEST_F(AttributeDialogsTest, StairsShapesGiveTheirKindAndSubkind)
{
    EntityRecord stairs = Record(EK_STAIRS_B, 11, 0, {kX, kY, kX + 3640, kY});
    stairs.widthValue = 910.0f;
    stairs.memberValue = 2400.0f;
    const StairsAttributes fields = StairsAttributesOf(stairs);
    CChangeStairsDlg dialog(fields, services_);
    EXPECT_TRUE(dialog.ShapeButton(3)->isChecked()) << "131 with subkind 11 is the fourth shape";
    EXPECT_TRUE(dialog.WallCheck()->isChecked());
    EXPECT_TRUE(dialog.SideRadio(0)->isChecked());
    EXPECT_EQ(dialog.WidthEdit()->text().toStdString(), "910");
    Render(dialog, "change_stairs_dlg");

    // Only the shape changes. The wall box stays checked, so the subkind goes from 11 to 10 and
    // not to 0.
    dialog.ShapeButton(0)->click();  // "通常階段"
    ASSERT_TRUE(PressOk(dialog));
    const Recreation r = StairsRecreation(stairs, dialog.Fields());
    EXPECT_EQ(r.input.kind, EK_STAIRS_A);
    EXPECT_EQ(r.input.subkind, 10);
    EXPECT_EQ(r.route, RecreationRoute::Symbol);
    // Width and member value travel beside the list of values, which holds nothing but the path.
    EXPECT_EQ(r.widthValue, 910.0f);
    EXPECT_EQ(r.memberValue, 2400.0f);
    EXPECT_EQ(r.values, Values(stairs));

    // With the wall off, the shapes count through both numbers: shape 2 is kind 131 with subkind
    // 0, shape 3 is 131 with 1.
    const struct {
        int shape;
        std::int16_t kind, subkind;
    } shapes[] = {{0, 130, 0}, {1, 130, 1}, {2, 131, 0}, {3, 131, 1}};
    for (const auto& s : shapes) {
        // Every round opens a new dialog on the same stairs, so no click is carried over from the
        // round before.
        CChangeStairsDlg each(StairsAttributesOf(stairs), services_);
        each.ShapeButton(s.shape)->click();
        each.WallCheck()->setChecked(false);
        ASSERT_TRUE(PressOk(each));
        const Recreation made = StairsRecreation(stairs, each.Fields());
        EXPECT_EQ(made.input.kind, s.kind) << s.shape;
        EXPECT_EQ(made.input.subkind, s.subkind) << s.shape;
    }
}

// Both limits belong to the field: "9999.5" is just above the range and is refused, while decimals
// inside it are taken. Empty, unreadable and out-of-range texts share one message.
TEST_F(AttributeDialogsTest, TheStairsWidthIsAFloatFieldFrom1To9999)
{
    const EntityRecord stairs = Record(EK_STAIRS_A, 0, 0, {kX, kY, kX + 3640, kY});
    const struct {
        const char* text;
        bool taken;
    } cases[] = {{"1", true}, {"1200.5", true}, {"9999.5", false}, {"0", false},
                 {"", false}, {"abc", false},   {"-1", false}};
    for (const auto& c : cases) {
        // Local services hide the fixture's, so each refused text is checked against exactly one
        // message.
        ScriptedUserServices services;
        CChangeStairsDlg dialog(StairsAttributesOf(stairs), services);
        dialog.WidthEdit()->setText(c.text);
        EXPECT_EQ(PressOk(dialog), c.taken) << c.text;
        if (c.taken) continue;
        EXPECT_EQ(services.MessageTexts(),
                  std::vector<std::string>{"1 から 9999 までの数値を入力してください。"});
        // The refused field gets the focus; this can be seen because PressOk has shown and
        // activated the dialog.
        EXPECT_TRUE(dialog.WidthEdit()->hasFocus());
    }
}

// The size list cannot show every digit, so OK without any change keeps the code only when its
// digit has an entry.
TEST_F(AttributeDialogsTest, APointShowsItsDigitAsASizeAndKeepsIt)
{
    const EntityRecord six = Record(EK_POINT, 0, 63, {kX + 910, kY - 455}, {10, 20});
    CChangePointDlg dialog(PointAttributesOf(six), services_);
    // Digit 6, the tens of 63, is entry 2 of the size list.
    EXPECT_EQ(dialog.Style()->List()->currentIndex(), 2);
    EXPECT_EQ(dialog.XEdit()->text().toStdString(), "910");
    EXPECT_EQ(dialog.YEdit()->text().toStdString(), "-455");
    Render(dialog, "change_point_dlg");
    ASSERT_TRUE(PressOk(dialog));
    const Recreation r = PointRecreation(six, dialog.Fields());
    EXPECT_EQ(r.input.penCode, 63);
    EXPECT_EQ(r.values, (std::vector<float>{kX + 910, kY - 455}));
    EXPECT_EQ(r.codes, (std::vector<std::int16_t>{10, 20}));

    const EntityRecord two = Record(EK_POINT, 0, 21, {kX, kY}, {10, 20});
    CChangePointDlg other(PointAttributesOf(two), services_);
    // Digit 2 has no entry, so the dialog shows the first one. OK then writes digit 0 with the pen
    // kept: 21 becomes 1.
    EXPECT_EQ(other.Style()->List()->currentIndex(), 0);
    ASSERT_TRUE(PressOk(other));
    EXPECT_EQ(PointRecreation(two, other.Fields()).input.penCode, 1);
}

// The open fields follow the mode: a horizontal line lets only its start Y be typed, a vertical
// one only its start X, a free line all four.
TEST_F(AttributeDialogsTest, TheLineDialogOpensFieldsByModeAndReportsEveryEmptinessFirst)
{
    const float far = kEndlessFarEnd;
    const EntityRecord horizontal = Record(EK_HORIZONTAL_LINE, 0, 0, {-far, kY + 910, far, kY + 910});
    CChangeLineDlg dialog(LineAttributesOf(horizontal), services_);
    EXPECT_TRUE(dialog.ModeRadio(1)->isChecked());
    const bool open[] = {false, true, false, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dialog.CoordinateEdit(i)->isEnabled(), open[i]) << i;
    EXPECT_EQ(dialog.CoordinateEdit(0)->text().toStdString(), "-9999999");
    EXPECT_EQ(dialog.CoordinateEdit(1)->text().toStdString(), "910");
    dialog.ModeRadio(2)->click();
    EXPECT_TRUE(dialog.CoordinateEdit(0)->isEnabled());
    EXPECT_FALSE(dialog.CoordinateEdit(1)->isEnabled());
    dialog.ModeRadio(0)->click();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(dialog.CoordinateEdit(i)->isEnabled()) << i;
    Render(dialog, "change_line_dlg");

    // Two faults at once: bad text in the first field and an empty last field. The message must be
    // about the empty one, though it comes later in the dialog.
    dialog.CoordinateEdit(0)->setText("1,5");
    dialog.CoordinateEdit(3)->setText("");
    EXPECT_FALSE(PressOk(dialog));
    // With the gap filled, the next OK gets as far as the bad text in the first field.
    dialog.CoordinateEdit(3)->setText("12");
    EXPECT_FALSE(PressOk(dialog));
    EXPECT_TRUE(dialog.CoordinateEdit(0)->hasFocus());
    // A lone sign counts as text and not as emptiness, so it brings the same message as "1,5".
    dialog.CoordinateEdit(0)->setText("-");
    EXPECT_FALSE(PressOk(dialog));
    EXPECT_EQ(services_.MessageTexts(), (std::vector<std::string>{"終端側Ｙ座標値が入力されていません！",
                                                                  "始端側Ｘ座標の入力に誤りがあります！",
                                                                  "始端側Ｘ座標の入力に誤りがあります！"}));
    dialog.CoordinateEdit(0)->setText("100");
    dialog.Style()->List()->setCurrentIndex(4);
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(dialog.Fields().lineMode, 0);
    EXPECT_EQ(dialog.Fields().startX, 100.0f);
    // Typed two refusals ago: a refused OK leaves the other fields as they were.
    EXPECT_EQ(dialog.Fields().endY, 12.0f);
    EXPECT_EQ(dialog.Fields().lineType, 4);
}

// The angle fields and the directions matter only to an arc, and the dialog has to keep them in
// step with the shape.
TEST_F(AttributeDialogsTest, TheCircleDialogSwitchesItsAnglesAndRefusesANonPositiveRadius)
{
    const EntityRecord circle = Record(EK_CIRCLE, 0, 0, {kX, kY, 455}, {10, 20, 40});
    CChangeArcDlg dialog(ArcAttributesOf(circle), services_);
    const std::vector<std::string> labels = Labels(dialog);
    EXPECT_TRUE(Has(labels, "中心Ｙ座標"));
    // A near twin of the label above, differing in one character; it must not appear.
    EXPECT_FALSE(Has(labels, "中止Ｙ座標"));
    EXPECT_FALSE(dialog.Edit(3)->isEnabled());
    // The circle's subkind is 0, which is neither direction, so no button is checked at first.
    EXPECT_FALSE(dialog.DirectionRadio(0)->isChecked());
    EXPECT_FALSE(dialog.DirectionRadio(1)->isChecked());

    dialog.ShapeRadio(1)->click();
    EXPECT_TRUE(dialog.Edit(3)->isEnabled());
    // Switching to an arc needs a direction, and the first is chosen when there was none.
    EXPECT_TRUE(dialog.DirectionRadio(0)->isChecked()) << "時計回り";
    dialog.DirectionRadio(1)->click();
    Render(dialog, "change_arc_dlg");
    dialog.ShapeRadio(0)->click();
    EXPECT_FALSE(dialog.Edit(4)->isEnabled());
    // Going back to a circle closes the angles but does not forget the direction already picked.
    EXPECT_TRUE(dialog.DirectionRadio(1)->isChecked());

    // The angles of a circle are not checked.
    dialog.Edit(3)->setText("");
    dialog.Edit(4)->setText("x");
    const struct {
        const char* radius;
        bool taken;
    } radii[] = {{"0", false}, {"-5", false}, {"5a", false}, {"", false}, {"600", true}};
    // One dialog takes all five texts in turn; it stays open through four refusals and ends with
    // "600".
    for (const auto& c : radii) {
        dialog.Edit(2)->setText(c.radius);
        EXPECT_EQ(PressOk(dialog), c.taken) << c.radius;
    }
    // "0" and "-5" are numbers, yet they get the same message as the unreadable "5a"; only the
    // empty text has its own. No message names an angle.
    EXPECT_EQ(services_.MessageTexts(),
              (std::vector<std::string>{"半径の入力に誤りがあります！", "半径の入力に誤りがあります！",
                                        "半径の入力に誤りがあります！", "半径値が入力されていません！"}));
    EXPECT_EQ(dialog.Fields().shape, 0);
    EXPECT_EQ(dialog.Fields().direction, 1);
    EXPECT_EQ(dialog.Fields().radius, 600.0f);
}

// The angles are a second group, checked once centre and radius have passed. Emptiness comes first
// only within its own group.
TEST_F(AttributeDialogsTest, AnArcChecksItsAnglesAfterTheCentreAndRadius)
{
    const EntityRecord arc = Record(EK_ARC, -1, 0, {kX, kY, 455, 0, 90}, {10, 20, 40, 50, 51});
    CChangeArcDlg dialog(ArcAttributesOf(arc), services_);
    EXPECT_TRUE(dialog.DirectionRadio(0)->isChecked());
    // The end angle is empty and the centre's X is bad. The centre is reported first, where a
    // single group would have named the empty angle.
    dialog.Edit(4)->setText("");
    dialog.Edit(0)->setText("1-2");
    EXPECT_FALSE(PressOk(dialog));
    dialog.Edit(0)->setText("0");
    EXPECT_FALSE(PressOk(dialog));
    dialog.Edit(4)->setText("180");
    ASSERT_TRUE(PressOk(dialog));
    EXPECT_EQ(services_.MessageTexts(), (std::vector<std::string>{"中心Ｘ座標の入力に誤りがあります！",
                                                                  "終了角度値が入力されていません！"}));
    EXPECT_EQ(dialog.Fields().endAngle, 180.0f);
}

// These dialogs change only the look. The coordinates never pass through their fields, so the
// re-creation must take every value from the old record.
TEST_F(AttributeDialogsTest, CurvePolygonAndFillTakeTheirLookAndKeepEveryValue)
{
    const EntityRecord curve = Record(EK_SPLINE, 0, 63, {kX, kY, kX + 455, kY + 455, kX + 910, kY});
    CChangeSplineDlg spline(LineLookAttributesOf(curve), services_);
    EXPECT_EQ(spline.Style()->List()->currentIndex(), 6);
    EXPECT_EQ(spline.Style()->List()->ItemCode(6), 30002) << "a solid line 4 pixels wide";
    ASSERT_NE(spline.Preview(), nullptr);
    Render(spline, "change_spline_dlg");
    services_.QueueColour(0x00FF00);
    spline.Style()->ColourButton()->click();
    ASSERT_TRUE(PressOk(spline));
    // Only the colour was changed, so line type 6 and pen 3 join to the old code again.
    EXPECT_EQ(PenCodeOfLook(spline.Fields()), 63);
    EXPECT_EQ(spline.Fields().colour, 0x00FF00u);

    // More values than a fixed working copy would hold.
    std::vector<float> many;
    // The numbers are whole and far below the limit where a float loses units, so the exact
    // comparison further down is sound.
    for (int i = 0; i < 240; ++i) many.push_back(kX + float(i));
    const EntityRecord polygon = Record(EK_POLYGON, 0, 5, many);
    CChangePolyDlg poly(LineLookAttributesOf(polygon), services_);
    // Unlike the curve's dialog, this one has no preview, and a caller must expect a null pointer.
    EXPECT_EQ(poly.Preview(), nullptr);
    Render(poly, "change_poly_dlg");
    poly.Style()->List()->setCurrentIndex(3);
    ASSERT_TRUE(PressOk(poly));
    const Recreation r = PolygonRecreation(polygon, poly.Fields());
    // Entry 3 gives the tens, and the old pen 5 stays.
    EXPECT_EQ(r.input.penCode, 35);
    EXPECT_EQ(r.values, many);
    EXPECT_TRUE(r.codes.empty());

    // One code for each value, so a shortened copy of either list would be noticed.
    std::vector<std::int16_t> codes(many.size(), 1);
    const EntityRecord fill = Record(EK_SOLID_FILL, 0, 0, many, codes);
    // The fill dialog is given just a colour; values and codes reach the re-creation only through
    // the old record.
    CChangePaintDlg paint(0x808080, services_);
    services_.QueueColour(0x0000FF);
    paint.ColourButton()->click();
    Render(paint, "change_paint_dlg");
    ASSERT_TRUE(PressOk(paint));
    const Recreation f = FillRecreation(fill, paint.Fields());
    EXPECT_EQ(f.colour, 0x0000FFu);
    EXPECT_EQ(f.values, many);
    EXPECT_EQ(f.codes, codes);
}

// Cancel must skip the checks altogether, so even a text that OK would refuse causes no message.
TEST_F(AttributeDialogsTest, CancelEndsADialogWithItsFieldsAsGiven)
{
    const EntityRecord point = Record(EK_POINT, 0, 0, {kX, kY}, {10, 20});
    CChangePointDlg dialog(PointAttributesOf(point), services_);
    dialog.show();
    // An empty X, which OK would refuse.
    dialog.XEdit()->setText("");
    dialog.CancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(services_.Messages().empty());
    // The X given at the start, kX less the origin; the emptied text has not reached the fields.
    EXPECT_EQ(dialog.Fields().x, 0.0f);
}

}  // namespace
