// Reading the values of a dimension record (kind 50) by their group codes, its
// format settings, and the formatting of the numbers its texts show.
#pragma once

#include "geometry/point2.h"

#include <array>
#include <string>

struct EntityRecord;

// Point k of a dimension line is stored under the codes 40 + 10k (x) and
// 41 + 10k (y); k runs up to 40, so every code lies below 450.
inline constexpr int kMaxDimensionPointIndex = 40;
inline constexpr int kDimensionCodeLimit = 450;

struct DimensionValues {
    // Values by group code; a code the record does not hold reads as 0, and
    // of a code held twice the later value counts.
    std::array<double, kDimensionCodeLimit> byCode{};
    // The record holds a code of 450 or more: a point beyond index 40.
    bool codeOutOfRange = false;

    double Code(int code) const { return byCode[code]; }
    // The point whose x is under `xCode` and whose y is under the next code.
    Point2 PointAt(int xCode) const { return {byCode[xCode], byCode[xCode + 1]}; }
    // Point k (0..40) of the dimension line.
    Point2 LinePoint(int k) const { return PointAt(40 + 10 * k); }
};

DimensionValues ReadDimensionValues(const EntityRecord& dimension);

// The number of points of the dimension line of a record with `valueCount`
// values: they follow 11 other values, or 13 in the horizontal and vertical
// chains. 0 when that leaves fewer than two points (the last point would be
// point -1) or more than the codes can address (beyond point 40).
int DimensionLinePointCount(int valueCount, bool chain);

// The format settings (code 13): its thousands digit switches the first
// extension line on, its hundreds digit the last, its tens digit is the
// number of decimals of the shown values.
struct DimensionFormat {
    bool firstExtensionLine = false;
    bool lastExtensionLine = false;
    int decimals = 0;
};
DimensionFormat DimensionFormatOf(double settings);

// The value with 1 to 4 decimals, or none for any other count, in the C
// locale ("3640.00", "-12.5", "910").
std::string FormatDimensionValue(double value, int decimals);
