// The pen combo, the line-sample combo and the colour button that the
// general-tool picker and the attribute dialogs share.
#include "dialogs/colour_button.h"
#include "dialogs/line_combo_box.h"
#include "dialogs/pen_combo_box.h"
#include "model/global_settings.h"
#include "platform/scripted_user_services.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kItemWidth = 120;

QImage Item(const std::function<void(QPainter&, const QRect&)>& draw)
{
    QImage image(kItemWidth, kOwnerDrawnItemHeight, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    draw(painter, image.rect());
    return image;
}

// Pixels of text drawn smooth are counted by their lightness.
int CountLight(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y).lightness() > 128;
    return count;
}

int CountPixels(const QImage& image, const QRect& area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}

TEST(PenCombo, ABlackPenShowsAWhiteLabelAndAWhiteFrameWhenSelected)
{
    EXPECT_EQ(InvertedColour(RGB(0, 0, 0)), RGB(255, 255, 255));
    EXPECT_EQ(InvertedColour(RGB(0x40, 0x80, 0xC0)), RGB(0xBF, 0x7F, 0x3F));

    const QImage plain = Item([](QPainter& p, const QRect& r) { DrawPenItem(p, r, 0, RGB(0, 0, 0), false); });
    const QImage selected =
        Item([](QPainter& p, const QRect& r) { DrawPenItem(p, r, 0, RGB(0, 0, 0), true); });
    const QRect inside(1, 1, kItemWidth - 2, kOwnerDrawnItemHeight - 2);
    const QRect label(5, 3, 60, kOwnerDrawnItemHeight - 4);
    // Filled with the pen's colour, the label white on it.
    EXPECT_EQ(plain.pixelColor(kItemWidth - 3, kOwnerDrawnItemHeight / 2), QColor(Qt::black));
    EXPECT_GT(CountLight(plain, label), 30);
    EXPECT_EQ(CountLight(plain, QRect(70, 0, 50, kOwnerDrawnItemHeight)), 0);
    // The frame: every pixel of the edge.
    for (const QPoint edge :
         {QPoint(0, 0), QPoint(kItemWidth - 1, 0), QPoint(kItemWidth - 1, 17), QPoint(60, 17)}) {
        EXPECT_EQ(selected.pixelColor(edge), QColor(Qt::white)) << edge.x() << "," << edge.y();
        EXPECT_EQ(plain.pixelColor(edge), QColor(Qt::black)) << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(selected.copy(inside), plain.copy(inside));
    // Labels for pens 1..8 only.
    const QImage ninth = Item([](QPainter& p, const QRect& r) { DrawPenItem(p, r, 8, RGB(0, 0, 0), false); });
    EXPECT_EQ(CountLight(ninth, ninth.rect()), 0);
}

TEST(PenCombo, HoldsTheColoursAsItsEntries)
{
    CPenComboBox combo;
    for (const COLORREF colour : {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0x40, 0x80, 0xC0)}) combo.AddItem(colour);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.ItemColour(2), RGB(0x40, 0x80, 0xC0));
    EXPECT_EQ(combo.view()->sizeHintForRow(0), kOwnerDrawnItemHeight);
}

TEST(LineCombo, EachCodeHasItsSample)
{
    const struct {
        std::int32_t code;
        LineSample sample;
    } cases[] = {
        {0, {false, PenStyle::Solid, 1}},      {1, {false, PenStyle::Dash, 1}},
        {2, {false, PenStyle::Dot, 1}},        {3, {false, PenStyle::DashDot, 1}},
        {4, {false, PenStyle::DashDotDot, 1}}, {30001, {false, PenStyle::Solid, 2}},
        {30002, {false, PenStyle::Solid, 4}},  {30003, {false, PenStyle::Solid, 8}},
        {40001, {true, PenStyle::Solid, 1}},   {40002, {true, PenStyle::Solid, 2}},
        {40003, {true, PenStyle::Solid, 4}},   {40004, {true, PenStyle::Solid, 8}},
        {5, {false, PenStyle::Null, 1}},       {999, {false, PenStyle::Solid, 1}},
        {40005, {true, PenStyle::Solid, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(LineSampleOf(c.code), c.sample) << c.code;
    EXPECT_EQ(kLineTypeSamples, (std::array<std::int32_t, 8>{0, 2, 1, 3, 4, 30001, 30002, 30003}));
}

TEST(LineCombo, DrawsLinesAcrossTheItemAndDotsInItsMiddle)
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    const auto draw = [&](std::int32_t code, bool selected) {
        return Item([&](QPainter& p, const QRect& r) { DrawLineItem(p, r, code, selected, false, palette); });
    };
    const auto inkRows = [](const QImage& image, int x, QColor ink) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) rows += image.pixelColor(x, y) == ink;
        return rows;
    };
    // A solid line is two rows (at 9 and 10 of 18) across the whole width.
    const QImage solid = draw(0, false);
    EXPECT_EQ(solid.pixelColor(60, 0), QColor(Qt::white));
    for (const int x : {0, 60, kItemWidth - 1}) EXPECT_EQ(inkRows(solid, x, Qt::black), 2) << x;
    EXPECT_EQ(solid.pixelColor(60, 9), QColor(Qt::black));
    // The widest line is some eight pixels thick.
    EXPECT_GE(inkRows(draw(30003, false), 60, Qt::black), 8);
    // A dotted line leaves gaps along its row.
    const QImage dotted = draw(2, false);
    EXPECT_GT(CountPixels(dotted, QRect(0, 9, kItemWidth, 1), Qt::white), 20);
    EXPECT_GT(CountPixels(dotted, QRect(0, 9, kItemWidth, 1), Qt::black), 20);
    // Selected: the sample in the highlight's text colour on the highlight.
    const QImage chosen = draw(0, true);
    EXPECT_EQ(chosen.pixelColor(60, 2), QColor(0, 0, 128));
    EXPECT_EQ(chosen.pixelColor(60, 9), QColor(Qt::white));
    // A dot only in the middle, larger with a wider pen.
    const QImage small = draw(40001, false);
    const QImage large = draw(40004, false);
    EXPECT_EQ(small.pixelColor(5, 9), QColor(Qt::white));
    EXPECT_EQ(small.pixelColor(kItemWidth / 2, 9), QColor(Qt::black));
    EXPECT_GT(CountPixels(large, large.rect(), Qt::black), CountPixels(small, small.rect(), Qt::black));
}

