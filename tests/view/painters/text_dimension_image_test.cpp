// Texts, leader texts and dimensions painted on a QtDeviceContext image: as
// inverting feedback (drawn twice they leave the image as it was) and as a
// picture, kept as the test artefact texts_and_dimensions.png (and the room
// label enlarged as room_label_halo.png).
#include "model/drawn_box.h"
#include "model/entity_list.h"
#include "platform/cp932.h"
#include "platform/qt/qt_device_context.h"
#include "support/test_artefacts.h"
#include "view/painters/entity_painters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 130, 0);
constexpr COLORREF kRoomGrey = RGB(200, 200, 200);

using Codes = std::vector<std::pair<std::int16_t, float>>;

// 10 mm to the pixel; world (0, 0) at the image's bottom-left corner.
class TextDimensionImage : public ::testing::Test {
protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    void SetUp() override { view_.SetTransform({10.0f, 100.0f, 0, 0, kHeight}); }

    void Text(float x, float y, float height, float width, float angle, const char* utf8, COLORREF colour,
              std::int16_t style = 0, std::int16_t category = CATEGORY_PLAIN)
    {
        const std::int16_t codes[] = {10, 20, 30, 40, 50};
        const float values[] = {x, y, height, width, angle};
        Add({EK_TEXT, style, 0, 0, 0, 0, 5, category, 0}, codes, colour, values, Utf8ToCp932(utf8));
    }
    void LeaderText(std::int16_t subkind, std::int16_t penCode, std::vector<float> values, const char* utf8)
    {
        const std::int16_t codes[] = {10, 20, 30, 40, 50, 60, 61, 70, 71, 80, 81};
        Add({EK_LEADER_TEXT, subkind, 0, penCode, 0, 0, std::int16_t(values.size()), CATEGORY_PLAIN, 0},
            codes, kGreen, values, Utf8ToCp932(utf8));
    }
    void Dimension(std::int16_t subkind, const Codes& layout, COLORREF colour = kRed)
    {
        std::vector<std::int16_t> codes;
        std::vector<float> values;
        for (const auto& [code, value] : layout) {
            codes.push_back(code);
            values.push_back(value);
        }
        Add({EK_DIMENSION, subkind, 0, 1, 0, 0, std::int16_t(values.size()), CATEGORY_PLAIN, 0}, codes,
            colour, values);
    }
    // As a drawing read back holds the element, which may reach far past the
    // drawing area: the painters survive such elements all the same.
    void Add(const StoredEntityHeader& header, std::span<const std::int16_t> codes, COLORREF colour,
             std::span<const float> values, std::string_view text = {})
    {
        ASSERT_EQ(list_.AddStoredEntity(header, codes, colour, values, text, kDefaultFontName, 0, 0, 0), 0);
    }
    // A horizontal distance from (x0, y) to (x1, y) measured on the object
    // below, with both extension lines and the mark kind at both ends.
    void Distance(float x0, float x1, float y, int markKind)
    {
        Dimension(0, {{10, x1 - x0},
                      {11, 150},
                      {12, 0},
                      {13, 1100},
                      {14, 11100.0f * markKind + 11},
                      {15, 300},
                      {16, 300},
                      {18, 100},
                      {19, 100},
                      {21, x0},
                      {22, y - 300},
                      {40, x0},
                      {41, y},
                      {50, x1},
                      {51, y}});
    }

    // Every record of the drawing through its kind's painter.
    void PaintAll(DeviceContext& dc, int drawMode = kDrawNormal)
    {
        for (const EntityRecord* r = list_.first(); r; r = r->next)
            if (EntityPainter paint = DispatchPainterOf(r->kind)) paint(view_, dc, *r, drawMode, 0);
    }

    IntPoint At(float x, float y) const { return view_.WorldToLogical(x, y); }

    ViewState view_;
    EntityList list_;
};

