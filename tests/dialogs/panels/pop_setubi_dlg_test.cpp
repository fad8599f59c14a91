/*
 * Checks the equipment picker and the preview it draws for a category and item. The picker tests
 * set the globals or click the controls, then compare the globals, the list rows and the pixels of
 * the preview box. The preview tests need no picker: they draw through DrawEquipmentPreview or
 * DrawSymbolPath into a RecordingDeviceContext and look at the recorded primitives for pen, fill
 * colour, points and arc direction. The expected positions come from a scale and an offset applied
 * to the points of a SymbolPath.
 */
#include "picker_fixture.h"

#include "dialogs/panels/equipment_preview.h"
#include "dialogs/panels/pop_setubi_dlg.h"
#include "document/fixture_children.h"
#include "platform/qt/qt_device_context.h"
#include "platform/recording_device_context.h"
#include "symbols/equipment/equipment_catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

using Kind = RecordedPrimitive::Kind;

class EquipmentPickerTest : public PickerFixture {
protected:
    // What the preview box shows for a category and item.
    static QImage PreviewOf(std::int16_t category, std::int16_t item, QSize size)
    {
        // A new QImage holds uninitialised pixels, so the fill makes the result repeatable.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QtDeviceContext dc(image);
        DrawEquipmentPreview(dc, {size.width(), size.height()}, category, item);
        return image;
    }
    static QImage Shown(QWidget& preview)
    {
        // QImage treats images of different formats as unequal, so the grab is converted to the
        // format PreviewOf uses.
        return preview.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(EquipmentPickerTest, TheTreeButtonListsNineItemsAndPreviewsTheFirst)
{
    // Starts at 1 so that the 0 expected after the click shows that choosing a category resets the
    // item.
    g_pickerItem = 1;  // the stairs' left side
    CPopSetubiDlg& picker = *Open<CPopSetubiDlg>();
    picker.CategoryButton(8)->click();
    EXPECT_EQ(g_equipCategory, 8);
    EXPECT_EQ(g_pickerItem, 0);
    ASSERT_EQ(picker.ItemList()->count(), 9);
    for (int row = 0; row < 9; ++row)
        EXPECT_EQ(picker.ItemList()->item(row)->text(),
                  QString::fromUtf8(EquipmentCatalogueItems(8)[row].name));
    EXPECT_EQ(picker.ItemList()->currentRow(), 0);
    EXPECT_EQ(picker.ItemList()->item(0)->text(), QString("木１・大（1500）"));
    EXPECT_EQ(Shown(*picker.Preview()), PreviewOf(8, 0, picker.Preview()->size()));

    EXPECT_EQ(EquipmentPreviewPlacement(8, 0), (PreviewPlacement{0.05, 12, 11}));
    RecordingDeviceContext dc;
    DrawEquipmentPreview(dc, {100, 96}, 8, 0);
    SymbolPath tree;
    tree.Build(1, 8, 0, SP_REF_TOP_LEFT, 0.0f, 0.0f);
    // The path has to begin with a move, so that its first two vertices are the two ends of the
    // first line drawn.
    ASSERT_EQ(tree.commands[0], SP_CMD_MOVE_TO);
    ASSERT_FALSE(dc.primitives.empty());
    EXPECT_EQ(dc.primitives[0].kind, Kind::Rectangle);  // the clearing
    // A rectangle is recorded ahead of the outline, so the first line is looked up by its kind and
    // not by a fixed index.
    const auto firstLine = std::find_if(dc.primitives.begin(), dc.primitives.end(),
                                        [](const RecordedPrimitive& p) { return p.kind == Kind::Polyline; });
    ASSERT_NE(firstLine, dc.primitives.end());
    // Each path point is scaled, shifted and then cut to whole pixels: with scale 0.05 and offset
    // (12, 11), the point (1000, 500) would land on (62, 36).
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(firstLine->points[std::size_t(i)], (IntPoint{int(0.05 * tree.xs[std::size_t(i)] + 12),
                                                               int(0.05 * tree.ys[std::size_t(i)] + 11)}));
}

TEST_F(EquipmentPickerTest, ChoosingAnItemPreviewsItAtItsPlacement)
{
    CPopSetubiDlg& picker = *Open<CPopSetubiDlg>();
    picker.CategoryButton(11)->click();
    picker.ItemList()->setCurrentRow(4);
    EXPECT_EQ(g_pickerItem, 4);
    EXPECT_EQ(picker.ItemList()->currentItem()->text(), QString("蛍光灯"));
    EXPECT_EQ(EquipmentPreviewPlacement(11, 4), (PreviewPlacement{0.11, 14, 32}));
    EXPECT_EQ(Shown(*picker.Preview()), PreviewOf(11, 4, picker.Preview()->size()));
    // An item a category does not have.
    EXPECT_EQ(EquipmentPreviewPlacement(6, 2), (PreviewPlacement{0.05, 0, 0}));
    // Category 12 gets the same fallback as the missing item above: scale 0.05 and no offset.
    EXPECT_EQ(EquipmentPreviewPlacement(12, 0), (PreviewPlacement{0.05, 0, 0}));
}

// The list shows the item the tool will place: the last one chosen when
// the category has it, else the first, which g_pickerItem then names too.
TEST_F(EquipmentPickerTest, OpeningShowsTheItemTheToolPlaces)
{
    // The category and item are set before the picker opens; row is what both the list and
    // g_pickerItem must hold afterwards.
    struct Case {
        std::int16_t category, item, row;
    };
    // Category 8 has nine items, rows 0 to 8, so 5 is kept while 9, one past the end, becomes 0.
    // In category 9 the item 1 is kept and 2 becomes 0, and the negative item in category 3
    // becomes 0 as well.
    for (const Case c : {Case{8, 5, 5}, Case{8, 9, 0}, Case{9, 1, 1}, Case{9, 2, 0}, Case{3, -1, 0}}) {
        g_equipCategory = c.category;
        g_pickerItem = c.item;
        CPopSetubiDlg* picker = Open<CPopSetubiDlg>();
        EXPECT_EQ(picker->ItemList()->currentRow(), c.row) << c.category << " " << c.item;
        EXPECT_EQ(g_pickerItem, c.row) << c.category << " " << c.item;
        EXPECT_TRUE(picker->CategoryButton(c.category)->isChecked());
        delete picker;
    }
}

TEST_F(EquipmentPickerTest, WallCheckAndReferencePointWriteAtOnce)
{
    g_equipRefPoint = 3;
    g_allowForWallThickness = 1;
    CPopSetubiDlg& picker = *Open<CPopSetubiDlg>();
    EXPECT_EQ(picker.RefPointList()->currentIndex(), 3);
    EXPECT_EQ(picker.RefPointList()->currentText(), QString(" 右下基準点"));
    EXPECT_TRUE(picker.WallCheck()->isChecked());
    picker.RefPointList()->setCurrentIndex(4);
    EXPECT_EQ(g_equipRefPoint, 4);
    // The flag was 1 when the picker opened, so the box starts checked and a single click stores
    // 0.
    picker.WallCheck()->click();
    EXPECT_EQ(g_allowForWallThickness, 0);
    EXPECT_EQ(g_equipCategory, 0);  // nothing else changed
    EXPECT_EQ(g_pickerItem, 0);
}

// Draws items 0 to 3 of category 7 and checks the pen of each recorded line: solid for items 0 and
// 1, dotted for 2 and 3, and black for all four.
TEST(EquipmentPreviewTest, GeneralItems2And3AreOutlinedDotted)
{
    for (std::int16_t item = 0; item < 4; ++item) {
        RecordingDeviceContext dc;
        DrawEquipmentPreview(dc, {100, 96}, 7, item);
        int lines = 0;
        for (const RecordedPrimitive& p : dc.primitives) {
            if (p.kind != Kind::Polyline) continue;
            ++lines;
            EXPECT_EQ(p.pen.style, item >= 2 ? PenStyle::Dot : PenStyle::Solid) << item;
            EXPECT_EQ(p.pen.colour, 0u);
        }
        // The pen checks run only when a line was recorded, so without this minimum an item that
        // drew no lines would pass.
        EXPECT_GE(lines, 4) << item;
    }
}

// Fills take the first paint colour when the vertex before the closing one
// is a first-colour vertex, else the second, and hold any number of points.
TEST(EquipmentPreviewTest, FillsTakeTheirColourAndEveryPoint)
{
    // Index 5 is the category handed to DrawSymbolPath below, and the two colours differ so that
    // each fill shows which table it used.
    g_equipPaintColour1[5] = RGB(1, 2, 3);
    g_equipPaintColour2[5] = RGB(4, 5, 6);
    // The path is put together by hand instead of by Build. Its four arrays run in parallel, one
    // entry per vertex, so each pass has to append to all of them.
    SymbolPath path;
    constexpr int kVertices = 400;
    for (int polygon = 0; polygon < 2; ++polygon) {
        const std::int16_t code = polygon == 0 ? SP_FILL_PAINT1 : SP_FILL_PAINT2;
        for (int i = 0; i < kVertices; ++i) {
            // Spaces the vertices evenly on a circle of radius 400 around (500, 500); i = 100 is a
            // quarter turn and gives (500, 900).
            const double a = 2.0 * 3.14159265358979 * i / kVertices;
            // Only the last vertex, i = 399, closes the polygon, so the vertex before it, i = 398,
            // carries the code that decides the colour.
            path.fillCodes.push_back(i + 1 == kVertices ? SP_FILL_CLOSE : code);
            path.commands.push_back(-2);  // draws no outline
            path.xs.push_back(float(500.0 + 400.0 * std::cos(a)));
            path.ys.push_back(float(500.0 + 400.0 * std::sin(a)));
        }
    }
    // count has to match the arrays, here 800 for the two circles, since Build was not there to
    // set it.
    path.count = std::int32_t(path.xs.size());
    RecordingDeviceContext dc;
    DrawSymbolPath(dc, path, 5, {0.5, 0, 0});
    // The commands draw no outline, so the two fills are the only primitives.
    ASSERT_EQ(dc.primitives.size(), 2u);
    for (int polygon = 0; polygon < 2; ++polygon) {
        const RecordedPrimitive& fill = dc.primitives[std::size_t(polygon)];
        EXPECT_EQ(fill.kind, Kind::Polygon);
        // The closing vertex is a point of the polygon too, and the start point is not repeated,
        // which makes exactly 400.
        EXPECT_EQ(fill.points.size(), std::size_t(kVertices));
        const COLORREF colour = polygon == 0 ? RGB(1, 2, 3) : RGB(4, 5, 6);
        EXPECT_EQ(fill.brush, (BrushSpec{BrushStyle::Solid, colour}));
        EXPECT_EQ(fill.pen.colour, colour);
    }
}

// 方向２'s arcs run clockwise on the drawing, as its placed arc children
// do, and so they are previewed: the middle of each previewed arc is the
// middle of the placed one, which an arc drawn the other way round misses
// by its diameter.
TEST(EquipmentPreviewTest, DirectionMark2sArcsRunAsThePlacedArcs)
{
    g_allowForWallThickness = 0;
    EntityList placed;
    const float at[] = {0.0f, 0.0f, 0.0f};
    ASSERT_EQ(placed.AddEntity({EK_EQUIPMENT, 1001, SP_REF_TOP_LEFT, 0, 0, 0, 3}, {}, 0, at), 0);
    // The children are added to the same list as the equipment, so the placed arcs are found by
    // walking that list after this call.
    BuildFixtureChildren(placed, *placed.last());
    std::vector<const EntityRecord*> placedArcs;
    for (const EntityRecord* e = placed.first(); e != nullptr; e = e->next)
        if (e->kind == EK_ARC) placedArcs.push_back(e);

    constexpr double kScale = 2.0;
    constexpr int kOffset = 100;
    SymbolPath path;
    path.Build(1, 10, 1, SP_REF_TOP_LEFT, 0.0f, 0.0f);
    RecordingDeviceContext dc({4000, 4000});
    DrawSymbolPath(dc, path, 10, {kScale, kOffset, kOffset});
    std::vector<const RecordedPrimitive*> previewArcs;
    for (const RecordedPrimitive& p : dc.primitives)
        if (p.kind == Kind::Arc) previewArcs.push_back(&p);

    ASSERT_FALSE(placedArcs.empty());
    // The loop below pairs the arcs by index, so both lists need the same length and the same
    // order. The check for an empty list before it keeps the loop from passing without comparing
    // anything.
    ASSERT_EQ(previewArcs.size(), placedArcs.size());
    constexpr double kDegree = 3.14159265358979 / 180.0;
    for (std::size_t n = 0; n < placedArcs.size(); ++n) {
        // The placed arc, clockwise from its start angle to its end angle
        // with y up; the preview has the table's y, which runs down.
        const std::vector<float>& v = placedArcs[n]->values;
        ASSERT_NE(placedArcs[n]->subkind, 1);
        // Values 0 to 2 are the centre and radius, 3 and 4 the start and end angles in degrees.
        // Going clockwise, the sweep is start minus end, and adding 720 keeps it positive for
        // fmod: from 90 to 270 gives 540, hence a sweep of 180, and the middle lies at 90 - 90 = 0
        // degrees.
        const double sweep = std::fmod(v[3] - v[4] + 720.0, 360.0);
        const double middle = (v[3] - sweep / 2.0) * kDegree;
        const double wantX = kScale * (v[0] + v[2] * std::cos(middle)) + kOffset;
        const double wantY = -kScale * (v[1] + v[2] * std::sin(middle)) + kOffset;

        // The previewed arc, counter-clockwise as the device shows it.
        const RecordedPrimitive& arc = *previewArcs[n];
        const double cx = (arc.box.left + arc.box.right) / 2.0, cy = (arc.box.top + arc.box.bottom) / 2.0;
        const double r = arc.box.Width() / 2.0;
        // Device y grows downwards, so it is negated to give atan2 an angle that grows
        // counter-clockwise as seen on the screen.
        auto angleOf = [&](IntPoint p) { return std::atan2(-(p.y - cy), p.x - cx); };
        const double from = angleOf(arc.points[0]), to = angleOf(arc.points[1]);
        // atan2 returns angles between -pi and pi, so two full turns are added before fmod. From
        // 3/4 pi to -3/4 pi the difference is -3/2 pi; adding 4 pi gives 5/2 pi, which leaves a
        // sweep of pi/2.
        const double ccw = std::fmod(to - from + 4.0 * 3.14159265358979, 2.0 * 3.14159265358979);
        const double gotX = cx + r * std::cos(from + ccw / 2.0), gotY = cy - r * std::sin(from + ccw / 2.0);
        // The recorded end points are whole pixels, so the middle worked out from them is only
        // close to the exact one; the 3 units allow for that.
        EXPECT_NEAR(gotX, wantX, 3.0) << n;
        EXPECT_NEAR(gotY, wantY, 3.0) << n;
    }
}

}  // namespace
