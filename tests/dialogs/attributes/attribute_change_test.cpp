// A double click with the select tool opens the dialog of the entity's
// kind; OK replaces the entity by its edited re-creation in one undo step
// (curves change in place), cancel and a protected drawing change nothing.
#include "attribute_fixture.h"

#include "dialogs/attributes/attribute_change.h"
#include "dialogs/attributes/change_arc_dlg.h"
#include "dialogs/attributes/change_dim_dlg.h"
#include "dialogs/attributes/change_hashira_dlg.h"
#include "dialogs/attributes/change_image_dlg.h"
#include "dialogs/attributes/change_line_dlg.h"
#include "dialogs/attributes/change_line_text_dlg.h"
#include "dialogs/attributes/change_look_dlgs.h"
#include "dialogs/attributes/change_point_dlg.h"
#include "dialogs/attributes/change_stairs_dlg.h"
#include "dialogs/attributes/change_text_dlg.h"
#include "support/list_snapshot.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// A COLORREF holds red in its lowest byte, the reverse of Qt's order, so this is red and not blue.
constexpr COLORREF kRed = 0x0000FF;

// Clicks are given in user coordinates, without the origin kX, kY that the records store. Records
// are recognised by their address, so a test can tell an entity brought back by undo from a new
// one with equal values.
class AttributeChangeTest : public AttributeFixture {
protected:
    // The middle of the first line among the stairs' figures.
    std::pair<float, float> OnStairs() const
    {
        // The first four values are two end points only in a line record, so children of other
        // kinds are passed over.
        for (const EntityRecord* e : ChildrenOf(plan_.stairs)) {
            if (e->kind != EK_LINE) continue;
            // The records hold world coordinates, and the origin is taken off to give what EditAt
            // expects.
            return {(e->values[0] + e->values[2]) / 2 - kX, (e->values[1] + e->values[3]) / 2 - kY};
        }
        return {0, 0};
    }
    // The owner comes first, then its children, so that a test can follow the whole group out of
    // the list and back into it.
    std::vector<EntityRecord*> Family(EntityRecord* owner) const
    {
        std::vector<EntityRecord*> family{owner};
        for (EntityRecord* child : ChildrenOf(owner)) family.push_back(child);
        return family;
    }
};

// The caption tells which dialog came up, so one loop over the common base class covers all the
// kinds. The selection made by the double click must be gone after cancel, unlike after a refusal.
TEST_F(AttributeChangeTest, ADoubleClickOpensTheDialogOfEachKindAndCancelDropsTheSelection)
{
    // The stairs' lines are figures of their own, so a point on one is looked up instead of
    // written down.
    const auto [stairsX, stairsY] = OnStairs();
    // A point at 45 degrees on a radius of 455: 455 / 1.414 is about 321.7 each way, so the arc is
    // hit near (6691.7, 2141.7).
    const float diagonal = 455.0f / std::sqrt(2.0f);
    // Each position lies on what the entity draws; the circle, for one, is hit on its rim, 455 to
    // the right of its centre, not in the middle.
    const struct {
        const char* what;
        float x, y;
        const char* caption;
    } cases[] = {
        {"point", 9100, 0, "点作図属性変更"},
        {"line", 7000, 0, "直線作図属性変更"},
        {"endless line", 500, 5460, "直線作図属性変更"},
        {"circle", 4550 + 455, 1820, "円作図属性変更"},
        {"arc", 6370 + diagonal, 1820 + diagonal, "円作図属性変更"},
        {"spline", 6370, 3640, "曲線作図属性変更"},
        {"free curve", 8645, 3900, "曲線作図属性変更"},
        {"polygon", 5005, 3640, "多角形作図属性変更"},
        {"fill", 6825, -1820, "塗潰し作図属性変更"},
        {"stairs", stairsX, stairsY, "階段作図属性変更"},
        {"text", 7380, 1920, "文字列作図属性変更"},
        {"leader text", 60, 3740, "指示線付き文字作図属性変更"},
        {"dimension", 910, -910, "寸法線作図属性変更"},
        {"hatching", 8645, -1365, "ハッチング作図属性変更"},
        {"image", 10465, -1365, "画像作図属性変更"},
    };
    for (const auto& c : cases) {
        // The list is compared by record address and order, so a replacement with equal values
        // would also be noticed.
        const std::vector<EntityRecord*> before = Elements();
        std::string caption;
        EXPECT_TRUE(EditAt<AttributeDialog>(c.x, c.y, [&](AttributeDialog& dialog) {
            caption = dialog.windowTitle().toStdString();
            Cancel(dialog);
        })) << c.what;
        EXPECT_EQ(caption, c.caption) << c.what;
        EXPECT_EQ(Elements(), before) << c.what;
        EXPECT_TRUE(Selected().empty()) << c.what;
    }
    EXPECT_TRUE(services_.Messages().empty());
}

