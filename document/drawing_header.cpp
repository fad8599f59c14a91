/*
 * Converts between the raw header image and DrawingHeader's fields, and packs calendar dates into
 * the integers the header stores. Decoding keeps the whole image beside the fields, and encoding
 * lays the fields over a copy of it, so what no field covers survives the round trip. One table
 * drives the text fields in both directions, while the numbers are listed by hand in both
 * functions and must stay in step.
 */
#include "document/drawing_header.h"

#include "platform/byte_codec.h"
#include "platform/cp932.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

namespace dh = drawing_header;

struct TextField {
    std::string DrawingHeader::*text;
    std::size_t offset;
    std::size_t size;
};

constexpr TextField kTextFields[] = {
    {&DrawingHeader::drawingName, dh::kDrawingName, dh::kDrawingNameSize},
    {&DrawingHeader::authorName, dh::kAuthorName, dh::kAuthorNameSize},
    {&DrawingHeader::password, dh::kPassword, dh::kPasswordSize},
};

}  // namespace

std::array<std::uint8_t, kDrawingHeaderSize> EncodeDrawingHeader(const DrawingHeader& header)
{
    std::vector<std::uint8_t> bytes(header.image.begin(), header.image.end());
    const ByteReader image(header.image);
    ByteWriter out(bytes);
    const auto at = [&out](std::size_t offset) -> ByteWriter& {
        out.Seek(offset);
        return out;
    };
    for (const TextField& field : kTextFields) {
        const std::string& text = header.*field.text;
        // A field that cannot be read from the image compares unequal to every text, the empty one
        // included, so it is written too.
        if (image.FixedStringAt(field.offset, field.size) != text)
            at(field.offset).PutFixedString(text, field.size);
    }
    // The cast keeps the bit pattern and decoding reverses it: -1 is stored as 255 and read back
    // as -1.
    at(dh::kProtection).PutU8(static_cast<std::uint8_t>(header.protection));
    at(dh::kVersion).PutU16(header.version);
    at(dh::kCreationDate).PutI32(header.creationDate);
    at(dh::kUpdateDate).PutI32(header.updateDate);
    at(dh::kScale).PutF32(header.scale);
    at(dh::kBuildingArea).PutF32(header.buildingArea);

    std::array<std::uint8_t, kDrawingHeaderSize> encoded{};
    std::copy_n(bytes.begin(), kDrawingHeaderSize, encoded.begin());
    return encoded;
}

DrawingHeader DecodeDrawingHeader(const std::array<std::uint8_t, kDrawingHeaderSize>& image)
{
    const ByteReader in(image);
    DrawingHeader header;
    header.image = image;
    for (const TextField& field : kTextFields)
        header.*field.text = in.FixedStringAt(field.offset, field.size).value_or("");
    // Values that cannot be read become zero, not the member defaults: scale falls back to 0 here,
    // although a new header has 100.
    header.protection = static_cast<std::int8_t>(in.U8At(dh::kProtection).value_or(0));
    header.version = in.U16At(dh::kVersion).value_or(0);
    header.creationDate = in.I32At(dh::kCreationDate).value_or(0);
    header.updateDate = in.I32At(dh::kUpdateDate).value_or(0);
    header.scale = in.F32At(dh::kScale).value_or(0.0f);
    header.buildingArea = in.F32At(dh::kBuildingArea).value_or(0.0f);
    return header;
}

CalendarDate Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::int32_t ShortDrawingDate(CalendarDate date)
{
    // 15 March 2024 gives 24 * 10000 + 3 * 100 + 15 = 240315, and the same day in 1998 gives
    // 980315.
    const int year = date.year >= 2000 ? date.year - 2000 : date.year - 1900;
    return year * 10000 + date.month * 100 + date.day;
}

std::int32_t LongDrawingDate(CalendarDate date)
{
    return date.year * 10000 + date.month * 100 + date.day;
}

CalendarDate DecodeDrawingDate(std::int32_t stored)
{
    // 240315 splits into 24, 3 and 15; 1924 lies before 1950, so the year becomes 2024. 980315
    // gives 1998, and 20240315 keeps its 2024. Short dates therefore survive the round trip only
    // for the years 1950 to 2049.
    CalendarDate date{stored / 10000, stored / 100 % 100, stored % 100};
    if (date.year < 100) date.year += (1900 + date.year < 1950) ? 2000 : 1900;
    return date;
}

DrawingHeader NewDrawingHeader(CalendarDate today)
{
    DrawingHeader header;
    header.drawingName = Utf8ToCp932("無　題");
    header.authorName = Utf8ToCp932("名称未設定");
    header.creationDate = header.updateDate = ShortDrawingDate(today);
    return header;
}
