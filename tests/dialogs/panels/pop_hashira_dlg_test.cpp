#include "picker_fixture.h"

#include "dialogs/panels/pop_hashira_dlg.h"
#include "platform/cp932.h"

#include <QImage>
#include <QPainter>
#include <QToolButton>

namespace {

using PillarPickerTest = PickerFixture;

TEST_F(PillarPickerTest, TicksTheCurrentKindAndEachButtonSetsItsKind)
{
    g_pillarKind = 3;
    PopHashiraDlg& picker = *Open<PopHashiraDlg>();
    for (int kind = 0; kind < PopHashiraDlg::kKindCount; ++kind)
        EXPECT_EQ(picker.KindButton(kind)->isChecked(), kind == 3) << kind;
    for (int kind : {0, 4, 1, 2}) {
        picker.KindButton(kind)->click();
        EXPECT_EQ(g_pillarKind, kind);
    }
}

// The pictures differ by their symbol only where the kinds do: a square, a
// crossed square, a circle, a circle with a square, a large circle with a
// crossed square.
TEST_F(PillarPickerTest, EachKindHasItsOwnSymbolAndName)
{
    auto picture = [](int kind, const QString& name) {
        QImage image(124, 22, QImage::Format_RGB32);
        image.fill(Qt::lightGray);
        QPainter painter(&image);
        PaintPillarPicture(painter, image.size(), kind, name);
        return image;
    };
    const QImage square = picture(0, "");
    EXPECT_EQ(square.pixelColor(7, 5), QColor(Qt::black));    // corner of the box (7, 5)-(19, 17)
    EXPECT_EQ(square.pixelColor(18, 16), QColor(Qt::black));  // its last pixel
    EXPECT_EQ(square.pixelColor(19, 17), QColor(Qt::lightGray));
    EXPECT_EQ(square.pixelColor(10, 12), QColor(Qt::white));            // filled white
    EXPECT_EQ(picture(1, "").pixelColor(12, 10), QColor(Qt::black));    // on a diagonal
    EXPECT_EQ(picture(2, "").pixelColor(7, 5), QColor(Qt::lightGray));  // a circle leaves the corner
    EXPECT_EQ(picture(3, "").pixelColor(9, 10), QColor(Qt::black));     // the inner square
    EXPECT_EQ(picture(4, "").pixelColor(5, 11), QColor(Qt::black));     // the larger circle
    for (int kind = 0; kind < PopHashiraDlg::kKindCount; ++kind)
        for (int other = kind + 1; other < PopHashiraDlg::kKindCount; ++other)
            EXPECT_NE(picture(kind, ""), picture(other, "")) << kind << " " << other;
    // The name is written from x = 28.
    const QImage named = picture(0, QString::fromStdString(Cp932ToUtf8(g_pillarNames[0])));
    EXPECT_NE(named.copy(28, 0, 96, 22), square.copy(28, 0, 96, 22));
    EXPECT_EQ(named.copy(0, 0, 27, 22), square.copy(0, 0, 27, 22));
}

}  // namespace
