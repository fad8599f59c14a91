#include "document/plan_info.h"

#include "document/protection.h"
#include "geometry/half_width_digits.h"
#include "platform/cp932.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

std::string Format(const char* format, int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// "%0.2f" in the C locale: std::to_chars ignores the desktop's decimal comma.
std::string FormatArea(float area)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, double(area), std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

// The first `chars` characters of a UTF-8 text.
std::string_view FirstChars(std::string_view text, std::size_t chars)
{
    std::size_t end = 0;
    for (std::size_t n = 0; end < text.size() && n < chars; ++n) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

std::string_view TrimLeadingSpaces(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// The leading integer of the field's first `chars` characters, as "%d" reads
// it; `working` when they begin with no number.
int ParseInt(std::string_view field, std::size_t chars, int working)
{
    const std::string typed = HalfWidthDigits(FirstChars(field, chars));
    std::string_view text = TrimLeadingSpaces(typed);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return working;
    return value;
}

CalendarDate ParseDate(const std::string& year, const std::string& month, const std::string& day,
                       CalendarDate working)
{
    return {ParseInt(year, 4, working.year), ParseInt(month, 2, working.month),
            ParseInt(day, 2, working.day)};
}

// A protection byte from a damaged file has no radio button; it allows
// changes (ProtectionRefusal), so the dialog shows it as no protection.
std::int16_t ShownProtection(std::int8_t stored)
{
    return stored >= kNotProtected && stored <= kPasswordProtected ? std::int16_t(stored)
                                                                   : std::int16_t(kNotProtected);
}

}  // namespace

PlanInfoFields PlanInfoFromHeader(const DrawingHeader& header, std::int16_t mode)
{
    const CalendarDate created = DecodeDrawingDate(header.creationDate);
    const CalendarDate updated = DecodeDrawingDate(header.updateDate);
    PlanInfoFields fields;
    fields.mode = mode;
    fields.protection = ShownProtection(header.protection);
    fields.drawingName = Cp932ToUtf8(header.drawingName);
    fields.authorName = Cp932ToUtf8(header.authorName);
    fields.password = Cp932ToUtf8(header.password);
    fields.creationYear = Format("%04d", created.year);
    fields.creationMonth = Format("%02d", created.month);
    fields.creationDay = Format("%02d", created.day);
    fields.updateYear = Format("%04d", updated.year);
    fields.updateMonth = Format("%02d", updated.month);
    fields.updateDay = Format("%02d", updated.day);
    fields.buildingArea = FormatArea(header.buildingArea);
    return fields;
}

PlanInfoResult ApplyPlanInfo(const PlanInfoFields& fields, const DrawingHeader& header, float buildingArea)
{
    PlanInfoResult result{header, buildingArea, fields.protection};
    DrawingHeader& out = result.header;
    out.drawingName = TruncateCp932(Utf8ToCp932(fields.drawingName), drawing_header::kDrawingNameSize - 1);
    out.authorName = TruncateCp932(Utf8ToCp932(fields.authorName), drawing_header::kAuthorNameSize - 1);
    out.password = TruncateCp932(Utf8ToCp932(fields.password), drawing_header::kPasswordSize - 1);

    const std::string typedArea = HalfWidthDigits(FirstChars(fields.buildingArea, 14));
    const std::string_view area = TrimLeadingSpaces(typedArea);
    float parsed = 0.0f;
    if (std::from_chars(area.data(), area.data() + area.size(), parsed).ec == std::errc()) {
        result.buildingArea = parsed;
    }
    out.buildingArea = result.buildingArea;
    // A part that is no number keeps its working value: the creation date's
    // that of the update date as the dialog showed it, the update date's
    // that of the creation date just read.
    const CalendarDate created = ParseDate(fields.creationYear, fields.creationMonth, fields.creationDay,
                                           DecodeDrawingDate(header.updateDate));
    const CalendarDate updated = ParseDate(fields.updateYear, fields.updateMonth, fields.updateDay, created);
    out.creationDate = LongDrawingDate(created);
    out.updateDate = LongDrawingDate(updated);
    out.protection = static_cast<std::int8_t>(fields.protection);
    return result;
}
