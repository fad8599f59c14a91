/*
 * Checks how the drawing header turns into its fixed-size byte image and back, and how the plan
 * information dialog reads and changes that header. Decoding keeps the whole image next to the
 * named fields, and encoding writes the fields over it, so bytes outside them survive. The dialog
 * side goes from header to text fields with PlanInfoFromHeader and back with ApplyPlanInfo, which
 * takes the old header and the current building area as fallbacks for input it cannot use. Header
 * text is CP932 and dialog text UTF-8, so the expected strings are converted on one side only.
 */
#include "document/drawing_header.h"
#include "document/plan_info.h"
#include "platform/byte_codec.h"
#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

TEST(DrawingHeaderTest, FieldsLieAtTheirOffsetsAndReservedBytesSurvive)
{
    DrawingHeader header = NewDrawingHeader({2026, 3, 5});
    header.password = "secret";
    header.protection = 2;
    header.scale = 50.0f;
    header.buildingArea = 80.25f;
    // These three offsets belong to no named field, so they are set in the raw image. They must
    // pass through encoding unchanged.
    header.image[106] = 0xA1;
    header.image[141] = 0xB2;
    header.image[167] = 0xC3;

    const auto image = EncodeDrawingHeader(header);
    const ByteReader in(image);
    // The fields follow each other closely: 4 + 61 = 65 is where the author starts, 65 + 41 = 106
    // is the first reserved byte, and 117 + 9 = 126 is the protection byte. A changed size would
    // shift its neighbours and break existing files.
    EXPECT_EQ(in.FixedStringAt(4, 61), Utf8ToCp932("無　題"));
    EXPECT_EQ(in.FixedStringAt(65, 41), Utf8ToCp932("名称未設定"));
    EXPECT_EQ(image[106], 0xA1);
    EXPECT_EQ(in.FixedStringAt(117, 9), "secret");
    EXPECT_EQ(image[126], 2);
    EXPECT_EQ(image[141], 0xB2);
    EXPECT_EQ(in.U16At(142), 1);
    EXPECT_EQ(in.I32At(144), 260305);
    EXPECT_EQ(in.I32At(148), 260305);
    EXPECT_EQ(in.F32At(152), 50.0f);
    EXPECT_EQ(in.F32At(156), 80.25f);
    EXPECT_EQ(image[167], 0xC3);

    const DrawingHeader decoded = DecodeDrawingHeader(image);
    EXPECT_EQ(decoded.image, image);
    EXPECT_EQ(decoded.drawingName, header.drawingName);
    EXPECT_EQ(decoded.password, "secret");
    EXPECT_EQ(decoded.scale, 50.0f);
    EXPECT_EQ(EncodeDrawingHeader(decoded), image);
}

// Files may keep bytes behind the NUL of a text field. They go back as they
// came until that field is edited, which writes the field anew.
TEST(DrawingHeaderTest, BytesBehindTheNulOfATextFieldStayUntilItIsEdited)
{
    std::array<std::uint8_t, kDrawingHeaderSize> image{};
    // Fills the image with the letters A to Z over and over, so no byte is zero by chance and a
    // wrongly cleared one shows.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(0x41 + i % 26);
    struct Field {
        std::size_t offset, size;
        // A pointer to member lets one loop edit the three text fields in turn.
        std::string DrawingHeader::*text;
    };
    const Field fields[] = {{4, 61, &DrawingHeader::drawingName},
                            {65, 41, &DrawingHeader::authorName},
                            {117, 9, &DrawingHeader::password}};
    // Ends each text after four characters and leaves letters behind the NUL. For the drawing name
    // the NUL is at byte 8, and bytes 9 to 64 are the remainder that has to survive.
    for (const Field& f : fields) image[f.offset + 4] = 0;
    const DrawingHeader read = DecodeDrawingHeader(image);
    EXPECT_EQ(EncodeDrawingHeader(read), image);

    for (const Field& edited : fields) {
        SCOPED_TRACE(edited.offset);
        DrawingHeader header = read;
        header.*edited.text = "new";
        const auto written = EncodeDrawingHeader(header);
        for (std::size_t i = 0; i < image.size(); ++i) {
            // Outside the edited field nothing may change, which includes the bytes behind the NUL
            // in the other two text fields.
            if (i < edited.offset || i >= edited.offset + edited.size) {
                EXPECT_EQ(written[i], image[i]) << i;
            } else {
                // An edited field is filled with zeros to its end: for the drawing name, bytes 4
                // to 6 hold "new" and bytes 7 to 64 are 0.
                EXPECT_EQ(written[i], i - edited.offset < 3 ? "new"[i - edited.offset] : 0) << i;
            }
        }
    }
}

