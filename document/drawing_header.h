// The drawing header: the drawing's names, password, protection, dates, scale
// and building area, as the first 168 bytes of the native file's header hold
// them, and the dates it stores.
#pragma once

#include "formats/native/drawing_header_block.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The header as the drawing holds it: its named fields, and the image they
// were decoded from. Texts are CP932 bytes up to their NUL.
//
// Encoding starts from the image, so that every byte no field names (the
// reserved runs, and whatever a file keeps behind the NUL of a name, author
// or password) goes back to the file as it came; a text field is written
// anew, zero-padded, only once its text differs from the image's.
struct DrawingHeader {
    std::array<std::uint8_t, kDrawingHeaderSize> image{};  // all zero for a new drawing
    std::string drawingName;                               // 4: char[61]
    std::string authorName;                                // 65: char[41]
    std::string password;                                  // 117: char[9]
    std::int8_t protection = 0;     // 126: the stored copy of the document's protection mode
    std::uint16_t version = 1;      // 142: the native writer stores 2
    std::int32_t creationDate = 0;  // 144: yymmdd or yyyymmdd
    std::int32_t updateDate = 0;    // 148
    float scale = 100.0f;           // 152: scale denominator
    float buildingArea = 0.0f;      // 156: m²

    bool operator==(const DrawingHeader&) const = default;
};

// The header image of the native file's header block (offsets of
// formats/native/drawing_header_block.h), and back.
std::array<std::uint8_t, kDrawingHeaderSize> EncodeDrawingHeader(const DrawingHeader& header);
DrawingHeader DecodeDrawingHeader(const std::array<std::uint8_t, kDrawingHeaderSize>& image);

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const CalendarDate&) const = default;
};

// Today in local time.
CalendarDate Today();
// The date as a new drawing stores it: the year in two digits (year - 2000
// from 2000 on, year - 1900 before) x 10000 + month x 100 + day.
std::int32_t ShortDrawingDate(CalendarDate date);
// The date as the drawing-information dialog stores it: year x 10000 + month x 100 + day.
std::int32_t LongDrawingDate(CalendarDate date);
// A stored date of either form. A two-digit year yy is 2000 + yy when
// 1900 + yy would lie before 1950, else 1900 + yy; a longer year is kept.
CalendarDate DecodeDrawingDate(std::int32_t stored);

// The header of a new drawing made on `today`: "無　題" by "名称未設定",
// no password, no protection, version 1, scale 100, both dates today.
DrawingHeader NewDrawingHeader(CalendarDate today);
