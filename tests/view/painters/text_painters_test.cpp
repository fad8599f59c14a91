/*
 * Draws single text and leader-text records into contexts that record the primitives, then checks
 * their order, positions, fonts, pens and colours. On the screen ten world units make a pixel and
 * y runs downwards from 1000, so the world point (1000, 2000) falls on (100, 800). A record's
 * values start with x, y, height, width and angle, and a leader text adds its leader's points
 * after them. The recorded primitives pile up from one draw to the next, so a test either takes a
 * fresh context or clears the list before it counts or indexes again.
 */
#include "view/painters/text_painter_support.h"

#include "model/global_settings.h"
#include "view/painters/entity_painters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = RecordedPrimitive::Kind;

// "６帖 和室" in cp932.
const std::string kRoomName = "\x82\x55\x92\xa0\x20\x98\x61\x8e\xba";

class TextPainters : public TextPainterTest {};

// The anchor is the top left corner of the text, one text height away from the record's point at
// right angles to the writing. Level, 800 - 30 gives 770; at 90 degrees the height goes to the
// left, 100 - 30 = 70; at 30 degrees it splits into 30 * sin 30 = 15 and 30 * cos 30 = 26, giving
// (85, 774).
TEST_F(TextPainters, AnchorAndFontByAngleAndStyle)
{
    struct Case {
        float angle;
        std::int16_t style;
        float height, width;
        IntPoint anchor;
        // The escapement counts tenths of a degree, so 30 degrees is 300. Styles 1 and 2 take the
        // font from the width alone, 200 / 10 = 20 wide and 40 high, while the anchor still rises
        // by the record's own height of 30 pixels.
        int fontHeight, fontWidth, escapement;
    } const cases[] = {
        {0.0f, 0, 300, 300, {100, 770}, 30, 15, 0},
        {0.05f, 0, 300, 300, {100, 770}, 30, 15, 0},  // drawn level, unturned
        {90.0f, 0, 300, 300, {70, 800}, 30, 15, 900},
        {30.0f, 0, 300, 300, {85, 774}, 30, 15, 300},
        {0.0f, 0, 295, 205, {100, 770}, 30, 10, 0},  // h = int(29.5 + 0.5), w = int(20.5 + 0.5) / 2
        {0.0f, 1, 300, 200, {100, 770}, 40, 20, 0},  // twice as high as wide
        {0.0f, 2, 300, 200, {100, 770}, 40, 20, 0},
    };
    for (const Case& c : cases) {
        RecordingDeviceContext dc;
        DrawTextEntity(view_, dc, Record(EK_TEXT, c.style, 0, {1000, 2000, c.height, c.width, c.angle}, "AB"),
                       kDrawNormal, 0);
        ASSERT_EQ(dc.primitives.size(), 1u) << c.angle;
        const RecordedPrimitive& text = dc.primitives[0];
        EXPECT_EQ(text.kind, Kind::Text);
        EXPECT_EQ(text.points[0], c.anchor) << c.angle << " " << c.style;
        EXPECT_EQ(text.font.height, c.fontHeight) << c.angle << " " << c.style;
        EXPECT_EQ(text.font.width, c.fontWidth) << c.angle << " " << c.style;
        EXPECT_EQ(text.font.escapement, c.escapement) << c.angle;
        EXPECT_EQ(text.text, "AB");
        EXPECT_EQ(text.font.faceName, kDefaultFontName);
        EXPECT_EQ(text.font.charSet, kShiftJisCharset);
        EXPECT_EQ(text.textAlign, TextAlign::Left | TextAlign::Top);
        EXPECT_EQ(text.bkMode, BackgroundMode::Transparent);
        EXPECT_EQ(text.textColour, kOwn);
        ExpectStateRestored(dc);
    }
}