// The list and the closed box both draw an entry by the combo's own drawing:
// the entry of the row asked for, selected as the list shows it.
TEST(OwnerDrawnCombos, TheListAndTheClosedBoxDrawTheEntryOfTheirRow)
{
    CPenComboBox pens;
    for (const COLORREF colour : {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255)}) pens.AddItem(colour);
    CLineComboBox lines;
    for (const std::int32_t code : {0, 30003, 40004}) lines.AddItem(code);
    const auto listEntry = [](QComboBox& combo, int row) {
        return Item([&](QPainter& p, const QRect& r) {
            QStyleOptionViewItem option;
            option.rect = r;
            option.palette = combo.view()->palette();
            option.state |= QStyle::State_Selected;
            combo.view()->itemDelegate()->paint(&p, option, combo.model()->index(row, 0));
        });
    };
    EXPECT_EQ(listEntry(pens, 2),
              Item([](QPainter& p, const QRect& r) { DrawPenItem(p, r, 2, RGB(0, 0, 255), true); }));
    EXPECT_EQ(listEntry(lines, 1), Item([&](QPainter& p, const QRect& r) {
                  DrawLineItem(p, r, 30003, true, false, lines.view()->palette());
              }));
    EXPECT_EQ(lines.view()->sizeHintForRow(0), kOwnerDrawnItemHeight);

    pens.resize(kItemWidth, 24);
    pens.setCurrentIndex(1);
    const QImage closed = pens.grab().toImage();
    // Right of the label, left of the arrow.
    EXPECT_EQ(closed.pixelColor(kItemWidth * 3 / 4, 12), QColor(Qt::red));
}

// A colour dialog that redefines the custom colours, as a user does.
class CustomisingServices : public ScriptedUserServices {
public:
    std::optional<COLORREF> ChooseColour(COLORREF initial, CustomColours& custom) override
    {
        initials.push_back(initial);
        custom[0] = RGB(1, 2, 3);
        custom[15] = RGB(4, 5, 6);
        return ScriptedUserServices::ChooseColour(initial, custom);
    }
    std::vector<COLORREF> initials;
};

TEST(ColourButton, TheDialogStartsAtBlackAndItsCustomColoursStay)
{
    const auto saved = g_customColours;
    CustomisingServices services;
    services.QueueColour(RGB(200, 10, 10));
    EXPECT_EQ(ChooseColour(services), RGB(200, 10, 10));
    EXPECT_EQ(g_customColours[0], RGB(1, 2, 3));
    EXPECT_EQ(g_customColours[15], RGB(4, 5, 6));
    EXPECT_EQ(g_customColours[1], saved[1]);
    // Cancel gives nothing; what the dialog did to the custom colours stays.
    g_customColours[0] = 0;
    EXPECT_EQ(ChooseColour(services), std::nullopt);
    EXPECT_EQ(g_customColours[0], RGB(1, 2, 3));
    EXPECT_EQ(services.initials, (std::vector<COLORREF>{0, 0}));
    g_customColours = saved;

    CColourButton button;
    button.resize(40, 24);
    button.SetColour(RGB(0, 128, 0));
    const QImage face = button.grab().toImage();
    EXPECT_EQ(face.pixelColor(20, 12), QColor(0, 128, 0));
}

}  // namespace
