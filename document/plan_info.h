// The fields of the drawing-information dialog ("図面情報") as the dialog
// shows them, taken from the drawing header and written back to it on OK.
#pragma once

#include "document/drawing_header.h"

#include <cstdint>
#include <string>

// Texts are UTF-8, as the dialog shows them.
struct PlanInfoFields {
    std::int16_t mode = 0;        // 0 the first run for this drawing, 1 afterwards
    std::int16_t protection = 0;  // ProtectionMode
    std::string drawingName;
    std::string authorName;
    std::string password;
    std::string creationYear;   // "%04d"
    std::string creationMonth;  // "%02d"
    std::string creationDay;
    std::string updateYear;
    std::string updateMonth;
    std::string updateDay;
    std::string buildingArea;  // "%0.2f" m²

    bool operator==(const PlanInfoFields&) const = default;
};

// The dialog's seed from the header; the dates are decoded (DecodeDrawingDate),
// and a protection byte outside 0..2 shows as 0.
PlanInfoFields PlanInfoFromHeader(const DrawingHeader& header, std::int16_t mode);

// What OK changes.
struct PlanInfoResult {
    DrawingHeader header;
    float buildingArea = 0.0f;
    std::int16_t protection = 0;
};
// The confirmed fields written over the header: names and password cut to
// their fields on a character boundary, each date rebuilt as yyyymmdd from
// its first 4, 2 and 2 characters (a part that is no number takes the same
// part of the other date: the creation date the update date's as shown, the
// update date the creation date's as taken), the area parsed from its first
// 14 characters (a text that is no number keeps the previous area); typed
// full-width digits, minus and point count as their ASCII forms.
PlanInfoResult ApplyPlanInfo(const PlanInfoFields& fields, const DrawingHeader& header, float buildingArea);