// The halo is the same text in white, one pixel right and down, and must come first so that the
// coloured text covers it. The category decides: the same record drawn as CATEGORY_PLAIN gives a
// single text.
TEST_F(TextPainters, RoomLabelsHaveAWhiteHaloOtherTextsNone)
{
    EntityRecord label = Record(EK_TEXT, 0, 0, {1000, 2000, 300, 300, 0}, kRoomName);
    label.category = CATEGORY_ROOM;
    DrawTextEntity(view_, dc_, label, kDrawNormal, 1);
    ASSERT_EQ(dc_.primitives.size(), 2u);
    // A last argument of 1 moves the output by kDeviceShift; the draws with 0 land on the
    // unshifted point.
    const IntPoint anchor{100 + kDeviceShift.x, 770 + kDeviceShift.y};
    EXPECT_EQ(dc_.primitives[0].points[0], (IntPoint{anchor.x + 1, anchor.y + 1}));
    EXPECT_EQ(dc_.primitives[0].textColour, RGB(255, 255, 255));
    EXPECT_EQ(dc_.primitives[1].points[0], anchor);
    EXPECT_EQ(dc_.primitives[1].textColour, kOwn);
    EXPECT_EQ(dc_.primitives[1].text, kRoomName);
    ExpectStateRestored(dc_);

    dc_.primitives.clear();
    label.category = CATEGORY_PLAIN;
    DrawTextEntity(view_, dc_, label, kDrawNormal, 1);
    ASSERT_EQ(dc_.primitives.size(), 1u);
    EXPECT_EQ(dc_.primitives[0].textColour, kOwn);
}

TEST_F(TextPainters, ColourByDrawModeFaceAndBackgroundWhileCopying)
{
    EntityRecord text = Record(EK_TEXT, 0, 0, {1000, 2000, 300, 300, 0}, "A", "IPAMincho");
    text.layer = 1;  // shown dimmed
    DrawTextEntity(view_, dc_, text, kDrawNormal, 0);
    DrawTextEntity(view_, dc_, text, kDrawSelected, 0);
    DrawTextEntity(view_, dc_, text, kDrawWipe, 0);
    // Changed after three draws, so the default face and the opaque background belong to the
    // fourth primitive alone. Moving these lines up would change what the earlier indices show.
    text.fontName.clear();
    view_.m_copying = 1;  // a metafile keeps the context's own background mode
    DrawTextEntity(view_, dc_, text, kDrawHighlighted, 0);
    ASSERT_EQ(dc_.primitives.size(), 4u);
    EXPECT_EQ(dc_.primitives[0].textColour, kDimmedGrey);
    EXPECT_EQ(dc_.primitives[1].textColour, kSelectedMagenta);
    EXPECT_EQ(dc_.primitives[2].textColour, view_.m_backgroundColour);
    EXPECT_EQ(dc_.primitives[3].textColour, view_.m_highlightColour);
    EXPECT_EQ(dc_.primitives[0].font.faceName, "IPAMincho");
    EXPECT_EQ(dc_.primitives[3].font.faceName, kDefaultFontName);  // an empty face: the default
    EXPECT_EQ(dc_.primitives[0].bkMode, BackgroundMode::Transparent);
    EXPECT_EQ(dc_.primitives[3].bkMode, BackgroundMode::Opaque);
    ExpectStateRestored(dc_);

    // Too few values to place a text: nothing.
    dc_.primitives.clear();
    // The fifth value, the angle, is missing.
    DrawTextEntity(view_, dc_, Record(EK_TEXT, 0, 0, {1000, 2000, 300, 300}, "A"), kDrawNormal, 0);
    EXPECT_TRUE(dc_.primitives.empty());
}