TEST_F(TextDimensionImage, DrawnTwiceInNotXorTheyLeaveTheImageAsItWas)
{
    Text(500, 5000, 300, 300, 0, "６帖 和室", kBlue, 0, CATEGORY_ROOM);
    Text(3000, 5000, 250, 250, 30, "洋室 Room", kBlack);
    Text(3000, 4000, 250, 150, 0, "ABC 123", kBlack, 1);
    LeaderText(3, 13, {5200, 4400, 250, 250, 0, 4600, 3800, 5100, 4300}, "収納");
    LeaderText(11, 61, {6500, 4800, 250, 250, 0, 6000, 3900, 6300, 4300, 6500, 4300}, "PS");
    for (int kind = 1; kind <= 4; ++kind) Distance(500, 3500, 3200 - 600 * kind, kind);

    QImage background(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) background.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    for (const EntityRecord* r = list_.first(); r; r = r->next) {
        const EntityPainter paint = DispatchPainterOf(r->kind);
        ASSERT_NE(paint, nullptr) << r->kind;
        for (const int deviceFlag : {0, 1}) {
            QImage image = background;
            QtDeviceContext dc(image);
            dc.SetRop2(RasterOp::NotXorPen);
            paint(view_, dc, *r, kDrawNormal, deviceFlag);
            EXPECT_NE(image, background) << "kind " << r->kind << " drew nothing";
            paint(view_, dc, *r, kDrawNormal, deviceFlag);
            EXPECT_EQ(image, background) << "kind " << r->kind << " subkind " << r->subkind;
            EXPECT_EQ(dc.GetRop2(), RasterOp::NotXorPen);
        }
    }
}

