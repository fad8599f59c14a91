#include "document/drawing_header.h"

#include "formats/byte_codec.h"
#include "platform/cp932.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

namespace dh = drawing_header;

// The reserved runs, which the named offsets of the header block leave out.
constexpr std::size_t kReserved106 = dh::kAuthorName + dh::kAuthorNameSize;
constexpr std::size_t kReserved127 = dh::kProtection + 1;
constexpr std::size_t kReserved160 = dh::kBuildingArea + 4;
static_assert(kReserved106 + 11 == dh::kPassword);
static_assert(kReserved127 + 15 == dh::kVersion);
static_assert(kReserved160 + 8 == kDrawingHeaderSize);

template <std::size_t N>
void ReadBytes(const ByteReader& in, std::size_t offset, std::array<std::uint8_t, N>& out)
{
    if (const auto bytes = in.BytesAt(offset, N)) std::copy(bytes->begin(), bytes->end(), out.begin());
}

}  // namespace

std::array<std::uint8_t, kDrawingHeaderSize> EncodeDrawingHeader(const DrawingHeader& header)
{
    std::vector<std::uint8_t> bytes(kDrawingHeaderSize, 0);
    ByteWriter out(bytes);
    const auto at = [&out](std::size_t offset) -> ByteWriter& {
        out.Seek(offset);
        return out;
    };
    at(dh::kSignature).PutBytes(header.signature);
    at(dh::kDrawingName).PutFixedString(header.drawingName, dh::kDrawingNameSize);
    at(dh::kAuthorName).PutFixedString(header.authorName, dh::kAuthorNameSize);
    at(kReserved106).PutBytes(header.reserved106);
    at(dh::kPassword).PutFixedString(header.password, dh::kPasswordSize);
    at(dh::kProtection).PutU8(static_cast<std::uint8_t>(header.protection));
    at(kReserved127).PutBytes(header.reserved127);
    at(dh::kVersion).PutU16(header.version);
    at(dh::kCreationDate).PutI32(header.creationDate);
    at(dh::kUpdateDate).PutI32(header.updateDate);
    at(dh::kScale).PutF32(header.scale);
    at(dh::kBuildingArea).PutF32(header.buildingArea);
    at(kReserved160).PutBytes(header.reserved160);

    std::array<std::uint8_t, kDrawingHeaderSize> image{};
    std::copy_n(bytes.begin(), kDrawingHeaderSize, image.begin());
    return image;
}

DrawingHeader DecodeDrawingHeader(const std::array<std::uint8_t, kDrawingHeaderSize>& image)
{
    const ByteReader in(image);
    DrawingHeader header;
    ReadBytes(in, dh::kSignature, header.signature);
    header.drawingName = in.FixedStringAt(dh::kDrawingName, dh::kDrawingNameSize).value_or("");
    header.authorName = in.FixedStringAt(dh::kAuthorName, dh::kAuthorNameSize).value_or("");
    ReadBytes(in, kReserved106, header.reserved106);
    header.password = in.FixedStringAt(dh::kPassword, dh::kPasswordSize).value_or("");
    header.protection = static_cast<std::int8_t>(in.U8At(dh::kProtection).value_or(0));
    ReadBytes(in, kReserved127, header.reserved127);
    header.version = in.U16At(dh::kVersion).value_or(0);
    header.creationDate = in.I32At(dh::kCreationDate).value_or(0);
    header.updateDate = in.I32At(dh::kUpdateDate).value_or(0);
    header.scale = in.F32At(dh::kScale).value_or(0.0f);
    header.buildingArea = in.F32At(dh::kBuildingArea).value_or(0.0f);
    ReadBytes(in, kReserved160, header.reserved160);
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
    const int year = date.year >= 2000 ? date.year - 2000 : date.year - 1900;
    return year * 10000 + date.month * 100 + date.day;
}

std::int32_t LongDrawingDate(CalendarDate date)
{
    return date.year * 10000 + date.month * 100 + date.day;
}

CalendarDate DecodeDrawingDate(std::int32_t stored)
{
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