// The tens digit of the subkind picks a straight (0) or bent (1) leader, the units digit its mark:
// 0 none, 1 a dot, 3 an arrow. A straight leader needs nine values and a bent one eleven; with
// fewer, the text is drawn alone, without even the mark.
TEST_F(TextPainters, LeaderTextsByShapeAndMark)
{
    struct Case {
        const char* what;
        std::int16_t subkind;
        std::vector<float> values;
        std::vector<Kind> kinds;  // after the text
        std::vector<IntPoint> leader;
    } const cases[] = {
        {"straight leader, arrow",
         3,
         {1000, 2000, 300, 300, 0, 500, 500, 800, 1000},
         {Kind::Polyline, Kind::Polyline, Kind::Polyline},
         {{50, 950}, {80, 900}}},
        {"bent leader, dot",
         11,
         {1000, 2000, 300, 300, 0, 500, 500, 800, 1000, 1000, 1000},
         {Kind::Polyline, Kind::Polyline, Kind::Ellipse},
         {{50, 950}, {80, 900}, {100, 900}}},
        {"no mark",
         10,
         {1000, 2000, 300, 300, 0, 500, 500, 800, 1000, 1000, 1000},
         {Kind::Polyline, Kind::Polyline},
         {{50, 950}, {80, 900}, {100, 900}}},
        {"bent shape, straight values: no leader",
         13,
         {1000, 2000, 300, 300, 0, 500, 500, 800, 1000},
         {},
         {}},
        {"too few for any leader", 3, {1000, 2000, 300, 300, 0, 500, 500}, {}, {}},
    };
    for (const Case& c : cases) {
        RecordingDeviceContext dc;
        EntityRecord leader = Record(EK_LEADER_TEXT, c.subkind, 3, {}, "A");
        leader.values = c.values;
        // The count is a field of its own beside the vector and has to be set along with it.
        leader.valueCount = std::int16_t(c.values.size());
        DrawLeaderTextEntity(view_, dc, leader, kDrawNormal, 0);
        ASSERT_FALSE(dc.primitives.empty()) << c.what;
        EXPECT_EQ(dc.primitives[0].kind, Kind::Text) << c.what;
        // 300 / 10 / 2 = 15; text styles 1 and 2 would give 30.
        EXPECT_EQ(dc.primitives[0].font.width, 15) << c.what;  // text style 0 whatever the subkind
        std::vector<Kind> kinds;
        for (std::size_t i = 1; i < dc.primitives.size(); ++i) kinds.push_back(dc.primitives[i].kind);
        EXPECT_EQ(kinds, c.kinds) << c.what;
        // The leader's pieces, one pixel wide in the pen code's style.
        std::vector<IntPoint> leaderPoints;
        // The expected points outnumber the leader's pieces by one, so this bound stops before the
        // mark: three points check primitives 1 and 2 and leave the ellipse at 3. With no points
        // expected the loop does not run.
        for (std::size_t i = 1; i < dc.primitives.size() && i < c.leader.size(); ++i) {
            const RecordedPrimitive& piece = dc.primitives[i];
            if (leaderPoints.empty()) leaderPoints.push_back(piece.points[0]);
            leaderPoints.push_back(piece.points[1]);
            // A pen of width 0 draws one pixel wide.
            EXPECT_EQ(piece.pen, MakePen(PenStyle::Solid, 0, kOwn)) << c.what;
            EXPECT_EQ(piece.bkMode, BackgroundMode::Transparent) << c.what;
        }
        EXPECT_EQ(leaderPoints, c.leader) << c.what;
        ExpectStateRestored(dc);
    }
}