TEST(DrawingHeaderTest, DatesKeepTheirYearBothWays)
{
    // Year modulo 100, month and day as decimal digits: 26 x 10000 + 3 x 100 + 5 = 260305.
    EXPECT_EQ(ShortDrawingDate({2026, 3, 5}), 260305);
    EXPECT_EQ(ShortDrawingDate({1999, 12, 31}), 991231);
    EXPECT_EQ(LongDrawingDate({2026, 3, 5}), 20260305);
    struct Row {
        std::int32_t stored;
        CalendarDate date;
    };
    // Two-digit years up to 49 belong to 2000 and later, those from 50 on to the 1900s, so 490101
    // is 2049 and 500101 is 1950. Eight-digit values already carry the century and are taken as
    // they are.
    const Row rows[] = {
        {991231, {1999, 12, 31}}, {490101, {2049, 1, 1}},   {500101, {1950, 1, 1}},
        {260305, {2026, 3, 5}},   {20260305, {2026, 3, 5}}, {19991231, {1999, 12, 31}},
    };
    for (const Row& row : rows) EXPECT_EQ(DecodeDrawingDate(row.stored), row.date) << row.stored;
}

TEST(PlanInfoTest, TheDialogShowsTheHeaderAndOkWritesItBack)
{
    DrawingHeader header = NewDrawingHeader({2026, 3, 5});
    header.creationDate = 991231;
    header.buildingArea = 80.5f;

    PlanInfoFields fields = PlanInfoFromHeader(header, 0);
    EXPECT_EQ(fields.drawingName, "無　題");
    EXPECT_EQ(fields.creationYear, "1999");
    EXPECT_EQ(fields.creationMonth, "12");
    EXPECT_EQ(fields.updateYear, "2026");
    EXPECT_EQ(fields.updateDay, "05");
    EXPECT_EQ(fields.buildingArea, "80.50");

    // Longer than the field of 61 bytes, which keeps one for the NUL, so 60 characters remain. The
    // password below is cut from ten to eight in its field of nine.
    fields.drawingName = std::string(70, 'n');
    fields.authorName = "設計者";
    fields.password = "abcdefghij";
    fields.protection = 1;
    fields.buildingArea = "120.75";
    fields.updateYear = "2027";
    const PlanInfoResult result = ApplyPlanInfo(fields, header, 80.5f);
    EXPECT_EQ(result.header.drawingName, std::string(60, 'n'));
    EXPECT_EQ(result.header.authorName, Utf8ToCp932("設計者"));
    EXPECT_EQ(result.header.password, "abcdefgh");
    EXPECT_EQ(result.header.protection, 1);
    EXPECT_EQ(result.protection, 1);
    EXPECT_EQ(result.buildingArea, 120.75f);
    EXPECT_EQ(result.header.buildingArea, 120.75f);
    // The creation date was not edited, yet OK stores it with a four-digit year: 991231 becomes
    // 19991231.
    EXPECT_EQ(result.header.creationDate, 19991231);
    EXPECT_EQ(result.header.updateDate, 20270305);

    // Text that holds no number leaves the area at the third argument, 80.5.
    fields.buildingArea = "広い";
    EXPECT_EQ(ApplyPlanInfo(fields, header, 80.5f).buildingArea, 80.5f);
    fields.buildingArea = "１２０．２５";  // typed with the Japanese input method on
    EXPECT_EQ(ApplyPlanInfo(fields, header, 80.5f).buildingArea, 120.25f);
}