// The wall is selected by the double click and stays so, because no dialog opens whose cancel
// would drop the selection.
TEST_F(AttributeChangeTest, AKindWithoutADialogOpensNothingAndKeepsTheSelection)
{
    // Starts as true, so the false checked below must have been written through the pointer.
    bool opened = true;
    WhenOpen<AttributeDialog>([](AttributeDialog& dialog) { Cancel(dialog); }, &opened);
    DoubleClick(At(1500, -2730));  // the wall
    // Pending events run first, so a dialog opened by one of them would be noticed too.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(plan_.wall->state, ES_SELECTED);
}

// The edited line is a new record at the end of the list, and the old record is kept for undo,
// which is why both can be looked up by address throughout.
TEST_F(AttributeChangeTest, ALineEditedIsLastAndOneUndoBringsTheOldOneBack)
{
    EntityRecord* old = plan_.line;
    // The answer to the colour question has to wait in the queue before the button is clicked
    // inside the dialog.
    services_.QueueColour(kRed);
    ASSERT_TRUE(EditAt<CChangeLineDlg>(7000, 0, [](CChangeLineDlg& dialog) {
        // The coordinate fields run start X, start Y, end X, end Y, so 2 is the end's X.
        dialog.CoordinateEdit(2)->setText("9100");
        dialog.Style()->List()->setCurrentIndex(2);
        dialog.Style()->ColourButton()->click();
        Ok(dialog);
    }));
    EntityRecord* line = List().last();
    EXPECT_FALSE(InList(old));
    EXPECT_EQ(line->kind, EK_LINE);
    EXPECT_EQ(line->values, Plan({6370, 0, 9100, 0}));
    EXPECT_EQ(line->codes, (std::vector<std::int16_t>{10, 20, 11, 22}));
    // The pen code is ten times the line type plus the pen number. Entry 2 gives 20 and the old
    // pen stays: pen 3, for example, makes 23.
    EXPECT_EQ(line->penCode, 20 + PenNumberOf(old->penCode));
    EXPECT_EQ(line->colour, kRed);
    EXPECT_EQ(line->state, ES_NORMAL);
    EXPECT_TRUE(Doc().IsModified());
    // The snap points have to follow the replacement: the new end can be caught and the old one at
    // 8190 no longer.
    EXPECT_TRUE(SnapsAt(9100, 0));
    EXPECT_FALSE(SnapsAt(8190, 0));

    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(old));
    EXPECT_FALSE(InList(line));
    EXPECT_TRUE(SnapsAt(8190, 0));
    // A second undo reverses the first, so the same new record returns to the last place instead
    // of a fresh copy.
    Run(kCmdEditUndo);
    EXPECT_FALSE(InList(old));
    EXPECT_EQ(List().last(), line);
}

// A horizontal line turned free takes the typed X values as its ends, while its Y of 5460, which
// nobody types here, is carried over.
TEST_F(AttributeChangeTest, AnEndlessLineBecomesFreeBetweenTheEndsItShowed)
{
    // As the line tool stores it.
    plan_.endlessLine->values[0] = -kEndlessFarEnd;
    plan_.endlessLine->values[2] = kEndlessFarEnd;
    ASSERT_TRUE(EditAt<CChangeLineDlg>(500, 5460, [](CChangeLineDlg& dialog) {
        EXPECT_TRUE(dialog.ModeRadio(1)->isChecked());
        // The far ends are shown as stored. With the origin taken off like any other X, this would
        // read -10160159.
        EXPECT_EQ(dialog.CoordinateEdit(0)->text().toStdString(), "-9999999");
        EXPECT_EQ(dialog.CoordinateEdit(2)->text().toStdString(), "9999999");
        // Mode 0 is the free line; it opens the X fields, which are closed while the line is
        // horizontal.
        dialog.ModeRadio(0)->click();
        dialog.CoordinateEdit(0)->setText("0");
        dialog.CoordinateEdit(2)->setText("910");
        Ok(dialog);
    }));
    EXPECT_EQ(List().last()->kind, EK_LINE);
    EXPECT_EQ(List().last()->values, Plan({0, 5460, 910, 5460}));
}