TEST_F(TextDimensionImage, BothDeviceFlagsGiveTheSamePixels)
{
    Text(500, 5000, 300, 300, 30, "６帖 和室", kBlue, 0, CATEGORY_ROOM);
    LeaderText(13, 0, {5200, 4400, 250, 250, 0, 4600, 3800, 5100, 4300, 5600, 4300}, "収納");
    Distance(500, 3500, 2000, 3);
    Distance(500, 3500, 1000, 1);
    const IntPoint scroll{120, 70};

    // Logical points on the view's prepared context (scrolled)...
    QImage prepared(kWidth, kHeight, QImage::Format_RGB32);
    prepared.fill(Qt::white);
    {
        QtDeviceContext dc(prepared, scroll);
        for (const EntityRecord* r = list_.first(); r; r = r->next)
            if (EntityPainter paint = DispatchPainterOf(r->kind)) paint(view_, dc, *r, kDrawNormal, 0);
    }
    // ...and device points, converted through it, on a plain one.
    QImage plain(kWidth, kHeight, QImage::Format_RGB32);
    plain.fill(Qt::white);
    QImage conversionOnly(1, 1, QImage::Format_RGB32);
    QtDeviceContext conversion(conversionOnly, scroll);
    view_.m_preparedDc = &conversion;
    {
        QtDeviceContext dc(plain);
        for (const EntityRecord* r = list_.first(); r; r = r->next)
            if (EntityPainter paint = DispatchPainterOf(r->kind)) paint(view_, dc, *r, kDrawNormal, 1);
    }
    QImage white(kWidth, kHeight, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_NE(plain, white);
    EXPECT_EQ(plain, prepared);
}

// Texts and marks of a drawing read from a file may lie far off or be huge:
// seen close up they finish at once and stay within the image.
TEST_F(TextDimensionImage, FarAndHugeTextsAndMarksAreDrawnAtOnce)
{
    view_.SetTransform({5000.0f, 100.0f, 0, 0, kHeight});
    Text(1e9f, 1e9f, 1e9f, 1e9f, 30, "６帖 和室", kBlue, 0, CATEGORY_ROOM);
    Text(-3e38f, 3e38f, 3e38f, 3e38f, 1e30f, "６帖 和室", kBlue, 1, CATEGORY_ROOM);
    Text(0, 0, 1e7f, 1e7f, 0, "６帖 和室", kBlue, 1);
    Distance(-1e8f, 1e8f, 1e8f, 3);
    Distance(-1e8f, 1e8f, 10, 1);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtDeviceContext dc(image);
    PaintAll(dc);
    EXPECT_EQ(image.size(), QSize(kWidth, kHeight));
}

TEST_F(TextDimensionImage, APictureOfTextsLeaderTextsAndDimensions)
{
    Text(600, 4900, 300, 300, 0, "６帖 和室", kBlue, 0, CATEGORY_ROOM);
    Text(3200, 5300, 250, 250, 0, "寝室 Bedroom", kBlack);
    Text(3200, 4300, 250, 250, 30, "洋室 8帖", kBlack);
    Text(7600, 3000, 250, 250, 90, "廊下", kBlack);
    Text(5200, 5300, 300, 150, 0, "ABC 123", kBlack, 1);
    LeaderText(3, 0, {5200, 4400, 250, 250, 0, 4600, 3800, 5100, 4300}, "収納");
    LeaderText(11, 0, {6250, 4300, 250, 250, 0, 6000, 3900, 6200, 4250, 6800, 4250}, "PS");
    LeaderText(2, 0, {6500, 3500, 250, 250, 0, 5600, 3000, 6400, 3400}, "片矢印");
    for (int kind = 1; kind <= 4; ++kind) Distance(500, 3500, 3800 - 600 * kind, kind);
    // A horizontal chain of three points with arrows.
    Dimension(1, {{10, 0},
                  {11, 150},
                  {12, 0},
                  {13, 1100},
                  {14, 33311},
                  {15, 300},
                  {16, 300},
                  {17, 300},
                  {18, 100},
                  {19, 100},
                  {20, 100},
                  {21, 500},
                  {22, 300},
                  {40, 500},
                  {41, 700},
                  {50, 2000},
                  {51, 700},
                  {60, 4500},
                  {61, 700}});
    // The angle of two lines, 0 to 90 degrees about (4500, 1500), radius 1500.
    Dimension(6, {{10, 90},
                  {11, 150},
                  {12, 0},
                  {13, 0},
                  {14, 33311},
                  {23, 4500},
                  {24, 1500},
                  {25, 1500},
                  {26, 0},
                  {27, 90},
                  {42, 5300},
                  {43, 2400}});
    // A radius of 1200: its mark on the circle at (6000, 2163), pointing
    // away from the centre (7000, 1500).
    Dimension(4, {{10, 1200},
                  {11, 150},
                  {12, 0},
                  {13, 0},
                  {14, 33311},
                  {15, 0},
                  {16, 0},
                  {18, 0},
                  {19, 0},
                  {42, 6300},
                  {43, 1950},
                  {40, 6000},
                  {41, 2163},
                  {50, 7000},
                  {51, 1500}});

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtDeviceContext dc(image);
    // The room under the label, so that the label's white halo shows.
    const IntPoint roomTopLeft = At(300, 5700), roomBottomRight = At(2800, 4300);
    dc.FillRect({roomTopLeft.x, roomTopLeft.y, roomBottomRight.x, roomBottomRight.y},
                {BrushStyle::Solid, kRoomGrey});
    PaintAll(dc);
    ASSERT_TRUE(image.save(TestArtefactPath("texts_and_dimensions.png")));
    // The room label four times enlarged, where its halo can be seen.
    const QRect label(roomTopLeft.x, roomTopLeft.y, roomBottomRight.x - roomTopLeft.x,
                      roomBottomRight.y - roomTopLeft.y);
    ASSERT_TRUE(image.copy(label).scaled(label.size() * 4).save(TestArtefactPath("room_label_halo.png")));

    // The room label: blue ink with white halo pixels next to it on the grey.
    int blue = 0, white = 0;
    for (int y = roomTopLeft.y; y < roomBottomRight.y; ++y) {
        for (int x = roomTopLeft.x; x < roomBottomRight.x; ++x) {
            blue += image.pixel(x, y) == qRgb(0, 0, 200);
            white += image.pixel(x, y) == qRgb(255, 255, 255);
        }
    }
    EXPECT_GT(blue, 100);
    EXPECT_GT(white, 50);
    // The dots of the first distance (size 1, radius 3) are filled red.
    const IntPoint dot = At(500, 3200);
    EXPECT_EQ(image.pixel(dot.x, dot.y), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(dot.x + 2, dot.y), qRgb(200, 0, 0));
    // The leader's dot at its first point, green.
    const IntPoint leaderDot = At(6000, 3900);
    EXPECT_EQ(image.pixel(leaderDot.x, leaderDot.y), qRgb(0, 130, 0));
    // The chain's middle point has barbs on both sides.
    const IntPoint middle = At(2000, 700);
    int leftInk = 0, rightInk = 0;
    for (int dy = -4; dy <= 4; ++dy) {
        leftInk += image.pixel(middle.x - 5, middle.y + dy) == qRgb(200, 0, 0);
        rightInk += image.pixel(middle.x + 5, middle.y + dy) == qRgb(200, 0, 0);
    }
    EXPECT_GE(leftInk, 2);
    EXPECT_GE(rightInk, 2);
}

// A text is measured by the cells it is laid out in (DrawnBoxOf), which is
// what fit-all frames and the exports take their origin from: what the
// painter draws of it lies within that box, and fills most of it, whatever
// its script, style, width and turn. The texts and their boxes are kept as
// the test artefact text_boxes.png.
TEST_F(TextDimensionImage, ATextIsMeasuredByTheCellsItIsPaintedIn)
{
    const struct {
        const char* what;
        float height, width, angle;
        const char* utf8;
        std::int16_t style;
    } texts[] = {
        {"a long Japanese note", 250, 250, 0, "北側斜線制限により屋根勾配を変更すること", 0},
        {"Latin and digits", 300, 300, 0, "Bedroom W3640 x D2730", 0},
        {"style 1", 300, 150, 0, "ABC 123 和室", 1},
        {"turned 30 degrees", 250, 250, 30, "洋室 8帖 寝室", 0},
        {"turned a quarter", 250, 250, 90, "廊下 収納", 0},
        {"of no width", 300, 0, 0, "和室 6帖 Living", 0},
    };
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter boxes(&picture);
    boxes.setPen(QColor(255, 0, 0));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const auto& t = texts[i];
        SCOPED_TRACE(t.what);
        list_.Clear();
        const float x = t.angle > 45 ? 7000 : 500, y = t.angle > 45 ? 1000 : 5300 - 900 * float(i);
        Text(x, y, t.height, t.width, t.angle, t.utf8, kBlack, t.style);
        const std::optional<DrawnBox> measured = DrawnBoxOf(ValuesOf(*list_.first()));
        ASSERT_TRUE(measured);
        const IntPoint topLeft = At(float(measured->minX), float(measured->maxY));
        const IntPoint bottomRight = At(float(measured->maxX), float(measured->minY));
        const QRect box(QPoint(topLeft.x, topLeft.y), QPoint(bottomRight.x, bottomRight.y));

        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QtDeviceContext dc(image);
        PaintAll(dc);
        QRect ink;
        for (int py = 0; py < kHeight; ++py)
            for (int px = 0; px < kWidth; ++px)
                if (image.pixel(px, py) != qRgb(255, 255, 255)) ink |= QRect(px, py, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        // Within the box, to the pixel its corners round to.
        EXPECT_TRUE(box.adjusted(-2, -2, 2, 2).contains(ink))
            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << ", box "
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        EXPECT_GE(double(ink.width()) * ink.height(), 0.6 * box.width() * box.height());

        boxes.drawImage(QPoint(0, 0), image);
        boxes.drawRect(box);
        boxes.setCompositionMode(QPainter::CompositionMode_Multiply);
    }
    boxes.end();
    ASSERT_TRUE(picture.save(TestArtefactPath("text_boxes.png")));
}

}  // namespace
