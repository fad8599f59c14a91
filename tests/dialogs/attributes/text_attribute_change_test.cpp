// A double click on a text or a leader text opens its dialog; OK replaces it
// by its edited re-creation in one undo step, a room's label stays the
// room's, and a text without a face keeps none.
#include "attribute_fixture.h"

#include "dialogs/attributes/change_line_text_dlg.h"
#include "dialogs/attributes/change_text_dlg.h"
#include "platform/cp932.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <string>
#include <vector>

namespace {

// Drives the whole edit from the double click to the changed drawing. EditAt opens the dialog at a
// point of the plan and hands it to the lambda, which fills the fields and has to press OK itself.
// A successful edit does not alter the record: it takes the old one out of the list and puts a new
// one last, so the tests compare pointers with InList() and look for the result in List().last().
class TextAttributeChangeTest : public AttributeFixture {};

TEST_F(TextAttributeChangeTest, ATextEditedIsLastAndOneUndoBringsTheOldOneBack)
{
    // Kept as a pointer because undo has to bring back this very record and not an equal copy.
    EntityRecord* old = plan_.text;
    ASSERT_TRUE(EditAt<CChangeTextDlg>(7380, 1920, [](CChangeTextDlg& dialog) {
        dialog.Look().TextEdit()->setText(QString::fromUtf8("和室"));
        dialog.Look().HeightEdit()->setText("400");
        dialog.XEdit()->setText("0");
        Ok(dialog);
    }));
    EntityRecord* text = List().last();
    EXPECT_FALSE(InList(old));
    EXPECT_EQ(text->kind, EK_TEXT);
    EXPECT_EQ(text->text, Utf8ToCp932("和室"));
    // The values are x, y, height, width and angle. X was typed as 0 in user coordinates and is
    // stored as kX; the untouched y, width and angle stay.
    EXPECT_EQ(text->values, (std::vector<float>{kX, kY + 1820, 400, 250, 0}));
    EXPECT_EQ(text->state, ES_NORMAL);
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(old));
    EXPECT_FALSE(InList(text));
}

TEST_F(TextAttributeChangeTest, ARoomsLabelEditedStaysTheRooms)
{
    // EditAt takes points relative to (kX, kY) while the record holds drawing coordinates, so the
    // origin is taken off first. The click then goes 100 further both ways, off the anchor and
    // onto the text.
    const float x = plan_.roomLabel->values[0] - kX, y = plan_.roomLabel->values[1] - kY;
    ASSERT_TRUE(EditAt<CChangeTextDlg>(x + 100, y + 100, [](CChangeTextDlg& dialog) {
        dialog.Look().TextEdit()->setText(QString::fromUtf8("洋室8"));
        Ok(dialog);
    }));
    EntityRecord* label = List().last();
    ASSERT_NE(label, plan_.roomLabel);
    EXPECT_FALSE(InList(plan_.roomLabel));
    EXPECT_TRUE(InList(plan_.room));
    EXPECT_EQ(label->text, Utf8ToCp932("洋室8"));
    EXPECT_EQ(label->parent, plan_.room);
    EXPECT_EQ(label->category, CATEGORY_ROOM);
    EXPECT_EQ(label->sequence, plan_.room->sequence);
}

TEST_F(TextAttributeChangeTest, ATextWithoutAFaceKeepsNoneAfterOkAndAfterAMove)
{
    plan_.text->fontName.clear();
    ASSERT_TRUE(EditAt<CChangeTextDlg>(7380, 1920, [](CChangeTextDlg& dialog) {
        // The list has to show something, so it shows the default face; since the user picks none,
        // OK must not write it into the text.
        EXPECT_EQ(Utf8ToCp932(dialog.Look().FontList()->currentText().toStdString()), kDefaultFontName);
        dialog.Look().WidthEdit()->setText("300");
        Ok(dialog);
    }));
    EntityRecord* edited = List().last();
    EXPECT_EQ(edited->values[3], 300.0f);
    EXPECT_EQ(edited->fontName, "");

    Click(At(7380, 1920));
    // The move makes a third record, so the empty face has to be carried over once more.
    Drag(At(7380, 1920), At(7380 + 910, 1920));
    EntityRecord* moved = List().last();
    ASSERT_NE(moved, edited);
    EXPECT_EQ(moved->kind, EK_TEXT);
    EXPECT_EQ(moved->fontName, "");
}

TEST_F(TextAttributeChangeTest, ALeaderTextTakesItsNewShapeAroundItsBend)
{
    EntityRecord* old = plan_.leaderText;
    ASSERT_TRUE(EditAt<CChangeLineTextDlg>(60, 3740, [](CChangeLineTextDlg& dialog) {
        dialog.ShapeRadio(2)->click();
        dialog.EndMarkList()->setCurrentIndex(1);
        Ok(dialog);
    }));
    EntityRecord* leader = List().last();
    EXPECT_FALSE(InList(old));
    EXPECT_EQ(leader->kind, EK_LEADER_TEXT);
    // Shape 2 times 10 plus end mark 1.
    EXPECT_EQ(leader->subkind, 21);
    // Height 250, "L": one column; the leader runs to the right from its
    // tip (910, 4550) to its bend (1820, 4550), the underline two half
    // heights on.
    EXPECT_EQ(leader->values,
              (std::vector<float>{kX + 1820 + 125, kY + 4550 + 125, 250, 250, 0, kX + 910, kY + 4550,
                                  kX + 1820, kY + 4550, kX + 1820 + 250, kY + 4550}));
    Run(kCmdEditUndo);
    EXPECT_TRUE(InList(old));
    EXPECT_FALSE(InList(leader));
}

TEST_F(TextAttributeChangeTest, AProtectedDrawingRefusesATextChange)
{
    // The dialog still opens on a protected drawing; the refusal comes with OK, as a single
    // message.
    Doc().m_protection = kPasswordProtected;
    const std::vector<EntityRecord*> before = Elements();
    ASSERT_TRUE(EditAt<CChangeTextDlg>(7380, 1920, [](CChangeTextDlg& dialog) {
        dialog.Look().TextEdit()->setText("X");
        Ok(dialog);
    }));
    EXPECT_EQ(services_.MessageTexts(),
              std::vector<std::string>{"この図面は、パスワードによって保護されています。"});
    EXPECT_EQ(Elements(), before);
    // Equal pointers alone would not show a record changed in place, so the text is compared as
    // well.
    EXPECT_EQ(plan_.text->text, "ABC");
}

}  // namespace