// Two kinds in a row: each OK puts its result last in the list, so last() is the entity just
// edited.
TEST_F(AttributeChangeTest, APointAndACircleChangeThroughTheirDialogs)
{
    ASSERT_TRUE(EditAt<CChangePointDlg>(9100, 0, [](CChangePointDlg& dialog) {
        dialog.XEdit()->setText("9555");
        // The list counts sizes and not digits: entry 2 stands for digit 6, which becomes the tens
        // of the pen code.
        dialog.Style()->List()->setCurrentIndex(2);
        Ok(dialog);
    }));
    EXPECT_EQ(List().last()->kind, EK_POINT);
    EXPECT_EQ(List().last()->values, Plan({9555, 0}));
    EXPECT_EQ(LineTypeOf(List().last()->penCode), 6);

    ASSERT_TRUE(EditAt<CChangeArcDlg>(4550 + 455, 1820, [](CChangeArcDlg& dialog) {
        // Shape 1 is the arc. The circle has no direction yet, so the switch chooses the first
        // one, clockwise, and that is the -1 expected as subkind below.
        dialog.ShapeRadio(1)->click();
        // Field 2 is the radius, 3 and 4 the start and end angles.
        dialog.Edit(2)->setText("600");
        dialog.Edit(3)->setText("0");
        dialog.Edit(4)->setText("180");
        Ok(dialog);
    }));
    EntityRecord* arc = List().last();
    EXPECT_EQ(arc->kind, EK_ARC);
    EXPECT_EQ(arc->subkind, -1);
    EXPECT_EQ(arc->values, (std::vector<float>{kX + 4550, kY + 1820, 600, 0, 180}));
    // Each code names the value at the same place: 10 and 20 the centre, 40 the radius, 50 and 51
    // the angles. A circle has only the first three.
    EXPECT_EQ(arc->codes, (std::vector<std::int16_t>{10, 20, 40, 50, 51}));
}

// Stairs own the figures they draw, so a change must take out the owner with all its children and
// build a new family, in a single undo step.
TEST_F(AttributeChangeTest, StairsAreMadeAgainWithTheirFamilyWhileAnotherSelectedLineStays)
{
    EntityRecord* old = plan_.stairs;
    // Collected while the stairs are still in the list, to be checked one by one after the change
    // and after each undo.
    const std::vector<EntityRecord*> oldFamily = Family(old);
    const std::vector<float> path = old->values;
    const auto [x, y] = OnStairs();
    ASSERT_TRUE(EditAt<CChangeStairsDlg>(x, y, [this](CChangeStairsDlg& dialog) {
        // Set while the dialog is open, after the double click has made its own selection. The
        // replacement must go by the edited entity and not by whatever is selected, or this line
        // would vanish with the stairs.
        plan_.line->state = ES_SELECTED;  // selected at that moment too
        dialog.ShapeButton(3)->click();
        dialog.SideRadio(1)->click();
        dialog.WallCheck()->setChecked(true);
        dialog.WidthEdit()->setText("1000");
        Ok(dialog);
    }));
    EntityRecord* stairs = LastOwner();
    ASSERT_NE(stairs, old);
    EXPECT_EQ(stairs->kind, EK_STAIRS_B);
    // The ones digit comes from the shape and the ten from the wall box: shape 3 gives 1, the wall
    // adds 10.
    EXPECT_EQ(stairs->subkind, 11);
    EXPECT_EQ(stairs->attr, 1);
    EXPECT_EQ(stairs->widthValue, 1000.0f);
    // Nothing was typed for this value, so it has to come over from the old record, as does the
    // path.
    EXPECT_EQ(stairs->memberValue, old->memberValue);
    EXPECT_EQ(stairs->values, path);
    EXPECT_FALSE(ChildrenOf(stairs).empty());
    // A child left behind would stay in the drawing without its owner.
    for (EntityRecord* e : oldFamily) EXPECT_FALSE(InList(e));
    EXPECT_TRUE(InList(plan_.line));
    EXPECT_EQ(plan_.line->state, ES_SELECTED);

    Run(kCmdEditUndo);
    for (EntityRecord* e : oldFamily) EXPECT_TRUE(InList(e));
    EXPECT_FALSE(InList(stairs));
    // Undoing the undo swaps the families again, children included.
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(stairs));
    for (EntityRecord* e : oldFamily) EXPECT_FALSE(InList(e));
}