TEST(PlanInfoTest, DatesShowWithFourDigitYearsAndAPartThatIsNoNumberTakesItsWorkingValue)
{
    DrawingHeader header = NewDrawingHeader({2026, 3, 5});
    header.creationDate = 260102;  // two-digit years, as a new drawing stores them
    header.updateDate = 990708;
    const PlanInfoFields shown = PlanInfoFromHeader(header, 1);
    EXPECT_EQ((std::vector<std::string>{shown.creationYear, shown.creationMonth, shown.creationDay}),
              (std::vector<std::string>{"2026", "01", "02"}));
    EXPECT_EQ((std::vector<std::string>{shown.updateYear, shown.updateMonth, shown.updateDay}),
              (std::vector<std::string>{"1999", "07", "08"}));

    // Typed creation and update date parts, and the dates stored.
    struct Row {
        // Creation year, month and day, then the same three for the update date.
        std::array<const char*, 6> typed;
        std::int32_t created;
        std::int32_t updated;
    };
    // In the third row the creation year and month are no numbers and come from the stored update
    // date 1999-07-08, not from the typed 2030, which gives 19990702. The update month and day
    // then come from that result, giving 20300702. In the second row "9x" counts as 9, because the
    // leading digits are enough.
    const Row rows[] = {
        {{"2026", "01", "02", "1999", "07", "08"}, 20260102, 19990708},
        {{"2027", "12", "31", "2028", "1", "9x"}, 20271231, 20280109},
        // No number: a creation part takes the update date's as shown, an
        // update part the creation date's as taken.
        {{"", "ab", "02", "2030", "", "-"}, 19990702, 20300702},
        {{"年", "03", "", "", "??", "15"}, 19990308, 19990315},
        {{"２０２６", "０４", "１", "2026", "5", "６"}, 20260401, 20260506},
    };
    for (const Row& row : rows) {
        // A fresh copy for each row, so that nothing typed in one row reaches the next. The header
        // is never changed either, which keeps the fallback dates the same throughout.
        PlanInfoFields fields = shown;
        fields.creationYear = row.typed[0];
        fields.creationMonth = row.typed[1];
        fields.creationDay = row.typed[2];
        fields.updateYear = row.typed[3];
        fields.updateMonth = row.typed[4];
        fields.updateDay = row.typed[5];
        const PlanInfoResult result = ApplyPlanInfo(fields, header, 0.0f);
        EXPECT_EQ(result.header.creationDate, row.created) << row.typed[0] << row.typed[1] << row.typed[2];
        EXPECT_EQ(result.header.updateDate, row.updated) << row.typed[3] << row.typed[4] << row.typed[5];
    }
}

TEST(PlanInfoTest, AProtectionByteWithoutARadioShowsAsNoProtectionAndOkStoresThat)
{
    DrawingHeader header = NewDrawingHeader({2026, 3, 5});
    // One value just above the three known modes, one far above and one negative, so a check of
    // the upper limit alone would not pass.
    for (const std::int8_t stored : {std::int8_t(7), std::int8_t(-1), std::int8_t(3)}) {
        header.protection = stored;
        const PlanInfoFields fields = PlanInfoFromHeader(header, 1);
        EXPECT_EQ(fields.protection, 0) << int(stored);
        const PlanInfoResult result = ApplyPlanInfo(fields, header, 0.0f);
        EXPECT_EQ(result.protection, 0);
        EXPECT_EQ(result.header.protection, 0);
    }
    // The highest mode that has a radio still comes through, so the fallback to 0 starts at 3.
    header.protection = 2;
    EXPECT_EQ(PlanInfoFromHeader(header, 1).protection, 2);
}

}  // namespace