TEST_F(TextPainters, LeaderMarksSitAtTheFirstLeaderPoint)
{
    // Setting 3: a full arrow of 8 units pointing from (x2, y2) to (x1, y1).
    DrawLeaderTextEntity(view_, dc_,
                         Record(EK_LEADER_TEXT, 3, 0, {1000, 2000, 300, 300, 0, 500, 500, 500, 1000}),
                         kDrawSelected, 1);
    const std::vector<RecordedPrimitive> lines = Of(dc_, Kind::Polyline);
    ASSERT_EQ(lines.size(), 3u);
    const IntPoint tip{50 + kDeviceShift.x, 950 + kDeviceShift.y};
    // The leader runs straight up from the tip, and the barbs lie back along it at 30 degrees to
    // either side: 8 * sin 30 = 4 across and 8 * cos 30 = 6.9, rounded to 7, up. On the screen a
    // unit of the mark is one pixel.
    EXPECT_EQ(lines[1].points, (std::vector<IntPoint>{tip, {tip.x + 4, tip.y - 7}}));
    EXPECT_EQ(lines[2].points, (std::vector<IntPoint>{tip, {tip.x - 4, tip.y - 7}}));
    EXPECT_EQ(lines[1].pen, MakePen(PenStyle::Solid, 1, kSelectedMagenta));

    // Setting 1: a dot of radius 3 units.
    dc_.primitives.clear();
    DrawLeaderTextEntity(view_, dc_,
                         Record(EK_LEADER_TEXT, 1, 0, {1000, 2000, 300, 300, 0, 500, 500, 500, 1000}),
                         kDrawNormal, 0);
    const std::vector<RecordedPrimitive> dots = Of(dc_, Kind::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    // The point (500, 500) falls on (50, 950), and the box reaches 3 pixels from it to each side.
    EXPECT_EQ(dots[0].box, (IntRect{47, 947, 53, 953}));
    EXPECT_EQ(dots[0].brush, (BrushSpec{BrushStyle::Solid, kOwn}));
    ExpectStateRestored(dc_);
}

// The tens digit of the pen code sets the leader's line type: 6 is thick, which shows in print but
// not on the screen, and 1 is dotted. The units digit is the pen the printed barbs use.
TEST_F(TextPainters, ThickLeadersAreOnePixelOnTheScreenAndTheirWidthInPrint)
{
    DrawLeaderTextEntity(view_, dc_,
                         Record(EK_LEADER_TEXT, 0, 63, {1000, 2000, 300, 300, 0, 500, 500, 800, 1000}),
                         kDrawNormal, 0);
    ASSERT_EQ(Of(dc_, Kind::Polyline).size(), 1u);
    EXPECT_EQ(Of(dc_, Kind::Polyline)[0].pen, MakePen(PenStyle::Solid, 0, kOwn));
    dc_.primitives.clear();
    DrawLeaderTextEntity(view_, dc_,
                         Record(EK_LEADER_TEXT, 0, 13, {1000, 2000, 300, 300, 0, 500, 500, 800, 1000}),
                         kDrawNormal, 0);
    EXPECT_EQ(Of(dc_, Kind::Polyline)[0].pen.style, PenStyle::Dot);

    ApplySettingStartValues();
    RecordingDeviceContext printer({5000, 5000}, true, 600);
    // 600 dots an inch make about 23.6 pixels a millimetre, so 0.9 mm becomes 21 pixels and 0.5 mm
    // becomes 12.
    view_.m_printerPixelsPerMm = 600.0f / 25.4f;
    DrawLeaderTextEntity(view_, printer,
                         Record(EK_LEADER_TEXT, 3, 63, {1000, 2000, 300, 300, 0, 500, 500, 800, 1000}),
                         kDrawNormal, 0);
    const std::vector<RecordedPrimitive> paths = Of(printer, Kind::StrokePath);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].pen, MakeGeometricPen(21, kOwn, PenEndCap::Flat, PenJoin::Miter));  // type 6: 0.9 mm
    // The arrow's barbs: pen 3 printed (0.5 mm), 8 thirds of a millimetre long.
    const std::vector<RecordedPrimitive> barbs = Of(printer, Kind::Polyline);
    // In print the thick leader is a stroked path, so the polylines left are the two barbs and
    // index 0 is a barb, not the leader as on the screen.
    ASSERT_EQ(barbs.size(), 2u);
    EXPECT_EQ(barbs[0].pen, MakePen(PenStyle::Solid, 12, kOwn));
    const IntPoint d{barbs[0].points[1].x - barbs[0].points[0].x,
                     barbs[0].points[1].y - barbs[0].points[0].y};
    // The barb's ends are whole pixels, so its measured length may differ a little from 62.
    EXPECT_NEAR(std::hypot(d.x, d.y), 62.0, 1.0);  // int(8 * 23.6 / 3)
    ExpectStateRestored(printer);
}

}  // namespace