// The dialog still opens on a protected drawing; the refusal comes with OK. The entity then stays
// selected, whereas cancel drops the selection.
TEST_F(AttributeChangeTest, AProtectedDrawingRefusesWithItsMessageAndKeepsTheList)
{
    Doc().m_protection = kWriteProhibited;
    const std::vector<EntityRecord*> before = Elements();
    ASSERT_TRUE(EditAt<CChangeLineDlg>(7000, 0, [](CChangeLineDlg& dialog) {
        dialog.CoordinateEdit(2)->setText("9100");
        Ok(dialog);
    }));
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"この図面は、書きこみ禁止状態になっています。"});
    EXPECT_EQ(Elements(), before);
    EXPECT_EQ(plan_.line->values, Plan({6370, 0, 8190, 0}));
    EXPECT_EQ(plan_.line->state, ES_SELECTED);

    // A curve, changed in place, asks the same.
    const std::int16_t pen = plan_.spline->penCode;
    // No record is exchanged for a curve, so the list alone would not show a change that slipped
    // through; the pen code is compared as well.
    ASSERT_TRUE(EditAt<CChangeSplineDlg>(6370, 3640, [](CChangeSplineDlg& dialog) {
        dialog.Style()->List()->setCurrentIndex(6);
        Ok(dialog);
    }));
    // The messages add up over the test: one for the line, one for the curve.
    EXPECT_EQ(services_.MessageTexts().size(), 2u);
    EXPECT_EQ(plan_.spline->penCode, pen);
}

// A curve keeps its record and its place in the list, so the modified flag and the repaint are
// checked on their own here.
TEST_F(AttributeChangeTest, ACurveChangesInPlaceMarksTheDrawingModifiedAndRepaintsInItsNewColour)
{
    // Cleared first, so that the flag seen below can only come from this change.
    Doc().SetModifiedFlag(false);
    const std::vector<EntityRecord*> before = Elements();
    services_.QueueColour(kRed);
    ASSERT_TRUE(EditAt<CChangeSplineDlg>(6370, 3640, [](CChangeSplineDlg& dialog) {
        dialog.Style()->List()->setCurrentIndex(5);
        dialog.Style()->ColourButton()->click();
        Ok(dialog);
    }));
    EXPECT_EQ(Elements(), before);
    // The pen number is read from the changed code itself, so this line fixes only the line type
    // in the tens: 53 would pass as 50 + 3.
    EXPECT_EQ(plan_.spline->penCode, 50 + PenNumberOf(plan_.spline->penCode));
    EXPECT_EQ(plan_.spline->colour, kRed);
    EXPECT_TRUE(Doc().IsModified());

    QCoreApplication::processEvents();
    const QImage image = View().viewport()->grab().toImage();
    const QPoint start = At(6370, 3640);
    int red = 0;
    // Looks at the 25 pixels around the start point, since rounding and line width may shift the
    // stroke; one red pixel is enough.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) red += image.pixel(start + QPoint(dx, dy)) == Pixel(kRed) ? 1 : 0;
    EXPECT_GT(red, 0);
}

}  // namespace

namespace {

// Calls the replacement directly, without a dialog, for an entity that has no record before it.
TEST_F(AttributeChangeTest, ALineFirstInTheListIsReplacedAndComesBackFirst)
{
    // An imported drawing starts without the module record.
    List().Clear();
    EntityRecord* line = AddLine(kX, kY, kX + 910, kY, 0);
    // A second line, so that the edited one is first without also being last.
    AddLine(kX, kY + 910, kX + 910, kY + 910, 0);
    Doc().RebuildSnapPoints();
    // Closes the step that added the two lines; the undo below then takes back the replacement and
    // nothing more.
    List().CommitOperation(Doc().m_snapPoints);
    LineAttributes fields = LineAttributesOf(*line);
    // The fields hold user coordinates: 1820 here becomes kX + 1820 in the record.
    fields.endX = 1820;
    ASSERT_TRUE(ReplaceEditedEntity(Doc(), *line, LineRecreation(*line, fields)));
    EXPECT_EQ(Elements().size(), 2u);
    EXPECT_EQ(List().last()->values, Plan({0, 0, 1820, 0}));
    Run(kCmdEditUndo);
    ASSERT_EQ(Elements().size(), 2u);
    EXPECT_TRUE(InList(line));
}

// The fields to type into and what, in the dialog a double click opened.
using TypedFields = std::vector<std::pair<QLineEdit*, const char*>>;
using Typing = std::function<TypedFields(AttributeDialog&)>;
// Wraps a function for one dialog class so that rows for different classes fit one table. If
// another dialog opened, the failed cast is reported and no fields are returned, so the row goes
// on without touching a null pointer.
template <typename Dialog, typename Fields>
Typing TypeIn(Fields fields)
{
    return [fields](AttributeDialog& dialog) {
        auto* d = qobject_cast<Dialog*>(&dialog);
        EXPECT_NE(d, nullptr) << dialog.windowTitle().toStdString();
        return d ? fields(*d) : TypedFields{};
    };
}

// A field typed with a value that would take its element past the drawing
// area, dialog by dialog: OK is refused with the one message, and the
// drawing stays as it was when OK was pressed, the element still selected
// as after any refusal; the step before stays whole. The line is the kind
// the drawing always refused.
TEST_F(AttributeChangeTest, TypedValuesPastTheDrawingAreaAreRefusedWithOneMessage)
{
    const float diagonal = 455.0f / std::sqrt(2.0f);
    const TempFolder folder;
    const std::string imageFile = (folder.Path() / "plan.png").string();
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // dialog asks for it. Its content is no real image; only its existence counts here.
    std::ofstream{imageFile} << "png";
    const struct {
        const char* what;
        float x, y;  // on the element
        Typing typing;
    } rows[] = {
        {"a point's X of 1e13 in full-width digits", 9100, 0, TypeIn<CChangePointDlg>([](CChangePointDlg& d) {
             return TypedFields{{d.XEdit(), "１０００００００００００００"}};
         })},
        {"a circle's radius of 99 km", 4550 + 455, 1820, TypeIn<CChangeArcDlg>([](CChangeArcDlg& d) {
             return TypedFields{{d.Edit(2), "99000000"}};
         })},
        {"an arc of 99 km turned to the left", 6370 + diagonal, 1820 + diagonal,
         TypeIn<CChangeArcDlg>([](CChangeArcDlg& d) {
             return TypedFields{{d.Edit(2), "99000000"}, {d.Edit(3), "90"}, {d.Edit(4), "180"}};
         })},
        {"a text 3e8 high", 7380, 1920, TypeIn<CChangeTextDlg>([](CChangeTextDlg& d) {
             return TypedFields{{d.Look().HeightEdit(), "300000000"}};
         })},
        {"a leader text 3e8 high", 60, 3740, TypeIn<CChangeLineTextDlg>([](CChangeLineTextDlg& d) {
             return TypedFields{{d.Look().HeightEdit(), "300000000"}};
         })},
        // Its points stay; its value text would reach past the area.
        {"a dimension's value 3e8 high", 910, -910, TypeIn<CChangeDimDlg>([](CChangeDimDlg& d) {
             return TypedFields{{d.TextSizeEdit(), "300000000"}};
         })},
        // The dialog asks for a file that exists before it looks at the corners.
        {"an image's corner", 10465, -1365, TypeIn<CChangeImageDlg>([&imageFile](CChangeImageDlg& d) {
             return TypedFields{{d.PathEdit(), imageFile.c_str()}, {d.CornerEdit(2), "123456789"}};
         })},
        {"a pillar 3e8 wide", 10920 + 150, 0, TypeIn<CChangeHashiraDlg>([](CChangeHashiraDlg& d) {
             return TypedFields{{d.SizeEdit(), "300000000"}};
         })},
        {"a line's end", 7000, 0, TypeIn<CChangeLineDlg>([](CChangeLineDlg& d) {
             // This text passes as a number, as the field check reads all twelve digits, so the
             // refusal must come from the area check.
             return TypedFields{{d.CoordinateEdit(2), "123456789012"}};
         })},
    };
    // The step before: a line drawn last.
    List().CommitOperation(Doc().m_snapPoints);
    // The bait for the undo at the end: if a refused change left a step of its own, that undo
    // would not reach this line.
    EntityRecord* drawn = AddLine(kX + 910, kY + 5000, kX + 2730, kY + 5000, 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Fresh services for each row, so exactly one message is expected every time.
        services_ = ScriptedUserServices();
        std::vector<RecordSnapshot> before;
        ASSERT_TRUE(EditAt<AttributeDialog>(row.x, row.y, [&](AttributeDialog& dialog) {
            // Taken inside the dialog, after the double click has selected the element; a snapshot
            // from before the click would differ in the selection.
            before = SnapshotOf(List(), Doc().m_snapPoints);
            // The texts are UTF-8, and the point's row has full-width digits.
            for (const auto& [field, text] : row.typing(dialog)) field->setText(QString::fromUtf8(text));
            Ok(dialog);
            // A dialog that stays open is reported and then cancelled, so the remaining rows can
            // still run.
            if (dialog.isVisible()) {
                ADD_FAILURE() << "OK left the dialog open";
                Cancel(dialog);
            }
        }));
        EXPECT_EQ(services_.MessageTexts(), std::vector<std::string>{kOutsideDrawingAreaMessage});
        ExpectSameRecords(SnapshotOf(List(), Doc().m_snapPoints), before);
    }
    // One undo takes the drawn line away, so none of the nine refusals has added or used up a
    // step.
    Run(kCmdEditUndo);
    EXPECT_FALSE(InList(drawn));
}

}  // namespace
